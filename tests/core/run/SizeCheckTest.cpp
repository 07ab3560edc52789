#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/run/CatalogueSectionKinds.h"
#include "core/run/SampleUnits.h"
#include "core/support/CatalogueAdding.h"
#include "model/SectionCodes.h"
#include "run/RunDriver.h"
#include "run/SizeCheck.h"
#include "unit/AirFlowEntry.h"

namespace qo {
namespace {

const char* const kChanged =
    "Внимание! Автоматически был изменён типоразмер установки для соответствия заданной производительности рекомендуемому типоразмеру!";
const char* const kTooHigh =
    "Заданная производительность превышает максимальную для данной установки! Расчёт производиться не будет!";
const char* const kTooLow =
    "Заданная производительность меньше минимальной для данной установки! Расчёт производиться не будет!";
const char* const kVelocity = "Скорость воздуха в сечении установки превышает 7 м/с!";

TEST(SizeByVelocity, MovesTheSizeOrStops)
{
    struct Case {
        int sizeIndex; // 0 size 6 .. 7 size 35
        const char* flow;
        std::uint8_t result;
        int size;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {0, "15000", 1, 7, {kChanged}},  // above 14500: one size up
        {7, "90000", 0, 35, {kTooHigh}}, // no bigger size
        {3, "5000", 1, 8, {kChanged}},   // below 6300: down to size 8
        {0, "3000", 0, 6, {kTooLow}},    // no smaller size
        {3, "10000", 1, 12, {}},         // fits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flow);
        Model m = test::WizardUnit(c.flow, "300", false, c.sizeIndex);
        EnterAirFlow(m, 0, c.flow);
        ScriptedPrompt prompt;
        EXPECT_EQ(SizeByVelocity(m, prompt), c.result);
        EXPECT_EQ(m.unit.SizeNo, c.size);
        EXPECT_EQ(prompt.texts(), c.messages);
    }
}

TEST(SizeByVelocity, CoolerStreamMovesUpUntilTheVelocityFits)
{
    Model m = test::WizardUnit("10000", "300", true, 0);
    EnterAirFlow(m, 0, "10000");
    ScriptedPrompt prompt;
    EXPECT_EQ(SizeByVelocity(m, prompt), 1);
    EXPECT_LE(std::stof(m.view.main.Text1[0].Text), 4.1f);
    EXPECT_GT(m.unit.SizeNo, 6);
}

// The reserve fan S3 added to a unit of size 6 at 12,000 m3/h: the supply
// passes the first test (14500 m3/h) and its velocity fits, but the reserve
// fan's configuration carries at most 11300 m3/h at size 6. The run stops
// with the message that names the cause, at size 6, and F5 again says the same.
TEST(SizeByVelocity, TheReserveFanConfigurationsLargestFlowStopsAtTheSize)
{
    Model m = test::SectionalFamilyUnit("12000", "");
    SelectUnitSize(m, 0);
    ASSERT_TRUE(test::AddFromCatalogue(m, {{CatalogueTreeId::Both, test::CatalogueKey(46)}}));
    ASSERT_EQ(m.sections.TwoTier, 1);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        ScriptedPrompt prompt;
        EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Stopped);
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{kTooHigh});
        EXPECT_EQ(m.unit.SizeNo, 6);
        EXPECT_FALSE(m.run.CalcOk());
        EXPECT_LE(std::stof(m.view.main.Text1[0].Text), 7.0f) << "the velocity fits size 6";
    }
}

// Two streams of different flows: the size list, and the air-flow limits of
// each size (least, largest without and with heat recovery, largest
// through a humidifier, m3/h).
struct SizeRow {
    int size;
    double least, largest, largestWithRecovery, largestHumidified;
};
constexpr SizeRow kSizes[] = {{6, 3500, 14500, 11300, 9400},    {7, 3500, 17500, 15000, 11600},
                              {8, 3500, 21500, 17800, 14600},   {12, 6300, 25500, 23000, 17700},
                              {20, 10000, 35000, 30800, 24800}, {25, 10000, 55000, 50000, 40500},
                              {30, 20000, 67000, 75000, 40500}, {35, 30000, 82000, 75000, 40500}};

// What stands on the lower tier (the supply) or between the tiers.
enum class Between { Cooler, SuspendedRecuperator, Humidifier };

struct TwoStreams {
    const char* name;
    Between between;
    int sizeIndex; // where the run starts: 3 size 12, 4 size 20
    double supply, exhaust;
    int size;            // the size the check settles on
    const char* refusal; // nullptr: it goes on
};

// Whether both streams fit size `row`, judged from the catalogue's free
// areas (the unit's smallest, through which the velocities are shown) and
// the flow limits: the supply through a cooler at most 4.1 m/s, any stream
// at most 7 m/s, each stream's flow between the size's least and largest
// (with a recuperator between the tiers or a humidifier, the largest with
// heat recovery), and the supply through a humidifier at most the largest
// humidified flow.
bool BothFit(const TwoStreams& c, const SizeRow& row)
{
    const bool cooler = c.between == Between::Cooler;
    const double area = test::CatalogueFreeArea(cooler ? "C1" : "V1", row.size);
    const double largest = cooler ? row.largest : row.largestWithRecovery;
    const auto fits = [&](double flow, double velocityLimit) {
        return flow / 3600 / area <= velocityLimit && flow >= row.least && flow <= largest;
    };
    const bool humidified = c.between != Between::Humidifier || c.supply <= row.largestHumidified;
    return fits(c.supply, cooler ? 4.1 : 7) && humidified && fits(c.exhaust, 7);
}

// The sectional family's unit with a fan on each tier and, as the case
// says, a water cooler or a humidifier on the lower tier or a suspended
// recuperator between the tiers (with filters on both and the supply fan
// behind it).
Model TwoStreamUnit(const TwoStreams& c)
{
    Model m = test::SectionalFamilyUnit("10000", "");
    SelectUnitSize(m, c.sizeIndex);
    if (c.between == Between::SuspendedRecuperator) {
        EXPECT_TRUE(test::AddAsTheUserDoes(m, CatalogueTreeId::Both, test::CatalogueKey(54)));
    } else {
        const int lower = c.between == Between::Humidifier ? section::kHumidifier : section::kWaterCooler;
        EXPECT_TRUE(test::AddFromCatalogue(m, {{CatalogueTreeId::Lower, test::CatalogueKey(lower)}}));
        EXPECT_TRUE(test::AddFromCatalogue(m, {{CatalogueTreeId::Upper, test::CatalogueKey(13)}}));
    }
    EXPECT_EQ(m.sections.TwoTier, 1);
    EnterAirFlow(m, 0, std::to_string(static_cast<int>(c.supply)));
    EnterAirFlow(m, 1, std::to_string(static_cast<int>(c.exhaust)));
    return m;
}

class SizeForTwoStreams : public ::testing::TestWithParam<TwoStreams> {};

// The check goes on only at a size both streams fit; it refuses where no
// size fits both, and where a stream's flow is above the largest of the
// size its velocity settles on (the size is not moved for the flow), at a
// size the streams do not both fit. A second check of the unchanged unit
// ends as the first.
TEST_P(SizeForTwoStreams, GoesOnOnlyWhereBothFit)
{
    const TwoStreams& c = GetParam();
    SCOPED_TRACE(c.name);
    Model m = TwoStreamUnit(c);
    bool anyFits = false;
    for (const SizeRow& row : kSizes) anyFits |= BothFit(c, row);
    // A stop for a flow above the size's largest may leave a larger size
    // both fit; every other refusal is where none does.
    const bool largestFlowStop = c.refusal != nullptr && std::string(c.refusal) == kTooHigh;
    if (!largestFlowStop) {
        ASSERT_EQ(anyFits, c.refusal == nullptr) << "the case's own judgement";
    }

    ScriptedPrompt first;
    const std::uint8_t result = SizeByVelocity(m, first);
    EXPECT_EQ(m.unit.SizeNo, c.size) << ::testing::PrintToString(first.texts());
    for (const SizeRow& row : kSizes) {
        if (row.size == m.unit.SizeNo) {
            EXPECT_EQ(BothFit(c, row), c.refusal == nullptr) << "the size the check ends at";
        }
    }
    if (c.refusal != nullptr) {
        EXPECT_EQ(result, 0);
        ASSERT_FALSE(first.texts().empty());
        EXPECT_EQ(first.texts().back(), c.refusal);
    } else {
        EXPECT_EQ(result, 1) << ::testing::PrintToString(first.texts());
    }

    ScriptedPrompt second;
    EXPECT_EQ(SizeByVelocity(m, second), result);
    EXPECT_EQ(m.unit.SizeNo, c.size);
    const std::vector<std::string> repeated = c.refusal ? std::vector<std::string>{c.refusal} : std::vector<std::string>{};
    EXPECT_EQ(second.texts(), repeated);
}

// F5 twice on the unchanged unit: the second run ends as the first, at the
// same size with the same status and the same stop message.
TEST_P(SizeForTwoStreams, ASecondRunEndsAsTheFirst)
{
    const TwoStreams& c = GetParam();
    SCOPED_TRACE(c.name);
    Model m = TwoStreamUnit(c);
    ScriptedPrompt first;
    mnuRun_Click(m, first);
    const std::string status = m.view.main.Label4;
    EXPECT_EQ(m.unit.SizeNo, c.size);
    ScriptedPrompt second;
    mnuRun_Click(m, second);
    EXPECT_EQ(m.view.main.Label4, status) << ::testing::PrintToString(second.texts());
    EXPECT_EQ(m.unit.SizeNo, c.size);
    if (c.refusal != nullptr) {
        EXPECT_EQ(first.texts().back(), c.refusal);
        EXPECT_EQ(second.texts(), std::vector<std::string>{c.refusal});
    }
}

const TwoStreams kTwoStreams[] = {
    // Size 12 suits the exhaust, but the supply crosses its cooler at 6.1 m/s there.
    {"CoolerSupplyAboveTheExhaustsSize", Between::Cooler, 4, 23750, 9750, 20, kTooLow},
    {"CoolerSupplyFarAboveTheExhaustsSize", Between::Cooler, 4, 25000, 5000, 20, kTooLow},
    // Size 8 suits the exhaust; the supply crosses its cooler at 4.6 m/s there.
    {"ExhaustBelowTheSupplysSize", Between::Cooler, 3, 12000, 5000, 12, kTooLow},
    {"BothFitASmallerSize", Between::Cooler, 4, 12000, 7000, 12, nullptr},
    {"BothFitTheSize", Between::Cooler, 4, 20000, 12000, 20, nullptr},
    {"SupplyRaisesTheSizeForBoth", Between::Cooler, 3, 30000, 12000, 25, nullptr},
    // The exhaust crosses at 7.7 m/s at size 12; size 20 is too large for the supply.
    {"ExhaustAboveTheSupplysSize", Between::Cooler, 3, 8000, 30000, 12, kVelocity},
    // The exhaust's flow is above the largest of the size its velocity
    // reaches (35000 m3/h at size 20): the check stops there, though size 25
    // would carry both.
    {"ExhaustAboveTheLargestFlowOfItsVelocitysSize", Between::Cooler, 0, 12000, 36000, 20, kTooHigh},
    {"ExhaustAboveTheLargestFlowOfTheSupplysSize", Between::Cooler, 0, 20000, 36000, 20, kTooHigh},
    // With heat recovery size 12 carries at most 23000 m3/h.
    {"RecoverySupplyAboveTheExhaustsSize", Between::SuspendedRecuperator, 4, 23750, 9750, 20, kTooLow},
    {"RecoveryBothFitASmallerSize", Between::SuspendedRecuperator, 4, 20000, 9750, 12, nullptr},
    // Size 8 carries 21500 m3/h by the supply's first test, but only 17800
    // with the recuperator between the tiers: the check stops at size 8.
    {"RecoverySupplyAboveTheLargestFlowOfItsSize", Between::SuspendedRecuperator, 2, 20000, 9750, 8, kTooHigh},
    // Size 12 humidifies at most 17700 m3/h of the supply; the exhaust
    // passes no humidifier and takes up to 23000 m3/h there.
    {"HumidifiedSupplyAboveItsLargest", Between::Humidifier, 3, 20000, 12000, 20, nullptr},
    {"ExhaustAboveTheHumidifiersLargest", Between::Humidifier, 3, 12000, 20000, 12, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Flows, SizeForTwoStreams, ::testing::ValuesIn(kTwoStreams),
                         [](const ::testing::TestParamInfo<TwoStreams>& info) { return std::string(info.param.name); });

TEST(FlowLimits, ColumnsByTheSpecialSections)
{
    Model m;
    EXPECT_EQ(MaxFlowFirstRule(m, 12, 0), 25500);
    EXPECT_EQ(MaxFlowSecondRule(m, 12, 0), 25500);
    EXPECT_EQ(MaxFlowFirstRule(m, 9, 123), 123); // a size not listed keeps the limit
    EXPECT_EQ(MinFlow(12, 0), 6300);
    m.sections.PosRec = 1;
    m.sections.SecType[1] = 42; // plate recuperator: at most 44000
    EXPECT_EQ(MaxFlowFirstRule(m, 25, 0), 44000);
    EXPECT_EQ(MaxFlowSecondRule(m, 35, 0), 44000);
    EXPECT_EQ(MaxFlowFirstRule(m, 12, 0), 23000);
    m.sections.SecType[1] = 46; // reserve fan: the first rule stays standard, the second takes recovery
    EXPECT_EQ(MaxFlowFirstRule(m, 30, 0), 67000);
    EXPECT_EQ(MaxFlowSecondRule(m, 30, 0), 75000);
    m.sections.PosHum = 2;
    m.sections.SecType[2] = 62;
    EXPECT_EQ(MaxFlowFirstRule(m, 12, 0), 17700);
    EXPECT_EQ(MaxFlowFirstRule(m, 9, 0), 40500);
}

TEST(VelocityLimit, HeatersAndCoolersOfTheStream)
{
    Model m;
    m.sections.NSec = 2;
    m.sections.SecNElm = {0, 1, 1};
    EXPECT_FLOAT_EQ(VelocityLimit(m, 0), 7.0f);
    m.sections.ElmName[1][1] = "N1";
    EXPECT_FLOAT_EQ(VelocityLimit(m, 0), 4.6f);
    m.sections.PosRec = 2;
    m.sections.SecType[2] = 42;
    EXPECT_FLOAT_EQ(VelocityLimit(m, 0), 7.0f); // heat recovery lifts the heater's limit
    m.sections.ElmName[2][1] = "C2";
    EXPECT_FLOAT_EQ(VelocityLimit(m, 0), 4.1f);
    EXPECT_FLOAT_EQ(VelocityLimit(m, 1), 7.0f); // the other stream
}

} // namespace
} // namespace qo
