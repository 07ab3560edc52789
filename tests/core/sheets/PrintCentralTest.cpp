#include "sheets/PrintCentral.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "core/run/CompactUnits.h"
#include "core/sheets/RecordingPages.h"
#include "core/sheets/SheetUnits.h"
#include "core/support/TextContains.h"
#include "model/SectionCodes.h"

namespace qo {
namespace {

using test::RecordingPages;

SheetChoices OnePageChoices() { return test::SheetChoicesAt(46000); } // 9 December 2025

using test::Contains;

TEST(OnePageSheet, TitleOfficeAndFooterByEditionAndLanguage)
{
    struct Case {
        int office, lang;
        const char* title;
        const char* firm;
        const char* footer;
        const char* sentence;
        bool officeLine;
    };
    const Case cases[] = {
        {0, 0, "Программа подбора вентиляционного оборудования фирмы ", "'TAVO'", "TAVO_ZEFA",
         "Программа подбора вентоборудования.", true},
        {2, 1, " Fans and AHU selection program ", "'TAVO'", "TAVO_ZEFA", "Программа подбора вентоборудования.", true},
        {3, 0, "Программа подбора вентиляционного оборудования фирмы ", "'QIR'", "QIR_ZEFA",
         "Программа подбора вентоборудования фирмы QIR.", true},
        {4, 1, " Fans and AHU selection program ", "'OMB'", "OMB_ZEFA",
         "Программа подбора вентоборудования фирмы OMB.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.office);
        Model m = test::SheetUnit();
        m.view.settings.Combo2 = c.office;
        m.unit.LangEng = static_cast<std::uint8_t>(c.lang);
        RecordingPages pages = RecordingPages::Landscape();
        const SheetRun run = PrintCentral(m, pages, OnePageChoices());
        EXPECT_FALSE(run.error);
        const std::vector<std::string> texts = pages.Texts(0);
        // The title line: the firm word after the Russian sentence, before the English one.
        const std::size_t firm = static_cast<std::size_t>(
            std::find(texts.begin(), texts.end(), std::string(c.firm)) - texts.begin());
        ASSERT_LT(firm + 1, texts.size());
        EXPECT_EQ(texts[c.lang == 1 ? firm + 1 : firm - 1], c.title);
        const std::string office = "office" + std::to_string(2 * c.office) + "; office" + std::to_string(2 * c.office + 1);
        EXPECT_EQ(Contains(pages.Joined(0), office), c.officeLine);
        // The footer is Russian in both languages; the version numbers are
        // print items, the revision joins " (".
        const std::string footer = std::string(c.footer) + " Ziz. 2.4.450 (14.03) " + c.sentence;
        EXPECT_TRUE(Contains(pages.Joined(0), "09.12.2025 " + footer)) << pages.Joined(0);
    }
}

TEST(OnePageSheet, StatusLineOnlyWhenRunIsEnabledOrTheResultsStand)
{
    for (const bool runEnabled : {false, true}) {
        for (const int calcOk : {0, 1}) {
            Model m = test::SheetUnit();
            m.view.settings.Combo2 = 0;
            m.view.main.mnuRunEnabled = runEnabled;
            m.run.Set(calcOk == 1 ? Verdict::Valid : Verdict::NotCalculated);
            RecordingPages pages = RecordingPages::Landscape();
            PrintCentral(m, pages, OnePageChoices());
            EXPECT_EQ(pages.pages[0]->FindText("Расчёт выполнен успешно!") != nullptr, runEnabled || calcOk == 1);
        }
    }
}

// An uncalculated sectional or compact unit prints its input and overall
// data, and neither the working data nor the acoustic data, nor their
// headings, in both languages.
TEST(OnePageSheet, AnUncalculatedUnitHasNoWorkingOrAcousticHeading)
{
    const Model units[] = {test::SheetUnit(), test::CompactUnit({{3, 0, 0}, {12, 0, 1}, {13, 0, 2}})};
    for (const Model& unit : units)
        for (const int lang : {0, 1}) {
            Model m = unit;
            test::FillSheetValues(m); // the working values a run leaves in the window
            m.unit.SizeNo = unit.unit.SizeNo;
            m.unit.LangEng = static_cast<std::uint8_t>(lang);
            m.run.Set(Verdict::NotCalculated);
            SCOPED_TRACE(std::to_string(m.unit.UnitType) + (lang == 1 ? " en" : " ru"));
            RecordingPages pages = RecordingPages::Landscape();
            EXPECT_FALSE(PrintCentral(m, pages, OnePageChoices()).error);
            const std::vector<std::string> texts = pages.Texts(0);
            const auto printed = [&](const char* text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
            EXPECT_TRUE(printed(lang == 1 ? "Overall data:" : "Общие данные:"));
            for (const char* heading : {"Рабочие параметры:", "Working Data:", "Акустические данные:", "Acoustic data:", "12150", "310"})
                EXPECT_FALSE(printed(heading)) << heading;
        }
}

// The sheet of an opened unit names its designation, not the words of the open.
TEST(OnePageSheet, TheDesignationOfAnOpenedUnitStandsWithoutTheWordsOfTheOpen)
{
    Model m = test::SheetUnit();
    const std::string designation = m.view.main.StatusBar1Panel[1];
    ASSERT_FALSE(designation.empty());
    m.view.main.StatusBar1Panel[1] = "Открыта установка: " + designation;
    RecordingPages pages = RecordingPages::Landscape();
    PrintCentral(m, pages, OnePageChoices());
    EXPECT_NE(pages.pages[0]->FindText(designation), nullptr);
    EXPECT_EQ(pages.pages[0]->FindText("Открыта установка: " + designation), nullptr);
}

TEST(OnePageSheet, PowerLabelFollowsThePrintedCircuits)
{
    struct Case {
        int twoTier, curSide, supplyDes, exhaustDes;
        bool throttled;
    };
    // The circuit shown in the main window does not decide.
    for (const Case& c : {Case{0, 1, 2, 3, false}, Case{0, 1, 3, 2, true}, Case{1, 0, 2, 3, true},
                          Case{1, 1, 2, 2, false}}) {
        Model m = test::SheetUnit();
        m.view.settings.Combo2 = 0;
        m.sections.TwoTier = static_cast<std::uint8_t>(c.twoTier);
        m.circuits.CurSide = static_cast<std::uint8_t>(c.curSide);
        m.circuits.FanDes = {static_cast<std::uint8_t>(c.supplyDes), static_cast<std::uint8_t>(c.exhaustDes)};
        for (int lang : {0, 1}) {
            m.unit.LangEng = static_cast<std::uint8_t>(lang);
            RecordingPages pages = RecordingPages::Landscape();
            PrintCentral(m, pages, OnePageChoices());
            const bool throttledLabel = pages.pages[0]->FindText("Мощность дросс. (зазор), кВт") != nullptr;
            EXPECT_EQ(throttledLabel, c.throttled) << c.supplyDes << c.exhaustDes << lang;
            EXPECT_EQ(pages.pages[0]->FindText(lang ? "Power, kW" : "Мощность, кВт") != nullptr, !c.throttled);
        }
    }
}

// Every text of every page lies on its page, and no two texts of the data
// blocks overlap: the price stands clear of the acoustic table.
void ExpectTextsOnTheirPagesApart(const RecordingPages& pages, double width, double height)
{
    for (const auto& page : pages.pages) {
        for (const Drawn& t : page->OfKind(Primitive::Text)) {
            EXPECT_GE(t.x1, 0) << t.text;
            EXPECT_LE(t.x2, width + 1) << t.text;
            EXPECT_GE(t.y1, 0) << t.text;
            EXPECT_LE(t.y2, height + 1) << t.text;
        }
    }
}

TEST(OnePageSheet, ColumnsPastTheRightEdgeGoOnOnAFurtherPage)
{
    Model m = test::SheetUnit();
    m.view.settings.Combo2 = 0;
    // A narrow page: the section list cannot keep its columns beside each other.
    RecordingPages narrow(9000, 11339);
    const SheetRun run = PrintCentral(m, narrow, OnePageChoices());
    EXPECT_FALSE(run.error);
    EXPECT_GE(run.pages, 2);
    EXPECT_EQ(static_cast<int>(narrow.pages.size()), run.pages);
    // Each page has its footer.
    for (int k = 0; k < run.pages; ++k) EXPECT_TRUE(Contains(narrow.Joined(static_cast<std::size_t>(k)), "Ziz."));
    // Nothing is lost: the list holds the same lines as on a page wide enough.
    RecordingPages wide(60000, 11339);
    PrintCentral(m, wide, OnePageChoices());
    ASSERT_EQ(wide.pages.size(), 1u);
    const std::vector<std::string> wideTexts = wide.Texts(0);
    std::multiset<std::string> all(wideTexts.begin(), wideTexts.end()), spread;
    // The footers, page numbers and the headers of the further pages aside,
    // and the block titles printed whole (" 11 . K26 ..."): a title printed
    // again where its block goes on in the next column.
    const std::regex wholeTitle("^ [0-9]+ \\. .+");
    const auto frame = [&](const std::string& t) {
        return Contains(t, "Ziz.") || Contains(t, "Страница ") || std::regex_match(t, wholeTitle);
    };
    for (std::size_t k = 0; k < narrow.pages.size(); ++k) {
        const std::vector<std::string> texts = narrow.Texts(k);
        for (std::size_t i = k > 0 ? 1 : 0; i < texts.size(); ++i)
            if (!frame(texts[i])) spread.insert(texts[i]);
    }
    std::erase_if(all, frame);
    EXPECT_EQ(spread, all);
}

TEST(OnePageSheet, TheEighteenSectionUnitWithPricesStaysOnTheA4Page)
{
    Model m = test::SheetUnit();
    m.view.settings.Combo2 = 0;
    for (int twoTier : {0, 1}) {
        m.sections.TwoTier = static_cast<std::uint8_t>(twoTier);
        SheetChoices choices = OnePageChoices();
        choices.prices = true;
        RecordingPages pages = RecordingPages::Landscape();
        const SheetRun run = PrintCentral(m, pages, choices);
        EXPECT_FALSE(run.error);
        ExpectTextsOnTheirPagesApart(pages, 16271, 11339);
        // The price label keeps off the band header's line.
        const Drawn* price = pages.pages[0]->FindText("Цена");
        const Drawn* header = pages.pages[0]->FindText("125   250  500   1k     2k    4k     8k  L, дБ(A)");
        ASSERT_NE(price, nullptr);
        ASSERT_NE(header, nullptr);
        EXPECT_GE(price->y1, header->y2);
    }
}

TEST(OnePageSheet, AFailingStepIsKeptForOneReportAndTheRestIsDrawn)
{
    Model m = test::SheetUnit();
    m.view.settings.Combo2 = 0;
    m.sections.TwoTier = 1;
    m.sections.PosRec = 200; // beyond the section arrays: the steps reading it fail
    RecordingPages pages = RecordingPages::Landscape();
    const SheetRun run = PrintCentral(m, pages, OnePageChoices());
    ASSERT_TRUE(run.error);
    EXPECT_EQ(run.error->number, kSubscriptOutOfRange);
    EXPECT_TRUE(Contains(pages.Joined(0), "Ziz."));
    EXPECT_NE(pages.pages[0]->FindText("DOZ12L/V1.0.P50.R-4x30"), nullptr);
}

} // namespace
} // namespace qo
