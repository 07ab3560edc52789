// A run of a unit whose size or service side has no entry chosen is refused
// with a message, never reported as a success.
#include <gtest/gtest.h>

#include "core/run/CompactUnits.h"
#include "core/run/SampleUnits.h"
#include "run/RunDriver.h"

namespace qo {
namespace {

// Indexed by the unit's LangEng value: entry 0 is the Russian text and entry 1 the English one, so
// each language is expected to get only its own message.
const char* const kNotChosen[] = {"Не выбраны типоразмер или сторона обслуживания установки! Расчёт остановлен!",
                                  "The unit size or service side is not chosen! Calculation is stopped!"};

TEST(UnitChoices, ARunWithoutASizeOrASideIsRefused)
{
    const struct Case {
        const char* name;
        Model (*make)();
        // Pointer to the main window list whose choice is cleared: Combo2 holds the size, Combo3
        // the lower side and Combo1 the upper side.
        ListState MainWindowState::*list;
    } cases[] = {
        {"one tier, size", [] { return test::WizardUnit("10000", "300"); }, &MainWindowState::Combo2},
        {"one tier, lower side", [] { return test::WizardUnit("10000", "300"); }, &MainWindowState::Combo3},
        {"two tiers, size", [] { return test::TwoTierUnit("10000", "300"); }, &MainWindowState::Combo2},
        {"two tiers, upper side", [] { return test::TwoTierUnit("10000", "300"); }, &MainWindowState::Combo1},
        {"compact, lower side", [] { return test::CompactUnit({{13, 0, 0}}); }, &MainWindowState::Combo3},
    };
    // Each case runs once per language, so five cases give ten refused runs.
    for (const Case& c : cases)
    for (int lang : {0, 1}) {
        SCOPED_TRACE(testing::Message() << c.name << ", language " << lang);
        Model m = c.make();
        m.unit.LangEng = static_cast<std::uint8_t>(lang);
        ScriptedPrompt prompt;
        ReLayout(m);
        (m.view.main.*c.list).ListIndex = -1;
        EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Stopped);
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{kNotChosen[lang]});
        EXPECT_EQ(m.run.CalcOk(), 0);
        // A refused run must also leave the busy mouse pointer off.
        EXPECT_FALSE(m.view.main.MousePointerBusy);
    }
}

TEST(UnitChoices, AHiddenUpperSideListIsNoChoiceOfTheUnit)
{
    Model m = test::WizardUnit("10000", "300");
    ReLayout(m);
    ASSERT_FALSE(m.view.main.Combo1.Visible); // one tier: the upper side is not shown
    // Combo1 is hidden here, so clearing it must not stop the run: it ends with no message and
    // CalcOk equal to 1.
    m.view.main.Combo1.ListIndex = -1;
    ScriptedPrompt prompt;
    EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    EXPECT_TRUE(prompt.texts().empty());
    EXPECT_EQ(m.run.CalcOk(), 1);
}

} // namespace
} // namespace qo
