// The language chosen in the settings window: the main window shows every
// text of the language at once, the section table's headers and section
// names and the lists among them, while the settings window is still open.
#include <QApplication>
#include <QComboBox>
#include <QTableWidget>
#include <functional>
#include <gtest/gtest.h>

#include "LoadedMainWindow.h"
#include "OpenSettings.h"
#include "SettingsWindow.h"
#include "core/run/SampleUnits.h"

namespace qo {
namespace {

using LanguageSwitchWindow = test::LoadedMainWindow;

struct Shown {
    QString header, name, side, view;
};

Shown MainTexts(MainWindow& window)
{
    auto* table = window.findChild<QTableWidget*>("MSFlexGrid1");
    Shown s;
    if (QTableWidgetItem* header = table->horizontalHeaderItem(1)) s.header = header->text();
    if (table->rowCount() > 0 && table->item(0, 2) != nullptr) s.name = table->item(0, 2)->text();
    s.side = window.findChild<QComboBox*>("Combo3")->currentText();
    s.view = window.findChild<QComboBox*>("Combo6")->currentText();
    return s;
}

// Opens the settings window; `inside` works it while it is open (after its
// activation, which reads the settings file), then its close box closes it.
void InSettings(MainWindow& window, const std::function<void(QDialog&)>& inside)
{
    EXPECT_TRUE(test::WhileSettingsOpen(window, [&](QDialog& settings) {
        inside(settings);
        settings.reject();
    }));
}

TEST_F(LanguageSwitchWindow, TheMainWindowShowsTheLanguageAtOnce)
{
    m = test::TwoTierUnit("10000", "300");
    window.ShowModel();
    window.RunCommand("mnuRun");
    ASSERT_EQ(m.run.CalcOk(), 1);
    const Shown russian = MainTexts(window);
    EXPECT_EQ(russian.header, QString::fromUtf8("Секция"));
    EXPECT_EQ(russian.side, QString::fromUtf8("Левая"));
    EXPECT_EQ(russian.view, QString::fromUtf8("Сбоку"));

    InSettings(window, [&](QDialog& settings) {
        auto* language = settings.findChild<QComboBox*>("Combo3");
        language->setCurrentIndex(1);
        ASSERT_EQ(m.unit.LangEng, 1);
        const Shown english = MainTexts(window);
        EXPECT_EQ(english.header, "Section");
        EXPECT_NE(english.name, russian.name);
        EXPECT_FALSE(english.name.isEmpty());
        EXPECT_EQ(english.side, "Left");
        EXPECT_EQ(english.view, "Aside");
        // The switch leaves the results invalid: the table shows none.
        auto* table = window.findChild<QTableWidget*>("MSFlexGrid1");
        for (int row = 0; row < table->rowCount(); ++row)
            for (int col : {7, 8}) {
                const QTableWidgetItem* cell = table->item(row, col);
                EXPECT_TRUE(cell == nullptr || cell->text().isEmpty()) << row << " " << col;
            }

        language->setCurrentIndex(0);
        const Shown back = MainTexts(window);
        EXPECT_EQ(back.header, russian.header);
        EXPECT_EQ(back.name, russian.name);
        EXPECT_EQ(back.side, russian.side);
        EXPECT_EQ(back.view, russian.view);
    });
}

} // namespace
} // namespace qo
