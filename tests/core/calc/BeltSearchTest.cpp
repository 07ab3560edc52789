// The belt drive's search of motor and ratio, pinned on a wheel whose duty
// an engineer works out by hand: wheel "710Z" (motors up to 18.5 kW) of
// size 20 giving p = 3600 - 9e-6 q^2 Pa at 3000 rpm (q in m3/h) with an
// efficiency of 60 %, in a unit without sections asking 10,000 m3/h at the
// free pressure P0, so that the system asks c L^2 with c = P0 / 10,000^2.
// By the fan laws the wheel at n rpm (r = n / 3000) gives 3600 r^2 - 9e-6
// L^2: it meets the system at L = 60 r / sqrt(9e-6 + c), and the speed that
// meets it at 10,000 m3/h is 3000 sqrt((900 + P0) / 3600).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calc/BeltDrive.h"
#include "model/PropWindowState.h"
#include "platform/Catalogue.h"

namespace qo {
namespace {

Variant Whole(std::int64_t v) { return Variant(v); }
Variant Named(const char* s) { return Variant(std::string(s)); }

// A motor row of the motor table: its key, designation, power and speed,
// offered for sizes 6 to 35.
struct BeltMotorRow {
    int key;
    const char* name;
    double power; // kW
    int speed;    // rpm
};

// A row of "Rates": the ratio of motor to fan speed for belts 2A and 3B.
struct BeltRateRow {
    double beltA, beltB;
};

// What the search chooses: a motor, its belt and ratio, and whether the duty
// lies within the band; or the refusal's message, from its start.
struct BeltChoice {
    const char* motor = nullptr; // nullptr: refused
    const char* belt = "";
    double ratio = 0;
    int band = 0; // FanB24: 2 within the band, 1 outside
    const char* refusal = "";
    const char* told = nullptr; // the message a chosen drive shows, nullptr: none
};

struct BeltSearchCase {
    const char* what;
    double freePressure;
    std::vector<BeltMotorRow> motors;
    std::vector<BeltRateRow> rates;
    BeltChoice chosen;
    const char* below = "10"; // the duct lines' deviations, %
    const char* above = "10";
    friend void PrintTo(const BeltSearchCase& c, std::ostream* os) { *os << c.what; }
};

Model BeltSearchUnit(const BeltSearchCase& c)
{
    Model m;
    m.catalogue.RsFan = MakeMemoryRecordset({{Whole(1), Named("710Z"), Whole(20000), Whole(4000), Whole(3000), Variant(3600.0),
                                              Variant(0.0), Variant(-9e-6), Variant(0.0), Variant(0.0), Whole(0), Variant(60.0),
                                              Variant(0.0), Variant(0.0), Variant(0.0), Variant(0.0)}});
    std::vector<std::vector<Variant>> motors;
    for (const BeltMotorRow& r : c.motors)
        motors.push_back({Whole(r.key), Named(r.name), Variant(r.power), Whole(r.speed), Whole(4), Variant(10.0), Whole(1500), Whole(6),
                          Whole(35)});
    m.catalogue.RsMotor = MakeMemoryRecordset(motors);
    std::vector<std::vector<Variant>> rates;
    for (std::size_t k = 0; k < c.rates.size(); ++k)
        rates.push_back({Whole(static_cast<std::int64_t>(k + 1)), Whole(static_cast<std::int64_t>(k + 1)), Variant(c.rates[k].beltA),
                         Variant(c.rates[k].beltB)});
    m.catalogue.RsRates = MakeMemoryRecordset(rates);
    m.unit.SizeNo = 20;
    m.circuits.AirFlowIn[0] = m.circuits.AirFlow[0] = 10000;
    m.circuits.FreeP[0] = static_cast<float>(c.freePressure);
    m.view.settings.Text3 = c.below;
    m.view.settings.Text4 = c.above;
    m.view.props.Combo2.List.resize(4);
    m.view.props.Combo2.ListIndex = kBeltDriveMethod;
    m.view.props.Combo1.List = {"710Z"};
    m.view.props.Combo1.ListIndex = 0;
    return m;
}

// The flow where the wheel at `speed` meets the system of `freePressure`.
double HandDuty(double speed, double freePressure)
{
    return 60 * (speed / 3000) / std::sqrt(9e-6 + freePressure / 1e8);
}

class BeltSearch : public ::testing::TestWithParam<BeltSearchCase> {};

// Speeds that meet 10,000 m3/h: 2000 rpm at 700 Pa, 2100 rpm at 864 Pa,
// about 2449 rpm at 1500 Pa, 2739 rpm at 2100 Pa, 2828 rpm at 2300 Pa.
const BeltSearchCase kBeltSearchCases[] = {
    // At the 3B ratio 1.0 the wheel turns at 2900 rpm and meets the system
    // near 10250 m3/h at about 2420 Pa, above the 2200 Pa a duty may have.
    {"a duty above 2200 Pa", 2300, {{1, "M18", 18.5, 2900}}, {{1.0, 1.0}},
     {.refusal = "Нет вариантов. Попробуйте изменить критерии подбора! Давление развиваемое вентилятором равно 24"}},
    // At the 3B ratio 1.06 it turns at 2736 rpm: about 9990 m3/h at 2096 Pa.
    {"a duty below 2200 Pa", 2100, {{1, "M18", 18.5, 2900}}, {{1.06, 1.06}}, {"M18", "3B", 1.06, 2}},
    // A motor of 7.5 kW or more turns the fan at most 1.4 times as fast as
    // itself: 2101 rpm behind 1450 rpm is 1.45 times, 2000 rpm 1.38 times.
    {"7.5 kW turning the fan 1.45 times as fast", 864, {{1, "M7.5", 7.5, 1450}}, {{0.69, 0.9}},
     {.refusal = "Не могу подобрать двигатель ("}},
    {"7.4 kW turning the fan 1.45 times as fast", 864, {{1, "M7.4", 7.4, 1450}}, {{0.69, 0.9}}, {"M7.4", "2A", 0.69, 2}},
    {"7.5 kW turning the fan 1.38 times as fast", 700, {{1, "M7.5", 7.5, 1450}}, {{0.725, 0.9}}, {"M7.5", "2A", 0.725, 2}},
    // A motor of 15 kW takes belt 3B (ratio 1.25: 2344 rpm, some 9570
    // m3/h), one of 14.9 kW belt 2A (ratio 1.2: 2442 rpm) - also where the
    // search's power bound falls to an 11 kW motor of 960 rpm after it,
    // which would turn the fan too fast for its power.
    {"a 15 kW motor", 1500, {{1, "M15", 15, 2930}}, {{1.2, 1.25}}, {"M15", "3B", 1.25, 2}},
    {"a 14.9 kW motor", 1500, {{1, "M14.9", 14.9, 2930}}, {{1.2, 1.25}}, {"M14.9", "2A", 1.2, 2}},
    {"a 15 kW motor, the bound falling to 11 kW", 1500, {{1, "M15", 15, 2930}, {2, "M11-6", 11, 960}}, {{1.2, 1.25}, {0.392, 0.49}},
     {"M15", "3B", 1.25, 2}},
    // The search's bound for 2000 rpm at 700 Pa is some 7.3 kW: no motor is
    // a candidate. Of the 11 kW motor's ratios the one turning the wheel
    // nearest 2000 rpm comes first: 1.47 (1973 rpm), not the table's first,
    // 1.4 (2071 rpm), nor the slowest within the band, 1.6 (1813 rpm).
    {"the speed nearest the system's first", 700, {{1, "M11", 11, 2900}}, {{1.3, 2}, {1.4, 2}, {1.6, 2}, {1.47, 2}}, {"M11", "2A", 1.47, 2}},
    // The band of deviations 5 % below and 15 % above: the one drive turning
    // the wheel at 2239 rpm meets the system at some 11200 m3/h, 12 % above,
    // within it; at 1840 rpm some 9200 m3/h, 8 % below, outside it, and the
    // result stands as no other drive does better.
    {"12 % above, within 15 %", 700, {{1, "M5.5", 5.5, 2900}}, {{1.295, 2}}, {"M5.5", "2A", 1.295, 2}, "5", "15"},
    {"8 % below, beyond 5 %", 700, {{1, "M5.5", 5.5, 2900}}, {{1.576, 2}}, {"M5.5", "2A", 1.576, 1}, "5", "15"},
    // At 700 Pa the speed found is 2003 rpm, some 3.67 kW to the motor. The
    // 3.7 kW motor through the ratio 1.39 turns the wheel at 2086 rpm: some
    // 10430 m3/h at 3.68 kW on the shaft, a reserve of 0.6 %. The search
    // runs once more for a stronger motor, and takes the 5.5 kW one.
    {"0.6 % reserve, a stronger motor", 700, {{1, "M3.7", 3.7, 2900}, {2, "M5.5", 5.5, 2900}}, {{1.39, 2}}, {"M5.5", "2A", 1.39, 2}},
    // No stronger motor: the one with 0.6 % reserve is refused.
    {"0.6 % reserve, no stronger motor", 700, {{1, "M3.7", 3.7, 2900}}, {{1.39, 1.39}},
     {.refusal = "Не могу подобрать двигатель (3.7кВт) при n2=2003.00"}},
    // The stronger motor the second search finds, 3.8 kW of 1450 rpm, takes
    // the ratio 0.69 (2101 rpm, some 10510 m3/h at 3.76 kW): a reserve of
    // 1.1 %. The results stand, and the reserve is told.
    {"the stronger motor short of its reserve too", 700, {{1, "M3.7", 3.7, 2900}, {2, "M3.8", 3.8, 1450}}, {{1.39, 2}, {0.69, 0.9}},
     {"M3.8", "2A", 0.69, 2, "", "Ошибка в подборе двигателя! Запас=1.1%"}},
    // At 2100 Pa the speed found is some 2739 rpm. The 11 kW motor's ratio
    // nearest the one wanted, 0.99, turns the wheel above its 3000 rpm; the
    // ratio 1.2 turns it at 2492 rpm for some 9100 m3/h, whichever motor
    // drives it: of the two that keep their reserve there, the lesser.
    {"of motors at one speed the lesser", 2100, {{1, "M11", 11, 2990}, {2, "M14", 14, 2990}}, {{0.99, 0.99}, {1.2, 1.2}},
     {"M11", "2A", 1.2, 2}},
    // Within 5 % either way no drive lands: the ratio nearest the one
    // wanted, 1.3, turns the wheel at 2231 rpm (some 11150 m3/h, 11.5 %
    // above), the other, 1.605, at 1807 rpm, nearer the 2003 rpm wanted
    // (some 9030 m3/h, 9.7 % below). The rules' drive stands.
    {"no drive within the band: the rules' one", 700, {{1, "M5.5", 5.5, 2900}}, {{1.3, 2}, {1.605, 2}}, {"M5.5", "2A", 1.3, 1}, "5",
     "5"},
};

TEST_P(BeltSearch, ChoosesTheMotorAndRatioTheRulesGive)
{
    const BeltSearchCase& k = GetParam();
    Model m = BeltSearchUnit(k);
    ScriptedPrompt prompt;
    FanSelBelt(m, prompt);
    const CircuitData& c = m.circuits;
    if (!k.chosen.motor) {
        ASSERT_EQ(prompt.texts().size(), 1u);
        EXPECT_EQ(prompt.texts().front().rfind(k.chosen.refusal, 0), 0u) << prompt.texts().front();
        EXPECT_EQ(m.view.main.Text3[0].Text, "");
        return;
    }
    if (k.chosen.told) {
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{k.chosen.told});
    } else {
        EXPECT_TRUE(prompt.texts().empty()) << prompt.texts().front();
    }
    EXPECT_EQ(c.MotName[0], k.chosen.motor);
    EXPECT_EQ(c.BeltType[0], k.chosen.belt);
    EXPECT_DOUBLE_EQ(c.BeltRatio[0], k.chosen.ratio);
    EXPECT_EQ(c.FanB24[0], k.chosen.band);
    // The physics of the duty: the motor's speed through the ratio, the
    // flow where the wheel at that speed meets the system, the pressure the
    // system asks there, and a motor a tenth above the shaft power.
    EXPECT_NEAR(c.FanN[0], c.MotRec[0] / k.chosen.ratio, 0.5);
    EXPECT_NEAR(c.AirFlow[0], HandDuty(c.FanN[0], k.freePressure), 3);
    EXPECT_NEAR(c.FanRes3[0], k.freePressure * (c.AirFlow[0] / 1e4) * (c.AirFlow[0] / 1e4), 2);
    if (!k.chosen.told) {
        EXPECT_GE(c.MotN[0], 1.1f * c.FanRes4[0]);
    }
    EXPECT_GE(c.FanRes4[0], c.AirFlow[0] * c.FanRes3[0] / 3.6e6);
}

INSTANTIATE_TEST_SUITE_P(Rules, BeltSearch, ::testing::ValuesIn(kBeltSearchCases),
                         [](const testing::TestParamInfo<BeltSearchCase>& info) { return "Case" + std::to_string(info.index); });

// A two-tier unit whose supply lies within the band and whose exhaust does
// not: the exhaust's flow, how far it lies from its own flow asked, and the
// band of the settings are told, once, and the status says so.
TEST(TellBeltFlowsOutsideBand, TellsTheExhaustsFlow)
{
    Model m;
    m.sections.TwoTier = 1;
    m.view.settings.Text3 = "5";
    m.view.settings.Text4 = "15";
    CircuitData& c = m.circuits;
    c.FanDes = {4, 4};
    c.FanB24 = {2, 1};
    c.AirFlowIn = {12000, 10000};
    c.AirFlow = {12500, 8000};
    ScriptedPrompt prompt;
    TellBeltFlowsOutsideBand(m, prompt);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Производительность вентилятора с ременным приводом 8000 м3/ч отличается от заданной "
                                                       "10000 м3/ч на -20.0% - больше допустимого отклонения (-5%, +15%)!"});
    EXPECT_EQ(m.view.main.Label4, "Расчёт выполнен: производительность вне допустимого отклонения!");
}

} // namespace
} // namespace qo
