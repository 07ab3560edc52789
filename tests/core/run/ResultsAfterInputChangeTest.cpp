// A changed air flow or free pressure after a calculation: the throttling
// and the designation the calculation showed do not stay on screen.
#include <gtest/gtest.h>

#include "core/run/SampleUnits.h"
#include "core/shell/LoaderFixture.h"
#include "drawing/DuctLineDrawing.h"
#include "inputs/MainInputs.h"
#include "numbers/Numbers.h"
#include "platform/RecordingCanvas.h"
#include "run/RunDriver.h"
#include "shell/MainLayout.h"
#include "shell/StartProg.h"
#include "unit/AirFlowEntry.h"

namespace qo {
namespace {

// The two inputs a user changes after a run, as the main window enters them.
struct InputChange {
    const char* name;
    void (*enter)(Model&);
};
const InputChange kChanges[] = {
    {"flow", [](Model& m) { EnterAirFlow(m, 0, "4321"); }},
    {"pressure", [](Model& m) { EnterFreePressure(m, 0, "123"); }},
};

TEST(ResultsAfterInputChange, SectionalDesignationDropsTheFanAndMotorOfTheRun)
{
    for (const InputChange& change : kChanges) {
        SCOPED_TRACE(change.name);
        Model m = test::WizardUnit("10000", "300");
        ScriptedPrompt prompt;
        ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
        const std::string calculated = m.view.main.StatusBar1Panel[1];
        const std::string motor = "-" + SingleText(m.circuits.MotN[0]) + "x";
        ASSERT_NE(calculated.find(motor), std::string::npos) << calculated;
        change.enter(m);
        const std::string shown = m.view.main.StatusBar1Panel[1];
        EXPECT_EQ(shown.find(motor), std::string::npos) << shown;
        EXPECT_EQ(shown.find(".R"), std::string::npos) << shown;
        EXPECT_EQ(shown.rfind(m.view.main.Combo2.SelectedText(), 0), 0u) << shown; // still the unit's designation
    }
}

using DuctLineResults = test::LoaderTest;

// A fresh program showing `family` as the window draws it, then calculated.
bool CalculatedFamily(Model& m, ScriptedPrompt& prompt, int family)
{
    StartProg(m);
    if (mnuU_Click(m, prompt, family) != LoadResult::Ok) return false;
    RedrawFamily(m, 0);
    return mnuRun_Click(m, prompt) == RunOutcome::Ended && m.run.CalcOk() == 1;
}

TEST_F(DuctLineResults, ThrottlingAndStatusAreClearedAfterAnInputChange)
{
    for (int family : {1, 2, 3, 4, 6, 7})
    for (const InputChange& change : kChanges) {
        SCOPED_TRACE(testing::Message() << "family " << family << " " << change.name);
        if (!CalculatedFamily(m, prompt, family)) {
            ADD_FAILURE() << "no run";
            continue;
        }
        ASSERT_FALSE(m.view.main.Text12[0].Text.empty());
        const std::string variant = m.view.main.StatusBar1Panel[1];
        ASSERT_FALSE(variant.empty());
        change.enter(m);
        EXPECT_EQ(m.view.main.Text12[0].Text, "");
        EXPECT_EQ(m.view.main.Text10[0].Text, "");
        EXPECT_NE(m.view.main.StatusBar1Panel[1], variant);
    }
}

// The duct-line drawing names the variant, its mass and the element sizes
// of a run. An input change asks the window to paint the line again, and
// painted now it names none of them.
TEST_F(DuctLineResults, AnInputChangeRepaintsTheLineWithoutTheRunsTexts)
{
    const auto massText = [](const Model& shown) {
        RecordingCanvas canvas;
        PaintDuctSurface(shown, canvas, KeptDuctScale(shown));
        for (const std::string& text : canvas.Texts())
            if (text.rfind("Масса установки: ", 0) == 0) return text;
        return std::string();
    };
    for (int family : {1, 3, 6, 7})
    for (const InputChange& change : kChanges) {
        SCOPED_TRACE(testing::Message() << "family " << family << " " << change.name);
        if (!CalculatedFamily(m, prompt, family)) {
            ADD_FAILURE() << "no run";
            continue;
        }
        EXPECT_NE(massText(m), "Масса установки:  кг");
        const auto redraws = m.view.main.Picture2Redraws;
        change.enter(m);
        EXPECT_NE(m.view.main.Picture2Redraws, redraws);
        EXPECT_EQ(massText(m), "");
    }
}

} // namespace
} // namespace qo
