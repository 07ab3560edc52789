// The channel-unit data sheet drawn on the recording canvas.
#include "sheets/ChannelSheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/sheets/FakeSheetWindows.h"
#include "platform/RecordingCanvas.h"
#include "sheets/SheetColumns.h"
#include "sheets/SheetPages.h"

namespace qo {
namespace {

using test::FakeAcoustic;
using test::FakeResults;

// A model with something to print in every section of the channel sheet, the print window
// activated on A4's printable area, and fakes that record what the sheet asks of them; Draw keeps
// the error PrintKan returns.
struct Sheet {
    Model m;
    ChannelPrintState s;
    // The canvas is 794 wide; the acoustic test scales widths by 11340 / 794 from this canvas to
    // the page's scale.
    RecordingCanvas page{794, 1123};
    FakeResults rasch;
    FakeAcoustic acoustic;
    ScriptedPrompt prompt;
    std::optional<SheetError> error;

    explicit Sheet(UnitFamily family = UnitFamily::RectangularLine)
    {
        // The family picks which diagram heading and which sections are drawn; the default,
        // RectangularLine, has coils and acoustics.
        m.unit.UnitType = static_cast<std::uint8_t>(family);
        // A valid verdict makes the sheet print the results; the tests that set NotCalculated get
        // the warning instead.
        m.run.Set(Verdict::Valid);
        // Edition 0, whose firm line and footer the footer cases check.
        m.view.settings.Combo2 = 0;
        // The order test expects "office0; office1" among the texts drawn.
        for (int i = 0; i < 12; ++i) m.unit.OfficeTxt[static_cast<std::size_t>(i)] = "office" + std::to_string(i);
        // This text comes back in the footer in parentheses, "(cat-7) ".
        m.unit.UpdZiz = "cat-7";
        m.view.info.Text1 = {"Project A", "Client", "Object B", "Street"};
        // The designation printed on the sheet; one test replaces it with a 120-character text.
        m.view.main.StatusBar1Panel[1] = "VOV-60-30";
        // Entered and working flow (1200, 1250), entered and working free pressure (200, 210) and
        // the extra pressure (15), in the order the order test expects them.
        m.view.main.Text4[0].Text = "1200";
        m.view.main.Text3[0].Text = "1250";
        m.view.main.Text13[0].Text = "200";
        m.view.main.Text10[0].Text = "210";
        m.view.main.Text12[0].Text = "15";
        GridContents& grid = m.sections.Tables.MSFlexGrid1;
        // Ten columns with a header row and two filled rows of "r<row>c<col>"; columns 8 and 9
        // have empty headers, and "r1c8" never reaches the sheet.
        grid.SetHeader("^N|^Designation|^Name|^W|^H|^L|^M|^dP|^|^", 10);
        grid.SetRows(3);
        for (int r = 1; r < 3; ++r)
            for (int c = 0; c < 10; ++c) grid.At(r, c) = "r" + std::to_string(r) + "c" + std::to_string(c);
        GridContents& ends = m.sections.Tables.MSFlexGrid2;
        // Seven columns with empty headers at 3 and 4, and one row of "e0" to "e6" below the
        // header.
        ends.SetHeader("^N|^Designation|^Name|^|^|^L|^M", 7);
        ends.SetRows(2);
        for (int c = 0; c < 7; ++c) ends.At(1, c) = "e" + std::to_string(c);
        // A water heater in the line.
        m.sections.NSec = 1;
        // Section type 3 is a thermal element: the thermal block is then drawn and reads the
        // working flow, which the tests that set type 1 avoid.
        m.sections.SecType[1] = 3;
        m.series.CoilFlag3 = 1;
        // The fan chart of the run: a curve, a tick and a line of its text block.
        FanChartModel& chart = m.view.main.Picture3Chart;
        chart.shown = true;
        // The limits match the one curve's points, which reach 2000 and 500.
        chart.Lmax = 2000;
        chart.Pmax = 500;
        chart.curves.push_back({QbColor::Red, 3, {{0, 500, 2000, 0}}});
        chart.flowTicks.push_back({1000, "1000"});
        chart.lines.push_back("chart text");
        // Only the printable scale is set; the paper size stays at its default.
        PrinterPage a4;
        a4.ScaleWidth = 11340;
        a4.ScaleHeight = 16271;
        Form_Activate(s, m, a4);
    }
    void Draw()
    {
        // A logo of 4000 by 2000 and a fixed moment, so the footer's date is the same on every
        // run.
        const ChannelSheetContext c{rasch, acoustic, prompt, 4000, 2000, 46000.5};
        error = PrintKan(m, s, page, c);
    }
    std::vector<std::string> Texts() const { return page.Texts(); }
    bool Has(const std::string& text) const { return page.FindText(text) != nullptr; }
    // A missing text fails the expectation and returns a static empty Drawn, so the test goes on
    // without a null access.
    const Drawn& Text(const std::string& text) const
    {
        const Drawn* d = page.FindText(text);
        EXPECT_NE(d, nullptr) << text;
        static const Drawn none;
        return d ? *d : none;
    }
    // Returns the index of the first occurrence, or the number of texts when the text is absent.
    std::size_t IndexOf(const std::string& text) const
    {
        const auto t = Texts();
        return static_cast<std::size_t>(std::find(t.begin(), t.end(), text) - t.begin());
    }
    std::vector<Drawn> Pictures() const { return page.OfKind(Primitive::Picture); }
    // The first picture recorded under this name, or null.
    const Drawn* Picture(const std::string& name) const
    {
        for (const Drawn& d : page.Recorded())
            if (d.kind == Primitive::Picture && d.text == name) return &d;
        return nullptr;
    }
};

TEST(ChannelSheet, DrawsItsSectionsInOrder)
{
    Sheet sh;
    sh.Draw();
    EXPECT_FALSE(sh.error);
    const std::vector<std::string> inOrder{"Страница ",
                                           "Программа подбора вентиляционного оборудования фирмы 'TAVO'",
                                           "office0; office1",
                                           "************",
                                           "Наименование:",
                                           "Project A",
                                           "Объект",
                                           "Object B",
                                           "VOV-60-30",
                                           "Исходные данные",
                                           "Заданные данные",
                                           "Рабочие параметры",
                                           "Производительность, м3/ч",
                                           "L = ",
                                           " 1200 ",
                                           " 1250 ",
                                           "Свободный напор, Па",
                                           "P= ",
                                           "200",
                                           " 210 ",
                                           " (Дорегулирование ",
                                           "15",
                                           " Па)",
                                           "Характеристика вентилятора",
                                           "Характеристики нагревателей (охладителей)",
                                           "1. L17",
                                           "Чертёж, геометрические данные, масса",
                                           "N",
                                           "Концевые элементы",
                                           "Акустические данные",
                                           "H0",
                                           "In0",
                                           "Out0",
                                           "Sur0"};
    // Each expected text must be present and must first occur no earlier than the one before it.
    std::size_t last = 0;
    for (const std::string& t : inOrder) {
        const std::size_t at = sh.IndexOf(t);
        ASSERT_LT(at, sh.Texts().size()) << t;
        EXPECT_GE(at, last) << t;
        last = at;
    }
    // The chart and the drawing are drawn onto the page, not pasted.
    const std::vector<Drawn> pictures = sh.Pictures();
    // The logo is the only picture; the chart and the drawing are recorded as lines and texts.
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].text, kLogoPicture);
    EXPECT_LT(sh.IndexOf("Характеристика вентилятора"), sh.IndexOf("chart text"));
    EXPECT_LT(sh.IndexOf("chart text"), sh.IndexOf("Чертёж, геометрические данные, масса"));
}

// The data headings share the designation's line, but a designation that
// reaches over them (the long status text before a calculation) keeps its
// line to itself: nothing is printed over it.
TEST(ChannelSheet, HeadingsKeepClearOfALongDesignation)
{
    for (const bool longText : {false, true}) {
        Sheet sh;
        // 120 characters reach over the headings' place on the designation's line.
        if (longText) sh.m.view.main.StatusBar1Panel[1] = std::string(120, 'x');
        sh.Draw();
        const Drawn& designation = sh.Text(sh.m.view.main.StatusBar1Panel[1]);
        const Drawn& working = sh.Text("Рабочие параметры");
        // Short: the headings stand on the designation's line; long: below it.
        EXPECT_EQ(working.y1 < designation.y2, !longText);
    }
}

TEST(ChannelSheet, PageDisplayAndPrintMode)
{
    Sheet sh;
    // A page number of 3 and an enabled page button are left from before; drawing sets them back
    // to page 1 of 1.
    sh.s.Text1 = "3";
    sh.s.Command10Enabled = true;
    sh.Draw();
    EXPECT_EQ(sh.s.Text1, "1");
    EXPECT_EQ(sh.s.Text2, "1");
    EXPECT_FALSE(sh.s.Command10Enabled);
    EXPECT_FALSE(sh.s.Command11Enabled);
    // Each fake was asked to print exactly once, in print mode 1, and the mode is 0 again once the
    // sheet is done.
    EXPECT_EQ(sh.rasch.prnModes, std::vector<int>{1});
    EXPECT_EQ(sh.acoustic.prnModes, std::vector<int>{1});
    EXPECT_EQ(sh.m.run.PrnMode, 0);
    EXPECT_EQ(sh.Texts().at(1), " 1 ");
    EXPECT_EQ(sh.Texts().at(3), "1");
    EXPECT_EQ(sh.page.ScaleWidth(), 11340);
    // The page is cleared before anything is drawn on it.
    EXPECT_EQ(sh.page.Recorded().front().kind, Primitive::Clear);
}

TEST(ChannelSheet, EnglishProgramLineAndFooter)
{
    Sheet sh;
    sh.m.unit.LangEng = 1;
    sh.Draw();
    // In English the firm line is only the firm's name in quotes, with the program's name as a
    // separate text.
    EXPECT_TRUE(sh.Has("'TAVO'"));
    EXPECT_TRUE(sh.Has(" Fans and AHU selection program "));
    EXPECT_TRUE(sh.Has("Input data"));
    EXPECT_TRUE(sh.Has(" (Add. Press.Drop "));
    EXPECT_TRUE(sh.Has("Fan diagram"));
    EXPECT_TRUE(sh.Has("Coils Description"));
    EXPECT_TRUE(sh.Has("Picture, dimensions, mass"));
    EXPECT_TRUE(sh.Has("End elements"));
    EXPECT_TRUE(sh.Has("Acoustic data"));
    EXPECT_TRUE(sh.Has("Air flow, m3/h"));
}

// An edition and a language with the firm line and the footer's beginning they give.
struct FooterCase {
    const char* name;
    int lang, edition;
    const char* firmLine;
    const char* footer;
};

class ChannelSheetFooter : public ::testing::TestWithParam<FooterCase> {};

TEST_P(ChannelSheetFooter, CarriesDateEditionVersionAndSentence)
{
    // Editions are chosen through the settings' Combo2, the language through LangEng.
    const FooterCase c = GetParam();
    Sheet sh;
    sh.m.unit.LangEng = static_cast<std::uint8_t>(c.lang);
    sh.m.view.settings.Combo2 = c.edition;
    sh.Draw();
    EXPECT_TRUE(sh.Has(c.firmLine)) << c.firmLine;
    const Drawn& date = sh.Text("09.12.2025");
    const std::string footer = sh.Texts().back();
    // The footer is the last text drawn, and rfind at 0 checks that it begins with the expected
    // text.
    EXPECT_EQ(footer.rfind(c.footer, 0), 0u) << footer;
    EXPECT_NE(footer.find("(cat-7) "), std::string::npos);
    // Two 7-pt text heights above the page's scale height, at column 3.
    EXPECT_NEAR(date.y1, 16271 - 2 * date.y2 + 2 * date.y1, 1e-6);
    EXPECT_NEAR(date.font.size, 7, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    EditionsAndLanguages, ChannelSheetFooter,
    ::testing::Values(FooterCase{"RussianDefault", 0, 0, "Программа подбора вентиляционного оборудования фирмы 'TAVO'",
                                 "TAVO_ZEFA Ziz. 2.4.450 (cat-7) Программа подбора вентоборудования."},
                      FooterCase{"EnglishDefault", 1, 0, "'TAVO'", "TAVO_ZEFA Ziz. 2.4.450 (cat-7) Программа подбора вентоборудования."},
                      FooterCase{"RussianQir", 0, 3, "Программа подбора вентиляционного оборудования фирмы 'QIR'",
                                 "QIR_ZEFA  Ziz. 2.4.450 (cat-7) Программа подбора вентоборудования фирмы QIR."},
                      FooterCase{"EnglishOmb", 1, 4, "'OMB'", "OMB_ZEFA  Ziz. 2.4.450 (cat-7) Программа подбора вентоборудования фирмы OMB."}),
    [](const ::testing::TestParamInfo<FooterCase>& info) { return std::string(info.param.name); });

// The logo of edition 3 stands higher and further right than the others,
// but never past the page's right or top edge: the edition's place would put
// its right side beyond the page, and with the warning its top above it.
TEST(ChannelSheet, LogoOfEditionThreeStandsHigherAndFurtherRightWithinThePage)
{
    // Each edition is tried with the results line and with the warning above the logo's place,
    // since the warning's height moves the logo.
    for (const int calcOk : {1, 0})
        for (const int edition : {0, 3}) {
            Sheet sh;
            sh.m.run.Set(calcOk == 1 ? Verdict::Valid : Verdict::NotCalculated);
            sh.m.view.settings.Combo2 = edition;
            sh.Draw();
            const Drawn* logo = sh.Picture(kLogoPicture);
            ASSERT_NE(logo, nullptr);
            const Drawn& project = sh.Text("Наименование:"); // the line after the logo's place, 10 pt
            const Drawn& above = sh.Text(calcOk == 1 ? "************" : "Внимание! Расчёт не произведён.");
            const double lineAbove = above.y2 - above.y1; // the line of the empty line before it
            // Edition 3: 11340 - 0.23 * 4000 = 10420, beyond 10340, so the logo is held at 10340;
            // others: 11340 - 0.3 * 4000 = 10140.
            const double x = 11340 - (edition == 3 ? 0.23 : 0.3) * 4000;
            // The top is 5 lines above the project line for edition 3 and 2 for the others, and
            // never above 0.
            const double y = project.y1 - (edition == 3 ? 5 : 2) * lineAbove;
            EXPECT_NEAR(logo->x1, std::min(x, 11340 - 1000.0), 1e-6) << edition;
            EXPECT_NEAR(logo->y1, std::max(y, 0.0), 1e-6) << edition;
            // Whatever the edition, the logo is drawn 1000 by 500.
            EXPECT_NEAR(logo->x2 - logo->x1, 1000, 1e-6);
            EXPECT_NEAR(logo->y2 - logo->y1, 500, 1e-6);
            EXPECT_LE(logo->x2, 11340 + 1e-6) << edition;
            EXPECT_GE(logo->y1, -1e-6) << edition;
        }
}

// Without results: the warning, and neither the chart's and the coils'
// headings over nothing nor the acoustic table; the drawing follows the inputs.
TEST(ChannelSheet, WithoutResultsWarnsAndLeavesOutChartCoilResultsAndAcoustics)
{
    Sheet sh;
    // Without a calculation the sheet warns instead of printing the results.
    sh.m.run.Set(Verdict::NotCalculated);
    sh.Draw();
    const Drawn& warning = sh.Text("Внимание! Расчёт не произведён.");
    EXPECT_EQ(warning.font.size, 14);
    EXPECT_TRUE(warning.font.bold);
    EXPECT_FALSE(sh.Has("************"));
    EXPECT_FALSE(sh.Has("Характеристика вентилятора"));
    EXPECT_FALSE(sh.Has("Характеристики нагревателей (охладителей)"));
    EXPECT_FALSE(sh.Has("chart text"));
    EXPECT_FALSE(sh.Has("1. L17"));
    const Drawn& pressure = sh.Text("Свободный напор, Па");
    const Drawn& drawing = sh.Text("Чертёж, геометрические данные, масса");
    // The drawing heading follows the pressure line after two of its own line heights, with no
    // chart in between.
    EXPECT_NEAR(drawing.y1, pressure.y2 + 2 * (drawing.y2 - drawing.y1), 1e-6);
    // The results and the acoustics were never asked to print.
    EXPECT_TRUE(sh.rasch.prnModes.empty());
    EXPECT_FALSE(sh.Has("Акустические данные"));
    EXPECT_TRUE(sh.acoustic.prnModes.empty());
}

TEST(ChannelSheet, RoofFanHasNoCoilsAndNoAcoustics)
{
    // A roof fan still has the fan chart.
    Sheet sh(UnitFamily::RoofFan);
    sh.Draw();
    EXPECT_TRUE(sh.Has("Характеристика вентилятора"));
    EXPECT_FALSE(sh.Has("Характеристики нагревателей (охладителей)"));
    EXPECT_FALSE(sh.Has("Акустические данные"));
}

TEST(ChannelSheet, MiniSupplyShowsTheUnitDiagramAndNoAcoustics)
{
    // Section type 1 keeps the thermal block from reading the flow.
    Sheet sh(UnitFamily::MiniSupply);
    sh.m.sections.SecType[1] = 1; // no thermal element
    sh.Draw();
    // This family gets the unit's diagram heading rather than the fan's.
    EXPECT_TRUE(sh.Has("Характеристика установки"));
    EXPECT_FALSE(sh.Has("Акустические данные"));
}

TEST(ChannelSheet, MonoblockHasAcoustics)
{
    Sheet sh(UnitFamily::Monoblock);
    sh.Draw();
    EXPECT_TRUE(sh.Has("Характеристика установки"));
    EXPECT_TRUE(sh.Has("Акустические данные"));
}

TEST(ChannelSheet, BoxesWithoutANumberPrintZero)
{
    Sheet sh;
    // Without a thermal element the working flow is not read as a number, so an empty text cannot
    // fail the drawing.
    sh.m.sections.SecType[1] = 1; // no thermal element, which would need the working flow
    sh.m.series.CoilFlag3 = 0;
    sh.m.view.main.Text3[0].Text = "";
    sh.m.view.main.Text10[0].Text = "-";
    sh.m.view.main.Text4[0].Text = "12a"; // the entered flow is checked like the working values
    // An empty text, a lone minus and a trailing letter all print as zero, with no error and no
    // prompt.
    sh.Draw();
    EXPECT_FALSE(sh.error);
    EXPECT_TRUE(sh.prompt.shown.empty());
    const auto t = sh.Texts();
    const std::size_t flow = sh.IndexOf("L = ");
    // The entered flow comes right after "L = " and the working flow after that.
    EXPECT_EQ(t.at(flow + 1), " 0 ");
    EXPECT_EQ(t.at(flow + 2), " 0 ");
    const std::size_t pressure = sh.IndexOf("P= ");
    // After "P= " come the entered pressure "200" and then the working one.
    EXPECT_EQ(t.at(pressure + 2), " 0 ");
}

// The lines drawn between two texts of the sheet.
std::vector<Drawn> LinesBetween(const Sheet& sh, const std::string& from, const std::string& to)
{
    // Lines after each drawn "from" text until the next "to" text; if "to" never comes, to the end
    // of the recording.
    std::vector<Drawn> lines;
    bool inside = false;
    for (const Drawn& d : sh.page.Recorded()) {
        if (d.kind == Primitive::Text && d.text == from) inside = true;
        if (d.kind == Primitive::Text && d.text == to) inside = false;
        if (inside && d.kind == Primitive::Line) lines.push_back(d);
    }
    return lines;
}

// The chart and the drawing are drawn at the sheet's size, 7680 by 4710
// twips, the chart below its heading, the drawing one line above the line
// after its heading, which follows two empty 12-pt lines below the chart's
// half stored height.
TEST(ChannelSheet, ChartAndDrawingStandAtTheSheetSizeOneBelowTheOther)
{
    Sheet sh;
    sh.Draw();
    const Drawn& heading = sh.Text("Характеристика вентилятора");
    const Drawn& drawingHeading = sh.Text("Чертёж, геометрические данные, масса");
    // 4710 twips in hundredths of a millimetre, halved: 4710 / 1440 * 2540 / 2 ≈ 4154.
    const double half = 4710 / 1440.0 * 2540 / 2;
    const double line12 = drawingHeading.y2 - drawingHeading.y1;
    EXPECT_NEAR(drawingHeading.y1, heading.y2 + half + 2 * line12, 1e-6);
    // True only if there are lines and every end of each lies in the 7680 by 4710 box whose top is
    // at top.
    const auto within = [](const std::vector<Drawn>& lines, double top) {
        for (const Drawn& l : lines)
            for (const auto& [x, y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}})
                if (x < -1e-6 || x > 7680 + 1e-6 || y < top - 1e-6 || y > top + 4710 + 1e-6) return false;
        return !lines.empty();
    };
    EXPECT_TRUE(within(LinesBetween(sh, "Характеристика вентилятора", "Чертёж, геометрические данные, масса"), heading.y2));
    EXPECT_TRUE(within(LinesBetween(sh, "Чертёж, геометрические данные, масса", "N"), drawingHeading.y2));
}

TEST(ChannelSheet, CompositionTableColumnsFollowOneAnother)
{
    Sheet sh;
    sh.Draw();
    // Column 1's box begins at x = 300, further right only when column 0
    // needs the room; column 0's widest box ends an average character's
    // width left of it.
    const Drawn& c0 = sh.Text("N");
    const Drawn& c1 = sh.Text("r1c1");
    const Drawn& c2 = sh.Text("r1c2");
    const Drawn& widest0 = sh.Text("r1c0");
    sh.page.font = c1.font;
    // The gap is measured in column 1's font, which the page takes first.
    const double gap = AverageCharWidth().Of(sh.page);
    // Column 1 starts at 300, or further right when column 0's widest box plus the gap is wider.
    const double start = std::max(300.0, widest0.x2 - widest0.x1 + gap);
    EXPECT_NEAR(c1.x1, start, 1e-6);
    EXPECT_NEAR(c0.x1, start - gap - (widest0.x2 - widest0.x1), 1e-6);
    EXPECT_GE(c0.x1, 0);
    const Drawn& widest1 = sh.Text("Designation");
    // Column 2 begins 1.3 times the width of column 1's header, "Designation", after column 1.
    EXPECT_NEAR(c2.x1, start + 1.3 * (widest1.x2 - widest1.x1), 1e-6);
    EXPECT_TRUE(sh.Text("N").font.underline);
    EXPECT_FALSE(c1.font.underline);
    // The header row is drawn on one line, underlined; the rows below are not.
    EXPECT_EQ(sh.Text("N").y1, sh.Text("dP").y1);
    EXPECT_FALSE(sh.Has("r1c8"));
    EXPECT_NEAR(c1.font.size, 8.1, 1e-9);
}

TEST(ChannelSheet, EndElementsOnlyWithRowsBelowTheHeader)
{
    Sheet sh;
    sh.Draw();
    const std::size_t at = sh.IndexOf("Концевые элементы");
    const auto t = sh.Texts();
    // The row number, ". ", then columns 1, 2, 5 and 6 with " " between 1 and 2; columns 0, 3 and
    // 4 are not printed.
    const std::vector<std::string> line{" 1 ", ". ", "e1", " ", "e2", "e5", "e6"};
    for (std::size_t i = 0; i < line.size(); ++i) EXPECT_EQ(t.at(at + 1 + i), line[i]);

    Sheet none;
    // One row is only the header, so the section is left out.
    none.m.sections.Tables.MSFlexGrid2.SetRows(1);
    none.Draw();
    EXPECT_FALSE(none.Has("Концевые элементы"));
}

TEST(ChannelSheet, HiddenInletRowIsLeftOut)
{
    Sheet sh;
    sh.acoustic.inletHidden = true;
    sh.Draw();
    EXPECT_FALSE(sh.Has("In0"));
    const Drawn& heading = sh.Text("H0");
    const Drawn& outlet = sh.Text("Out0");
    // The outlet row moves up into the inlet row's place, right below the heading.
    EXPECT_NEAR(outlet.y1, heading.y2, 1e-6);
    // The second heading column starts 14 characters of the 9-point font to the right, scaled from
    // the canvas's 794 to the page's 11340.
    EXPECT_NEAR(sh.Text("H1").x1 - heading.x1, 14 * 9 * RecordingCanvas::kCharWidthPerPoint * 11340.0 / 794, 1e-6);
    EXPECT_TRUE(heading.font.underline);
    EXPECT_FALSE(outlet.font.underline);
}

TEST(ChannelSheet, AFailingStepEndsTheDrawingReportsOnceAndWithdrawsThePrintMode)
{
    Sheet sh;
    // Two columns leave the end element table without the columns it reads, which fails with error
    // 9.
    sh.m.sections.Tables.MSFlexGrid2.SetHeader("^N|^Designation", 2); // no length or mass column
    sh.m.sections.Tables.MSFlexGrid2.SetRows(2);
    sh.Draw();
    ASSERT_TRUE(sh.error);
    EXPECT_EQ(sh.error->number, 9);
    ASSERT_EQ(sh.prompt.shown.size(), 1u);
    // One prompt reports the failure, and the steps after it, the acoustics among them, are not
    // drawn.
    EXPECT_EQ(sh.prompt.shown[0].text, "Возможны проблемы с печатью! 9 Subscript out of range");
    EXPECT_EQ(sh.m.run.PrnMode, 0);
    EXPECT_FALSE(sh.Has("Акустические данные"));
}

TEST(ChannelSheet, AWorkingFlowWithoutNumberFailsTheThermalBlockOnce)
{
    Sheet sh;
    // A working flow of "x" fails inside the thermal block with error 13: its heading is drawn,
    // but nothing after it.
    sh.m.view.main.Text3[0].Text = "x";
    sh.Draw();
    ASSERT_TRUE(sh.error);
    EXPECT_EQ(sh.error->number, 13);
    EXPECT_EQ(sh.prompt.shown.size(), 1u);
    EXPECT_EQ(sh.m.run.PrnMode, 0);
    EXPECT_TRUE(sh.Has("Характеристики нагревателей (охладителей)"));
    EXPECT_FALSE(sh.Has("Чертёж, геометрические данные, масса"));
}

} // namespace
} // namespace qo
