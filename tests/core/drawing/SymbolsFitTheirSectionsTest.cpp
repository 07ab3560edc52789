// A long sectional unit on a laptop's screen (the main window's drawing
// surface at 1366 x 768 and 1280 x 720): the heaters of 300 mm and the other
// round symbols stay inside their sections' walls, and the filter class
// beside a heater stands clear of its circle.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "catalogue/WizardSections.h"
#include "core/run/SampleUnits.h"
#include "core/sheets/PageLayout.h"
#include "core/support/SheetFontCanvas.h"
#include "drawing/PaintUnit.h"
#include "unit/DrawU2.h"
#include "unit/Drawing.h"

namespace qo {
namespace {

// Mixing, class filter, heater (300 mm), cooler, empty section, silencer,
// fan, silencer, panel filter, bag filter, heater (300 mm) and an empty
// section, 7.5 m in all; from the sample catalogue, size 12.
Model LongUnit()
{
    Model m = test::WizardUnit("10000", "300");
    SetWizardSections(m, {5, 7, 12, 10, 24, 15, 13, 15, 3, 4, 12, 24});
    Drawing(m);
    DrawU2(m);
    return m;
}

// The section whose walls stand either side of x.
int SectionAt(const Model& m, double x)
{
    for (int i = 1; i <= m.sections.NSec; ++i)
        if (x >= m.sections.SecX1[i] && x <= m.sections.SecX2[i]) return i;
    return 0;
}

TEST(SymbolsFitTheirSections, ALongUnitsRoundSymbolsKeepInsideTheirWallsAndClearOfTheLabels)
{
    ASSERT_TRUE(test::SheetFontsInstalled());
    const Model m = LongUnit();
    ASSERT_EQ(m.sections.SecX2[3] - m.sections.SecX1[3], 300) << "the first heater is 300 mm long";
    for (const auto& [width, height] : {std::pair{1356, 200}, std::pair{1270, 165}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        test::SheetFontCanvas c(width, height);
        PaintUnit(m, c, SelectionMark::Hidden);
        const std::vector<Drawn> circles = c.OfKind(Primitive::Circle);
        ASSERT_GE(circles.size(), 4U);
        for (const Drawn& circle : circles) {
            const int section = SectionAt(m, circle.x1);
            ASSERT_GT(section, 0) << "a circle at " << circle.x1 << " outside the unit";
            EXPECT_GT(circle.x1 - circle.radius, m.sections.SecX1[section]) << "the circle of section " << section << " crosses its left wall";
            EXPECT_LT(circle.x1 + circle.radius, m.sections.SecX2[section]) << "the circle of section " << section << " crosses its right wall";
        }
        ASSERT_NE(c.FindText("EU-5"), nullptr);
        EXPECT_EQ(test::TextsCrossedByShapes(test::ContentsOf(c)), std::vector<std::string>{});
    }
}

} // namespace
} // namespace qo
