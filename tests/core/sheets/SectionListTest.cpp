/*
 * Tests the section list and the end-element list on the one-page and two-page sheet writers. It
 * covers the heading chosen by stream layout, sheet and language, and where the exhaust heading is
 * inserted as the side changes. It also checks how index errors in a section's data blank its
 * lines while the column flow still advances. The end-element lines are built from the MSFlexGrid2
 * table. Each test fills a Model through HandUnit, prints with PrintSectionList or
 * PrintEndElements, and compares the writer's recorded texts and the canvas primitives.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/sheets/SheetProbe.h"
#include "sheets/SectionList.h"

namespace qo {
namespace {

using test::HandSection;
using test::HandUnit;
using test::OnePage;
using test::TwoPage;
using Texts = std::vector<std::string>;

// Value lines are written as label, tab, value, as in "Потери давл., Па\t10.0". Dropping every
// text that contains a tab leaves only headings and titles, in printed order.
Texts TitlesAndHeadings(const Texts& texts)
{
    Texts kept;
    std::copy_if(texts.begin(), texts.end(), std::back_inserter(kept), [](const std::string& t) {
        return t.find('\t') == std::string::npos;
    });
    return kept;
}

TEST(SectionList, HeadingsByStreamsSheetAndLanguage)
{
    struct Case {
        int twoTier;
        int lang;
        bool twoPage;
        const char* heading;
        double size;
    };
    // Setting TwoTier adds the supply word to the heading, "притока" in Russian or "Supply" in
    // English. Two-page headings are 12 pt and one-page headings 10 pt. Language is varied only on
    // the one-page sheet.
    for (const Case& c : {Case{0, 0, false, "Секции", 10}, Case{1, 0, false, "Секции притока", 10},
                          Case{0, 1, false, "Sections", 10}, Case{1, 1, false, "Supply", 10},
                          Case{0, 0, true, "Блоки", 12}, Case{1, 0, true, "Блоки притока", 12}}) {
        Model m = HandUnit({});
        m.sections.TwoTier = static_cast<std::uint8_t>(c.twoTier);
        m.unit.LangEng = static_cast<std::uint8_t>(c.lang);
        RecordingCanvas canvas(4000, 4000);
        test::Stepped<OnePageSheetWriter> one(canvas, c.lang);
        test::Stepped<test::TwoPageColumns> two(canvas);
        // Both writers share one canvas, but only the selected one prints. The cast gives the
        // conditional a common SheetWriter type.
        SheetWriter& w = c.twoPage ? static_cast<SheetWriter&>(two) : one;
        PrintSectionList(m, w);
        // With no position only the heading is drawn, bold, followed by a line step.
        const auto texts = canvas.OfKind(Primitive::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, c.heading);
        EXPECT_TRUE(texts[0].font.bold);
        EXPECT_DOUBLE_EQ(texts[0].font.size, c.size);
        EXPECT_DOUBLE_EQ(texts[0].x1, 0);
        EXPECT_EQ(c.twoPage ? two.Steps() : one.Steps(), 1);
        // After the bold heading the canvas returns to normal weight at the sheet's body size: 10
        // on the two-page sheet, 8 on the one-page sheet.
        EXPECT_DOUBLE_EQ(canvas.font.size, c.twoPage ? 10 : 8);
        EXPECT_FALSE(canvas.font.bold);
    }
}

TEST(SectionList, ExhaustHeadingWhereTheSupplyCircuitEnds)
{
    struct Case {
        std::vector<int> sides;
        Texts expected;
    };
    // The exhaust heading is printed before each section whose side is 1 when the section before
    // it has side 0. A leading side-1 section gets no heading. For {0,0,1,1,0} the heading comes
    // before position 3 only; the return to 0 at position 5 prints nothing.
    const Case cases[] = {
        {{0, 0, 1, 1, 0}, {"Секции", " 1 . A Шумоглушитель", " 2 . A Шумоглушитель", "Секции вытяжки",
                           " 3 . A Шумоглушитель", " 4 . A Шумоглушитель", " 5 . A Шумоглушитель"}},
        {{0, 0}, {"Секции", " 1 . A Шумоглушитель", " 2 . A Шумоглушитель"}},
        {{1, 0}, {"Секции", " 1 . A Шумоглушитель", " 2 . A Шумоглушитель"}},
        {{0, 1, 0, 1}, {"Секции", " 1 . A Шумоглушитель", "Секции вытяжки", " 2 . A Шумоглушитель",
                        " 3 . A Шумоглушитель", "Секции вытяжки", " 4 . A Шумоглушитель"}},
    };
    for (const Case& c : cases) {
        std::vector<HandSection> sections;
        // The fields are code, side and designation. Code 15 prints the title " Шумоглушитель".
        for (int side : c.sides) sections.push_back({15, side, "A"});
        const Model m = HandUnit(sections);
        OnePage page;
        PrintSectionList(m, page.w);
        EXPECT_EQ(TitlesAndHeadings(page.w.Texts()), c.expected);
    }
}

TEST(SectionList, TwoPageExhaustHeadingAndBands)
{
    const Model m = HandUnit({{15, 0, "A"}, {15, 1, "B"}});
    TwoPage two;
    PrintSectionList(m, two.w);
    EXPECT_EQ(TitlesAndHeadings(two.w.Texts()),
              (Texts{"Блоки", " 1 . A Шумоглушитель", "Блоки вытяжки", " 2 . B Шумоглушитель"}));
    const Drawn* heading = two.canvas.FindText("Блоки вытяжки");
    EXPECT_DOUBLE_EQ(heading->font.size, 12);
    EXPECT_DOUBLE_EQ(heading->x1, 0);
    // Each position opens a band below a rule across the page.
    EXPECT_EQ(two.canvas.Count(Primitive::Line), 2u);
}

TEST(SectionList, IndexErrorsSkipTheirLinesWhileTheLineStepRuns)
{
    // A heater whose element number lies beyond the element arrays, and a
    // mixing section whose slot is empty.
    Model m = HandUnit({{12, 0, "H", 10, {60}}, {18, 0, "M", 20, {0}}, {15, 0, "S"}});
    OnePage page;
    PrintSectionList(m, page.w);
    const Texts texts = page.w.Texts();
    // After an index error, each remaining line of that section is still written, but empty: nine
    // lines for the heater and four for the mixing section.
    const Texts expected = {"Секции",
                            " 1 . H Нагр. вод.",
                            "Потери давл., Па\t10.0",
                            "", "", "", "", "", "", "", "", "", // the heater's nine lines

                            " 2 . M Смешение",
                            "Потери давл., Па\t20.0",
                            "",
                            "",
                            "",
                            "",
                            " 3 . S Шумоглушитель",
                            "Потери давл., Па\t12.5"};
    EXPECT_EQ(texts, expected);
    // The column flow counted every line: the 16th step started column 32.
    EXPECT_DOUBLE_EQ(page.w.X, 32);
    // X is a one-based column number: column 32 begins at 31 column widths.
    EXPECT_DOUBLE_EQ(page.canvas.FindText(" 3 ")->x1, 31 * page.w.ColumnWidth());
    // Printing goes on past the first index error. That error is kept as pending, with code
    // kSubscriptOutOfRange and its message.
    ASSERT_TRUE(page.w.PendingError());
    EXPECT_EQ(*page.w.PendingError(), (SheetError{kSubscriptOutOfRange, "Subscript out of range"}));
}

// The end-element table with its header row and the given rows (columns 0..9).
Model WithEndElements(int unitType, const std::vector<std::vector<std::string>>& rows)
{
    Model m = HandUnit({}, unitType);
    GridContents& g = m.sections.Tables.MSFlexGrid2;
    g.SetHeader("^N|^Конц. элемент|^Наименование|^Ш|^В|^L|^M|^Кол.|^Ш(внутр.), мм|^В(внутр.), мм", 10);
    // The row count includes the header row, so data rows start at 1. An empty rows argument
    // leaves only the header.
    g.SetRows(static_cast<int>(rows.size()) + 1);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t col = 0; col < rows[r].size(); ++col) g.At(static_cast<int>(r) + 1, static_cast<int>(col)) = rows[r][col];
    return m;
}

TEST(EndElements, OnePageNameAndSizeLines)
{
    // With internal sizes given, the size line prints column 9 then column 8 ("500x800") marked
    // "(b)". Without them it prints outer columns 3 and 4 marked "(h)", as the damper case below
    // shows.
    const Model m = WithEndElements(0, {{"", "К1", "Заслонка", "900", "600", "120", "15", "1", "800", "500"}});
    OnePage page;
    PrintEndElements(m, page.w);
    EXPECT_EQ(page.w.Texts(), (Texts{"Концевые элементы", " 1 . К1 Заслонка", "внутр. сеч. 500x800(b) 1шт."}));
    EXPECT_EQ(page.w.Steps(), 3);
    // The list heading is 11 pt and the element lines are 8 pt.
    EXPECT_DOUBLE_EQ(page.canvas.FindText("Концевые элементы")->font.size, 11);
    EXPECT_DOUBLE_EQ(page.canvas.FindText(" 1 ")->font.size, 8);
}

TEST(EndElements, SizeLinesByLanguageFamilyAndSheet)
{
    const std::vector<std::string> roof = {"", "R1", "Крыша", "700", "400", "1200", "20", "1", "", ""};
    const std::vector<std::string> damper = {"", "K1", "Клапан", "700", "400", "150", "5", "2", "", ""};
    struct Case {
        std::vector<std::string> row;
        int lang;
        const char* size;
    };
    // For unit type 8, the Russian roof row prints its length from column 5. The English roof row
    // prints its section instead, with "pcs".
    for (const Case& c : {Case{roof, 0, "l=1200мм, 1шт."}, Case{damper, 0, "внутр. сеч. 700x400(h) 2шт."},
                          Case{roof, 1, "int. dim. 700x400(h) 1pcs"}}) {
        Model m = WithEndElements(8, {c.row});
        m.unit.LangEng = static_cast<std::uint8_t>(c.lang);
        OnePage page(c.lang);
        PrintEndElements(m, page.w);
        EXPECT_EQ(page.w.Texts().back(), c.size);
    }
    // The two-page sheet prints one line per element, with no line step.
    const Model m = WithEndElements(8, {roof});
    TwoPage two;
    two.w.lowestLine = 600;
    PrintEndElements(m, two.w);
    EXPECT_EQ(two.w.Steps(), 0);
    // On the two-page sheet the heading and the element are joined in one tab-separated text, and
    // a single rule is drawn.
    EXPECT_EQ(two.w.Texts(), (Texts{"Концевые элементы\t 1 . R1 Крыша внутр. сеч. 700x400(h) 1шт."}));
    EXPECT_EQ(two.canvas.Count(Primitive::Line), 1u);
}

TEST(EndElements, HeaderOnlyPrintsNothing)
{
    const Model m = WithEndElements(0, {});
    OnePage page;
    PrintEndElements(m, page.w);
    TwoPage two;
    PrintEndElements(m, two.w);
    // With only the header row, neither writer draws anything, not even the heading.
    EXPECT_TRUE(page.canvas.Recorded().empty());
    EXPECT_TRUE(two.canvas.Recorded().empty());
}

} // namespace
} // namespace qo
