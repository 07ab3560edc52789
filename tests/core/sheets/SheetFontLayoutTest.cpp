// The sheets laid out with the text widths of the fonts they are printed in
// (Liberation Sans for "Arial", Liberation Serif for "Times new roman cyr"):
// every value on its label's line, nothing printed over anything, each row
// of the acoustic tables with its own levels, the fonts after a page break
// and the unit drawing without the selection mark.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/channel/ChannelFixture.h"
#include "core/sheets/FakeSheetWindows.h"
#include "core/sheets/PageLayout.h"
#include "core/sheets/RecordingPages.h"
#include "core/sheets/SheetProbe.h"
#include "core/sheets/SheetUnits.h"
#include "core/support/SheetFontCanvas.h"
#include "core/unit/UnitFixture.h"
#include "drawing/DuctLineDrawing.h"
#include "platform/ViewCanvas.h"
#include "sheets/ChannelSheet.h"
#include "sheets/SheetFrame.h"
#include "sheets/PrintCentral.h"
#include "sheets/PrintCentral2.h"
#include "sheets/SectionDispatch.h"
#include "unit/DrawU2.h"

namespace qo {
namespace {

using test::HandUnit;
using test::PageFont;
using test::RecordingPages;
using test::SheetFontCanvas;

// Every code of the section table's rows and one that has none.
constexpr int kCodes[] = {1,  4,  63, 64, 5,  8,  9,  10, 11, 12, 13, 15, 18, 24, 26, 27, 30,
                          31, 32, 33, 41, 42, 44, 46, 47, 48, 60, 62, 65, 57, 3,  58, 53, 99};

// A unit of one section holding elements 1 to 3 with values of the widths
// a calculation leaves, its fan on a belt drive.
Model BlockUnit(int code, int langEng)
{
    Model m = HandUnit({{code, 0, "DOZ20-ФВ", 125.5f, {1, 2, 3}}});
    m.unit.LangEng = static_cast<std::uint8_t>(langEng);
    auto& e = m.elements;
    for (std::size_t k = 1; k <= 3; ++k) {
        e.ElmT1[k] = -26.5f;
        e.ElmT2[k] = 18.25f;
        e.ElmTw1[k] = 95;
        e.ElmTw2[k] = 70;
        e.ElmRH1[k] = 85;
        e.ElmRH2[k] = 45;
        e.ElmEff[k] = 62.5f;
        e.ElmRows[k] = 4;
        e.CoilQ[k] = 145.75f;
        e.CoilGw[k] = 5.125f;
        e.CoilDPw[k] = 12.75f;
        e.ElmConn1[k] = "G 1 1/2";
        e.ElmConn2[k] = "G 2";
    }
    auto& c = m.circuits;
    c.FanDes = {4, 4};
    c.ThrP = {40, 40};
    c.FanMark = {"630Z", "630Z"};
    c.FanN = {1450.5f, 1450.5f};
    c.MotName = {"АИР132M4", "АИР132M4"};
    c.MotN = {11, 11};
    c.MotI = {22.5f, 22.5f};
    c.MotRec = {1460, 1460};
    m.view.main.Text2[0].Text = "1234";
    return m;
}

struct SheetCase {
    const char* name;
    SheetKind kind;
    int langEng;
};

constexpr SheetCase kSheets[] = {
    {"one-page, Russian", SheetKind::OnePage, 0},
    {"one-page, English", SheetKind::OnePage, 1},
    {"two-page", SheetKind::TwoPage, 0},
};

// The code's block drawn on the sheet's page in its font, read by `read`
// from the canvas and the writer: the one-page sheet in 8 pt "Arial" across
// the landscape page, the two-page sheet in 10 pt "Times new roman cyr"
// across the portrait page.
template <typename Read>
auto OnBlockSheet(const SheetCase& sheet, int code, Read read)
{
    const Model m = BlockUnit(code, sheet.langEng);
    if (sheet.kind == SheetKind::OnePage) {
        SheetFontCanvas canvas(1085, 756);
        canvas.Scale(0, 0, 16271, 11339);
        canvas.font.name = "Arial";
        test::Stepped<OnePageSheetWriter> w(canvas, sheet.langEng);
        w.SetFont(8, false);
        DrawSectionBlock({m, w, 1});
        return read(canvas, w);
    }
    SheetFontCanvas canvas(756, 1085);
    canvas.Scale(0, 0, 11339, 16271);
    canvas.font.name = "Times new roman cyr";
    test::Stepped<test::TwoPageColumns> w(canvas);
    w.SetFont(10, false);
    DrawSectionBlock({m, w, 1});
    return read(canvas, w);
}

// The stepped lines of the code's block.
std::vector<test::SteppedLine> BlockLines(const SheetCase& sheet, int code)
{
    return OnBlockSheet(sheet, code, [](RecordingCanvas&, auto& w) { return w.Lines(); });
}

// The bold texts of the code's block (titles and sub-headings) whose ink
// reaches the next column of the section list, where that column's lines
// in normal weight start.
std::vector<std::string> BoldPastItsColumn(const SheetCase& sheet, int code)
{
    return OnBlockSheet(sheet, code, [](RecordingCanvas& canvas, SheetWriter& w) {
        w.SetBold(false);
        std::vector<std::string> wide;
        for (const test::Ink& ink : test::InkOf(canvas)) {
            const Drawn* text = canvas.FindText(ink.text);
            if (!text || !text->font.bold) continue;
            const double column = std::round(text->x1 / w.ColumnWidth()) + 1;
            if (ink.x2 > w.ColumnLeft(column + w.ColumnStep())) wide.push_back(ink.text);
        }
        return wide;
    });
}

TEST(SheetFontLayout, EveryLineOfASectionBlockStaysOnItsTextLine)
{
    ASSERT_TRUE(test::SheetFontsInstalled()) << "fonts-liberation2 (scripts/setup.sh)";
    for (const SheetCase& sheet : kSheets) {
        std::vector<std::string> offTheirLine;
        for (int code : kCodes)
            for (const test::SteppedLine& line : BlockLines(sheet, code))
                if (line.textLines != 1) offTheirLine.push_back(std::to_string(code) + ": " + line.text);
        EXPECT_EQ(offTheirLine, std::vector<std::string>{}) << sheet.name;
    }
}

// A section title that is longer than its column (a combined section with
// a designation), or any bold sub-heading, is wrapped within the column in
// both languages: nothing bold reaches the next column's lines.
TEST(SheetFontLayout, EveryTitleStaysWithinItsColumn)
{
    ASSERT_TRUE(test::SheetFontsInstalled());
    for (const SheetCase& sheet : kSheets) {
        std::vector<std::string> wide;
        for (int code : kCodes)
            for (const std::string& text : BoldPastItsColumn(sheet, code)) wide.push_back(std::to_string(code) + ": " + text);
        EXPECT_EQ(wide, std::vector<std::string>{}) << sheet.name;
    }
    // The filter, heater and DX cooler section keeps its whole title.
    const std::vector<test::SteppedLine> lines = BlockLines(kSheets[0], 33);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_TRUE(lines[0].bold && lines[1].bold);
    EXPECT_EQ(lines[0].text.rfind(" 1 . DOZ20-ФВ Фил.+", 0), 0u) << lines[0].text;
    EXPECT_TRUE(lines[1].text.ends_with("охл. фр.")) << lines[1].text;
    EXPECT_EQ(lines[1].column, lines[0].column);
}

// The sectional unit of the window tests, every section of the table in it.
Model SheetUnitOfEveryCode(int langEng)
{
    Model m = test::SheetUnit();
    m.unit.LangEng = static_cast<std::uint8_t>(langEng);
    return m;
}

TEST(SheetFontLayout, TheOnePageSheetPrintsNothingOverAnything)
{
    ASSERT_TRUE(test::SheetFontsInstalled());
    for (int langEng : {0, 1}) {
        Model m = SheetUnitOfEveryCode(langEng);
        RecordingPages pages = RecordingPages::Landscape(PageFont::Sheet);
        PrintCentral(m, pages, test::SheetChoicesAt(46000.5));
        for (auto& page : pages.pages)
            EXPECT_EQ(test::TextsOverTexts(*page), std::vector<std::string>{}) << "language " << langEng;
    }
}

// The two-page sheet of the unit as the print window prints it.
RecordingPages TwoPageSheetOf(Model m)
{
    RecordingPages pages = RecordingPages::Portrait(PageFont::Sheet);
    test::FakeSheetWindows windows;
    PrintCentral2(m, pages, test::SheetChoicesAt(46000.5), windows.Windows());
    return pages;
}

// "sheet: fault" for every fault `check` finds on the pages of the one-page
// sheet of the unit of every code in both languages, and of the two-page
// sheet of that unit and of a compact unit.
std::vector<std::string> FaultsOnTheSectionalSheets(std::vector<std::string> (*check)(const test::PageContents&))
{
    std::vector<std::string> faults;
    const auto take = [&](const std::string& sheet, RecordingPages& pages) {
        for (auto& page : pages.pages)
            for (const std::string& fault : check(test::ContentsOf(*page))) faults.push_back(sheet + ": " + fault);
    };
    for (int langEng : {0, 1}) {
        Model m = SheetUnitOfEveryCode(langEng);
        RecordingPages pages = RecordingPages::Landscape(PageFont::Sheet);
        PrintCentral(m, pages, test::SheetChoicesAt(46000.5));
        take("one-page, language " + std::to_string(langEng), pages);
    }
    Model compact = test::OneTierCompactUnit(0);
    test::FillSheetValues(compact);
    for (const auto& [name, m] : {std::pair{"two-page, sectional", SheetUnitOfEveryCode(0)}, std::pair{"two-page, compact", compact}}) {
        RecordingPages pages = TwoPageSheetOf(m);
        take(name, pages);
    }
    return faults;
}

// A position number wider than its section at the sheet's scale is set
// smaller within it: the ground of no number covers another text, on both
// sectional sheets in both languages; nor does any box on them hide what
// was printed before it.
TEST(SheetFontLayout, NoNumberCoversItsNeighbourOnShortSections)
{
    ASSERT_TRUE(test::SheetFontsInstalled());
    std::vector<std::string> faults;
    for (int langEng : {0, 1}) {
        Model m = test::NarrowSectionsUnit();
        m.unit.LangEng = static_cast<std::uint8_t>(langEng);
        RecordingPages onePage = RecordingPages::Landscape(PageFont::Sheet);
        PrintCentral(m, onePage, test::SheetChoicesAt(46000.5));
        RecordingPages twoPage = TwoPageSheetOf(m);
        for (RecordingPages* pages : {&onePage, &twoPage})
            for (auto& page : pages->pages)
                for (const std::string& fault : test::HiddenByLaterBoxes(test::ContentsOf(*page)))
                    faults.push_back(std::to_string(langEng) + ": " + fault);
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_EQ(FaultsOnTheSectionalSheets(test::HiddenByLaterBoxes), std::vector<std::string>{});
}

// A block that goes on in the next column of the one-page sheet's section
// list prints its title again at that column's top: every column starts
// with a title or a heading in bold, in both languages, for the unit of
// short sections and the unit of every code.
TEST(SheetFontLayout, EveryColumnOfTheSectionListStartsWithATitle)
{
    ASSERT_TRUE(test::SheetFontsInstalled());
    for (int langEng : {0, 1})
        for (Model m : {test::NarrowSectionsUnit(), SheetUnitOfEveryCode(langEng)}) {
            m.unit.LangEng = static_cast<std::uint8_t>(langEng);
            RecordingPages pages = RecordingPages::Landscape(PageFont::Sheet);
            PrintCentral(m, pages, test::SheetChoicesAt(46000.5));
            RecordingCanvas& page = *pages.pages.at(0);
            const Drawn* heading = page.FindText(langEng == 1 ? "Supply" : "Секции притока");
            ASSERT_NE(heading, nullptr);
            std::vector<std::string> untitled;
            for (const Drawn& d : page.OfKind(Primitive::Text))
                if (std::abs(d.y1 - heading->y1) < 1e-6 && !d.font.bold) untitled.push_back(d.text);
            EXPECT_EQ(untitled, std::vector<std::string>{}) << "language " << langEng << ", " << int{m.sections.NSec} << " sections";
        }
}

// A block's title, a sub-heading and the exhaust heading go to the next
// column with the first line under them: no heading ends a column of the
// one-page sheet's section list, in either language, with or without the
// unit drawing beside the list, nor a column of a band of the two-page
// sheet; the general data's heading stands over its data.
TEST(SheetFontLayout, NoHeadingEndsAColumn)
{
    ASSERT_TRUE(test::SheetFontsInstalled());
    EXPECT_EQ(FaultsOnTheSectionalSheets(test::HeadingsEndingAColumn), std::vector<std::string>{});
}

// Every two texts of a text line of both sectional sheets stand at least an
// average character's width apart: a label and its value, the two streams'
// values, the acoustic labels and their levels, a list column and the drawing.
TEST(SheetFontLayout, TheTextsOfALineStandACharacterApart)
{
    ASSERT_TRUE(test::SheetFontsInstalled());
    EXPECT_EQ(FaultsOnTheSectionalSheets(test::TextsTooClose), std::vector<std::string>{});
}

// The two-page noise table of a two-stream unit names its supply and its
// exhaust set, and keeps a character's width between the labels, the
// levels and the two sets' headers.
TEST(SheetFontLayout, TheTwoPageNoiseTableNamesItsSetsAndKeepsThemApart)
{
    ASSERT_TRUE(test::SheetFontsInstalled());
    RecordingPages pages = TwoPageSheetOf(SheetUnitOfEveryCode(0));
    RecordingCanvas* tablePage = nullptr;
    for (auto& page : pages.pages)
        if (page->FindText("Сведения по шуму")) tablePage = page.get();
    ASSERT_NE(tablePage, nullptr);
    test::PageContents table = test::ContentsOf(*tablePage);
    const double top = tablePage->FindText("Сведения по шуму")->y1;
    std::erase_if(table.texts, [top](const test::PageText& t) { return t.y1 < top; });
    const auto below = [&](const std::string& text) {
        return std::any_of(table.texts.begin(), table.texts.end(), [&](const test::PageText& t) { return t.text == text; });
    };
    EXPECT_TRUE(below("Приток"));
    EXPECT_TRUE(below("Вытяжка"));
    EXPECT_EQ(test::TextsTooClose(table), std::vector<std::string>{});
}

// The texts whose box the half-width rule under the title touches or crosses.
std::vector<std::string> TextsOnTheTitleRule(const RecordingCanvas& page)
{
    std::vector<std::string> touched;
    for (const Drawn& rule : page.OfKind(Primitive::Line)) {
        if (rule.y1 != rule.y2 || rule.x1 != 0 || std::abs(rule.x2 - page.ScaleWidth() / 2) > 1) continue;
        for (const Drawn& t : page.OfKind(Primitive::Text))
            if (t.x1 < rule.x2 && rule.y1 >= t.y1 - 1e-6 && rule.y1 <= t.y2 + 1e-6) touched.push_back(t.text);
    }
    return touched;
}

// The drive note under the title ("Необходимо использовать внешнее
// частотное регулирование ...") keeps its descenders clear of the rule
// under it, on both sectional sheets.
TEST(SheetFontLayout, TheRuleUnderTheTitleStandsClearOfTheDriveNote)
{
    ASSERT_TRUE(test::SheetFontsInstalled());
    for (const SheetCase& sheet : kSheets) {
        Model m = SheetUnitOfEveryCode(sheet.langEng);
        m.circuits.FanDes = {1, 1};
        const bool twoPage = sheet.kind == SheetKind::TwoPage;
        m.view.settings.Combo2 = twoPage ? 5 : 0;
        RecordingPages pages = twoPage ? RecordingPages::Portrait(PageFont::Sheet) : RecordingPages::Landscape(PageFont::Sheet);
        test::FakeSheetWindows windows;
        DrawSheet(sheet.kind, m, pages, test::SheetChoicesAt(46000.5), windows.Windows());
        ASSERT_FALSE(pages.pages.empty());
        const RecordingCanvas& page = *pages.pages[0];
        const auto rules = page.OfKind(Primitive::Line);
        EXPECT_TRUE(std::any_of(rules.begin(), rules.end(), [&](const Drawn& d) { return d.x1 == 0 && d.y1 == d.y2; }));
        EXPECT_EQ(TextsOnTheTitleRule(page), std::vector<std::string>{}) << sheet.name;
    }
}

// The grey edition's sheet of a unit whose filters 63 and 64 and intake
// section 65 take the fallback block, each followed by another section.
TEST(SheetFontLayout, TheTwoPageSheetStartsTheBlockAfterAFallbackBelowIt)
{
    ASSERT_TRUE(test::SheetFontsInstalled());
    const std::vector<std::vector<test::Placed>> units = {
        {{65, 0}, {63, 0}, {64, 0}, {12, 0}, {13, 0}, {65, 1}, {15, 1}, {13, 1}},
        {{63, 0}, {64, 0}, {65, 0}, {12, 0}},
    };
    for (const auto& sections : units) {
        Model m;
        test::Compose(m, sections);
        test::FillSheetValues(m);
        m.view.settings.Combo2 = 5;
        RecordingPages pages = RecordingPages::Portrait(PageFont::Sheet);
        test::FakeSheetWindows windows;
        PrintCentral2(m, pages, test::SheetChoicesAt(46000.5), windows.Windows());
        // The section list, from its heading on (the drawing above it is
        // the fixture's, laid out without the catalogue's lengths).
        const RecordingCanvas& first = *pages.pages[0];
        const Drawn* heading = first.FindText("Блоки") ? first.FindText("Блоки") : first.FindText("Блоки притока");
        ASSERT_TRUE(heading);
        for (std::size_t k = 0; k < pages.pages.size(); ++k) {
            const double from = k == 0 ? heading->y1 : 0;
            EXPECT_EQ(test::TextsOverTexts(*pages.pages[k], from), std::vector<std::string>{});
            EXPECT_EQ(test::TextsCrossedByRules(*pages.pages[k]), std::vector<std::string>{});
        }
    }
}

// A water heater's block (position 4 of the sheet unit) spreads over four
// columns of three lines across the portrait page; its last line, for which
// no fifth column fits, goes on on the text line right under the block.
TEST(SheetFontLayout, ABlockGoesOnInABandRightUnderItself)
{
    ASSERT_TRUE(test::SheetFontsInstalled());
    Model m = test::SheetUnit();
    m.view.settings.Combo2 = 5;
    RecordingPages pages = RecordingPages::Portrait(PageFont::Sheet);
    test::FakeSheetWindows windows;
    PrintCentral2(m, pages, test::SheetChoicesAt(46000.5), windows.Windows());
    const RecordingCanvas& page = *pages.pages[0];
    const Drawn* title = page.FindText(" Нагр. вод.");
    const Drawn* rows = page.FindText("Рядность");
    ASSERT_TRUE(title && rows);
    EXPECT_EQ(rows->x1, 0);
    EXPECT_NEAR(rows->y1, title->y1 + 3 * (title->y2 - title->y1), 1e-6);
}

// A duct line as the catalogue's loader and the variant list leave it for
// the channel sheet: the drawing cell, and the composition table with a row
// per element of the line, each of the designation given and 350 mm long.
void LaidOutForTheSheet(Model& m, const std::string& designation)
{
    m.unit.CellW = 500;
    m.unit.CellH = 600;
    GridContents& grid = m.sections.Tables.MSFlexGrid1;
    grid.SetHeader("^##|^Обозначение секций|^Наименование|^Ширина, мм|^Высота, мм|^Длина, мм|^Масса, кг|^Потеря давл., Па|^|^", 10);
    grid.SetRows(m.sections.NSec + 1);
    for (int r = 1; r <= m.sections.NSec; ++r) {
        grid.At(r, 0) = std::to_string(r);
        grid.At(r, 1) = designation;
        grid.At(r, 2) = "Элемент";
        grid.At(r, 5) = "350";
    }
}

// A duct line or monoblock unit on the channel sheet: a water heater, a
// cooler and a recuperator in the line, its results valid.
struct ChannelSheet {
    Model m;
    ChannelPrintState s;
    SheetFontCanvas page{794, 1123};
    test::FakeResults rasch;
    test::FakeAcoustic acoustic;
    ScriptedPrompt prompt;

    ChannelSheet(int family, int langEng)
    {
        // The round line has no cooler and no recuperator.
        m = family == 7 ? test::DuctLine(family, {1, 2, 3, 5, 6}) : test::DuctLine(family, {1, 3, 4, 7, 5, 6});
        test::FillSheetValues(m);
        LaidOutForTheSheet(m, "");
        m.unit.LangEng = static_cast<std::uint8_t>(langEng);
        m.view.settings.Combo2 = 0;
        m.series.CoilFlag1 = 1;
        PrinterPage a4;
        a4.ScaleWidth = 11340;
        a4.ScaleHeight = 16271;
        Form_Activate(s, m, a4);
        const ChannelSheetContext c{rasch, acoustic, prompt, 4000, 2000, 46000.5};
        EXPECT_FALSE(PrintKan(m, s, page, c));
    }
};

TEST(SheetFontLayout, TheFanChartCoversNoCoilResultOnTheChannelSheet)
{
    ASSERT_TRUE(test::SheetFontsInstalled());
    for (int family : {1, 3, 6, 7}) {
        for (int langEng : {0, 1}) {
            ChannelSheet sheet(family, langEng);
            const std::string which = "family " + std::to_string(family) + ", language " + std::to_string(langEng);
            ASSERT_FALSE(sheet.rasch.calculated.empty()) << which;
            // The chart's box: from the line after its heading, at the sheet's size.
            const Drawn* heading = sheet.page.FindText(family == 1 ? "Характеристика установки" : "Характеристика вентилятора");
            if (langEng == 1) heading = sheet.page.FindText(family == 1 ? "Unit diagram" : "Fan diagram");
            ASSERT_TRUE(heading) << which;
            EXPECT_EQ(test::TextsInBox(sheet.page, 0, heading->y2, kSheetPictureWidth, heading->y2 + kSheetPictureHeight),
                      std::vector<std::string>{})
                << which;
            EXPECT_EQ(test::TextsOverTexts(sheet.page), std::vector<std::string>{}) << which;
            EXPECT_EQ(test::TextsPastTheEdges(sheet.page), std::vector<std::string>{}) << which;
        }
    }
}

// A duct line as the main window leaves it for the channel sheet: its
// drawing cell of the catalogue's loader, its composition table with the
// element lengths, the mass and the scale the window's surface kept.
Model DuctLineForTheSheet(int family, std::initializer_list<int> codes, int langEng, DuctScale kept)
{
    Model m = test::DuctLine(family, codes, family == 7 ? 1 : 0);
    test::FillSheetValues(m);
    m.unit.LangEng = static_cast<std::uint8_t>(langEng);
    m.view.main.StatusBar1Panel[1] = "VIR 200";
    m.view.main.Text11.Text = "8";
    m.view.main.Picture2ScaleWidth = kept.width;
    m.view.main.Picture2ScaleHeight = kept.height;
    LaidOutForTheSheet(m, "VIR 200");
    return m;
}

// The channel sheet of a duct line, its drawing drawn onto the page in the
// box of the main window's surface: no text of the drawing (the
// designation, the position numbers, the dimensions and mass) stands over
// another, nor over the composition table's header, whatever scale the
// window's surface kept, in both languages and in the editions 0 and 5.
TEST(SheetFontLayout, TheChannelSheetsDuctLineDrawingPrintsNoTextOverAnother)
{
    ASSERT_TRUE(test::SheetFontsInstalled());
    const std::initializer_list<int> lines[] = {{5}, {1, 5}, {1, 2, 3, 5, 6}};
    for (int family : {3, 7})
        for (std::initializer_list<int> codes : lines)
            for (DuctScale kept : {DuctScale{6000, 2400}, DuctScale{3680, 1472}})
                for (int langEng : {0, 1})
                    for (int edition : {0, 5}) {
                        Model m = DuctLineForTheSheet(family, codes, langEng, kept);
                        m.view.settings.Combo2 = edition;
                        ChannelPrintState s;
                        SheetFontCanvas page{794, 1123};
                        test::FakeResults rasch;
                        test::FakeAcoustic acoustic;
                        ScriptedPrompt prompt;
                        PrinterPage a4;
                        a4.ScaleWidth = 11340;
                        a4.ScaleHeight = 16271;
                        Form_Activate(s, m, a4);
                        ASSERT_FALSE(PrintKan(m, s, page, ChannelSheetContext{rasch, acoustic, prompt, 4000, 2000, 46000.5}));
                        // The drawing is drawn onto the page itself.
                        ASSERT_TRUE(page.FindText(" 1")) << "no position number";
                        const std::vector<test::Ink> inks = test::InkOf(page);
                        EXPECT_EQ(test::InksOverInks(inks), std::vector<std::string>{})
                            << "family " << family << ", " << codes.size() << " elements, kept width " << kept.width
                            << ", language " << langEng << ", edition " << edition;
                    }
}

// After the page break of the two-page sheet the lines go on in the font
// they were printed in; only the footer line is in 7 pt.
TEST(SheetFontLayout, TheSecondPageGoesOnInTheFontOfItsLines)
{
    ASSERT_TRUE(test::SheetFontsInstalled());
    struct Case {
        const char* name;
        Model m;
    };
    Model coils;
    test::Compose(coils, {{8, 0}, {9, 0}, {8, 0}, {9, 0}, {8, 0}, {9, 0}, {8, 0}, {9, 0}, {8, 0}, {9, 0}});
    DrawU2(coils);
    test::FillSheetValues(coils);
    Case cases[] = {{"sectional unit of ten heaters and coolers", coils},
                    {"duct line of five heaters and five coolers", test::DuctLine(3, {3, 4, 3, 4, 3, 4, 3, 4, 3, 4})}};
    test::FillSheetValues(cases[1].m);
    cases[1].m.series.CoilFlag1 = 1;
    for (Case& c : cases) {
        c.m.view.settings.Combo2 = 5;
        RecordingPages pages = RecordingPages::Portrait(PageFont::Sheet);
        test::FakeSheetWindows windows;
        PrintCentral2(c.m, pages, test::SheetChoicesAt(46000.5), windows.Windows());
        ASSERT_GE(pages.pages.size(), 2u) << c.name;
        const RecordingCanvas& second = *pages.pages[1];
        const Drawn* footer = second.FindText("Страница ");
        ASSERT_TRUE(footer);
        int lines = 0;
        std::vector<std::string> inFooterFont;
        for (const Drawn& t : second.OfKind(Primitive::Text)) {
            if (t.y1 == footer->y1) continue;
            ++lines;
            if (t.font.size < 9) inFooterFont.push_back(t.text);
        }
        EXPECT_GT(lines, 0) << c.name;
        EXPECT_EQ(inFooterFont, std::vector<std::string>{}) << c.name;
    }
}

// Inlet 70, outlet 75 and surroundings 57 dB in every band and in total,
// as the fan chart's legend and the acoustic window give them.
void SetLevels(Model& m)
{
    const std::pair<CircuitData::PerSide<CircuitData::Bands> CircuitData::*, float> levels[] = {
        {&CircuitData::SndIn, 70}, {&CircuitData::SndOut, 75}, {&CircuitData::SndSur, 57}};
    for (const auto& [array, level] : levels)
        for (auto& side : m.circuits.*array) side.fill(level);
    m.circuits.SoundKnown = {true, true};
}

// The levels printed on the row's line right of its label.
std::vector<std::string> RowLevels(const RecordingCanvas& page, const std::string& label)
{
    const Drawn* row = page.FindText(label);
    if (!row) return {"no row " + label};
    std::vector<std::string> levels;
    for (const Drawn& t : page.OfKind(Primitive::Text))
        if (t.y1 == row->y1 && t.x1 > row->x1) levels.push_back(t.text);
    return levels;
}

TEST(SheetFontLayout, EachAcousticRowCarriesItsOwnStreamsLevels)
{
    struct Row {
        const char* label;
        const char* level;
    };
    struct Case {
        SheetKind kind;
        int langEng;
        Row rows[3];
    };
    const Case cases[] = {
        {SheetKind::OnePage, 0, {{"Нагн., dB", " 75 "}, {"Всас., дБ", " 70 "}, {"Окр., дБ", " 57 "}}},
        {SheetKind::OnePage, 1, {{"Out., dB", " 75 "}, {"In., dB", " 70 "}, {"Sur., dB", " 57 "}}},
        {SheetKind::TwoPage, 0, {{"Нагн., дБ", " 75 "}, {"Всас., дБ", " 70 "}, {"Окр., дБ", " 57 "}}},
    };
    for (const Case& c : cases) {
        Model m = test::SheetUnit();
        m.unit.LangEng = static_cast<std::uint8_t>(c.langEng);
        m.view.settings.Combo2 = c.kind == SheetKind::TwoPage ? 5 : 0;
        SetLevels(m);
        RecordingPages pages = c.kind == SheetKind::TwoPage ? RecordingPages::Portrait() : RecordingPages::Landscape();
        test::FakeSheetWindows windows;
        DrawSheet(c.kind, m, pages, test::SheetChoicesAt(46000.5), windows.Windows());
        const RecordingCanvas* page = nullptr;
        for (const auto& p : pages.pages)
            if (p->FindText(c.rows[0].label)) page = p.get();
        ASSERT_TRUE(page) << c.rows[0].label;
        for (const Row& row : c.rows) {
            // Seven bands and the total of each of the two streams.
            EXPECT_EQ(RowLevels(*page, row.label), std::vector<std::string>(16, row.level)) << row.label;
        }
    }
}

// A stream whose fan has no sound data prints "нет данных" in its rows in
// place of levels; the other stream keeps its levels.
TEST(SheetFontLayout, AcousticRowsOfAFanWithoutSoundDataSayNoData)
{
    struct Case {
        SheetKind kind;
        int langEng;
        const char* label;
        const char* note;
    };
    const Case cases[] = {
        {SheetKind::OnePage, 0, "Окр., дБ", "нет данных"},
        {SheetKind::OnePage, 1, "Sur., dB", "no data"},
        {SheetKind::TwoPage, 0, "Окр., дБ", "нет данных"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Model m = test::SheetUnit();
        m.unit.LangEng = static_cast<std::uint8_t>(c.langEng);
        m.view.settings.Combo2 = c.kind == SheetKind::TwoPage ? 5 : 0;
        SetLevels(m);
        m.circuits.SoundKnown[0] = false;
        RecordingPages pages = c.kind == SheetKind::TwoPage ? RecordingPages::Portrait() : RecordingPages::Landscape();
        test::FakeSheetWindows windows;
        DrawSheet(c.kind, m, pages, test::SheetChoicesAt(46000.5), windows.Windows());
        const RecordingCanvas* page = nullptr;
        for (const auto& p : pages.pages)
            if (p->FindText(c.label)) page = p.get();
        ASSERT_TRUE(page);
        std::vector<std::string> expected(8, " 57 ");
        expected.insert(expected.begin(), c.note);
        std::vector<std::string> levels = RowLevels(*page, c.label);
        levels.erase(std::remove(levels.begin(), levels.end(), std::string()), levels.end());
        std::sort(levels.begin(), levels.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(levels, expected);
    }
}

// The primitives of a page by kind and colour, in the order drawn.
std::vector<std::pair<Primitive, Colour>> Ink(const RecordingPages& pages)
{
    std::vector<std::pair<Primitive, Colour>> ink;
    for (const auto& page : pages.pages)
        for (const Drawn& d : page->Recorded()) ink.emplace_back(d.kind, d.colour);
    return ink;
}

TEST(SheetFontLayout, ThePrintedDrawingHasNoSelectionMark)
{
    struct Case {
        const char* name;
        SheetKind kind;
        Model m;
    };
    Case cases[] = {{"one-page sectional", SheetKind::OnePage, test::SheetUnit()},
                    {"two-page sectional", SheetKind::TwoPage, test::SheetUnit()},
                    {"one-page compact", SheetKind::OnePage, test::OneTierCompactUnit(0)},
                    {"two-page duct line", SheetKind::TwoPage, test::DuctLine(3, {3, 4, 3, 4, 3, 4, 3, 4, 3, 4})}};
    for (Case& c : cases) {
        test::FillSheetValues(c.m);
        c.m.view.settings.Combo2 = c.kind == SheetKind::TwoPage ? 5 : 0;
        const auto drawn = [&](int selected) {
            Model m = c.m;
            m.sections.CurSec = static_cast<std::uint8_t>(selected);
            RecordingPages pages = c.kind == SheetKind::TwoPage ? RecordingPages::Portrait() : RecordingPages::Landscape();
            test::FakeSheetWindows windows;
            DrawSheet(c.kind, m, pages, test::SheetChoicesAt(46000.5), windows.Windows());
            return Ink(pages);
        };
        EXPECT_TRUE(drawn(2) == drawn(0)) << c.name;
    }
}

} // namespace
} // namespace qo
