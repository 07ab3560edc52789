// In English the main window's toolbar buttons, menus and caption read in
// English, after a switch from Russian and at a start in English; only the
// unit-family entries, which name each edition's catalogue series as the
// edition does, and the first toolbar button, which reads "Создать" in both
// languages, may stay Russian.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Cyrillic.h"
#include "LoadedMainWindow.h"
#include "OpenSettings.h"

namespace qo {
namespace {

using EnglishMainWindow = test::LoadedMainWindow;

bool ReadsRussian(const QString& text) { return test::HasCyrillic(text.toStdString()); }

bool IsFamilyEntry(const QAction* action) { return action->objectName().startsWith(QLatin1String("mnuU_")); }

bool KeepsItsRussianCaption(const QAction* button) { return button->objectName() == QLatin1String("Toolbar1_Button1"); }

void CollectMenus(const QList<QAction*>& actions, std::vector<std::string>& russian)
{
    for (const QAction* action : actions) {
        if (action->isSeparator() || IsFamilyEntry(action)) continue;
        if (ReadsRussian(action->text())) russian.push_back(action->objectName().toStdString() + ": " + action->text().toStdString());
        if (action->menu() != nullptr) CollectMenus(action->menu()->actions(), russian);
    }
}

// The texts of the toolbar, the menus and the caption that are in Russian,
// each with its control's name.
std::vector<std::string> RussianTexts(MainWindow& window)
{
    std::vector<std::string> russian;
    for (const QAction* button : window.findChild<QToolBar*>()->actions())
        if (!button->isSeparator() && !KeepsItsRussianCaption(button) && ReadsRussian(button->text()))
            russian.push_back(button->objectName().toStdString() + ": " + button->text().toStdString());
    CollectMenus(window.menuBar()->actions(), russian);
    // The caption names the family by its checked entry.
    QString title = window.windowTitle();
    for (const QAction* entry : window.menuBar()->findChildren<QAction*>())
        if (IsFamilyEntry(entry) && entry->isChecked()) title.remove(entry->text());
    if (ReadsRussian(title)) russian.push_back("caption: " + window.windowTitle().toStdString());
    return russian;
}

TEST_F(EnglishMainWindow, ReadsInEnglishAfterTheSwitchAndAtAStartInEnglish)
{
    window.show();
    ASSERT_FALSE(RussianTexts(window).empty()) << "the window starts in Russian";
    // OK of the settings window writes the language into the program's own folder.
    test::TempFolder folder;
    MoveProgramTo(folder);
    ASSERT_TRUE(test::WhileSettingsOpen(window, [](QDialog& settings) {
        settings.findChild<QComboBox*>("Combo3")->setCurrentIndex(1);
        settings.findChild<QPushButton*>("Command1")->click();
    }));
    QApplication::processEvents();
    ASSERT_EQ(m.unit.LangEng, 1);
    EXPECT_EQ(RussianTexts(window), std::vector<std::string>{});

    Model english;
    MainWindow started{english, prompt, desktop, desktop};
    started.EndProgram = [] {};
    ASSERT_EQ(started.Form_Load(folder.path()), StartUpResult::Ready);
    started.show();
    ASSERT_EQ(english.unit.LangEng, 1);
    EXPECT_EQ(RussianTexts(started), std::vector<std::string>{});
}

} // namespace
} // namespace qo
