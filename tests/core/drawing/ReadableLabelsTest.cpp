// The sectional drawing on a laptop's screen (the main window's drawing
// surface at 1280 x 720 and 1366 x 768) of a two-tier unit with sections of
// 300, 400 and 600 mm: every length label and section number stands at
// least the least readable height on the surface, and where it is then wider
// than its section it goes where it stands clear: on another row of the
// length chain, at the foot of its casing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue/WizardSections.h"
#include "core/run/SampleUnits.h"
#include "core/sheets/PageLayout.h"
#include "core/support/SheetFontCanvas.h"
#include "drawing/PaintUnit.h"
#include "drawing/UnitSketch.h"
#include "unit/Drawing.h"
#include "unit/DrawU2.h"

namespace qo {
namespace {

// Mixing (900 mm), panel filter (300), bag filter (600), heater (300),
// cooler (600), empty section (400), silencer and fan below; filter and fan
// above; from the sample catalogue, size 12.
Model ShortSectionsUnit()
{
    Model m = test::WizardUnit("10000", "300");
    SetWizardSections(m, {5, 3, 4, 12, 10, 24, 15, 13});
    test::AddExhaustTier(m, "8000", "300");
    Drawing(m);
    DrawU2(m);
    return m;
}

// A line of text this high on the screen has digits about 7 pixels high.
constexpr double kReadablePixels = 10;

TEST(ReadableLabels, ShortSectionsKeepReadableLabelsAndNumbersOnALaptopsScreen)
{
    ASSERT_TRUE(test::SheetFontsInstalled());
    Model m = ShortSectionsUnit();
    // The line style and edition 5's tile style.
    for (const auto& [office, width, height] : {std::tuple{0, 1270, 165}, std::tuple{0, 1356, 200}, std::tuple{0, 1150, 150},
                                                std::tuple{5, 1270, 165}, std::tuple{5, 1356, 200}}) {
        SCOPED_TRACE("edition " + std::to_string(office) + ", " + std::to_string(width) + " x " + std::to_string(height));
        m.unit.OfficeIdx = static_cast<std::uint8_t>(office);
        test::SheetFontCanvas c(width, height);
        PaintUnit(m, c, SelectionMark::Hidden);
        int labels = 0, numbers = 0;
        for (const Drawn& text : c.OfKind(Primitive::Text)) {
            const double pixels = std::abs(c.DeviceY(text.y2) - c.DeviceY(text.y1));
            EXPECT_GE(pixels, kReadablePixels - 1e-9) << "\"" << text.text << "\" at " << text.font.size << " pt";
            for (const char* length : {" 300 ", " 400 ", " 600 "}) labels += text.text == length;
            numbers += text.font.bold;
        }
        EXPECT_EQ(labels, 5) << "every short section's length";
        EXPECT_EQ(numbers, 10) << "every section's number";
        const test::PageContents contents = test::ContentsOf(c);
        EXPECT_EQ(test::TextsCrossedByShapes(contents), std::vector<std::string>{});
        EXPECT_EQ(test::TextsTooClose(contents), std::vector<std::string>{});
        EXPECT_EQ(test::TextsPastTheEdges(c), std::vector<std::string>{});
    }
}

} // namespace
} // namespace qo
