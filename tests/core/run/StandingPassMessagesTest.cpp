// A sectional run chooses its fan in passes, calculating the elements at
// flows it may not keep. What it tells of the elements is what the pass
// that stands tells: each of that calculation's messages once, and nothing
// a rejected pass found (a cooler far too large at the flow entered, not at
// the flow delivered; a cooler that fails only at the flow delivered).
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "calc/RunCalculate.h"
#include "core/run/RangeWalk.h"
#include "core/run/SampleUnits.h"
#include "core/support/CatalogueAdding.h"
#include "inputs/MainInputs.h"
#include "run/RunDriver.h"
#include "treatment/ChainMessages.h"
#include "treatment/TreatmentTexts.h"
#include "unit/AirFlowEntry.h"
#include "unit/DataCh.h"

namespace qo {
namespace {

// Whether the run told `text` of an element: a failure, a water-side drop,
// a calculation error, a humidifier or a cooler too large.
bool ElementMessage(const std::string& text)
{
    for (const ChainText* t : {&chain_text::HeaterFailed, &chain_text::CoolerFailed, &chain_text::RecoveryFailed,
                               &chain_text::WaterDropTooHigh, &chain_text::CalculationError, &chain_text::HumidifierTooCold,
                               &chain_text::HumidifierInletDry})
        if (text.rfind(t->ru, 0) == 0) return true;
    return text == treatment_texts::kCoolerOversized;
}

std::vector<std::string> ElementMessages(const std::vector<std::string>& texts)
{
    std::vector<std::string> told;
    std::copy_if(texts.begin(), texts.end(), std::back_inserter(told), ElementMessage);
    return told;
}

// What the state the run shows tells when calculated afresh at its flow:
// the standing pass's messages.
std::vector<std::string> MessagesOfTheStateShown(const Model& shown)
{
    Model m = shown;
    m.run.RunOnce = 1;
    m.run.InCalc = 0;
    m.run.dPWarn = 0;
    m.run.OversizeWarn = 0;
    ScriptedPrompt prompt;
    RunCalculate(m, prompt);
    return ElementMessages(prompt.texts());
}

struct MessageCase {
    const char* what;
    int sizeIndex, code, flow, pressure;
    const char* coolerOutlet; // the settings' cooler outlet, degC
    bool tellsAny;            // whether the standing pass tells a message
    friend void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.what; }
};

// Size list entries 2, 3: sizes 8, 12; section codes 11 C2 (a freon
// cooler), 33 FNC2, before the fan.
const MessageCase kMessageCases[] = {
    // Far too large at the flow entered, not at the flow delivered.
    {"C2 oversized at the flow entered", 3, 11, 6500, 500, "20", false},
    // The cooler takes rows in a pass and fails at the flow delivered.
    {"C2 failing at the flow delivered", 2, 11, 8500, 150, "14", true},
    {"FNC2 at its rows' border", 3, 33, 7000, 500, "14.5", false},
};

class StandingPassMessages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(StandingPassMessages, AreToldOnceAndNoOtherPasssAre)
{
    const MessageCase& c = GetParam();
    test::RangeWalk walk(0, 0, 0);
    ASSERT_TRUE(walk.Loaded());
    Model m = walk.Composed();
    SelectUnitSize(m, c.sizeIndex);
    test::PutBeforeTheFan(m, c.code);
    m.view.settings.Text10 = c.coolerOutlet;
    m.view.props.Combo2.List.resize(3);
    m.view.props.Combo2.ListIndex = 0;
    EnterAirFlow(m, 0, std::to_string(c.flow));
    EnterFreePressure(m, 0, std::to_string(c.pressure));
    DataCh(m, Invalidation::Recalculation);
    ScriptedPrompt prompt;
    mnuRun_Click(m, prompt);
    ASSERT_TRUE(SelectionShown(m)) << m.view.main.Label4;
    const std::vector<std::string> told = ElementMessages(prompt.texts()), standing = MessagesOfTheStateShown(m);
    EXPECT_EQ(!standing.empty(), c.tellsAny) << testing::PrintToString(standing);
    EXPECT_EQ(told, standing);
}

INSTANTIATE_TEST_SUITE_P(Units, StandingPassMessages, ::testing::ValuesIn(kMessageCases),
                         [](const testing::TestParamInfo<MessageCase>& info) { return "Case" + std::to_string(info.index); });

} // namespace
} // namespace qo
