// The leave of a coil's pair of air boxes, the one rule of both element
// windows: each box is kept within its range by the window writing the limit
// back, then the pair is judged as the boxes show it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/support/BoxLeaves.h"
#include "treatment/CoilAirPair.h"

namespace qo::coil {
namespace {

const AirPair kHeater{{-60, 20}, {5, 100}, AirPair::Demand::Warms};
const AirPair kCooler{{15, 35}, {8, 35}, AirPair::Demand::Cools};
const AirPair kElectricHeater{{-50, 20}, {std::nullopt, 40}, AirPair::Demand::Warms};

// Two boxes whose window writes what the rule asks, and keeps the writes.
struct Boxes {
    Boxes(std::string in, std::string out) : inlet(std::move(in)), outlet(std::move(out)) {}

    std::string inlet, outlet;
    std::vector<std::pair<bool, std::string>> writes;
    bool writable = true;

    BoxLeave Leave(const AirPair& pair, bool inletLeft, Prompt& prompt, int langEng = 0)
    {
        const PairTexts texts{inlet, outlet, [this](bool inletBox, const std::string& text) {
                                  writes.emplace_back(inletBox, text);
                                  if (writable) (inletBox ? inlet : outlet) = text;
                              }};
        return PairLeft(pair, texts, inletLeft, {"Ошибка!", langEng}, prompt);
    }
};

TEST(CoilAirPair, EachBoxKeepsItsRangeThenThePairIsJudgedAsShown)
{
    struct Case {
        const char* name;
        const AirPair& pair;
        const char *inlet, *outlet;
        bool inletLeft;
        const char *shownInlet, *shownOutlet;
        BoxLeave leave;
        const char* told; // "" for no message
    };
    const Case cases[] = {
        {"heater within", kHeater, "-26", "20", false, "-26", "20", BoxLeave::Accepted, ""},
        {"heater inlet above its range, kept at 20 under the outlet", kHeater, "30", "25", true, "20", "25", BoxLeave::Accepted, ""},
        {"heater outlet below its range", kHeater, "-26", "3", false, "-26", "5", BoxLeave::Accepted, ""},
        {"electric heater outlet has no lower limit", kElectricHeater, "-30", "-31", false, "-30", "-31", test::kToldFocusBack,
         "Ошибка! Допустимые значения: -30...40."},
        {"heater outlet below its inlet", kHeater, "15", "10", false, "15", "10", test::kToldFocusBack,
         "Ошибка! Допустимые значения: 15...100."},
        {"heater outlet at its inlet", kHeater, "15", "15", false, "15", "15", BoxLeave::Accepted, ""},
        {"cooler outlet above its inlet, clamped first", kCooler, "30", "40", false, "30", "35", test::kToldFocusBack,
         "Ошибка! Допустимые значения: 8...30."},
        {"cooler inlet below its outlet", kCooler, "18", "20", true, "18", "20", test::kToldFocusBack,
         "Ошибка! Допустимые значения: 20...35."},
        {"cooler fractional limit named as it is", kCooler, "28.5", "30", false, "28.5", "30", test::kToldFocusBack,
         "Ошибка! Допустимые значения: 8...28.5."},
        {"other box empty: nothing written", kCooler, "", "40", false, "", "40", test::kTold, "Ошибка!"},
        {"other box no number", kHeater, "25", "x", true, "25", "x", test::kTold, "Ошибка!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes boxes{c.inlet, c.outlet};
        ScriptedPrompt prompt;
        EXPECT_EQ(boxes.Leave(c.pair, c.inletLeft, prompt), c.leave);
        EXPECT_EQ(boxes.inlet, c.shownInlet);
        EXPECT_EQ(boxes.outlet, c.shownOutlet);
        // A box is written only where a limit was crossed.
        EXPECT_EQ(boxes.writes.size(), (std::string(c.inlet) != c.shownInlet) + (std::string(c.outlet) != c.shownOutlet));
        EXPECT_EQ(prompt.texts(), *c.told ? std::vector<std::string>{c.told} : std::vector<std::string>{});
        if (*c.told) {
            EXPECT_EQ(prompt.shown.front().icon, PromptIcon::Exclamation);
        }
    }
}

// The pair is judged by what the boxes show after the writes, not by the
// limits the rule meant to write: a window that did not take a limit is
// judged by its own text.
TEST(CoilAirPair, APairIsJudgedByWhatTheBoxesShow)
{
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "the limit written" : "the limit not taken");
        Boxes boxes{"30", "25"};
        boxes.writable = writable;
        ScriptedPrompt prompt;
        EXPECT_EQ(boxes.Leave(kHeater, true, prompt).Refused(), !writable);
        EXPECT_EQ(boxes.writes, (std::vector<std::pair<bool, std::string>>{{true, "20"}}));
    }
}

// The numbers follow the message in the language it gives them.
TEST(CoilAirPair, TheRangeFollowsInTheMessagesLanguage)
{
    for (const int lang : {0, 1}) {
        Boxes boxes{"15", "10"};
        ScriptedPrompt prompt;
        boxes.Leave(kHeater, false, prompt, lang);
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{lang ? "Ошибка! Allowed values: 15...100." : "Ошибка! Допустимые значения: 15...100."});
    }
}

} // namespace
} // namespace qo::coil
