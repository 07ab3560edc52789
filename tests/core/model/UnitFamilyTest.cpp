/*
 * Tests the family functions over Model. Family reads the byte m.unit.UnitType as a UnitFamily,
 * and SetFamily writes it. Traits gives the FamilyTraits row of a family, or of a model through
 * its byte. A default Model reads as Sectional. Bytes outside the families all share one row that
 * follows no rule.
 */
#include "model/UnitFamily.h"

#include <gtest/gtest.h>

#include "model/Model.h"

namespace qo {
namespace {

TEST(UnitFamily, TheStoredByteIsTheFamilyNumber)
{
    Model m;
    EXPECT_EQ(Family(m), UnitFamily::Sectional);
    // Compact is stored as 8, and writing 7 straight into the byte reads back as RoundLine, so the
    // byte is the family number unchanged.
    SetFamily(m, UnitFamily::Compact);
    EXPECT_EQ(m.unit.UnitType, 8);
    m.unit.UnitType = 7;
    EXPECT_EQ(Family(m), UnitFamily::RoundLine);
    EXPECT_STREQ(Traits(m).name, "round duct-fan line");
}

// The groups the rules name: which families share the section list, which
// are duct lines edited in place, which follow the duct shape.
TEST(UnitFamily, TraitsGroupTheFamiliesAsTheRulesDo)
{
    struct Row {
        UnitFamily family;
        bool sectionList, ductLine;
        FamilyLoader loader;
        FamilyDrawing drawing;
    };
    using F = UnitFamily;
    using L = FamilyLoader;
    using D = FamilyDrawing;
    // Only Sectional and Compact share the section list. The three line families take their loader
    // by duct shape. AxialFan has neither loader nor drawing.
    const Row rows[] = {
        {F::Sectional, true, false, L::Own, D::Unit},
        {F::Monoblock, false, true, L::Own, D::RectangularLine},
        {F::MiniSupply, false, false, L::Own, D::RectangularLine},
        {F::RectangularLine, false, true, L::ByDuctShape, D::RectangularLine},
        {F::RoofFan, false, false, L::Own, D::None},
        {F::AxialFan, false, false, L::None, D::None},
        {F::SecondRectangularLine, false, true, L::ByDuctShape, D::RectangularLine},
        {F::RoundLine, false, true, L::ByDuctShape, D::RoundLine},
        {F::Compact, true, false, L::Own, D::Unit},
    };
    for (const Row& r : rows) {
        const FamilyTraits& t = Traits(r.family);
        // A row for another family would fail here, so Traits cannot return a neighbouring row.
        EXPECT_EQ(t.family, r.family);
        EXPECT_EQ(t.sectionList, r.sectionList) << t.name;
        EXPECT_EQ(t.ductLine, r.ductLine) << t.name;
        EXPECT_EQ(t.loader, r.loader) << t.name;
        EXPECT_EQ(t.drawing, r.drawing) << t.name;
    }
}

TEST(UnitFamily, AByteOutsideTheFamiliesFollowsNoRule)
{
    Model m;
    // kFamilyCount is the first byte past the families. Its row is false or None throughout, and
    // byte 255 returns the very same object, compared by address.
    m.unit.UnitType = kFamilyCount;
    const FamilyTraits& t = Traits(m);
    EXPECT_FALSE(t.sectionList);
    EXPECT_FALSE(t.ductLine);
    EXPECT_EQ(t.loader, FamilyLoader::None);
    EXPECT_EQ(t.drawing, FamilyDrawing::None);
    EXPECT_EQ(t.chart, FamilyChart::None);
    EXPECT_EQ(&Traits(static_cast<UnitFamily>(255)), &t);
}

} // namespace
} // namespace qo
