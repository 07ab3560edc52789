// The print windows of the sectional sheets on the offscreen platform: the
// preview, page turning, copy, the error report and printing to a PDF file,
// whose pages and text poppler's pdftotext and pdfinfo read back.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <map>
#include <vector>

#include "ChannelPrintWindow.h"
#include "ChannelPrinting.h"
#include "FrameColour.h"
#include "LoadedMainWindow.h"
#include "Poppler.h"
#include "QtSheetPages.h"
#include "SettingsWindow.h"
#include "SheetPrinters.h"
#include "SheetWindow.h"
#include "TypedKeys.h"
#include "core/sheets/SheetUnits.h"
#include "sheets/ChannelSheet.h"
#include "sheets/ChannelSheetWindows.h"

namespace qo {
namespace {

QString SheetOutputPath(const char* name) { return QStringLiteral(QO_TEST_OUTPUT_DIR "/") + QLatin1String(name); }

using test::Poppler;

int PdfPageCount(const QString& path)
{
    const std::optional<QString> info = Poppler("pdfinfo", {path});
    if (!info) return -1;
    for (const QString& line : info->split('\n'))
        if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
    return 0;
}

// Prints the window's sheet to a PDF file; the window closes.
QString PrintToPdf(SheetWindow& window, const char* name)
{
    const QString path = SheetOutputPath(name);
    QFile::remove(path);
    window.findChild<QComboBox*>("Combo1")->setCurrentText(gui::PdfFileEntry());
    window.AskPdfPath = [path] { return path; };
    window.Command2_Click();
    return path;
}

struct SheetWindowTest : test::LoadedMainWindow {
    // The settings window's language switch.
    void SwitchLanguage(int langEng)
    {
        m.view.settings.Combo3 = langEng;
        window.frmNastr().Combo3_Click();
        ASSERT_EQ(m.unit.LangEng, langEng);
    }
    // A calculated rectangular duct line of a damper, filter, heater and
    // silencer from the picker.
    void CalculatedDuctLine()
    {
        m.view.settings.Combo1 = 0; // rectangular ducts
        window.mnuU_Click(3);
        QTimer::singleShot(0, [] {
            QWidget* picker = QApplication::activeModalWidget();
            ASSERT_NE(picker, nullptr);
            for (int k : {0, 1, 2, 4}) picker->findChild<QCheckBox*>(QStringLiteral("Check1_%1").arg(k))->click();
            picker->findChild<QPushButton*>("Command1")->click();
        });
        window.RunCommand("mnuAdd");
        window.RunCommand("mnuRun");
        ASSERT_EQ(m.run.CalcOk(), 1);
    }
};

TEST_F(SheetWindowTest, PrintOpensTheOnePageSheetOfACalculatedUnitAndPrintsItToPdf)
{
    window.RunCommand("mnuRun");
    ASSERT_EQ(m.run.CalcOk(), 1);
    SheetWindow sheet(m, prompt, SheetKind::OnePage, &window);
    EXPECT_EQ(sheet.objectName(), "frmPrint");
    EXPECT_TRUE(sheet.windowTitle().startsWith(QStringLiteral("Печать на: ")));
    ASSERT_EQ(sheet.PageImages().size(), 1u);
    EXPECT_GT(sheet.PageImages()[0].width(), sheet.PageImages()[0].height()); // landscape
    sheet.PageImages()[0].save(SheetOutputPath("one-page-sheet.png"));
    const QString pdf = PrintToPdf(sheet, "one-page-sheet.pdf");
    EXPECT_TRUE(sheet.Printed());
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(prompt.shown.empty());
    const std::optional<QString> text = Poppler("pdftotext", {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!text) GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_EQ(PdfPageCount(pdf), 1);
    for (const char* part : {"Программа подбора вентиляционного оборудования фирмы 'TAVO'", "Исходные данные",
                             "Секции", "Ziz.", "Акустические данные:"})
        EXPECT_TRUE(text->contains(QString::fromUtf8(part))) << part;
    EXPECT_TRUE(text->contains(QString::fromStdString(m.view.main.StatusBar1Panel[1])));
}

TEST_F(SheetWindowTest, TheTwoPageSheetTurnsItsPagesAndPrintsThemAll)
{
    Model unit = test::SheetUnit();
    unit.view.settings.Combo2 = 5;
    SheetWindow sheet(unit, prompt, SheetKind::TwoPage, &window);
    EXPECT_EQ(sheet.objectName(), "frmPrintV");
    const int pages = static_cast<int>(sheet.PageImages().size());
    ASSERT_GE(pages, 2);
    EXPECT_LT(sheet.PageImages()[0].width(), sheet.PageImages()[0].height()); // portrait
    auto* previous = sheet.findChild<QPushButton*>("Command4");
    auto* next = sheet.findChild<QPushButton*>("Command5");
    EXPECT_EQ(sheet.ShownPage(), 1);
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_TRUE(next->isEnabled());
    sheet.Command5_Click();
    EXPECT_EQ(sheet.ShownPage(), 2);
    EXPECT_TRUE(previous->isEnabled());
    sheet.Command4_Click();
    EXPECT_EQ(sheet.ShownPage(), 1);
    for (int k = 0; k < pages; ++k)
        sheet.PageImages()[static_cast<std::size_t>(k)].save(SheetOutputPath("two-page-sheet-%1.png").arg(k + 1));
    const QString pdf = PrintToPdf(sheet, "two-page-sheet.pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    const std::optional<QString> text = Poppler("pdftotext", {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!text) GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_EQ(PdfPageCount(pdf), pages);
    for (int k = 1; k <= pages; ++k)
        EXPECT_TRUE(text->contains(QRegularExpression(QStringLiteral("Страница\\s+%1").arg(k)))) << k;
    for (const char* part : {"Характеристики установки (Прит. / Выт.):", "Блоки притока", "Сведения по шуму",
                             "Salmik_ZEFA Ziz."})
        EXPECT_TRUE(text->contains(QString::fromUtf8(part))) << part;
}

// The grey edition's two-page sheet opens with the whole page in its box;
// its zoom buttons enlarge it until the page stands at least at its own
// size (an 8-point text more than 10 pixels high), the box scrolling to the
// rest of the page, and take it back to the whole page.
TEST_F(SheetWindowTest, TheTwoPagePreviewZoomsUntilItsTextReads)
{
    Model unit = test::SheetUnit();
    unit.view.settings.Combo2 = 5;
    SheetWindow sheet(unit, prompt, SheetKind::TwoPage, &window);
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    const QImage& page = sheet.PageImages().at(0);
    auto* box = sheet.findChild<QScrollArea*>();
    auto* preview = sheet.findChild<QWidget*>("Picture1");
    auto* zoomIn = sheet.findChild<QPushButton*>("ZoomIn");
    auto* zoomOut = sheet.findChild<QPushButton*>("ZoomOut");
    ASSERT_TRUE(box && preview && zoomIn && zoomOut);
    const auto whole = [&] { return box->viewport()->rect().contains(QRect(preview->pos(), preview->size())); };
    EXPECT_TRUE(whole()) << "the whole page at first";
    EXPECT_FALSE(zoomOut->isEnabled());
    for (int k = 0; k < 10 && zoomIn->isEnabled(); ++k) zoomIn->click();
    QApplication::processEvents();
    EXPECT_EQ(box->horizontalScrollBar()->value(), 0) << "the page's top left in view";
    EXPECT_EQ(box->verticalScrollBar()->value(), 0) << "the page's top left in view";
    const double scale = static_cast<double>(preview->width()) / page.width();
    // The page images hold 96 pixels an inch: an 8-point line is 96 * 8 / 72 pixels high on them.
    EXPECT_GT(96.0 * 8 / 72 * scale, 10) << "an 8-point text at the largest zoom";
    EXPECT_GT(box->verticalScrollBar()->maximum(), 0) << "the box scrolls to the rest of the page";
    for (int k = 0; k < 10 && zoomOut->isEnabled(); ++k) zoomOut->click();
    QApplication::processEvents();
    EXPECT_TRUE(whole()) << "the whole page again";
}

// How far a button's caption stands out from its face: the largest
// contrast of a pixel of the button's middle against the colour most of
// that middle shows.
double CaptionContrast(QPushButton& button)
{
    const QImage shown = button.grab().toImage();
    const QRect middle(shown.width() / 4, shown.height() / 4, shown.width() / 2, shown.height() / 2);
    std::map<QRgb, int> counts;
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x) ++counts[shown.pixel(x, y)];
    const QColor face(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first);
    double most = 1;
    for (const auto& [pixel, count] : counts) most = std::max(most, ContrastRatio(QColor(pixel), face));
    return most;
}

// A disabled button of either print window looks disabled: its caption
// fainter than an enabled one's, yet legible (3:1); the smallest zoom's
// "−" and, on the one-page sheet, the page buttons.
TEST_F(SheetWindowTest, ADisabledButtonLooksDisabled)
{
    for (const SheetKind kind : {SheetKind::OnePage, SheetKind::TwoPage}) {
        Model unit = test::SheetUnit();
        SheetWindow sheet(unit, prompt, kind, &window);
        SCOPED_TRACE(sheet.objectName().toStdString());
        sheet.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
        auto* enabled = sheet.findChild<QPushButton*>("ZoomIn");
        ASSERT_TRUE(enabled->isEnabled());
        const double ink = CaptionContrast(*enabled);
        EXPECT_GE(ink, 4.5) << "an enabled caption reads";
        std::vector<const char*> disabled{"ZoomOut"};
        if (sheet.PageImages().size() == 1) disabled.insert(disabled.end(), {"Command4", "Command5"});
        for (const char* name : disabled) {
            auto* button = sheet.findChild<QPushButton*>(name);
            ASSERT_FALSE(button->isEnabled()) << name;
            const double faded = CaptionContrast(*button);
            EXPECT_LE(faded, 0.75 * ink) << name << " looks as an enabled button looks";
            EXPECT_GE(faded, 3.0) << name << " cannot be read";
        }
    }
}

// The grey edition sends a duct line to the two-page sheet: its given data,
// drawing, composition table, heater results and acoustic table.
// A page typed into the page box and left by a click on the next-page
// button, or by the wheel over the printer list, is shown as Tab shows it.
TEST_F(SheetWindowTest, ThePageTypedIsTakenByEveryWayOutAsTabTakesIt)
{
    Model unit = test::SheetUnit();
    unit.view.settings.Combo2 = 5;
    for (const char* way : {"Command5", "Combo1"}) {
        for (bool tab : {true, false}) {
            SCOPED_TRACE(std::string(way) + (tab ? " after Tab" : " without Tab"));
            SheetWindow sheet(unit, prompt, SheetKind::TwoPage, &window);
            sheet.show();
            QApplication::setActiveWindow(&sheet);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
            auto* page = sheet.findChild<QLineEdit*>("Text1");
            auto* next = sheet.findChild<QPushButton*>("Command5");
            page->setFocus(Qt::MouseFocusReason);
            test::ReplaceText(page, QStringLiteral("2"));
            if (tab) test::Key(page, Qt::Key_Tab);
            if (QWidget* control = sheet.findChild<QPushButton*>(way)) {
                QTest::mouseClick(control, Qt::LeftButton);
            } else {
                auto* printers = sheet.findChild<QComboBox*>(way);
                const QPointF at(printers->rect().center());
                QWheelEvent wheel(at, printers->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
                QApplication::sendEvent(printers, &wheel);
            }
            EXPECT_EQ(page->text(), "2");
            EXPECT_EQ(sheet.ShownPage(), 2);
            EXPECT_FALSE(next->isEnabled());
            sheet.hide();
        }
    }
}

TEST_F(SheetWindowTest, TheGreyEditionPrintsADuctLineOnTheTwoPageSheet)
{
    CalculatedDuctLine();
    m.view.settings.Combo2 = 5;
    prompt.shown.clear();
    SheetWindow sheet(m, prompt, SheetKind::TwoPage, &window);
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(m.run.PrnMode, 0);
    for (std::size_t k = 0; k < sheet.PageImages().size(); ++k)
        sheet.PageImages()[k].save(SheetOutputPath("two-page-duct-line-%1.png").arg(k + 1));
    sheet.show();
    sheet.grab().save(SheetOutputPath("two-page-duct-line-window.png"));
    const QString pdf = PrintToPdf(sheet, "two-page-duct-line.pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    const std::optional<QString> text = Poppler("pdftotext", {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!text) GTEST_SKIP() << "poppler-utils are not installed";
    for (const char* part : {"Исходные данные", "Общие данные", "Nпотр.=", "Характеристики нагревателей (охладителей)",
                             "Воздух:", "Акустические данные", "Всас.", "Нагн.", "Окруж."})
        EXPECT_TRUE(text->contains(QString::fromUtf8(part))) << part;
}

// Each of the other families' default units, calculated, previews in the
// grey edition with no report.
TEST_F(SheetWindowTest, TheOtherFamiliesPreviewInTheGreyEditionWithoutAReport)
{
    for (int family : {1, 2, 4, 6, 7}) {
        SCOPED_TRACE(family);
        window.mnuU_Click(family);
        window.RunCommand("mnuRun");
        EXPECT_EQ(m.run.CalcOk(), 1);
        m.view.settings.Combo2 = 5;
        prompt.shown.clear();
        SheetWindow sheet(m, prompt, SheetKind::TwoPage, &window);
        for (const auto& shown : prompt.shown) ADD_FAILURE() << shown.text;
        ASSERT_FALSE(sheet.PageImages().empty());
        sheet.PageImages()[0].save(SheetOutputPath("two-page-family-%1.png").arg(family));
        m.view.settings.Combo2 = 0;
    }
}

TEST_F(SheetWindowTest, TheOnePageSheetOfEighteenSectionsKeepsItsWordsOnThePage)
{
    Model unit = test::SheetUnit();
    unit.view.settings.Combo2 = 0;
    SheetWindow sheet(unit, prompt, SheetKind::OnePage, &window);
    const QString pdf = PrintToPdf(sheet, "one-page-eighteen-sections.pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    const std::optional<QString> boxes = Poppler("pdftotext", {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!boxes) GTEST_SKIP() << "poppler-utils are not installed";
    // Every word's box ends inside its page.
    const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
    const QRegularExpression word(QStringLiteral("xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\""));
    const QRegularExpressionMatch size = page.match(*boxes);
    ASSERT_TRUE(size.hasMatch());
    const double width = size.captured(1).toDouble(), height = size.captured(2).toDouble();
    int words = 0;
    for (auto it = word.globalMatch(*boxes); it.hasNext(); ++words) {
        const QRegularExpressionMatch w = it.next();
        EXPECT_LE(w.captured(1).toDouble(), width);
        EXPECT_LE(w.captured(2).toDouble(), height);
    }
    EXPECT_GT(words, 300);
    EXPECT_EQ(PdfPageCount(pdf), static_cast<int>(sheet.PageImages().size()));
}

// The one-page sheet of the eighteen sections in both languages, its second
// section selected on the screen, written to a picture and a PDF file to be
// looked at.
TEST_F(SheetWindowTest, TheOnePageSheetInBothLanguagesPrintsToPngAndPdf)
{
    const std::vector<const char*> parts[] = {{"Программа подбора", "Секции притока", "Потери давл., Па", "Нагн., dB"},
                                              {"Fans and AHU selection program", "Supply", "Press. drop, Pa", "Out., dB"}};
    for (int langEng : {0, 1}) {
        Model unit = test::SheetUnit();
        unit.unit.LangEng = static_cast<std::uint8_t>(langEng);
        unit.view.settings.Combo2 = 0;
        unit.sections.CurSec = 2;
        SheetWindow sheet(unit, prompt, SheetKind::OnePage, &window);
        EXPECT_TRUE(prompt.shown.empty());
        const std::string name = std::string("one-page-sheet-") + (langEng == 1 ? "en" : "ru");
        for (std::size_t k = 0; k < sheet.PageImages().size(); ++k)
            EXPECT_TRUE(sheet.PageImages()[k].save(SheetOutputPath((name + "-%1.png").c_str()).arg(k + 1)));
        const QString pdf = PrintToPdf(sheet, (name + ".pdf").c_str());
        ASSERT_TRUE(QFile::exists(pdf));
        const std::optional<QString> text = Poppler("pdftotext", {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        if (!text) GTEST_SKIP() << "poppler-utils are not installed";
        for (const char* part : parts[langEng]) EXPECT_TRUE(text->contains(QString::fromUtf8(part))) << part;
    }
}

// The grey edition's sheet of the eighteen sections with filters 63 and 64
// and an intake section 65 in place of some of its filters, which it prints
// as new sections, each followed by another block.
TEST_F(SheetWindowTest, TheTwoPageSheetOfFiltersAndIntakeSectionsPrintsToPngAndPdf)
{
    Model unit = test::SheetUnit();
    for (const auto& [position, code] : {std::pair{2, 63}, {9, 64}, {10, 65}, {15, 63}})
        unit.sections.SecType[static_cast<std::size_t>(position)] = static_cast<std::uint8_t>(code);
    unit.view.settings.Combo2 = 5;
    SheetWindow sheet(unit, prompt, SheetKind::TwoPage, &window);
    EXPECT_TRUE(prompt.shown.empty());
    for (std::size_t k = 0; k < sheet.PageImages().size(); ++k)
        EXPECT_TRUE(sheet.PageImages()[k].save(SheetOutputPath("two-page-codes-63-65-%1.png").arg(k + 1)));
    const QString pdf = PrintToPdf(sheet, "two-page-codes-63-65.pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    const std::optional<QString> text = Poppler("pdftotext", {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!text) GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_EQ(text->count(QStringLiteral("новая секция?")), 4);
    EXPECT_TRUE(text->contains(QStringLiteral("Сведения по шуму")));
}

// The channel sheet of a calculated duct line in both languages, written to
// a picture and printed to a PDF file that holds its texts as text; the
// drawing on it leaves out the selection mark that the screen shows.
TEST_F(SheetWindowTest, TheChannelSheetOfADuctLinePrintsToPngAndPdf)
{
    for (int langEng : {0, 1}) {
        SwitchLanguage(langEng);
        CalculatedDuctLine();
        m.sections.CurSec = 3;
        ModelSheetWindows results;
        gui::ChannelPrinting printing(m, prompt, results, results, SheetPictures(m), &window);
        const QString name = QStringLiteral("channel-sheet-duct-line-%1").arg(langEng == 1 ? "en" : "ru");
        const QString pdf = QStringLiteral(QO_TEST_OUTPUT_DIR "/") + name + QStringLiteral(".pdf");
        QFile::remove(pdf);
        printing.Printer().setOutputFormat(QPrinter::PdfFormat);
        printing.Printer().setPageSize(QPageSize(QPageSize::A4));
        printing.AskPdfPath = [pdf](const QString&) { return pdf; };
        QImage shown;
        QTimer::singleShot(0, [&printing, &shown, name] {
            ASSERT_NE(printing.Window(), nullptr);
            shown = printing.Window()->PagePicture();
            EXPECT_TRUE(shown.save(QStringLiteral(QO_TEST_OUTPUT_DIR "/") + name + QStringLiteral(".png")));
            printing.Window()->findChild<QPushButton*>("Command1")->click();
        });
        ASSERT_TRUE(printing.ShowPrintVOV());
        // Without a selected element the page is the same.
        m.sections.CurSec = 0;
        QImage unselected(shown.size(), shown.format());
        unselected.setDotsPerMeterX(shown.dotsPerMeterX());
        unselected.setDotsPerMeterY(shown.dotsPerMeterY());
        unselected.fill(Qt::white);
        {
            QtCanvas canvas(unselected, SheetPictures(m));
            printing.Window()->DrawSheet(canvas);
        }
        EXPECT_EQ(unselected, shown);
        m.sections.CurSec = 3;
        printing.PrintPic();
        EXPECT_TRUE(prompt.shown.empty());
        EXPECT_EQ(m.run.PrnMode, 0);
        ASSERT_TRUE(QFile::exists(pdf));
        const int pages = PdfPageCount(pdf);
        if (pages >= 0) {
            EXPECT_EQ(pages, 1);
        }
        // The printed page holds its texts as text, the drawing's too.
        const std::optional<QString> text = Poppler("pdftotext", {pdf, QStringLiteral("-")});
        if (!text) continue;
        const bool english = langEng == 1;
        for (const std::string& part : {std::string(english ? "Input data" : "Исходные данные"),
                                        std::string(english ? "Picture, dimensions, mass" : "Чертёж, геометрические данные, масса"),
                                        std::string(english ? "Dimension:" : "Габаритные размеры:"), m.view.main.StatusBar1Panel[1]})
            EXPECT_TRUE(text->contains(QString::fromStdString(part))) << part;
    }
}

TEST_F(SheetWindowTest, APdfFileThatCannotBeWrittenIsReportedAndTheWindowStays)
{
    SheetWindow sheet(m, prompt, SheetKind::OnePage, &window);
    sheet.findChild<QComboBox*>("Combo1")->setCurrentText(gui::PdfFileEntry());
    prompt.shown.clear();
    sheet.AskPdfPath = [] { return QStringLiteral("/nonexistent-folder/sheet.pdf"); };
    sheet.Command2_Click();
    EXPECT_FALSE(sheet.Printed());
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Не удалось записать файл PDF: /nonexistent-folder/sheet.pdf"});
    // Cancelling the file choice prints nothing and says nothing.
    sheet.AskPdfPath = [] { return QString(); };
    sheet.Command2_Click();
    EXPECT_FALSE(sheet.Printed());
    EXPECT_EQ(prompt.shown.size(), 1u);
}

TEST_F(SheetWindowTest, CopyPutsThePageShownOnTheClipboardAndReportsAFailure)
{
    Model unit = test::SheetUnit();
    unit.view.settings.Combo2 = 5;
    SheetWindow sheet(unit, prompt, SheetKind::TwoPage, &window);
    QImage copied;
    sheet.CopyToClipboard = [&copied](const QImage& page) {
        copied = page;
        return true;
    };
    sheet.Command5_Click();
    sheet.Command3_Click();
    EXPECT_EQ(copied, sheet.PageImages()[1]);
    EXPECT_TRUE(prompt.shown.empty());
    sheet.CopyToClipboard = [](const QImage&) { return false; };
    sheet.Command3_Click();
    ASSERT_EQ(prompt.texts(), std::vector<std::string>{"Страница не скопирована в буфер обмена."});
}

// A unit whose one-page sheet fails part of the way (error 9): its reserve
// fan stands beyond the section list.
Model UnitWhoseSheetFails()
{
    Model unit = test::SheetUnit();
    unit.view.settings.Combo2 = 0;
    unit.sections.TwoTier = 1;
    unit.sections.PosRec = 200;
    return unit;
}

TEST_F(SheetWindowTest, AFailingStepIsReportedOnceAndTheSheetIsStillDrawn)
{
    Model unit = UnitWhoseSheetFails();
    SheetWindow sheet(unit, prompt, SheetKind::OnePage, &window);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text.rfind("Возможны проблемы с печатью! 9 ", 0), 0u);
    EXPECT_EQ(sheet.PageImages().size(), 1u);
    EXPECT_EQ(unit.run.PrnMode, 0);
    // A redraw reports again, once.
    sheet.findChild<QCheckBox*>("Check1")->setChecked(true);
    EXPECT_EQ(prompt.shown.size(), 2u);
}

// Print after a failing step reports the failure and prints nothing: no
// file, and the window stays unprinted.
TEST_F(SheetWindowTest, ASheetThatFailsToDrawIsNotPrinted)
{
    Model unit = UnitWhoseSheetFails();
    SheetWindow sheet(unit, prompt, SheetKind::OnePage, &window);
    prompt.shown.clear();
    const QString pdf = PrintToPdf(sheet, "failed-sheet.pdf");
    EXPECT_FALSE(sheet.Printed());
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text.rfind("Возможны проблемы с печатью! 9 ", 0), 0u);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(SheetWindowTest, EnglishCaptionsOfTheOnePageWindowOnly)
{
    m.unit.LangEng = 1;
    SheetWindow one(m, prompt, SheetKind::OnePage, &window);
    EXPECT_EQ(one.findChild<QPushButton*>("Command2")->text(), "Print");
    EXPECT_EQ(one.findChild<QPushButton*>("Command1")->text(), "Ok");
    EXPECT_TRUE(one.windowTitle().startsWith(QStringLiteral("Printing to : ")));
    SheetWindow two(m, prompt, SheetKind::TwoPage, &window);
    EXPECT_EQ(two.findChild<QPushButton*>("Command2")->text(), QStringLiteral("Печать"));
    EXPECT_TRUE(two.windowTitle().startsWith(QStringLiteral("Печать на: ")));
}

TEST(SheetPrinters, ThePdfEntryEndsTheListAndAnUnknownPrinterHasNoDriver)
{
    const QStringList names = gui::SheetPrinterNames();
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.back(), gui::PdfFileEntry());
    EXPECT_GE(gui::CurrentPrinterIndex(names), 0);
    EXPECT_FALSE(gui::PrinterDriverMissing(gui::PdfFileEntry()));
    EXPECT_TRUE(gui::PrinterDriverMissing(QStringLiteral("no such printer")));
}

} // namespace
} // namespace qo
