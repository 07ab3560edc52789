// The language chosen in the settings window reaches the main window's
// status and caption at once; the texts that exist in Russian only stay so.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QLabel>
#include <QToolBar>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "LoadedMainWindow.h"
#include "OpenSettings.h"
#include "SettingsWindow.h"
#include "core/support/TempFolder.h"
#include "settings/SettingsFile.h"

namespace qo {
namespace {

using LanguageStatus = test::LoadedMainWindow;

struct LanguageCase {
    int language;
    const char* status;  // the status after an invalidation
    const char* project; // the end of the caption of a new project
};

bool EndsWith(const QString& text, const char* end) { return text.endsWith(QString::fromUtf8(end)); }

TEST_F(LanguageStatus, StatusAndCaptionFollowTheLanguageAtOnce)
{
    window.show();
    window.ShowModel();
    ASSERT_EQ(m.unit.LangEng, 0);
    auto* language = window.frmNastr().findChild<QComboBox*>("Combo3");
    const LanguageCase cases[] = {{1, "Stop!", "New Project"}, {0, "Расчёт не был проведён!", "Новый проект"},
                                  {1, "Stop!", "New Project"}};
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.language);
        language->setCurrentIndex(c.language);
        QApplication::processEvents();
        EXPECT_EQ(window.findChild<QLabel*>("Label4")->text().toStdString(), c.status);
        EXPECT_TRUE(EndsWith(window.windowTitle(), c.project)) << window.windowTitle().toStdString();
        // Texts that the program has in Russian only.
        EXPECT_EQ(window.frmNastr().findChild<QLabel*>("lblCity")->text().toStdString(), "Город");
        const QList<QAction*> buttons = window.findChild<QToolBar*>()->actions();
        ASSERT_FALSE(buttons.isEmpty());
        EXPECT_EQ(buttons.front()->text().toStdString(), "Создать");
    }
}

// OK of the settings window keeps the language chosen in it; the status and
// the caption of the unit it loads are in that language.
TEST_F(LanguageStatus, OkOfTheSettingsWindowKeepsTheLanguageOnStatusAndCaption)
{
    // OK writes the settings file: into a folder of the test's own.
    test::TempFolder folder;
    std::filesystem::copy_file(SettingsFilePath(m.unit.AppPath), folder.File("Qo.ini"));
    m.unit.AppPath = folder.path();
    window.show();
    ASSERT_TRUE(test::WhileSettingsOpen(window, [](QDialog& settings) {
        settings.findChild<QComboBox*>("Combo3")->setCurrentIndex(1);
        settings.findChild<QPushButton*>("Command1")->click();
    }));
    QApplication::processEvents();
    EXPECT_EQ(m.unit.LangEng, 1);
    EXPECT_EQ(window.findChild<QLabel*>("Label4")->text().toStdString(), "Stop!");
    EXPECT_TRUE(EndsWith(window.windowTitle(), "New Project")) << window.windowTitle().toStdString();
}

} // namespace
} // namespace qo
