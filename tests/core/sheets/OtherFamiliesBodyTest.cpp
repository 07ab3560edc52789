/*
 * Tests how PrintCentral2 lays out the sheet body for duct-line unit types 1 to 4, 6 and 7,
 * drawing on recording pages and fake windows. ChannelUnit builds a model with a chosen variant
 * and fixed catalogue numbers. PrintedSheet runs the print once when it is constructed and keeps
 * the pages, windows and run result for inspection, and SheetText returns page 0 as joined text.
 * Each test changes a few model fields and then checks which lines, headings, tables and pictures
 * appear, where they stand relative to one another, and how a long thermal block moves onto a
 * second page together with the acoustic table.
 */
#include "sheets/OtherFamiliesBody.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "charts/RoofFanPicturePainter.h"
#include "core/channel/ChannelFixture.h"
#include "core/sheets/FakeSheetWindows.h"
#include "core/sheets/RecordingPages.h"
#include "core/sheets/PageLayout.h"
#include "core/sheets/SheetUnits.h"
#include "core/support/TextContains.h"
#include "sheets/PrintCentral2.h"

namespace qo {
namespace {

using test::FakeSheetWindows;
using test::RecordingPages;

// A duct-line unit of the family with variant 1 chosen: catalogue row 7,
// nominal speed 1400 rpm, maximum power 2.2 kW, raised speed 1200 rpm.
Model ChannelUnit(int unitType, const char* variant, std::initializer_list<int> codes = {})
{
    Model m = test::DuctLine(unitType, codes);
    test::FillSheetValues(m);
    m.view.settings.Combo2 = 5;
    m.unit.UnitType = static_cast<std::uint8_t>(unitType);
    // The variant text is the second list entry, and index 1 selects it. The first test shows that
    // the "(f)" mark in this text decides whether the frequency line appears for type 3.
    m.view.main.List2.List = {"first", variant};
    m.view.main.List2.ListIndex = 1;
    // Setting ListFan[2] to 7 points the fan at catalogue row 7, so the CatData and CatInt3 cells
    // written below must use that same row index.
    m.series.ListFan[2] = 7;
    m.series.CatData[7][2] = 1400;
    m.series.CatData[7][8] = 2.2f;
    m.series.CatInt3[0][7] = 1200;
    m.view.main.Text12[0].Text = "50";
    return m;
}

// The sheet drawn on recording pages with recording windows.
struct PrintedSheet {
    RecordingPages pages = RecordingPages::Portrait();
    FakeSheetWindows windows;
    SheetRun run;

    // Members are initialised in declaration order, so pages and windows already exist when
    // PrintCentral2 runs in run's initialiser. Declaring run first would pass it unconstructed
    // objects.
    explicit PrintedSheet(Model& m) : run(PrintCentral2(m, pages, SheetChoices{}, windows.Windows())) {}
    // at() throws when page k was never printed, so asking for a missing second page fails loudly
    // instead of reading past the end.
    const RecordingCanvas& Page(std::size_t k) const { return *pages.pages.at(k); }
};

// The model is taken by value, so the print works on a copy. A run error is recorded as a failure,
// but the text is still returned.
std::string SheetText(Model m)
{
    const PrintedSheet d(m);
    EXPECT_FALSE(d.run.error);
    return d.pages.Joined(0);
}

using test::Contains;

TEST(OtherFamiliesBody, FanLinesByFamilyAndVariant)
{
    struct Case {
        int unitType;
        bool maxPower, consumed;
    };
    // Per-family expectations: only type 6 prints the maximum power, and types 2 and 4 print
    // neither the consumed power nor the nominal speed.
    for (const Case& c : {Case{1, false, true}, Case{2, false, false}, Case{3, false, true}, Case{4, false, false},
                          Case{6, true, true}, Case{7, false, true}}) {
        const std::string sheet = SheetText(ChannelUnit(c.unitType, "(f) V-200"));
        SCOPED_TRACE(c.unitType);
        EXPECT_EQ(Contains(sheet, "Nмакс.= 2.2 кВт"), c.maxPower);
        EXPECT_EQ(Contains(sheet, "Nпотр.= 5.5 кВт"), c.consumed);
        EXPECT_EQ(Contains(sheet, "n номин.1400 об/мин."), c.consumed);
        // 50 x 1200 / 1400 is just under 43: the fraction is dropped.
        EXPECT_TRUE(Contains(sheet, " част.42Гц 1200 об/мин."));
        EXPECT_TRUE(Contains(sheet, "Необходимо использование внешнего частотного регул.!"));
        EXPECT_TRUE(Contains(sheet, " (Дорегулирование  50  Па)")); // three items
        EXPECT_FALSE(Contains(sheet, "Сведения по шуму")); // no sectional body
    }
    // Without "(f)" in the variant, the frequency line is dropped. A ListIndex of -1 means no
    // variant is chosen, and then the nominal speed line is also missing.
    EXPECT_FALSE(Contains(SheetText(ChannelUnit(3, "V-200")), " част."));
    Model none = ChannelUnit(3, "V-200");
    none.view.main.List2.ListIndex = -1;
    EXPECT_FALSE(Contains(SheetText(none), "n номин."));
}

TEST(OtherFamiliesBody, AFlowThatIsNoNumberPrintsNought)
{
    // An empty flow and a flow with a trailing letter must both print 0. Clearing Text3 as well
    // makes the value printed after the label read " 0 " too.
    for (const char* entered : {"", "12a"}) {
        Model m = ChannelUnit(3, "V-200");
        m.view.main.Text4[0].Text = entered;
        m.view.main.Text3[0].Text = "";
        const PrintedSheet d(m);
        EXPECT_FALSE(d.run.error);
        const std::vector<std::string> texts = d.pages.Texts(0);
        // The given flow's label and value come as one text, and the next recorded text is the
        // value beside it. The ASSERT stops the test before l + 1 is read when the label is
        // missing.
        const auto l = std::find(texts.begin(), texts.end(), std::string("L =  0 "));
        ASSERT_NE(l, texts.end());
        EXPECT_EQ(*(l + 1), " 0 ");
    }
}

TEST(OtherFamiliesBody, TheDrawingStandsRightOfTheGivenDataAndTheTableBelowBoth)
{
    Model m = ChannelUnit(3, "(f) V-200", {1, 3, 2});
    m.sections.Tables.MSFlexGrid1.SetHeader("^##|^Секция|^Наименование", 3);
    m.sections.Tables.MSFlexGrid1.SetRows(2);
    // Row 1, column 2 is the only data cell the test looks for. Its position is compared with the
    // underlined heading of its column.
    m.sections.Tables.MSFlexGrid1.At(1, 2) = "Клапан";
    const PrintedSheet d(m);
    EXPECT_FALSE(d.run.error);
    const RecordingCanvas& page = d.Page(0);
    const Drawn* general = page.FindText("Общие данные");
    const Drawn* heading = page.FindText("Наименование");
    const Drawn* warning = page.FindText("Необходимо использование внешнего частотного регул.!");
    const Drawn* row = page.FindText("Клапан");
    ASSERT_TRUE(general && heading && warning && row);
    // The table heading must start at or below the bottom of the frequency warning, so the table
    // cannot overlap the given data.
    EXPECT_GE(heading->y1, warning->y2);
    EXPECT_TRUE(heading->font.underline);
    EXPECT_FALSE(row->font.underline);
    EXPECT_EQ(row->x1, heading->x1);

    // The line's drawing lies right of x = 4150, below the "Общие данные"
    // line and within the page; the table begins half its stored height down.
    const std::vector<Drawn> lines = page.OfKind(Primitive::Line);
    // A line counts as part of the drawing when both of its ends lie between x = 4150 and the
    // page's width.
    const auto inDrawing = [&](const Drawn& l) { return std::min(l.x1, l.x2) >= 4150 && std::max(l.x1, l.x2) <= page.ScaleWidth(); };
    EXPECT_GT(std::count_if(lines.begin(), lines.end(), inDrawing), 10);
    for (const Drawn& l : lines) EXPECT_LE(std::max(l.x1, l.x2), page.ScaleWidth());
    // 4710 twips converted to hundredths of a millimetre and halved: 4710 / 1440 × 2540 / 2 ≈
    // 4154.1. The 1 subtracted absorbs rounding.
    EXPECT_GE(heading->y1, general->y2 + 4710.0 / 1440 * 2540 / 2 - 1);
}

// In the printed fonts: the headings of the given and actual data and their
// values stand in columns, each at least a character clear of what stands
// before it (the tabs alone left them one blank apart), the values
// under their headings; the general data's heading stands over the drawing.
TEST(OtherFamiliesBody, TheDataColumnsStandApartAndTheGeneralHeadingOverTheDrawing)
{
    // The column gaps depend on real glyph widths, so this test requires the sheet fonts to be
    // installed instead of measuring in a fallback font.
    ASSERT_TRUE(test::SheetFontsInstalled());
    for (const int unitType : {1, 2, 3, 4, 6, 7}) {
        SCOPED_TRACE(unitType);
        Model m = ChannelUnit(unitType, "V-200", {1, 5});
        m.unit.CellW = 500;
        m.unit.CellH = 600;
        m.view.main.Text4[0].Text = "12000";
        auto pages = RecordingPages::Portrait(test::PageFont::Sheet);
        FakeSheetWindows windows;
        EXPECT_FALSE(PrintCentral2(m, pages, SheetChoices{}, windows.Windows()).error);
        RecordingCanvas& page = *pages.pages.at(0);
        // Returns the first ink with exactly this text. On a miss it adds a failure and returns an
        // Ink at 0, so the later comparisons still run.
        const auto ink = [&](const std::string& text) {
            for (const test::Ink& i : test::InkOf(page))
                if (i.text == text) return i;
            ADD_FAILURE() << text;
            return test::Ink{};
        };
        const auto charOf = [&](const std::string& text) {
            const Drawn* d = page.FindText(text);
            // The text's font is swapped in to measure one "0" and then restored, so later
            // measurements use the page's own font. If the text is missing, the width is measured
            // in the current font.
            const Font kept = page.font;
            if (d) page.font = d->font;
            const double width = page.TextWidth("0");
            page.font = kept;
            return width;
        };
        const test::Ink inputs = ink("Исходные данные"), given = ink("Задано"), actual = ink("Фактически");
        const test::Ink general = ink("Общие данные");
        const test::Ink flow = ink("Производительность, м3/ч"), givenFlow = ink("L =  12000 "), actualFlow = ink(" 12150 ");
        const double heading = charOf("Задано"), value = charOf(" 12150 ");
        // Each gap between the ink of consecutive headings must be at least one digit width of the
        // heading font.
        EXPECT_GE(given.x1 - inputs.x2, heading);
        EXPECT_GE(actual.x1 - given.x2, heading);
        EXPECT_GE(general.x1 - actual.x2, heading);
        EXPECT_GE(givenFlow.x1 - flow.x2, value);
        EXPECT_GE(actualFlow.x1 - givenFlow.x2, value);
        // The values under their headings (a number's leading blank aside).
        EXPECT_NEAR(givenFlow.x1, given.x1, 1e-6);
        // Ink drops leading blanks, so the actual value may start up to one character right of its
        // heading.
        EXPECT_LE(actualFlow.x1 - actual.x1, value);
        // Something of the drawing stands under the general heading.
        bool under = false;
        // Any line or picture that reaches below the general heading and overlaps its horizontal
        // span counts as the drawing under it.
        for (const Drawn& d : page.Recorded())
            if ((d.kind == Primitive::Line || d.kind == Primitive::Picture) && std::max(d.y1, d.y2) > general.y2 &&
                std::max(d.x1, d.x2) >= general.x1 && std::min(d.x1, d.x2) <= general.x2)
                under = true;
        EXPECT_TRUE(under);
    }
}

TEST(OtherFamiliesBody, RoofFanPictureBesideAndChartBelow)
{
    Model m = ChannelUnit(4, "V-200");
    m.sections.Tables.MSFlexGrid1.SetHeader("^##|^Секция", 2);
    m.sections.Tables.MSFlexGrid1.SetRows(1);
    const PrintedSheet d(m);
    const RecordingCanvas& page = d.Page(0);
    const std::vector<Drawn> pictures = page.OfKind(Primitive::Picture);
    // The roof-fan picture is recognised by its name, which is recorded in the picture's text
    // field.
    const auto roofFan = std::find_if(pictures.begin(), pictures.end(), [](const Drawn& p) { return p.text == kRoofFanPicture; });
    ASSERT_NE(roofFan, pictures.end());
    EXPECT_GE(roofFan->x1, 4150);
    const Drawn* heading = page.FindText("Секция");
    ASSERT_TRUE(heading);
    // The full 4710 twips come to about 8308.3 units. The section heading must start that far
    // below the picture's top, leaving room for the chart.
    EXPECT_GT(heading->y1, roofFan->y1 + 4710.0 / 1440 * 2540); // the chart stands between
}

TEST(OtherFamiliesBody, HeatersAndCoolersByTheCoilFlagsAndTheResults)
{
    struct Case {
        int unitType;
        int coilFlag, calcOk;
        bool heading;
        std::vector<int> calculated;
    };
    // Position 2 is a water heater, position 3 a mixing box, 1 and 4 no coil.
    // Without results no heading stands over nothing.
    for (const Case& c : {Case{3, 0, 1, false, {}}, Case{3, 1, 0, false, {}}, Case{3, 1, 1, true, {2, 3}},
                          Case{2, 1, 1, true, {2, 3}}, Case{4, 1, 1, false, {}}}) {
        // Type, flag and calcOk are packed into one traced number; for example, 311 means type 3,
        // flag 1, calculated.
        SCOPED_TRACE(c.unitType * 100 + c.coilFlag * 10 + c.calcOk);
        Model m = ChannelUnit(c.unitType, "V-200", {1, 10, 11, 2});
        m.series.CoilFlag3 = static_cast<std::uint8_t>(c.coilFlag);
        // Valid marks the results as calculated, and NotCalculated suppresses the heater block.
        m.run.Set(c.calcOk == 1 ? Verdict::Valid : Verdict::NotCalculated);
        const PrintedSheet d(m);
        EXPECT_FALSE(d.run.error);
        const std::string text = d.pages.Joined(0);
        EXPECT_EQ(Contains(text, "Характеристики нагревателей (охладителей)"), c.heading);
        // The fake results window records which positions it was asked to print. Here that is only
        // 2 and 3, the positions named in the comment above.
        EXPECT_EQ(d.windows.results.calculated, c.calculated);
        EXPECT_EQ(Contains(text, "2. L17"), !c.calculated.empty());
        EXPECT_EQ(Contains(text, "3. L17"), !c.calculated.empty());
        // Every results print used mode 1. Afterwards the model's PrnMode is back at 0, and the
        // current section is unchanged.
        for (int mode : d.windows.results.prnModes) EXPECT_EQ(mode, 1);
        EXPECT_EQ(m.run.PrnMode, 0);
        EXPECT_EQ(m.sections.CurSec, 1); // kept
    }
}

TEST(OtherFamiliesBody, AcousticTableOfTheFamiliesWithSoundData)
{
    struct Case {
        int unitType, calcOk;
        bool table;
    };
    for (const Case& c : {Case{1, 1, true}, Case{3, 1, true}, Case{6, 1, true}, Case{7, 1, true}, Case{3, 0, false},
                          Case{2, 1, false}, Case{4, 1, false}}) {
        // Type and calcOk are packed into one number; for example, 30 means type 3 without
        // results.
        SCOPED_TRACE(c.unitType * 10 + c.calcOk);
        Model m = ChannelUnit(c.unitType, "V-200");
        m.run.Set(c.calcOk == 1 ? Verdict::Valid : Verdict::NotCalculated);
        const PrintedSheet d(m);
        EXPECT_FALSE(d.run.error);
        const RecordingCanvas& page = d.Page(0);
        const Drawn* title = page.FindText("Акустические данные");
        EXPECT_EQ(title != nullptr, c.table);
        // The acoustic window is asked exactly once, in mode 1, when the table is printed, and
        // never otherwise.
        EXPECT_EQ(d.windows.acoustic.prnModes, c.table ? std::vector<int>{1} : std::vector<int>{});
        if (!title) continue;
        // The table stands from sixteen lines above the page's foot down.
        const double th = title->y2 - title->y1; // one 12 pt line
        EXPECT_GT(title->y1, page.ScaleHeight() - 16 * th);
        const Drawn* band = page.FindText("H0");
        const Drawn* out = page.FindText("Out10");
        ASSERT_TRUE(band && out);
        // Band headings such as H0 are underlined, and values such as Out10 are not.
        EXPECT_TRUE(band->font.underline);
        EXPECT_FALSE(out->font.underline);
        EXPECT_TRUE(page.FindText("In0") && page.FindText("Sur10"));
    }
}

TEST(OtherFamiliesBody, HiddenInletCellsAreLeftOut)
{
    Model m = ChannelUnit(3, "V-200");
    RecordingPages pages = RecordingPages::Portrait();
    FakeSheetWindows windows;
    // With inlet cells hidden, In1 disappears while outlet and surrounding cells still print. The
    // run result is not checked in this test.
    windows.acoustic.inletHidden = true;
    PrintCentral2(m, pages, SheetChoices{}, windows.Windows());
    EXPECT_FALSE(pages.pages[0]->FindText("In1"));
    EXPECT_TRUE(pages.pages[0]->FindText("Out0") && pages.pages[0]->FindText("Sur10"));
}

// Ten heaters: the groups that do not fit above the footer go on on the
// next page, and the acoustic table, whose place they took, follows them
// there rather than printing over them.
TEST(OtherFamiliesBody, ALongThermalBlockAndItsAcousticTableGoOnOnTheNextPage)
{
    // Ten sections of code 10 with CoilFlag1 set make a thermal block too long for one page.
    Model m = ChannelUnit(3, "V-200", {10, 10, 10, 10, 10, 10, 10, 10, 10, 10});
    m.series.CoilFlag1 = 1;
    const PrintedSheet d(m);
    EXPECT_FALSE(d.run.error);
    ASSERT_EQ(d.run.pages, 2);
    EXPECT_FALSE(d.Page(0).FindText("Акустические данные"));
    EXPECT_TRUE(d.Page(1).FindText("Акустические данные"));
    // The second page carries its own "Страница " footer, which the loop below uses as the limit
    // for the group titles.
    EXPECT_TRUE(Contains(d.pages.Joined(1), "Страница "));
    int titles = 0;
    for (std::size_t k = 0; k < 2; ++k) {
        const RecordingCanvas& page = d.Page(k);
        const Drawn* footer = page.FindText("Страница ");
        ASSERT_TRUE(footer);
        for (const Drawn& t : page.OfKind(Primitive::Text)) {
            // Each text containing ". L17" is a heater group title. All ten must appear across
            // both pages, each ending above its page's footer.
            if (t.text.find(". L17") == std::string::npos) continue;
            ++titles;
            EXPECT_LT(t.y2, footer->y1);
        }
    }
    EXPECT_EQ(titles, 10);
}

} // namespace
} // namespace qo
