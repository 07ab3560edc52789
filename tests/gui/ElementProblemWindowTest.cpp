// A round duct line whose water heater cannot heat the air as asked, run in
// the real main window in Russian and in English: the run ends with
// "Проблема с элементом!", and the window shows what the run selected as
// one state, the result fields, the fan chart, the drawing's dimensions and
// the designation in the status bar; the element calculation opens on the
// heater with its numbers, and Run stays offered. The next change leaves the
// unit uncalculated on every one of them.
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ModalSteps.h"
#include "OpenSettings.h"
#include "ShownState.h"
#include "TypedKeys.h"
#include "WalkedWindow.h"
#include "channel/DuctComposition.h"
#include "core/channel/ChannelFixture.h"
#include "platform/RecordingCanvas.h"
#include "unit/ChannelLine.h"

namespace qo {
namespace {

const QString kProblem[] = {QString::fromUtf8("Проблема с элементом!"), QStringLiteral("Problem in element!")};
const QString kUncalculated[] = {QString::fromUtf8("Расчёт не был проведён!"), QStringLiteral("Stop!")};
const QString kWaterHeater[] = {QString::fromUtf8("Водяной воздухонагреватель"), QStringLiteral("Water Heater")};

class ElementProblemWindow : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        if (english == 1) {
            ASSERT_TRUE(test::WhileSettingsOpen(w.window, [](QDialog& settings) {
                settings.findChild<QComboBox*>("Combo3")->setCurrentIndex(1);
                settings.findChild<QPushButton*>("Command1")->click();
            }));
        }
        w.m.view.settings.Combo1 = 1; // round ducts
        w.window.findChild<QAction*>(QStringLiteral("mnuU_3"))->trigger();
        ScriptedPrompt prompt;
        test::FakeChannelWindows picker(w.m, prompt);
        picker.pick = [](Model& m) {
            frmElem_SetCheck1(m, kFilterKind, 1, true);
            frmElem_SetCheck1(m, kHeaterKind, 1, true);
        };
        AddDuctElem(w.m, prompt, picker);
        w.window.Form_Resize();
        Type("Text4_0", "1200");
        Type("Text13_0", "300");
    }

    void Type(const char* box, const char* text)
    {
        auto* field = w.window.findChild<QLineEdit*>(QString::fromLatin1(box));
        field->setFocus();
        test::ReplaceText(field, QString::fromLatin1(text));
        test::UserKey(w.window, Qt::Key_Tab);
    }

    QString Text(const char* name) const { return w.window.findChild<QWidget*>(QString::fromLatin1(name))->property("text").toString(); }
    bool Enabled(const char* action) const { return w.window.findChild<QAction*>(QString::fromLatin1(action))->isEnabled(); }
    // Whether the fan chart area shows a chart: its white plot, not the
    // dark back colour and logo of an uncalculated unit.
    bool ShowsChart() const
    {
        const QImage image = w.window.findChild<QWidget*>(QStringLiteral("Picture3"))->grab().toImage();
        int light = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).lightness() > 200) ++light;
        return light > image.width() * image.height() / 2;
    }

    // The texts the drawing paints beyond those of the line itself: the
    // dimensions of the frame.
    int DrawingTexts() const
    {
        // Each primitive the drawing paints is one line "drawing N", which
        // starts with the primitive's kind.
        const QString textKind = QString::number(static_cast<int>(Primitive::Text)) + QLatin1Char(' ');
        int n = 0;
        for (const auto& [name, text] : test::Shown(w.window, w.m).texts)
            if (name.startsWith(QStringLiteral("drawing ")) && text.startsWith(textKind)) ++n;
        return n;
    }

    int HeaterPosition() const
    {
        for (int p = 1; p <= w.m.sections.NSec; ++p)
            if (w.m.sections.SecType[static_cast<std::size_t>(p)] == duct::kHeater) return p;
        return 0;
    }

    const int english = GetParam();
    test::WalkedWindow w;
};

TEST_P(ElementProblemWindow, TheRunsSelectionIsShownWithTheProblemUntilTheNextChange)
{
    ASSERT_FALSE(ShowsChart());
    const int uncalculatedDrawing = DrawingTexts();
    const QString family = Text("StatusBar1_Panel1");
    w.boxes.texts.clear();
    w.Key(Qt::Key_F5);
    ASSERT_EQ(w.boxes.texts.size(), 1u);
    EXPECT_NE(w.boxes.texts[0].find(english == 1 ? "Heater power is too low" : "недостаточно мощности нагревателя"), std::string::npos);

    EXPECT_EQ(Text("Label4"), kProblem[english]);
    auto* list = w.window.findChild<QListWidget*>(QStringLiteral("List2"));
    ASSERT_GE(list->currentRow(), 0);
    const QString variant = list->currentItem()->text();
    EXPECT_EQ(Text("StatusBar1_Panel1"), variant) << "the status bar names the unit";
    EXPECT_FALSE(Text("Text3_0").isEmpty()) << "the result fields";
    EXPECT_TRUE(ShowsChart()) << "the fan chart";
    EXPECT_GT(DrawingTexts(), uncalculatedDrawing) << "the drawing's dimensions";
    EXPECT_TRUE(Enabled("mnuRun"));

    // The failed heater is the selected element, and the element
    // calculation opens on it, with its numbers.
    ASSERT_GT(HeaterPosition(), 0);
    EXPECT_EQ(w.m.sections.CurSec, HeaterPosition());
    ASSERT_TRUE(Enabled("mnuRasch"));
    QString kind, power;
    test::ModalSteps steps({{QStringLiteral("frmRasch"), [&](QWidget* window) {
                                 kind = window->findChild<QLabel*>(QStringLiteral("Label17"))->text();
                                 power = window->findChild<QLabel*>(QStringLiteral("Label16"))->text();
                                 window->close();
                             }}});
    w.window.findChild<QAction*>(QStringLiteral("mnuRasch"))->trigger();
    EXPECT_TRUE(steps.AllTaken());
    EXPECT_EQ(kind, kWaterHeater[english]);
    EXPECT_FALSE(power.isEmpty());

    // The next change: uncalculated everywhere.
    Type("Text4_0", "1300");
    EXPECT_EQ(Text("Label4"), kUncalculated[english]);
    EXPECT_EQ(Text("StatusBar1_Panel1"), family);
    EXPECT_TRUE(Text("Text3_0").isEmpty());
    EXPECT_FALSE(ShowsChart());
    EXPECT_EQ(DrawingTexts(), uncalculatedDrawing);
    EXPECT_FALSE(Enabled("mnuRasch"));
    EXPECT_TRUE(Enabled("mnuRun"));
}

// What the element results window shows: the element's kind, its air and
// water numbers, and which frames stand.
struct ElementWindowShown {
    QString kind, airIn, waterFlow;
    bool air = false, water = false;
    bool operator==(const ElementWindowShown&) const = default;
};

// The element calculation run as the user runs it: the command, then the
// window read and closed. Nothing when no window came.
std::optional<ElementWindowShown> ElementWindow(QWidget& main)
{
    ElementWindowShown shown;
    test::ModalSteps steps({{QStringLiteral("frmRasch"), [&](QWidget* window) {
                                 shown.kind = window->findChild<QLabel*>(QStringLiteral("Label17"))->text();
                                 shown.airIn = window->findChild<QLabel*>(QStringLiteral("Label8"))->text();
                                 shown.waterFlow = window->findChild<QLabel*>(QStringLiteral("Label21"))->text();
                                 shown.air = window->findChild<QWidget*>(QStringLiteral("Frame1"))->isVisible();
                                 shown.water = window->findChild<QWidget*>(QStringLiteral("Frame2"))->isVisible();
                                 window->close();
                             }}});
    main.findChild<QAction*>(QStringLiteral("mnuRasch"))->trigger();
    if (!steps.AllTaken()) return std::nullopt;
    return shown;
}

TEST_P(ElementProblemWindow, OneElementShowsOneWindowWhicheverWayItIsSelected)
{
    w.Key(Qt::Key_F5);
    ASSERT_EQ(Text("Label4"), kProblem[english]);
    const int heater = HeaterPosition();
    ASSERT_GT(heater, 0);
    auto* grid = w.window.findChild<QTableWidget*>(QStringLiteral("MSFlexGrid1"));
    const auto clickRow = [&](int position) {
        const QRect cell = grid->visualRect(grid->model()->index(position - 1, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    };
    clickRow(heater);
    ASSERT_TRUE(Enabled("mnuRasch"));
    const std::optional<ElementWindowShown> byRow = ElementWindow(w.window);
    ASSERT_TRUE(byRow);
    EXPECT_EQ(byRow->kind, kWaterHeater[english]);
    EXPECT_TRUE(byRow->air && byRow->water);
    EXPECT_FALSE(byRow->waterFlow.isEmpty());

    // Every other element's row takes the command away: it has no window.
    for (int p = 1; p <= w.m.sections.NSec; ++p) {
        if (p == heater) continue;
        clickRow(p);
        EXPECT_FALSE(Enabled("mnuRasch")) << p;
        EXPECT_FALSE(ElementWindow(w.window)) << p;
    }

    // The heater chosen on the drawing shows the window its row showed.
    auto* drawing = w.window.findChild<QWidget*>(QStringLiteral("Picture2"));
    const SectionList& s = w.m.sections;
    const float left = heater == 1 ? s.SecX1[1] : s.SecX2[static_cast<std::size_t>(heater - 1)];
    const float middle = (left + s.SecX2[static_cast<std::size_t>(heater)]) / 2;
    const int x = static_cast<int>(middle * drawing->width() / w.m.view.main.Picture2ScaleWidth);
    QTest::mouseClick(drawing, Qt::LeftButton, {}, QPoint(x, drawing->height() / 2));
    ASSERT_EQ(w.m.sections.CurSec, heater);
    ASSERT_TRUE(Enabled("mnuRasch"));
    EXPECT_EQ(ElementWindow(w.window), byRow);
    clickRow(heater);
    EXPECT_EQ(ElementWindow(w.window), byRow);
}

INSTANTIATE_TEST_SUITE_P(Languages, ElementProblemWindow, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) { return info.param == 0 ? "Russian" : "English"; });

} // namespace
} // namespace qo
