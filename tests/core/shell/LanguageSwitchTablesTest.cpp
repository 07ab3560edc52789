// The language switch names the section table's columns and sections in the
// new language, and the table shows no results of the run it invalidated.
#include <gtest/gtest.h>

#include "core/run/SampleUnits.h"
#include "core/shell/SettingsTestSupport.h"
#include "run/RunDriver.h"
#include "shell/LanguageSwitch.h"

namespace qo {
namespace {

TEST(LanguageSwitchTables, SectionTableFollowsTheLanguage)
{
    Model m = test::TwoTierUnit("10000", "300");
    ScriptedPrompt prompt;
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    ASSERT_EQ(m.run.CalcOk(), 1);
    const GridContents before = m.sections.Tables.MSFlexGrid1;
    ASSERT_EQ(before.At(0, 1), "Секция");
    ASSERT_FALSE(before.At(1, 7).empty());
    test::NoWindows windows;
    for (const int language : {1, 0}) {
        SCOPED_TRACE(language);
        m.view.settings.Combo3 = language;
        NastrCombo3Click(m, windows);
        const GridContents& table = m.sections.Tables.MSFlexGrid1;
        EXPECT_EQ(table.At(0, 1), language == 1 ? "Section" : "Секция");
        EXPECT_EQ(table.At(0, 8), language == 1 ? "Supply/Exhoust" : "Прит./выт.");
        ASSERT_EQ(table.Rows(), before.Rows());
        for (int i = 1; i < table.Rows(); ++i) {
            EXPECT_EQ(table.At(i, 2) == before.At(i, 2), language == 0) << i;
            EXPECT_EQ(table.At(i, 3), before.At(i, 3)) << i;
            EXPECT_EQ(table.At(i, 7), "") << i;
            EXPECT_EQ(table.At(i, 8), "") << i;
        }
        EXPECT_EQ(m.run.CalcOk(), 0);
    }
}

// The switch run again in the language already chosen (each showing of the
// settings window runs it) changes nothing: the results stay with their
// section table.
TEST(LanguageSwitchTables, TheSameLanguageKeepsTheResultsAndTheirTable)
{
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        Model m = test::TwoTierUnit("10000", "300");
        test::NoWindows windows;
        m.view.settings.Combo3 = language;
        NastrCombo3Click(m, windows);
        ScriptedPrompt prompt;
        ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
        const GridContents before = m.sections.Tables.MSFlexGrid1;
        ASSERT_FALSE(before.At(1, 7).empty());
        NastrCombo3Click(m, windows);
        EXPECT_EQ(m.run.CalcOk(), 1);
        EXPECT_EQ(m.sections.Tables.MSFlexGrid1.Cells, before.Cells);
    }
}

// The mounting list of a compact unit names its entries in the language the
// switch chooses, the mounting chosen staying; the other families' option
// lists keep theirs.
TEST(LanguageSwitchTables, FamilyOptionListFollowsTheLanguage)
{
    const struct {
        int family;
        std::vector<std::string> ru, en;
    } cases[] = {{8, {"Напольный", "Подвесной"}, {"Floor", "Ceiling"}},
                 {1, {"Напольный", "Подвесной"}, {"Напольный", "Подвесной"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        Model m;
        m.unit.AppPath = QO_CATALOGUE_DIR;
        StartProg(m);
        ScriptedPrompt prompt;
        ASSERT_EQ(mnuU_Click(m, prompt, c.family), LoadResult::Ok);
        m.view.main.Combo5.ListIndex = 1;
        test::NoWindows windows;
        for (const int language : {1, 0, 1}) {
            SCOPED_TRACE(language);
            m.view.settings.Combo3 = language;
            NastrCombo3Click(m, windows);
            EXPECT_EQ(m.view.main.Combo5.List, language == 1 ? c.en : c.ru);
            EXPECT_EQ(m.view.main.Combo5.ListIndex, 1);
        }
    }
}

// A duct line: the run fills the composition; the switch's invalidation
// leaves the section table its header, in the language.
TEST(LanguageSwitchTables, DuctLineTableHeaderFollowsTheLanguage)
{
    Model m;
    m.unit.AppPath = QO_CATALOGUE_DIR;
    StartProg(m);
    ScriptedPrompt prompt;
    m.view.settings.Combo1 = 0; // rectangular ducts
    ASSERT_EQ(mnuU_Click(m, prompt, 3), LoadResult::Ok);
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    ASSERT_EQ(m.sections.Tables.MSFlexGrid1.At(0, 1), "Обозначение секций");
    test::NoWindows windows;
    for (const int language : {1, 0}) {
        SCOPED_TRACE(language);
        m.view.settings.Combo3 = language;
        NastrCombo3Click(m, windows);
        EXPECT_EQ(m.sections.Tables.MSFlexGrid1.At(0, 1), language == 1 ? "Short Name" : "Обозначение секций");
    }
}

} // namespace
} // namespace qo
