// The channel-unit print window on the offscreen platform: opening, zoom,
// toggle, the page picture and printing it to a PDF file.
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <map>
#include <gtest/gtest.h>

#include "ChannelPrinting.h"
#include "FrameColour.h"
#include "SheetWindow.h"
#include "core/sheets/SheetUnits.h"
#include "sheets/ChannelSheetWindows.h"

namespace qo {
namespace {

class NoResults : public SheetElementResults {
public:
    void RaschTeplo(Model&) override {}
    std::string Label(int) const override { return {}; }
};

class NoAcoustics : public SheetAcoustics {
public:
    void mnuAcoustic_Click(Model&) override {}
    std::string Heading(int) const override { return {}; }
    AcousticCell Cell(AcousticRow, int) const override { return {}; }
};

struct ChannelPrintWindowTest : ::testing::Test {
    Model m;
    ScriptedPrompt prompt;
    NoResults rasch;
    NoAcoustics acoustic;
    gui::ChannelPrinting printing{m, prompt, rasch, acoustic, {}, nullptr};

    void SetUp() override
    {
        m.unit.UnitType = static_cast<std::uint8_t>(UnitFamily::RectangularLine);
        m.view.settings.Combo2 = 0;
        m.sections.Tables.MSFlexGrid1.SetHeader("^N|^Обозначение|^Наименование|^B|^H|^L|^M|^dP|^|^", 10);
        m.sections.Tables.MSFlexGrid2.SetHeader("^N|^Обозначение|^Наименование|^|^|^L|^M", 7);
        printing.Printer().setOutputFormat(QPrinter::PdfFormat);
        printing.Printer().setPageSize(QPageSize(QPageSize::A4));
    }
    // Shows the window and presses a button of it once it is up.
    bool ShowAndPress(const char* button)
    {
        QTimer::singleShot(0, [this, button] {
            printing.Window()->findChild<QPushButton*>(QString::fromLatin1(button))->click();
        });
        return printing.ShowPrintVOV();
    }
};

// The window opens with the focus on its check box, which shows it: its
// picture with the focus differs from its picture without by a visible mark
// (3:1), in the default edition's colours and the grey edition's.
TEST_F(ChannelPrintWindowTest, TheCheckBoxShowsTheFocusItOpensWith)
{
    for (const int edition : {0, 5}) {
        SCOPED_TRACE(edition);
        m.view.settings.Combo2 = edition;
        gui::ChannelPrintWindow w(m, prompt, printing.Printer(), rasch, acoustic, {});
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        auto* box = w.findChild<QCheckBox*>(QStringLiteral("Check1"));
        ASSERT_TRUE(box->hasFocus());
        const QImage focused = box->grab().toImage();
        box->clearFocus();
        QApplication::processEvents();
        const QImage left = box->grab().toImage();
        int marked = 0;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x)
                if (ContrastRatio(QColor(focused.pixel(x, y)), QColor(left.pixel(x, y))) >= 3.0) ++marked;
        EXPECT_GE(marked, 8);
    }
}

// A button's face beside its caption: halfway down, a sixth of its width in.
QColor Face(QWidget& button)
{
    const QImage shown = button.grab().toImage();
    return QColor(shown.pixel(shown.width() / 6, shown.height() / 2));
}

// A disabled button looks alike in every print window: the sheets' disabled
// "−" takes the face the duct sheet's disabled "−" has; on the one-page
// sheet, whose enabled buttons have a face of their own, it no longer looks
// as its enabled neighbour "+" does.
TEST_F(ChannelPrintWindowTest, ADisabledButtonHasTheFaceOfEveryDisabledButton)
{
    gui::ChannelPrintWindow duct(m, prompt, printing.Printer(), rasch, acoustic, {});
    duct.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&duct));
    auto* ductOut = duct.findChild<QPushButton*>(QStringLiteral("Command6"));
    ASSERT_FALSE(ductOut->isEnabled());
    const QColor disabledFace = Face(*ductOut);
    for (const SheetKind kind : {SheetKind::OnePage, SheetKind::TwoPage}) {
        Model unit = test::SheetUnit();
        SheetWindow sheet(unit, prompt, kind);
        SCOPED_TRACE(sheet.objectName().toStdString());
        sheet.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
        auto* zoomIn = sheet.findChild<QPushButton*>(QStringLiteral("ZoomIn"));
        auto* zoomOut = sheet.findChild<QPushButton*>(QStringLiteral("ZoomOut"));
        ASSERT_TRUE(zoomIn->isEnabled());
        ASSERT_FALSE(zoomOut->isEnabled());
        EXPECT_LT(ContrastRatio(Face(*zoomOut), disabledFace), 1.1)
            << Face(*zoomOut).name().toStdString() << " for " << disabledFace.name().toStdString() << ": a disabled face of its own";
        if (kind == SheetKind::OnePage) {
            EXPECT_GE(ContrastRatio(Face(*zoomIn), Face(*zoomOut)), 1.5) << "the disabled button looks as the enabled one";
        }
    }
}

TEST_F(ChannelPrintWindowTest, OpensOnTheWholePageDrawnAtThePrintersSize)
{
    gui::ChannelPrintWindow w(m, prompt, printing.Printer(), rasch, acoustic, {});
    w.show();
    const ChannelPrintState& s = w.State();
    EXPECT_EQ(s.Zoom, 1.0f);
    EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("Command6"))->isEnabled());
    EXPECT_TRUE(w.findChild<QCheckBox*>(QStringLiteral("Check1"))->isChecked());
    EXPECT_NEAR(s.Picture1.Width, 11906, 10);
    EXPECT_NEAR(s.Picture1.Height, 16838, 10);
    // The page picture holds the printable page, as the printer's page does.
    EXPECT_NEAR(w.PagePicture().width(), s.Picture1.ScaleWidth * gui::kPagePixelsPerTwip, 1);
    EXPECT_NEAR(w.PagePicture().height(), s.Picture1.ScaleHeight * gui::kPagePixelsPerTwip, 1);
    EXPECT_EQ(m.run.PrnMode, 0);

    w.Command5_Click();
    EXPECT_EQ(w.State().Zoom, 2.0f);
    EXPECT_TRUE(w.findChild<QPushButton*>(QStringLiteral("Command6"))->isEnabled());
    const int wide = w.width();
    w.Command4_Click();
    EXPECT_LT(w.width(), wide);
    EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("Command4"))->text(), QStringLiteral(">>"));
}

TEST_F(ChannelPrintWindowTest, OpensAsLargeAsTheScreenAllowsWithTheViewerInThePagesProportions)
{
    gui::ChannelPrintWindow w(m, prompt, printing.Printer(), rasch, acoustic, {});
    w.show();
    const QWidget* viewer = w.findChild<QWidget*>(QStringLiteral("Picture2"));
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    // Larger than the designed 201 x 289 pixels, within the screen, whole in the window.
    EXPECT_GT(viewer->height(), 289 * 3 / 2);
    EXPECT_LE(w.height(), room.height());
    EXPECT_LE(w.width(), room.width());
    EXPECT_TRUE(w.rect().contains(viewer->geometry()));
    EXPECT_TRUE(w.rect().contains(w.findChild<QWidget*>(QStringLiteral("VScroll1"))->geometry()));
    EXPECT_NEAR(static_cast<double>(viewer->width()) / viewer->height(), 3015.0 / 4335.0, 0.01);
    // The model's viewer is the one shown, so "100%" shows the page at its size.
    EXPECT_NEAR(w.State().Picture2.Width, viewer->width() * 15, 1);
    EXPECT_NEAR(w.State().Picture2.Height, viewer->height() * 15, 1);
}

TEST_F(ChannelPrintWindowTest, CancelWithdrawsAndPrintKeepsTheRequest)
{
    EXPECT_FALSE(ShowAndPress("Command2"));
    EXPECT_EQ(m.run.PrnMode, 0);
    EXPECT_EQ(printing.Window(), nullptr);

    EXPECT_TRUE(ShowAndPress("Command1"));
    EXPECT_EQ(m.run.PrnMode, 1);
    ASSERT_NE(printing.Window(), nullptr);
    EXPECT_FALSE(printing.Window()->isVisible());
}

TEST_F(ChannelPrintWindowTest, PrintsEachCopyOnItsOwnPageOfOnePdf)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
    printing.AskPdfPath = [&](const QString&) { return file; };
    printing.Printer().setCopyCount(3);
    ASSERT_TRUE(ShowAndPress("Command1"));
    printing.PrintPic();
    EXPECT_EQ(m.run.PrnMode, 0);
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 3);
    EXPECT_TRUE(prompt.shown.empty()) << (prompt.shown.empty() ? "" : prompt.shown[0].text);
}

} // namespace
} // namespace qo

#include "LoadedMainWindow.h"
#include "channel/DuctComposition.h"
#include "core/channel/ChannelFixture.h"

namespace qo::test {
namespace {

struct ChannelPrintCommand : LoadedMainWindow {
    // Runs the Print command and cancels the channel-unit print window it
    // opens; false when no such window was shown.
    bool PrintAndCancel()
    {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->objectName() != QStringLiteral("frmPrintVOV") || !w->isVisible()) continue;
                shown = true;
                w->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
            }
        });
        window.RunCommand("mnuPrint");
        return shown;
    }
};

// The Print command of the duct lines and roof fans opens the channel-unit
// print window; its Cancel prints nothing.
TEST_F(ChannelPrintCommand, OpensTheChannelPrintWindowForDuctLinesAndRoofFans)
{
    for (int family : {3, 4}) {
        SCOPED_TRACE(family);
        window.mnuU_Click(family);
        EXPECT_TRUE(PrintAndCancel());
        EXPECT_EQ(m.run.PrnMode, 0);
    }
}

// A duct line whose cooler cannot cool as asked ran and told its problem;
// its data sheet, drawn when the print window opens, calculates the cooler
// again for its thermal block and tells nothing of it.
TEST_F(ChannelPrintCommand, ThePrintOfAFailingCoolerTellsNoCalculationMessage)
{
    window.mnuU_Click(3);
    AddPickedKinds(m, prompt, {kCoolerKind});
    int cooler = 0;
    for (int p = 1; p <= m.sections.NSec; ++p)
        if (m.sections.SecType[static_cast<std::size_t>(p)] == PickerKindCode(kCoolerKind)) cooler = p;
    ASSERT_NE(cooler, 0);
    const auto e = static_cast<std::size_t>(cooler);
    m.elements.ElmT1[e] = 28, m.elements.ElmT2[e] = 0, m.elements.ElmRH1[e] = 50, m.elements.ElmTw1[e] = 7, m.elements.ElmTw2[e] = 12;
    window.ShowModel();
    prompt.shown.clear();
    window.RunCommand("mnuRun");
    ASSERT_EQ(m.view.main.Label4, "Проблема с элементом!");
    ASSERT_FALSE(prompt.shown.empty()) << "the run tells the cooler's problem";

    prompt.shown.clear();
    EXPECT_TRUE(PrintAndCancel());
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{});
}

} // namespace
} // namespace qo::test

namespace qo {
namespace {

TEST_F(ChannelPrintWindowTest, APdfWriterWithoutFileAsksAndNoAnswerPrintsNothing)
{
    int asked = 0;
    printing.AskPdfPath = [&](const QString&) {
        ++asked;
        return QString();
    };
    ASSERT_TRUE(ShowAndPress("Command1"));
    printing.PrintPic();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(m.run.PrnMode, 0);
    EXPECT_TRUE(prompt.shown.empty());
}

// Every print to the PDF writer asks for its file, whichever family printed
// before, offering the file of the last print; a sheet never silently
// replaces the file of the one before.
TEST_F(ChannelPrintWindowTest, EveryPdfPrintAsksForItsFileOfferingTheLast)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("line.pdf")), second = dir.filePath(QStringLiteral("mini.pdf"));
    QStringList offered;
    QStringList answers{first, second};
    printing.AskPdfPath = [&](const QString& name) {
        offered.append(name);
        return answers.takeFirst();
    };
    ASSERT_TRUE(ShowAndPress("Command1"));
    printing.PrintPic();
    const QByteArray firstSheet = [&] {
        QFile pdf(first);
        return pdf.open(QIODevice::ReadOnly) ? pdf.readAll() : QByteArray();
    }();
    ASSERT_FALSE(firstSheet.isEmpty());

    m.unit.UnitType = static_cast<std::uint8_t>(UnitFamily::MiniSupply);
    ASSERT_TRUE(ShowAndPress("Command1"));
    printing.PrintPic();
    EXPECT_EQ(offered, (QStringList{QStringLiteral("sheet.pdf"), first}));
    EXPECT_TRUE(QFile::exists(second));
    QFile kept(first);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), firstSheet);
    EXPECT_EQ(m.run.PrnMode, 0);
}

} // namespace
} // namespace qo

namespace qo {
namespace {

// Captions of the element results window for a water heater.
class HeaterResults : public SheetElementResults {
public:
    void RaschTeplo(Model&) override {}
    std::string Label(int n) const override
    {
        static const std::map<int, std::string> kLabels{
            {2, "Обозначение:"}, {3, "tвх"},  {4, "tвых"},   {5, "Qр, кВт"}, {6, "Потеря давления, Па"},
            {12, "35.0"},        {15, "4.12"}, {16, "18.4"},   {17, "Водяной нагреватель"}, {18, "WH 60-30/2"},
            {19, "1250"},        {20, "Расход, м3/ч"}, {21, "0.62"}};
        const auto at = kLabels.find(n);
        return at == kLabels.end() ? std::string() : at->second;
    }
};

// The sheet of a calculated duct line with a water heater and sound levels,
// saved as a picture in the build tree to be looked at.
TEST(ChannelSheetPicture, DuctLineWithThermalBlockAndAcousticTable)
{
    Model m;
    ScriptedPrompt prompt;
    HeaterResults rasch;
    ModelSheetWindows acoustic;
    m.unit.UnitType = static_cast<std::uint8_t>(UnitFamily::RectangularLine);
    m.view.settings.Combo2 = 0;
    m.run.Set(Verdict::Valid);
    m.view.main.StatusBar1Panel[1] = "VOV 60-30 / WH / F";
    m.view.main.Text3[0].Text = "1250";
    m.sections.NSec = 1;
    m.sections.SecType[1] = 3;
    m.elements.ElmT1[1] = -26;
    m.elements.ElmT2[1] = 18;
    m.elements.ElmTw1[1] = 95;
    m.elements.ElmTw2[1] = 70;
    m.series.CoilFlag3 = 1;
    m.sections.Tables.MSFlexGrid1.SetHeader("^N|^Обозначение|^Наименование|^B|^H|^L|^M|^dP|^|^", 10);
    m.sections.Tables.MSFlexGrid1.SetRows(2);
    const char* row[] = {"1", "WH 60-30/2", "Нагреватель водяной", "600", "300", "200", "14", "35", "", ""};
    for (int c = 0; c < 10; ++c) m.sections.Tables.MSFlexGrid1.At(1, c) = row[c];
    m.sections.Tables.MSFlexGrid2.SetHeader("^N|^Обозначение|^Наименование|^|^|^L|^M", 7);
    // The listed fan's sound row: inlet 60, outlet 65, surroundings 50 dB
    // in every band at every pressure.
    m.view.main.List2.List = {"VOV 60-30"};
    m.view.main.List2.ListIndex = 0;
    m.view.main.Text2[0].Text = "200";
    m.series.ListFan[1] = 1;
    m.series.CatSndFilled[1] = 0x3F;
    for (int p = 1; p <= 6; ++p) {
        auto& entry = m.series.CatSnd[1][static_cast<std::size_t>(p)];
        entry[1] = p % 2 == 1 ? 100.0f : 300.0f;
        for (int j = 2; j <= 11; ++j) entry[static_cast<std::size_t>(j)] = p <= 2 ? 60.0f : p <= 4 ? 65.0f : 50.0f;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    gui::ChannelPrintWindow w(m, prompt, printer, rasch, acoustic, {});
    w.show();
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_TRUE(w.PagePicture().save(QStringLiteral(QO_TEST_OUTPUT_DIR "/channel_sheet.png")));
}

// A PDF file in a folder that cannot be written is named, in the language,
// as a file not written; no printer is missing.
TEST_F(ChannelPrintWindowTest, APdfFileThatCannotBeWrittenIsNamedWithItsPlace)
{
    const QString file = QStringLiteral("/nonexistent-folder/sheet.pdf");
    printing.AskPdfPath = [&](const QString&) { return file; };
    for (int lang : {0, 1}) {
        m.unit.LangEng = static_cast<std::uint8_t>(lang);
        prompt.shown.clear();
        ASSERT_TRUE(ShowAndPress("Command1"));
        printing.PrintPic();
        EXPECT_EQ(m.run.PrnMode, 0);
        const std::string expected = lang ? "The PDF file could not be written: /nonexistent-folder/sheet.pdf"
                                          : "Не удалось записать файл PDF: /nonexistent-folder/sheet.pdf";
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{expected});
    }
}

} // namespace
} // namespace qo
