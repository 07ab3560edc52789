// A compact unit's filter with a built-in damper stands in the air stream as
// the same filter without it: run before the fan, it drops what that
// filter's catalogue curve gives at the unit's working flow, and the loss
// shown (which the fan is chosen for), its row of the composition table and
// its line on the one-page data sheet count it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "core/run/CatalogueSectionKinds.h"
#include "core/run/CompactUnits.h"
#include "core/run/RangePhysics.h"
#include "core/sheets/PrintedTexts.h"
#include "model/RunResults.h"
#include "model/SectionCodes.h"
#include "run/RunDriver.h"
#include "sheets/SheetValues.h"
#include "unit/DropCurves.h"

namespace qo {
namespace {

struct DamperFilterCase {
    int code;  // the filter with a built-in damper
    int plain; // the same filter without it
    const char* flow;
};

class BuiltInDamperFilter : public ::testing::TestWithParam<DamperFilterCase> {};

// The drop curve (dPpoly) of the plain filter `plain` in a unit of size
// index s (SizeNo + 1): the cassette filter's by size 1, 2..5, 6 and up, the
// bag filter's by sizes 1..2, 3..5, 6 and up.
int PlainFilterCurve(int plain, int s)
{
    if (plain == section::kFilterEU3) return s == 1 ? 3 : s <= 5 ? 4 : 5;
    return s <= 2 ? 9 : s <= 5 ? 10 : 11;
}

TEST_P(BuiltInDamperFilter, DropsWhatTheSameFilterWithoutItDrops)
{
    const DamperFilterCase& c = GetParam();
    Model m = test::CompactUnit({{c.code, 0, 0}, {section::kFan, 0, 1}}, c.flow, "200");
    ScriptedPrompt prompt;
    mnuRun_Click(m, prompt);
    ASSERT_TRUE(SelectionShown(m)) << m.view.main.Label4 << ::testing::PrintToString(prompt.texts());
    const int i = test::PositionOf(m, c.code);
    ASSERT_NE(i, 0);
    const auto at = static_cast<std::size_t>(i);
    const float drop = m.sections.SecDP[at];

    // The plain filter's curve at the face velocity of the unit's working
    // flow through the section, with the filter's pollution allowance.
    const float v = m.circuits.AirFlow[0] / 3600 / m.sections.ElmArea[at][1];
    const std::optional<float> curve = dPpoly(v, PlainFilterCurve(c.plain, m.unit.SizeNo + 1));
    ASSERT_TRUE(curve.has_value());
    ASSERT_GT(*curve, 0);
    EXPECT_FLOAT_EQ(drop, *curve * (1.0f + m.elements.ElmB1[m.sections.ElmNo[at][1]] / 100.0f));

    double drops = 0;
    for (int k = 1; k <= m.sections.NSec; ++k) drops += m.sections.SecDP[static_cast<std::size_t>(k)];
    EXPECT_NEAR(m.circuits.DPint[0], drops, 0.01);
    EXPECT_NEAR(test::range::ShownNumber(m.view.main.Text9[0].Text), drops, 1) << m.view.main.Text9[0].Text;
    EXPECT_EQ(m.sections.Tables.MSFlexGrid1.At(i, 7), Format(drop, 1));
    const test::Printed sheets = test::SheetTexts(m);
    const std::string printed = OneDecimal(drop);
    EXPECT_TRUE(std::any_of(sheets.texts.begin(), sheets.texts.end(), [&](const std::string& t) { return t.find(printed) != std::string::npos; }))
        << printed << " on no sheet";
}

constexpr int kF3Z = section::kFilterEU3Damper, kF3 = section::kFilterEU3, kF4Z = section::kBagFilterEU3Damper,
              kF4 = section::kBagFilterEU3;

const DamperFilterCase kDamperFilters[] = {
    {kF3Z, kF3, "1000"}, {kF3Z, kF3, "2500"}, {kF3Z, kF3, "4000"}, {kF4Z, kF4, "1000"}, {kF4Z, kF4, "2500"}, {kF4Z, kF4, "4000"},
};

INSTANTIATE_TEST_SUITE_P(Filters, BuiltInDamperFilter, ::testing::ValuesIn(kDamperFilters),
                         [](const ::testing::TestParamInfo<DamperFilterCase>& info) {
                             return "Code" + std::to_string(info.param.code) + "At" + info.param.flow;
                         });

} // namespace
} // namespace qo
