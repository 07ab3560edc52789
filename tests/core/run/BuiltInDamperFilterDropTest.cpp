// A compact unit's filter with a built-in damper stands in the air stream as
// the same filter without it: run before the fan, it drops at least what
// that filter drops at the flow the unit works at, and the loss shown (which
// the fan is chosen for), its row of the composition table and its line on
// the one-page data sheet count it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/run/CatalogueSectionKinds.h"
#include "core/run/CompactUnits.h"
#include "core/run/RangePhysics.h"
#include "core/sheets/PrintedTexts.h"
#include "model/RunResults.h"
#include "model/SectionCodes.h"
#include "run/RunDriver.h"
#include "sheets/SheetValues.h"
#include "unit/ElementPressureDrops.h"

namespace qo {
namespace {

struct DamperFilterCase {
    int code;  // the filter with a built-in damper
    int plain; // the same filter without it
    const char* flow;
};

class BuiltInDamperFilter : public ::testing::TestWithParam<DamperFilterCase> {};

TEST_P(BuiltInDamperFilter, DropsAtLeastWhatTheSameFilterWithoutItDrops)
{
    const DamperFilterCase& c = GetParam();
    Model m = test::CompactUnit({{c.code, 0, 0}, {section::kFan, 0, 1}}, c.flow, "200");
    ScriptedPrompt prompt;
    mnuRun_Click(m, prompt);
    ASSERT_TRUE(SelectionShown(m)) << m.view.main.Label4 << ::testing::PrintToString(prompt.texts());
    const int i = test::PositionOf(m, c.code);
    ASSERT_NE(i, 0);
    const float drop = m.sections.SecDP[static_cast<std::size_t>(i)];

    // The same filter without the damper, in its place at the same flow.
    Model plain = m;
    plain.sections.SecType[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(c.plain);
    dPElementsJXO(plain, -1);
    const float plainDrop = plain.sections.SecDP[static_cast<std::size_t>(i)];
    ASSERT_GT(plainDrop, 0);
    EXPECT_GE(drop, plainDrop);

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

const DamperFilterCase kDamperFilters[] = {
    {63, 3, "1000"}, {63, 3, "2500"}, {63, 3, "4000"}, {64, 49, "1000"}, {64, 49, "2500"}, {64, 49, "4000"},
};

INSTANTIATE_TEST_SUITE_P(Filters, BuiltInDamperFilter, ::testing::ValuesIn(kDamperFilters),
                         [](const ::testing::TestParamInfo<DamperFilterCase>& info) {
                             return "Code" + std::to_string(info.param.code) + "At" + info.param.flow;
                         });

} // namespace
} // namespace qo
