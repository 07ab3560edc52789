// A compact unit's speed-regulated variant, tagged "(R)", is listed for the
// entered flow and runs at it once chosen: the chart takes the meeting point
// at the entered flow as the enumeration found it, never a few m3/h off for
// a fraction of a pascal the two would work out differently. Units with a
// filter with a built-in damper, whose drop the search and the chart count
// alike, where the fan and the system meet at the entered flow to the last
// digit of single precision.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/run/CompactUnits.h"
#include "core/run/RangeWalk.h"
#include "model/SectionCodes.h"
#include "run/RunDriver.h"
#include "run/VariantChoice.h"

namespace qo {
namespace {
namespace regulated_rows {

constexpr int kDamperFilter = section::kFilterEU3Damper; // "F3Z"

struct RegulatedCase {
    const char* what;
    std::vector<test::PlacedCompact> sections;
    const char *flow, *pressure;
    const char *below, *above, *throttling; // the compact units' band and allowed throttling
    friend void PrintTo(const RegulatedCase& c, std::ostream* os) { *os << c.what; }
};

class CompactRegulatedRows : public ::testing::TestWithParam<RegulatedCase> {};

TEST_P(CompactRegulatedRows, RunAtTheEnteredFlowOnceChosen)
{
    const RegulatedCase& c = GetParam();
    Model m = test::ShippedCompactUnit(c.sections, c.flow, c.pressure);
    SettingsStore& settings = m.view.settings;
    settings.Text20 = c.below;
    settings.Text19 = c.above;
    settings.Text18 = c.throttling;
    int regulated = 0;
    ASSERT_TRUE(test::ForEachVariantChosen(m, [&](int, const std::string& name) {
        if (name.find("(R)") == std::string::npos) return;
        ++regulated;
        ASSERT_EQ(m.view.main.Label4, "Расчёт выполнен успешно!") << name;
        EXPECT_EQ(m.view.main.Text3[0].Text, c.flow) << name;
        EXPECT_EQ(test::range::SuccessFault(m), "") << name;
    }));
    EXPECT_GT(regulated, 0);
}

INSTANTIATE_TEST_SUITE_P(
    DamperFilters, CompactRegulatedRows,
    ::testing::Values(
        // JXO 70-40 V1.KR315-4(R) once ran at 691 m3/h.
        RegulatedCase{"F3Z, N1, H1, V1 at 700 m3/h and 150 Pa, 10 % below, none above",
                      {{kDamperFilter, 0, 0}, {section::kHeater, 0, 1}, {section::kSilencer, 0, 2}, {section::kFan, 0, 3}},
                      "700", "150", "10", "0", "100"},
        // JXO 40-20 V1.KR200-2(R) once ran at 658 m3/h.
        RegulatedCase{"V1 and F3Z at 660 m3/h and 400 Pa, the shipped band",
                      {{section::kFan, 0, 0}, {kDamperFilter, 0, 1}}, "660", "400", "5", "5", "100"}));

} // namespace regulated_rows
} // namespace
} // namespace qo
