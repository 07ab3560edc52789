#include "sheets/PrintCentral2.h"

#include <gtest/gtest.h>

#include <set>

#include "core/sheets/FakeSheetWindows.h"
#include "core/sheets/RecordingPages.h"
#include "core/sheets/SheetUnits.h"
#include "core/support/TextContains.h"
#include "sheets/TwoPageSheet.h"

namespace qo {
namespace {

using test::RecordingPages;

SheetChoices TwoPageChoices() { return test::SheetChoicesAt(46000.5); } // 9 December 2025, noon

Model GreyUnit()
{
    Model m = test::SheetUnit();
    m.view.settings.Combo2 = 5;
    return m;
}

using test::Contains;

// The texts of the pages without their footers and page numbers.
std::multiset<std::string> BodyTexts(const RecordingPages& pages)
{
    std::multiset<std::string> texts;
    for (std::size_t k = 0; k < pages.pages.size(); ++k) {
        const std::vector<std::string> page = pages.Texts(k);
        for (std::size_t i = 0; i < page.size(); ++i) {
            if (page[i] == "Страница ") ++i; // and its number
            else if (k > 0 && i == 3) continue; // the header of a further page: its designation
            else if (!Contains(page[i], "Ziz.")) texts.insert(page[i]);
        }
    }
    return texts;
}

// The sheet drawn with windows that record what the sheet asks of them.
SheetRun PrintTwoPages(Model& m, SheetPages& pages, const SheetChoices& choices)
{
    test::FakeSheetWindows windows;
    return PrintCentral2(m, pages, choices, windows.Windows());
}

TEST(TwoPageSheet, EachPageHasItsFooterAndNumber)
{
    Model m = GreyUnit();
    RecordingPages pages = RecordingPages::Portrait();
    const SheetRun run = PrintTwoPages(m, pages, TwoPageChoices());
    EXPECT_FALSE(run.error);
    ASSERT_EQ(static_cast<int>(pages.pages.size()), run.pages);
    for (int k = 0; k < run.pages; ++k) {
        const std::string page = pages.Joined(static_cast<std::size_t>(k));
        EXPECT_TRUE(Contains(page, "09.12.2025 12:00:00 Salmik_ZEFA Ziz. 2.4.450 (14.03) ")) << page;
        const std::vector<std::string> texts = pages.Texts(static_cast<std::size_t>(k));
        const auto number = std::find(texts.begin(), texts.end(), std::string("Страница "));
        ASSERT_NE(number, texts.end());
        ASSERT_NE(number + 1, texts.end());
        EXPECT_EQ(*(number + 1), " " + std::to_string(k + 1) + " ");
    }
}

TEST(TwoPageSheet, ALongSheetGoesOnOnFurtherPagesAndLosesNothing)
{
    Model m = GreyUnit();
    // A page tall enough for everything, then short pages.
    RecordingPages tall(11339, 200000);
    ASSERT_EQ(PrintTwoPages(m, tall, TwoPageChoices()).pages, 1);
    RecordingPages shortPages(11339, 9000);
    const SheetRun run = PrintTwoPages(m, shortPages, TwoPageChoices());
    EXPECT_FALSE(run.error);
    EXPECT_GE(run.pages, 3);
    EXPECT_EQ(shortPages.started.size(), static_cast<std::size_t>(run.pages));
    // Every text on its page, above the footer of the page.
    for (const auto& page : shortPages.pages)
        for (const Drawn& t : page->OfKind(Primitive::Text)) {
            EXPECT_GE(t.y1, 0) << t.text;
            EXPECT_LE(t.y2, 9000 + 1) << t.text;
            EXPECT_LE(t.x2, 11339 + 1) << t.text << " at " << t.x1 << "," << t.y1 << " size " << t.font.size;
        }
    EXPECT_EQ(BodyTexts(shortPages), BodyTexts(tall));
    EXPECT_TRUE(Contains(shortPages.Joined(shortPages.pages.size() - 1), "Сведения по шуму"));
}

TEST(TwoPageSheet, DesignationLineBySheetChoiceAndFamily)
{
    struct Case {
        int unitType, serviceSide;
        bool fullDesignation;
        const char* line;
    };
    for (const Case& c : {Case{0, 0, false, "DOZ12L"}, Case{0, 1, false, "DOZ12P"},
                          Case{0, 0, true, "DOZ12L/V1.0.P50.R-4x30"}, Case{8, 0, false, "DOZ12L/V1.0.P50.R-4x30"}}) {
        Model m = GreyUnit();
        m.unit.UnitType = static_cast<std::uint8_t>(c.unitType);
        m.view.main.Combo3.ListIndex = c.serviceSide;
        SheetChoices choices = TwoPageChoices();
        choices.fullDesignation = c.fullDesignation;
        RecordingPages pages = RecordingPages::Portrait();
        PrintTwoPages(m, pages, choices);
        const Drawn* line = pages.pages[0]->FindText(c.line);
        ASSERT_NE(line, nullptr) << c.line;
        EXPECT_EQ(line->font.size, 12);
    }
}

TEST(TwoPageSheet, NoiseTableOfBothStreamsAndPriceOnThePage)
{
    Model m = GreyUnit();
    SheetChoices choices = TwoPageChoices();
    choices.prices = true;
    RecordingPages pages = RecordingPages::Portrait();
    const SheetRun run = PrintTwoPages(m, pages, choices);
    EXPECT_FALSE(run.error);
    const Drawn* price = pages.pages[0]->FindText("Цена");
    ASSERT_NE(price, nullptr);
    EXPECT_LE(price->x2, pages.pages[0]->ScaleWidth());
    const RecordingCanvas& last = *pages.pages.back();
    EXPECT_EQ(last.OfKind(Primitive::Text).size() > 0, true);
    std::size_t headers = 0;
    for (const Drawn& t : last.OfKind(Primitive::Text))
        if (t.text == "125   250  500   1k     2k    4k     8k  L, дБ(A)") ++headers;
    EXPECT_EQ(headers, 2u); // supply and exhaust
}

// The line step on its own: columns of a block and the page break.
// A position beyond the per-position tables fails the pasted drawing's
// step, which the sheet reports once; the rest of the sheet is drawn.
TEST(TwoPageSheet, APositionBeyondTheTablesFailsTheDrawingStep)
{
    Model m = GreyUnit();
    m.sections.PosRec = 200;
    RecordingPages pages = RecordingPages::Portrait();
    const SheetRun run = PrintTwoPages(m, pages, TwoPageChoices());
    EXPECT_EQ(run.error, (SheetError{kSubscriptOutOfRange, "Subscript out of range"}));
    EXPECT_GE(run.pages, 1);
}

// The writer keeps the choices it was given: a temporary ends before the
// pages are drawn.
TEST(TwoPageSheetWriter, KeepsTheChoicesOfATemporary)
{
    Model m = GreyUnit();
    RecordingPages pages(11339, 9000);
    TwoPageSheetWriter w(m, pages, test::SheetChoicesAt(46000.5));
    const SheetChoices other = test::SheetChoicesAt(1.0); // takes the stack the temporary had
    w.StartPage();
    EXPECT_TRUE(Contains(pages.Joined(0), "09.12.2025 12:00:00")) << pages.Joined(0) << other.now;
}

TEST(TwoPageSheetWriter, ColumnsOfABlockAndABreakToTheNextPage)
{
    Model m = GreyUnit();
    RecordingPages pages(11339, 9000);
    TwoPageSheetWriter w(m, pages, TwoPageChoices());
    w.StartPage();
    w.SetFont(10, false);
    w.blockSize = 12; // three lines a column
    std::vector<double> columns;
    for (int k = 0; k < 6; ++k) {
        columns.push_back(w.X);
        w.Tab(w.X).Text("line").EndLine();
        w.LineStep();
    }
    EXPECT_EQ(columns, (std::vector<double>{1, 1, 1, 35, 35, 35}));
    EXPECT_EQ(w.Page(), 1);
    // Lines down to the foot of the page start page 2 at its top.
    while (w.Page() == 1) {
        w.Tab(w.X).Text("line").EndLine();
        w.LineStep();
    }
    EXPECT_EQ(pages.started, (std::vector<int>{1, 2}));
    // Right under the page's header: the designation and its rule.
    EXPECT_LT(w.Target().CurrentY, 4 * w.TH());
}

} // namespace
} // namespace qo
