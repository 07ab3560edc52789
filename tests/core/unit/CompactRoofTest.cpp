// The roof of an outdoor compact unit: the drawing and the end-element table
// share one roof length.
#include <gtest/gtest.h>

#include <cmath>

#include "core/drawing/DrawingProbe.h"
#include "core/run/CompactUnits.h"
#include "drawing/PaintUnit.h"
#include "unit/CompactTables.h"
#include "unit/DrawU2.h"
#include "unit/UnitSpan.h"

namespace qo {
namespace {

// Roof panels listed in the end-element table, in mm of roof.
float ListedRoof(const GridContents& ends)
{
    float total = 0;
    for (int row = 1; row < ends.Rows(); ++row)
        if (ends.At(row, 2) == "Крыша") total += std::stof(ends.At(row, 5)) * std::stof(ends.At(row, 7));
    return total;
}

TEST(CompactRoof, TablesListTheRoofTheDrawingDraws)
{
    struct Case {
        const char* name;
        std::initializer_list<test::PlacedCompact> sections;
    };
    // One tier of three sections; two streams, the upper tier shorter.
    const Case cases[] = {{"one tier", {{3, 0, 0}, {12, 0, 1}, {13, 0, 2}}},
                          {"two tiers", {{3, 0, 0}, {42, 2, 1}, {12, 0, 2}, {13, 0, 3}, {3, 1, 0}, {13, 1, 2}}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Model m = test::CompactUnit(k.sections);
        m.view.add.Check3 = 1; // outdoor version
        DrawU2(m);
        GridUnitT8(m);
        const SectionList& s = m.sections;
        // Over a lower tier under an upper one the roof starts 50 mm after the upper tier.
        float drawn = s.SecX2[s.TierLast[0]] - s.SecX1[s.TierFirst[0]];
        if (s.TwoTier == 1)
            drawn = (s.SecX2[s.TierLast[1]] - s.SecX1[s.TierFirst[1]]) + (s.SecX2[s.TierLast[0]] - s.SecX2[s.TierLast[1]] - 50);
        EXPECT_FLOAT_EQ(RoofLength(m), drawn);

        RecordingCanvas c(1000, 500);
        ASSERT_TRUE(PaintUnit(m, c));
        float roofLines = 0;
        for (int t = 0; t <= s.TwoTier; ++t) {
            const RoofLine roof = RoofOver(m, t);
            const float yr = 471 - 50 - (t == 0 ? 0.0f : std::round(s.SecH[s.FanPos[0]]));
            if (test::FindLine(c, roof.xa, yr, roof.xb, yr) != nullptr) roofLines += roof.xb - roof.xa;
        }
        EXPECT_FLOAT_EQ(roofLines, drawn) << "the roof lines the side view draws";

        const RoofPanels panels = RoofPanelsFor(drawn);
        EXPECT_FLOAT_EQ(ListedRoof(s.Tables.MSFlexGrid2),
                        static_cast<float>(panels.length * panels.count + panels.restLength))
            << "the panels cover the drawn roof";
    }
}

} // namespace
} // namespace qo
