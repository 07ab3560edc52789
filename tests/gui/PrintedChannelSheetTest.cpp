// The sheets of the monoblock, mini supply, duct-line and roof-fan units as
// the Print command prints them to PDF, in both languages and the editions
// 0, 3 and 5, calculated and uncalculated (run, then the air flow changed):
// every picture stands inside the printable page, no text leaves it or runs
// into another, no line, box side or circle of the drawing or the chart
// crosses a text, two texts of a line stand a character's width apart, no
// heading ends a column or the page, and the PDF holds the sheet's texts as
// text. An uncalculated
// sheet shows its warning and no working data. The files stay in the build
// tree to be looked at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QStandardPaths>
#include <string>
#include <tuple>
#include <vector>

#include "EditionLogo.h"
#include "LoadedMainWindow.h"
#include "PdfPages.h"
#include "Poppler.h"
#include "SettingsWindow.h"
#include "TypedKeys.h"
#include "sheets/ChannelSheet.h"
#include "sheets/ChannelSheetWindows.h"
#include "shell/StartProg.h"

namespace qo {
namespace {

struct ChannelCase {
    int family;
    int langEng;
    int edition;
    bool calculated;
    std::string Name() const
    {
        return "channel-" + std::to_string(family) + (langEng == 1 ? "-en" : "-ru") + "-edition" + std::to_string(edition) +
               (calculated ? "" : "-uncalculated");
    }
};

struct PrintedChannelSheets : test::LoadedMainWindow {
    ModelSheetWindows results;

    // The family in the edition and language with the project's data,
    // calculated, and for an uncalculated case its air flow changed
    // afterwards in the window.
    void Prepare(const ChannelCase& c)
    {
        m.view.settings.Combo2 = c.edition;
        m.unit.OfficeIdx = static_cast<std::uint8_t>(c.edition);
        StartProg(m);
        m.view.settings.Combo3 = c.langEng;
        window.frmNastr().Combo3_Click();
        window.ShowModel();
        // The project's data, which the two-page sheet prints under its headings.
        m.view.info.Text1 = {"Школа", "Заказчик", "Объект", "Адрес"};
        m.view.info.Text8 = {"Организация", "Отдел", "Иванов", "123", "mail@example.com"};
        window.mnuU_Click(c.family);
        window.RunCommand("mnuRun");
        ASSERT_EQ(m.run.CalcOk(), 1) << c.Name();
        if (c.calculated) return;
        auto* flow = window.findChild<QLineEdit*>(QStringLiteral("Text4_0"));
        ASSERT_NE(flow, nullptr);
        flow->setFocus();
        test::ReplaceText(flow, QStringLiteral("1500"));
        QApplication::processEvents();
        ASSERT_EQ(m.run.CalcOk(), 0) << c.Name();
    }

    // The sheet the Print command prints for the edition: the two-page
    // sheet in edition 5, else the channel sheet drawn onto the printer's
    // page as its print window draws it.
    std::vector<test::PrintedPage> Print(const ChannelCase& c, const QString& path)
    {
        test::PdfPages pages(path, QPageLayout::Portrait, SheetPictures(m));
        const QImage logo = EditionLogo(m.view.main.Image1Logo).toImage();
        const double logoWidth = logo.width() * 2540.0 / 96.0, logoHeight = logo.height() * 2540.0 / 96.0;
        if (c.edition == 5) {
            SheetChoices choices;
            choices.logoWidth = logoWidth;
            choices.logoHeight = logoHeight;
            choices.now = 46000.5;
            EXPECT_FALSE(DrawSheet(SheetKind::TwoPage, m, pages, choices, SheetWindows{results, results}).error);
        } else {
            ChannelPrintState s;
            Form_Activate(s, m, PrinterPage{pages.PaperTwips().width(), pages.PaperTwips().height(), 0, 0,
                                            pages.Twips().width(), pages.Twips().height()});
            const ChannelSheetContext context{results, results, prompt, logoWidth, logoHeight, 46000.5};
            EXPECT_FALSE(PrintKan(m, s, pages.StartPage(1), context).has_value());
        }
        pages.End();
        return pages.pages;
    }
};

// Every family of one edition in one language, calculated and not.
std::vector<ChannelCase> ChannelCasesOf(int edition, int langEng)
{
    std::vector<ChannelCase> cases;
    for (int family : {1, 2, 3, 4, 6, 7})
        for (bool calculated : {true, false}) cases.push_back({family, langEng, edition, calculated});
    return cases;
}

// What a reader of the PDF finds: the texts as text, the warning of an
// uncalculated sheet and no working data on it.
std::string ReadFaults(const ChannelCase& c, const QString& pdf, const Model& m)
{
    const std::optional<QString> text = test::Poppler("pdftotext", {pdf, QStringLiteral("-")});
    if (!text) return "  pdftotext did not read the file (poppler-utils, scripts/setup.sh)\n";
    std::string faults;
    const bool english = c.langEng == 1 && c.edition != 5;
    const auto expect = [&](const char* what, bool present) {
        if (text->contains(QString::fromUtf8(what)) != present) faults += std::string(present ? "  missing: " : "  printed: ") + what + "\n";
    };
    expect(english ? "Input data" : "Исходные данные", true);
    if (c.edition != 5) expect(english ? "Picture, dimensions, mass" : "Чертёж, геометрические данные, масса", true);
    if (c.calculated) {
        expect(m.view.main.StatusBar1Panel[1].c_str(), true);
        return faults;
    }
    if (c.edition == 5) {
        expect(m.view.main.Label4.c_str(), true); // the main window's status line: "Расчёт не был проведён!"
        expect("Фактически", false);
    } else {
        expect(english ? "Attention! Selection is not success!" : "Внимание! Расчёт не произведён.", true);
        expect(english ? "Working data" : "Рабочие параметры", false);
    }
    expect(english ? "Add. Press.Drop" : "Дорегулирование", false);
    return faults;
}

// The editions 0, 3 and 5 in both languages, one case each, so that the
// cases run side by side.
class PrintedChannelSheetsOf : public PrintedChannelSheets, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(PrintedChannelSheetsOf, EveryPictureAndTextStandsOnThePageAndReadsAsText)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "poppler-utils (scripts/setup.sh)";
    gui::UseSheetFonts();
    std::string faults;
    const auto [edition, langEng] = GetParam();
    for (const ChannelCase& c : ChannelCasesOf(edition, langEng)) {
        Prepare(c);
        const QString pdf = QStringLiteral(QO_TEST_OUTPUT_DIR "/printed-%1.pdf").arg(QString::fromStdString(c.Name()));
        const std::vector<test::PrintedPage> pages = Print(c, pdf);
        std::string found;
        for (const test::PrintedPage& page : pages) {
            for (const std::string& p : test::PicturesPastThePage(page)) found += "  picture past the page: " + p + "\n";
            for (const std::string& t : test::TextsPastThePage(page)) found += "  text past the page: " + t + "\n";
            for (const std::string& t : test::TextsOverTexts(page)) found += "  text over another: " + t + "\n";
            const test::PageContents contents = test::ContentsOf(page);
            for (const std::string& t : test::TextsCrossedByShapes(contents)) found += "  box crossed by a line or circle: " + t + "\n";
            for (const std::string& t : test::TextsTooClose(contents)) found += "  less than a character apart: " + t + "\n";
            for (const std::string& t : test::HeadingsEndingAColumn(contents)) found += "  heading ending a column: " + t + "\n";
            for (const std::string& t : test::HiddenByLaterBoxes(contents)) found += "  hidden by a later box: " + t + "\n";
        }
        found += ReadFaults(c, pdf, m);
        if (!found.empty()) faults += c.Name() + ":\n" + found;
    }
    EXPECT_TRUE(faults.empty()) << faults;
}

INSTANTIATE_TEST_SUITE_P(EditionsAndLanguages, PrintedChannelSheetsOf,
                         ::testing::Combine(::testing::Values(0, 3, 5), ::testing::Values(0, 1)),
                         [](const auto& info) {
                             return "Edition" + std::to_string(std::get<0>(info.param))
                                  + (std::get<1>(info.param) == 1 ? "English" : "Russian");
                         });

} // namespace
} // namespace qo
