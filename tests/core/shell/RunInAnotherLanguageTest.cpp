// The settings window's OK after a change of the language keeps a unit's run
// and shows it in the new language: the same numbers, the same variants,
// the texts of the language; switching back shows the run as it was. A
// change of the edition clears the run and says so.
#include <gtest/gtest.h>

#include <regex>

#include "core/project/ProjectSteps.h"
#include "core/run/CompactUnits.h"
#include "core/run/SampleUnits.h"
#include "channel/VariantList.h"
#include "project/NameUst.h"

namespace qo {
namespace {

// What the main window shows of a run: its results and every text.
struct ShownRun {
    RunVerdict verdict;
    CircuitResults circuits;
    CoilResults coils;
    SectionDrops drops;
    std::vector<ElementValues> elements;
    std::vector<std::string> texts; // status, designation, tables, variant list
    std::array<int, 2> rows;
    int line;
    bool operator==(const ShownRun&) const = default;
    friend void PrintTo(const ShownRun& s, std::ostream* os)
    {
        *os << "CalcOk " << int{s.verdict.CalcOk()} << ", rows " << s.rows[0] << "/" << s.rows[1] << ", line " << s.line;
        for (const std::string& t : s.texts) *os << " [" << t << "]";
    }
};

ShownRun RunShownOf(const Model& m)
{
    ShownRun s{m.run, m.circuits, m.elements, m.sections, {}, {}, {}, m.view.main.List2.ListIndex};
    for (int e = 1; e <= kMaxElements; ++e) s.elements.push_back(TakeElement(m, e));
    const MainWindowState& w = m.view.main;
    s.texts = {w.Label4, w.StatusBar1Panel[0], w.StatusBar1Panel[1]};
    const SectionTables& t = m.sections.Tables;
    for (const GridContents* g : {&t.MSFlexGrid1, &t.MSFlexGrid3[0], &t.MSFlexGrid3[1]})
        for (const std::vector<std::string>& row : g->Cells) s.texts.insert(s.texts.end(), row.begin(), row.end());
    s.texts.insert(s.texts.end(), w.List2.List.begin(), w.List2.List.end());
    s.rows = {t.MSFlexGrid3Row[0], t.MSFlexGrid3Row[1]};
    return s;
}

// Every number the texts show, in their order.
std::vector<std::string> NumbersIn(const std::vector<std::string>& texts)
{
    static const std::regex number(R"(\d+(?:[.,]\d+)?)");
    std::vector<std::string> numbers;
    for (const std::string& text : texts)
        for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
            numbers.push_back(it->str());
    return numbers;
}

class RunInAnotherLanguage : public ::testing::Test {
protected:
    // F2, entry `index` of the settings list chosen, OK, No to the switch to
    // the duct line: the messages after that question.
    std::vector<std::string> ChangeSettings(SettingsList list, int index)
    {
        // The window's lists as the settings file chose them: Russian, and
        // the duct shape "both" unless a test chose one.
        test::SettingsOkWindows windows(m);
        if (m.view.settings.Combo1 < 0) NastrSelect(m, SettingsList::DuctShape, 2, windows);
        if (m.view.settings.Combo3 < 0) m.view.settings.Combo3 = 0;
        SettingsVisit visit;
        visit.Begin(m);
        NastrSelect(m, list, index, windows);
        ScriptedPrompt answered;
        answered.answers = {PromptAnswer::No};
        const std::string program = m.unit.AppPath;
        m.unit.AppPath = folder.path();
        EXPECT_TRUE(NastrCommand1Click(m, answered, windows).accepted);
        m.unit.AppPath = program;
        visit.Accept(m, answered);
        EXPECT_EQ(windows.switches, 0);
        std::vector<std::string> texts = answered.texts();
        if (!texts.empty()) texts.erase(texts.begin()); // the question about the duct line
        return texts;
    }

    // The run shown in English, then in Russian again.
    void ExpectTheRunInBothLanguages()
    {
        ASSERT_EQ(m.run.CalcOk(), 1);
        ASSERT_TRUE(UnitChanged(m)); // so that OK asks before it switches to the duct line
        const ShownRun russian = RunShownOf(m);
        EXPECT_EQ(ChangeSettings(SettingsList::Language, 1), std::vector<std::string>{});
        const ShownRun english = RunShownOf(m);
        EXPECT_EQ(m.unit.LangEng, 1);
        EXPECT_EQ(english.verdict, russian.verdict);
        EXPECT_EQ(english.circuits, russian.circuits);
        EXPECT_EQ(english.coils, russian.coils);
        EXPECT_EQ(english.drops, russian.drops);
        EXPECT_EQ(english.elements, russian.elements);
        EXPECT_EQ(english.rows, russian.rows);
        EXPECT_EQ(english.line, russian.line);
        EXPECT_EQ(NumbersIn(english.texts), NumbersIn(russian.texts));
        EXPECT_NE(english.texts, russian.texts);
        EXPECT_TRUE(UnitChanged(m));

        EXPECT_EQ(ChangeSettings(SettingsList::Language, 0), std::vector<std::string>{});
        EXPECT_EQ(RunShownOf(m), russian);
    }

    Model m;
    ScriptedPrompt prompt;
    test::TempFolder folder;
};

TEST_F(RunInAnotherLanguage, SectionalUnitKeepsItsRun)
{
    m = test::TwoTierUnit("10000", "300");
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    ExpectTheRunInBothLanguages();
}

TEST_F(RunInAnotherLanguage, TwoStreamCompactUnitKeepsTheSupplyAndExhaustThePickedAndTheirRun)
{
    m = test::CompactUnit({{3, 0, 0}, {42, 2, 1}, {12, 0, 2}, {13, 0, 3}, {3, 1, 0}, {13, 1, 2}});
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::AwaitingSupplyPick);
    ASSERT_GE(m.sections.Tables.MSFlexGrid3[0].Rows(), 3);
    m.sections.Tables.MSFlexGrid3Row[0] = 2;
    ASSERT_EQ(PickVariant(m, prompt, 0), RunOutcome::Ended);
    const int lastExhaust = m.sections.Tables.MSFlexGrid3[1].Rows() - 1;
    ASSERT_GE(lastExhaust, 2);
    ASSERT_EQ(PickVariantRow(m, prompt, 1, lastExhaust), RunOutcome::Ended);
    NameUst(m); // as the window does once it has drawn the chosen variant
    ExpectTheRunInBothLanguages();
}

TEST_F(RunInAnotherLanguage, DuctLineKeepsTheVariantPickedAndItsRun)
{
    m.unit.AppPath = QO_CATALOGUE_DIR;
    m.view.settings.Combo1 = 0;
    StartProg(m);
    ASSERT_EQ(mnuU_Click(m, prompt, 3), LoadResult::Ok);
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    const int last = static_cast<int>(m.view.main.List2.List.size()) - 1;
    ASSERT_GE(last, 1);
    ASSERT_EQ(PickListedVariant(m, prompt, last), VariantShown::Shown);
    ExpectTheRunInBothLanguages();
}

// The method list of the properties window, filled again in the other
// language, drops the methods Ctrl+Z added: a sectional unit's run reads
// the method, a compact unit's and a duct line's do not, so their runs stay.
TEST_F(RunInAnotherLanguage, ACompactUnitKeepsItsRunWhenTheLanguageDropsTheAddedMethod)
{
    m = test::CompactUnit({{3, 0, 0}, {12, 0, 1}, {13, 0, 2}});
    NastrAddDriveMethods(m);
    m.view.props.Combo2.ListIndex = 2;
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    ASSERT_EQ(m.run.CalcOk(), 1);
    MarkUnitChanged(m); // so that OK asks before it switches to the duct line
    EXPECT_EQ(ChangeSettings(SettingsList::Language, 1), std::vector<std::string>{});
    EXPECT_EQ(m.run.CalcOk(), 1);
}

TEST_F(RunInAnotherLanguage, ADuctLineKeepsItsRunWhenTheLanguageDropsTheAddedMethod)
{
    m.unit.AppPath = QO_CATALOGUE_DIR;
    m.view.settings.Combo1 = 0;
    StartProg(m);
    ASSERT_EQ(mnuU_Click(m, prompt, 3), LoadResult::Ok);
    NastrAddDriveMethods(m);
    m.view.props.Combo2.ListIndex = 3;
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    ASSERT_EQ(m.run.CalcOk(), 1);
    MarkUnitChanged(m);
    EXPECT_EQ(ChangeSettings(SettingsList::Language, 1), std::vector<std::string>{});
    EXPECT_EQ(m.run.CalcOk(), 1);
}

// A sectional unit's run read the method the list no longer holds: it goes,
// and the user is told so.
TEST_F(RunInAnotherLanguage, ASectionalUnitsRunGoesWithTheMethodItRead)
{
    m = test::TwoTierUnit("10000", "300");
    NastrAddDriveMethods(m);
    m.view.props.Combo2.ListIndex = 2;
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    ASSERT_EQ(m.run.CalcOk(), 1);
    const std::vector<std::string> said = ChangeSettings(SettingsList::Language, 1);
    EXPECT_EQ(m.run.CalcOk(), 0);
    EXPECT_EQ(said, std::vector<std::string>{"The settings have changed: the results are cleared. Run the calculation again."});
}

// The main window's throttling row shows the throttling of the unit's run
// and nothing else: shown with the run that throttled its fan, hidden once
// the language's list took the method and the run with it, and in either
// language after that.
TEST_F(RunInAnotherLanguage, TheThrottlingRowFollowsTheRunNotTheLanguage)
{
    m = test::WizardUnit("4000", "100");
    NastrAddDriveMethods(m);
    m.view.props.Combo2.ListIndex = 2;
    const auto row = [&] {
        const MainWindowState& w = m.view.main;
        return std::vector<bool>{w.Label16.Visible, w.Text12[0].Visible, w.Text12[1].Visible};
    };
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    ASSERT_EQ(m.run.CalcOk(), 1);
    ASSERT_EQ(m.circuits.FanDes[0], 3); // throttled: the fan gives more than the system takes
    ASSERT_GT(m.circuits.ThrP[0], 0);
    EXPECT_EQ(row(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(m.view.main.Text12[0].Text, std::to_string(m.circuits.ThrP[0]));
    MarkUnitChanged(m); // so that OK asks before it switches to the duct line
    for (int language : {1, 0}) {
        SCOPED_TRACE(language);
        ChangeSettings(SettingsList::Language, language);
        EXPECT_EQ(m.run.CalcOk(), 0);
        EXPECT_EQ(row(), (std::vector<bool>{false, false, false}));
    }
}

// Another edition's tables calculate another unit: the run goes, and the
// user is told so, in the language shown.
TEST_F(RunInAnotherLanguage, AnEditionChangeClearsTheRunAndSaysSo)
{
    m = test::TwoTierUnit("10000", "300");
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    const std::vector<std::string> said = ChangeSettings(SettingsList::Office, 3);
    EXPECT_EQ(m.run.CalcOk(), 0);
    EXPECT_EQ(said, std::vector<std::string>{"Настройки изменены: результаты расчёта сброшены. Выполните расчёт снова."});
}

} // namespace
} // namespace qo
