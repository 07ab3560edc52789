// Every family's run with the settings it reads at the ends of what the
// settings window takes: the deviations of the delivered flow up to their
// tooltips' bounds and without a lower bound, the throttling without a lower
// bound. The run ends (with its variants or without), no exception escapes,
// and a run that succeeds shows finite working flows of at least 0 m3/h.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/run/CompactUnits.h"
#include "core/run/SampleUnits.h"
#include "run/RunDriver.h"
#include "run/VariantChoice.h"
#include "settings/SettingsFields.h"

namespace qo {
namespace {

struct RunCase {
    const char* name;
    std::function<Model()> make;
    std::vector<const char*> boxes; // the settings the run reads
};

Model Family(int family, int ductShape)
{
    Model m;
    m.unit.AppPath = QO_CATALOGUE_DIR;
    m.view.settings.Combo1 = ductShape;
    StartProg(m);
    ScriptedPrompt prompt;
    mnuU_Click(m, prompt, family);
    return m;
}

Model SectionalWith(int method)
{
    Model m = test::WizardUnit("10000", "300");
    if (method == 3) {
        test::ChooseBeltDrive(m, "630Z");
    } else {
        m.view.props.Combo2.List.resize(3);
        m.view.props.Combo2.ListIndex = method;
    }
    return m;
}

const RunCase kCases[] = {
    {"sectional, frequency or direct", [] { return SectionalWith(0); }, {"Text15", "Text16"}},
    {"sectional, direct with throttling", [] { return SectionalWith(2); }, {"Text15", "Text16"}},
    {"sectional, belt drive", [] { return SectionalWith(3); }, {"Text3", "Text4"}},
    {"rectangular duct line", [] { return Family(3, 0); }, {"Text3", "Text4", "Text17"}},
    {"round duct line", [] { return Family(3, 1); }, {"Text3", "Text4", "Text17"}},
    {"monoblock", [] { return Family(1, 0); }, {"Text3", "Text4", "Text17"}},
    {"mini supply unit", [] { return Family(2, 0); }, {"Text3", "Text4", "Text17"}},
    {"roof fan", [] { return Family(4, 0); }, {"Text3", "Text4", "Text17"}},
    {"compact unit", [] { return test::CompactUnit({{3, 0, 0}, {12, 0, 1}, {13, 0, 2}}); },
     {"Text4", "Text19", "Text20", "Text18"}},
};

// The ends of what the window takes for each box the runs read.
std::vector<const char*> Values(const std::string& box)
{
    std::vector<const char*> values{"-3.4e38", "-1e12", "-150"};
    if (box == "Text3") values.push_back("90");
    else if (box == "Text4") values.push_back("100");
    else if (box == "Text15" || box == "Text16") values.push_back("300");
    else if (box == "Text17" || box == "Text18") values.push_back("400");
    else values.push_back("3.4e38");
    return values;
}

TEST(DeviationRun, EveryFamilyRunsSafelyAtTheEndsOfTheSettingsTheWindowTakes)
{
    for (const RunCase& c : kCases) {
        const Model made = c.make();
        // The unit as made runs to a result, so that the walk reaches the selections.
        {
            Model m = made;
            ScriptedPrompt prompt;
            RunOutcome outcome = mnuRun_Click(m, prompt);
            if (outcome == RunOutcome::AwaitingSupplyPick) outcome = PickVariant(m, prompt, 0);
            ASSERT_EQ(m.run.CalcOk(), 1) << c.name << ": " << (prompt.texts().empty() ? m.view.main.Label4 : prompt.texts()[0]);
        }
        for (const char* box : c.boxes) {
            for (const char* value : Values(box)) {
                SCOPED_TRACE(testing::Message() << c.name << ": " << box << " = " << value);
                Model m = made;
                *SettingsText(m.view.settings, box) = value;
                ScriptedPrompt prompt;
                const auto start = std::chrono::steady_clock::now();
                RunOutcome outcome = RunOutcome::Stopped;
                ASSERT_NO_THROW(outcome = mnuRun_Click(m, prompt));
                if (outcome == RunOutcome::AwaitingSupplyPick) {
                    ASSERT_NO_THROW(outcome = PickVariant(m, prompt, 0));
                }
                EXPECT_NE(outcome, RunOutcome::AwaitingSupplyPick);
                EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
                if (m.run.CalcOk() == 1) {
                    for (float flow : m.circuits.AirFlow) {
                        EXPECT_TRUE(std::isfinite(flow)) << flow;
                        EXPECT_GE(flow, 0) << flow;
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace qo
