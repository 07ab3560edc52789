// Every sheet of every family, in both languages and in the editions 0, 3
// and 5, printed as the print windows print it and read with the font
// metrics of the device that prints it: no text leaves its page, no two
// texts meet or run into each other, no line, box side or circle crosses a
// text, two texts of a line stand a character's width apart, no heading ends
// a column, and every page has its header and its page mark. The pages are kept as PDF files in
// the build tree to be looked at.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "EditionLogo.h"
#include "LoadedMainWindow.h"
#include "PdfPages.h"
#include "PrintedPage.h"
#include "QtSheetPages.h"
#include "SettingsWindow.h"
#include "SheetPrinters.h"
#include "core/run/CompactUnits.h"
#include "catalogue/NewUnitWizard.h"
#include "core/run/SampleUnits.h"
#include "SheetFixtureUnit.h"
#include "platform/OleDate.h"
#include "sheets/ChannelSheet.h"
#include "sheets/ChannelSheetWindows.h"
#include "sheets/SheetPages.h"
#include "shell/StartProg.h"
#include <QTableWidget>

namespace qo {
namespace {

using test::PrintedPage;

using test::PdfPages;

// Long: every section the wizard offers, the R22 cooler and the class filter among them.
// NarrowSections: two-digit numbers on 300 mm sections.
enum class Unit {
    OneTier,
    TwoTier,
    EighteenSections,
    CompactOneStream,
    CompactTwoStreams,
    Family,
    LongOneTier,
    LongTwoTier,
    NarrowSections
};

// The values the unit prints: as calculated, or the longest of the sample
// catalogue: the 11 kW motor's 21.5 A current on both circuits; on the
// eighteen sections (seven columns of the section list in English) every
// end element.
enum class Values { Calculated, Longest };

struct SheetCase {
    Unit unit;
    int family;
    int langEng;
    int edition;
    Values values = Values::Calculated;
    std::string Name() const
    {
        static const char* const kUnits[] = {"one-tier", "two-tier", "eighteen-sections", "compact-one-stream",
                                             "compact-two-streams", "family", "long-one-tier", "long-two-tier",
                                             "narrow-sections"};
        std::string name = kUnits[static_cast<int>(unit)];
        if (unit == Unit::Family) name += "-" + std::to_string(family);
        if (values == Values::Longest) name += "-longest";
        return name + (langEng == 1 ? "-en" : "-ru") + "-edition" + std::to_string(edition);
    }
};

// The current of the sample catalogue's 11 kW motor, A.
constexpr float kLongestMotorCurrent = 21.5f;

// The end-element table with the six end elements of size 12 of the sample
// catalogue, whose names are the longest titles of the section list.
void EveryEndElement(Model& unit)
{
    struct EndElement {
        const char* designation;
        const char* ru;
        const char* en;
        const char* length;
        const char* mass;
    };
    static const EndElement kEnds[] = {
        {"GVT", "Панель торцевая с гибкой вставкой", "End panel with flexible connection", "200", "26"},
        {"GV", "Гибкая вставка", "Flexible connection", "150", "12"},
        {"ZT", "Заслонка торцевая", "End damper", "200", "41"},
        {"RZ", "Рамка присоединительная заслонки", "Damper mounting frame", "100", "13"},
        {"ZV", "Заслонка верхняя", "Top damper", "200", "32"},
        {"GVV", "Гибкая вставка верхняя", "Top flexible connection", "150", "9"},
    };
    GridContents& table = unit.sections.Tables.MSFlexGrid2;
    table.SetHeader("^##|<End Element|<Name |>W, мм|>H, мм|>L, мм|>Mass, kg|>Qty.|>W(in.), mm|>H(in.), mm", 10);
    table.SetRows(1);
    for (const EndElement& e : kEnds) {
        const int row = table.Rows();
        table.SetRows(row + 1);
        const std::string cells[] = {std::to_string(row), e.designation, unit.unit.LangEng == 1 ? e.en : e.ru, "1300",
                                     "1000", e.length, e.mass, "1", "1200", "900"};
        for (int col = 0; col < 10; ++col) table.At(row, col) = cells[col];
    }
}

// Every sheet of one edition in one language.
std::vector<SheetCase> SheetsOf(int edition, int langEng)
{
    std::vector<SheetCase> cases;
    for (Unit unit : {Unit::OneTier, Unit::TwoTier, Unit::EighteenSections, Unit::CompactOneStream, Unit::CompactTwoStreams})
        cases.push_back({unit, unit >= Unit::CompactOneStream ? 8 : 0, langEng, edition});
    for (int family : {1, 2, 3, 4, 6, 7}) cases.push_back({Unit::Family, family, langEng, edition});
    for (Unit unit : {Unit::TwoTier, Unit::EighteenSections}) cases.push_back({unit, 0, langEng, edition, Values::Longest});
    for (Unit unit : {Unit::LongOneTier, Unit::LongTwoTier, Unit::NarrowSections}) cases.push_back({unit, 0, langEng, edition});
    return cases;
}

struct PrintedSheets : test::LoadedMainWindow {
    ModelSheetWindows results;

    void Edition(int edition, int langEng)
    {
        m.view.settings.Combo2 = edition;
        m.unit.OfficeIdx = static_cast<std::uint8_t>(edition);
        StartProg(m);
        m.view.settings.Combo3 = langEng;
        window.frmNastr().Combo3_Click();
        window.ShowModel();
        // The project's data, which the two-page sheet prints under its headings.
        m.view.info.Text1 = {"Школа", "Заказчик", "Объект", "Адрес"};
        m.view.info.Text8 = {"Организация", "Отдел", "Иванов", "123", "mail@example.com"};
    }

    // The case's unit, calculated in the main window.
    void Calculated(const SheetCase& c)
    {
        switch (c.unit) {
        case Unit::OneTier:
        case Unit::TwoTier:
        case Unit::LongOneTier:
        case Unit::LongTwoTier: {
            window.mnuU_Click(0);
            WizardInputs in;
            in.flow = "10000";
            in.pressure = "300";
            in.sizeIndex = 3;
            in.choices.filter = in.choices.heater = in.choices.cooler = true;
            const bool long_ = c.unit == Unit::LongOneTier || c.unit == Unit::LongTwoTier;
            if (long_) {
                // A mixing section takes no exhaust tier above it.
                in.choices.mixing = c.unit == Unit::LongOneTier;
                in.choices.freonCooler = in.choices.silencer = true;
                in.choices.filterClass = FilterClass::EU3and5;
            }
            ApplyNewUnit(m, prompt, in);
            if (c.unit == Unit::TwoTier || c.unit == Unit::LongTwoTier) test::AddExhaustTier(m, "10000", "300");
            window.RunCommand("mnuRun");
            break;
        }
        case Unit::EighteenSections:
        case Unit::NarrowSections:
            return;
        case Unit::CompactOneStream:
        case Unit::CompactTwoStreams:
            window.mnuU_Click(8);
            if (c.unit == Unit::CompactOneStream) {
                test::ComposeCompact(m, {{3, 0, 0}, {12, 0, 1}, {13, 0, 2}});
                window.RunCommand("mnuRun");
            } else {
                test::ComposeCompact(m, {{3, 0, 0}, {42, 2, 1}, {12, 0, 2}, {13, 0, 3}, {3, 1, 0}, {13, 1, 2}});
                window.RunCommand("mnuRun");
                auto* supply = window.findChild<QTableWidget*>(QStringLiteral("MSFlexGrid3_0"));
                if (supply && supply->rowCount() > 1) emit supply->cellClicked(1, 0);
            }
            break;
        case Unit::Family:
            window.mnuU_Click(c.family);
            window.RunCommand("mnuRun");
            break;
        }
        EXPECT_EQ(m.run.CalcOk(), 1) << c.Name();
    }

    // The unit the case prints: the window's, or a fixture (the eighteen
    // sections of every kind, the short sections) with the values of a
    // calculation, in the window's settings.
    Model& Printing(const SheetCase& c)
    {
        const bool fixed = c.unit == Unit::EighteenSections || c.unit == Unit::NarrowSections;
        Model& unit = fixed ? fixture : m;
        if (fixed) {
            fixture = c.unit == Unit::EighteenSections ? test::EighteenSectionSheetUnit() : test::NarrowSectionsSheetUnit();
            fixture.unit.LangEng = m.unit.LangEng;
            fixture.view.settings = m.view.settings;
            fixture.view.main.Image1Logo = m.view.main.Image1Logo;
            fixture.unit.OfficeTxt = m.unit.OfficeTxt;
        }
        if (c.values == Values::Longest) {
            unit.circuits.MotI = {kLongestMotorCurrent, kLongestMotorCurrent};
            if (c.unit == Unit::EighteenSections) EveryEndElement(unit);
        }
        return unit;
    }
    Model fixture;

    SheetChoices Choices(const Model& unit) const
    {
        SheetChoices choices;
        const QImage logo = EditionLogo(unit.view.main.Image1Logo).toImage();
        choices.logoWidth = logo.width() * 2540.0 / 96.0;
        choices.logoHeight = logo.height() * 2540.0 / 96.0;
        choices.now = 46000.5;
        choices.prices = true;
        return choices;
    }

    // The sheet the Print command prints for the case, its pages as printed.
    std::vector<PrintedPage> Printed(const SheetCase& c, Model& unit)
    {
        const QString path = QStringLiteral(QO_TEST_OUTPUT_DIR "/printed-%1.pdf").arg(QString::fromStdString(c.Name()));
        if (c.edition == 5 || c.family == 0 || c.family == 8) {
            const SheetKind kind = c.edition == 5 ? SheetKind::TwoPage : SheetKind::OnePage;
            PdfPages pages(path, kind == SheetKind::TwoPage ? QPageLayout::Portrait : QPageLayout::Landscape, SheetPictures(unit));
            DrawSheet(kind, unit, pages, Choices(unit), SheetWindows{results, results});
            pages.End();
            return pages.pages;
        }
        // The channel sheet is drawn onto the printer's page as the print
        // window draws it, its page set-up the printer's.
        PdfPages pages(path, QPageLayout::Portrait, SheetPictures(unit));
        ChannelPrintState s;
        Form_Activate(s, unit, PrinterPage{pages.PaperTwips().width(), pages.PaperTwips().height(), 0, 0,
                                           pages.Twips().width(), pages.Twips().height()});
        const ChannelSheetContext context{results, results, prompt, Choices(unit).logoWidth, Choices(unit).logoHeight, 46000.5};
        EXPECT_FALSE(PrintKan(unit, s, pages.StartPage(1), context).has_value());
        pages.End();
        return pages.pages;
    }
};

// The texts of the page that stand on one text line and hold `pattern`.
bool HasText(const PrintedPage& page, const QRegularExpression& pattern, double from, double to)
{
    for (const auto& t : page.texts) {
        if (t.y1 < from || t.y2 > to) continue;
        if (pattern.match(QString::fromStdString(test::LineFrom(page, t.text))).hasMatch()) return true;
    }
    return false;
}

// The faults of one printed page, one a line.
std::string Faults(const PrintedPage& page, int number, const PrintedPage& first)
{
    std::string faults;
    const auto list = [&](const char* what, const std::vector<std::string>& texts) {
        for (const std::string& t : texts) faults += std::string("  ") + what + ": " + t + "\n";
    };
    list("past the page", test::TextsPastThePage(page));
    list("over another", test::TextsOverTexts(page));
    list("crossed by a line", test::TextsCrossedByLines(page));
    const test::PageContents contents = test::ContentsOf(page);
    list("box crossed by a line or circle", test::TextsCrossedByShapes(contents));
    list("less than a character apart", test::TextsTooClose(contents));
    list("heading ending a column", test::HeadingsEndingAColumn(contents));
    list("hidden by a later box", test::HiddenByLaterBoxes(contents));
    const QRegularExpression mark(QStringLiteral("(Страница|Page)\\s*%1\\b").arg(number));
    if (!HasText(page, mark, 0, page.height)) faults += "  no page mark\n";
    if (!test::RepeatsTheHeader(page, first)) faults += "  no header\n";
    const std::string heading = test::HeadingAtTheFoot(page);
    if (!heading.empty()) faults += "  heading at the foot without its block: " + heading + "\n";
    return faults;
}

// The editions 0, 3 and 5 in both languages, one case each, so that the
// cases run side by side.
class PrintedSheetsOf : public PrintedSheets, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(PrintedSheetsOf, EveryPageKeepsItsTextsWholeApartAndMarked)
{
    gui::UseSheetFonts();
    std::string faults;
    const auto [edition, langEng] = GetParam();
    for (const SheetCase& c : SheetsOf(edition, langEng)) {
        Edition(c.edition, c.langEng);
        Calculated(c);
        Model& unit = Printing(c);
        const std::vector<PrintedPage> pages = Printed(c, unit);
        if (pages.empty()) faults += c.Name() + ": no page\n";
        for (std::size_t k = 0; k < pages.size(); ++k) {
            const std::string found = Faults(pages[k], static_cast<int>(k + 1), pages.front());
            if (!found.empty()) faults += c.Name() + ", page " + std::to_string(k + 1) + ":\n" + found;
        }
    }
    EXPECT_TRUE(faults.empty()) << faults;
}

INSTANTIATE_TEST_SUITE_P(EditionsAndLanguages, PrintedSheetsOf,
                         ::testing::Combine(::testing::Values(0, 3, 5), ::testing::Values(0, 1)),
                         [](const auto& info) {
                             return "Edition" + std::to_string(std::get<0>(info.param))
                                  + (std::get<1>(info.param) == 1 ? "English" : "Russian");
                         });

} // namespace
} // namespace qo
