// The class of a filter ("EU-5") stays whole beside the section numbers,
// which are printed after the symbols on boxes of their own: on the
// landscape and the portrait sheet, whose fonts keep their size as the
// drawing shrinks, and on the main window's surface, for the small sizes
// whose sections are lowest against the font.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/run/SampleUnits.h"
#include "core/sheets/FakeSheetWindows.h"
#include "core/sheets/RecordingPages.h"
#include "core/sheets/SheetUnits.h"
#include "core/support/SheetFontCanvas.h"
#include "drawing/PaintUnit.h"
#include "sheets/PrintCentral.h"
#include "sheets/PrintCentral2.h"
#include "unit/DrawU2.h"

namespace qo {
namespace {

using test::PageFont;
using test::RecordingPages;

// A unit of the wizard with a class filter before the coils and the fan, of
// the size at `sizeIndex` (0: the smallest), with an exhaust tier above it
// or without, laid out and with the values of a calculation.
Model ClassFilterUnit(int sizeIndex, FilterClass filterClass, bool twoTiers)
{
    Model m;
    m.unit.AppPath = QO_CATALOGUE_DIR;
    StartProg(m);
    ScriptedPrompt prompt;
    mnuU_Click(m, prompt, 0);
    WizardInputs in;
    in.flow = "3000";
    in.pressure = "300";
    in.sizeIndex = sizeIndex;
    in.choices.filter = in.choices.heater = in.choices.cooler = true;
    in.choices.filterClass = filterClass;
    ApplyNewUnit(m, prompt, in);
    if (twoTiers) test::AddExhaustTier(m, "3000", "300");
    DrawU2(m);
    const auto size = m.unit.SizeNo;
    test::FillSheetValues(m);
    m.unit.SizeNo = size;
    return m;
}

struct ClassText {
    std::string text;
    double x1, y1, x2, y2; // its ink
};

// "class | number" for every class text whose ink a number's ground, printed
// after it, covers in the least; the class texts found are counted.
std::vector<std::string> ClassesUnderNumbers(RecordingCanvas& c, int& classes)
{
    std::vector<std::string> covered;
    std::vector<ClassText> printed;
    for (const Drawn& d : c.Recorded()) {
        if (d.kind != Primitive::Text) continue;
        if (d.text.starts_with("EU-")) {
            const Font kept = c.font;
            c.font = d.font;
            printed.push_back({d.text, d.x1, d.y1, d.x1 + c.TextWidth(d.text), d.y2});
            c.font = kept;
            ++classes;
            continue;
        }
        const bool number = !d.font.transparent && d.font.bold;
        if (!number) continue;
        for (const ClassText& t : printed) {
            // A class right under the number touches its ground, to rounding.
            constexpr double kTouch = 1e-6;
            const bool across = std::min(t.x2, d.x2) - std::max(t.x1, d.x1) > kTouch;
            const bool down = std::min(t.y2, d.y2) - std::max(t.y1, d.y1) > kTouch;
            if (across && down) covered.push_back(t.text + " |" + d.text);
        }
    }
    return covered;
}

struct ClassUnit {
    int sizeIndex;
    FilterClass filterClass;
    bool twoTiers;
    std::string Name() const
    {
        return "size index " + std::to_string(sizeIndex) + (filterClass == FilterClass::EU5 ? ", EU5" : ", EU3 and EU5") +
               (twoTiers ? ", two tiers" : ", one tier");
    }
};

std::vector<ClassUnit> ClassUnits()
{
    std::vector<ClassUnit> units;
    for (int sizeIndex : {0, 1, 2, 3, 5})
        for (FilterClass filterClass : {FilterClass::EU5, FilterClass::EU3and5})
            for (bool twoTiers : {false, true}) units.push_back({sizeIndex, filterClass, twoTiers});
    return units;
}

TEST(FilterClassClearance, NoNumberCoversTheClassOnTheLandscapeSheet)
{
    ASSERT_TRUE(test::SheetFontsInstalled());
    for (const ClassUnit& unit : ClassUnits())
        for (int langEng : {0, 1}) {
            Model m = ClassFilterUnit(unit.sizeIndex, unit.filterClass, unit.twoTiers);
            m.unit.LangEng = static_cast<std::uint8_t>(langEng);
            RecordingPages pages = RecordingPages::Landscape(PageFont::Sheet);
            PrintCentral(m, pages, test::SheetChoicesAt(46000.5));
            int classes = 0;
            EXPECT_EQ(ClassesUnderNumbers(*pages.pages.at(0), classes), std::vector<std::string>{})
                << unit.Name() << ", language " << langEng;
            EXPECT_EQ(classes, 1) << unit.Name();
        }
}

TEST(FilterClassClearance, NoNumberCoversTheClassOnThePortraitSheetOrTheScreen)
{
    ASSERT_TRUE(test::SheetFontsInstalled());
    for (const ClassUnit& unit : ClassUnits()) {
        // The portrait sheet in the line style (the grey edition's tiles print no class).
        Model m = ClassFilterUnit(unit.sizeIndex, unit.filterClass, unit.twoTiers);
        RecordingPages pages = RecordingPages::Portrait(PageFont::Sheet);
        test::FakeSheetWindows windows;
        PrintCentral2(m, pages, test::SheetChoicesAt(46000.5), windows.Windows());
        int classes = 0;
        EXPECT_EQ(ClassesUnderNumbers(*pages.pages.at(0), classes), std::vector<std::string>{}) << unit.Name();
        EXPECT_EQ(classes, 1) << unit.Name();

        // The main window's surface, as wide as the reference picture's and
        // lower, as on a small screen.
        for (const auto& [width, height] : {std::pair{1400, 600}, std::pair{1100, 300}}) {
            test::SheetFontCanvas screen(width, height);
            ASSERT_TRUE(PaintUnit(m, screen));
            classes = 0;
            EXPECT_EQ(ClassesUnderNumbers(screen, classes), std::vector<std::string>{}) << unit.Name() << ", " << height;
            EXPECT_EQ(classes, 1) << unit.Name();
        }
    }
}

} // namespace
} // namespace qo
