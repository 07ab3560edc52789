// Compact units run in the main window, in both languages: the variant
// table of a one-stream unit, the supply pick of a two-stream unit and then
// its exhaust table, with the section tables and the compact chart of the
// chosen variants. The pictures are saved into the build tree to be looked at.
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <QMessageBox>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "CaptionApplier.h"
#include "LoadedMainWindow.h"
#include "MainWindow.h"
#include "NoDesktop.h"
#include "QtCanvas.h"
#include "charts/FanChartPainter.h"
#include "core/run/CompactUnits.h"
#include "shell/StartProg.h"
#include "drawing/PaintUnit.h"
#include "platform/RecordingCanvas.h"

namespace qo {
namespace {

using test::NoDesktop;

void Save(QWidget& w, const QString& name) { w.grab().save(QStringLiteral(QO_TEST_OUTPUT_DIR "/") + name); }

void SaveChart(const Model& m, const QString& name)
{
    QImage image(700, 450, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QtCanvas canvas(image);
        PaintFanChart(canvas, m.view.props.CompactChart[1]);
    }
    image.save(QStringLiteral(QO_TEST_OUTPUT_DIR "/") + name);
}

struct Window {
    Model m;
    ScriptedPrompt prompt;
    NoDesktop desktop;
    MainWindow window{m, prompt, desktop, desktop};
    explicit Window(int lang)
    {
        window.EndProgram = [] {};
        EXPECT_EQ(window.Form_Load(QO_CATALOGUE_DIR), StartUpResult::Ready);
        m.unit.LangEng = static_cast<std::uint8_t>(lang);
        gui::ApplyCaptionsTo(&window, lang);
        window.resize(1500, 950);
        window.mnuU_Click(8);
    }
    QTableWidget* Table(int side) { return window.findChild<QTableWidget*>(QStringLiteral("MSFlexGrid3_%1").arg(side)); }
};

TEST(CompactRunWindow, OneAndTwoStreamUnitsInBothLanguages)
{
    for (int lang : {0, 1}) {
        const QString suffix = lang ? QStringLiteral("en") : QStringLiteral("ru");
        {
            Window w(lang);
            test::ComposeCompact(w.m, {{3, 0, 0}, {12, 0, 1}, {13, 0, 2}});
            w.window.RunCommand("mnuRun");
            w.window.Form_Resize();
            EXPECT_GE(w.Table(0)->rowCount(), 5);
            EXPECT_TRUE(w.Table(0)->isVisible() || !w.window.isVisible());
            Save(w.window, "Compact_one_" + suffix + ".png");
            SaveChart(w.m, "Compact_one_chart_" + suffix + ".png");
        }
        Window w(lang);
        test::ComposeCompact(w.m, {{3, 0, 0}, {42, 2, 1}, {12, 0, 2}, {13, 0, 3}, {3, 1, 0}, {13, 1, 2}});
        w.window.RunCommand("mnuRun");
        w.window.Form_Resize();
        EXPECT_EQ(w.prompt.texts().back(), "Выберите приточную установку. (Select air supply unit)");
        Save(w.window, "Compact_two_pick_" + suffix + ".png");
        ASSERT_GE(w.Table(0)->rowCount(), 2);
        emit w.Table(0)->cellClicked(1, 0);
        w.window.Form_Resize();
        EXPECT_GE(w.Table(1)->rowCount(), 1);
        EXPECT_EQ(w.m.run.CalcOk(), 1);
        Save(w.window, "Compact_two_exhaust_" + suffix + ".png");
        SaveChart(w.m, "Compact_two_chart_" + suffix + ".png");
    }
}

// The grey edition names the variants by its series and size text.
TEST(CompactRunWindow, GreyEditionDesignations)
{
    Window w(1);
    w.m.view.settings.Combo2 = 5;
    w.m.unit.OfficeIdx = 5;
    StartProg(w.m);
    w.window.ShowModel();
    w.window.mnuU_Click(8);
    test::ComposeCompact(w.m, {{3, 0, 0}, {12, 0, 1}, {13, 0, 2}});
    w.window.RunCommand("mnuRun");
    w.window.Form_Resize();
    ASSERT_GE(w.Table(0)->rowCount(), 2);
    EXPECT_EQ(w.Table(0)->item(0, 0)->text().left(3), QStringLiteral("OB "));
    Save(w.window, "Compact_one_grey_en.png");
}

// An electric heater that no power step of any size carries: the variants are
// listed, and the chosen one reports the heater and marks the element.
TEST(CompactRunWindow, ElementMessagesOfTheChosenVariant)
{
    for (int lang : {0, 1}) {
        const QString suffix = lang ? QStringLiteral("en") : QStringLiteral("ru");
        Window w(lang);
        test::ComposeCompact(w.m, {{3, 0, 0}, {48, 0, 1}, {13, 0, 2}});
        const std::uint8_t e = w.m.sections.ElmNo[2][1];
        w.m.sections.ElmUser[2][1] = 1;
        w.m.elements.ElmT1[e] = -25;
        w.m.elements.ElmT2[e] = 40; // about 61 kW at 3000 m3/h
        w.window.RunCommand("mnuRun");
        w.window.Form_Resize();
        ASSERT_FALSE(w.prompt.shown.empty());
        const std::string& text = w.prompt.shown.back().text;
        EXPECT_NE(text.find(lang ? "Heater power is low." : "недостаточно мощности нагревателя"), std::string::npos) << text;
        EXPECT_EQ(w.m.view.main.Label4, lang ? "Problem in element!" : "Проблема с элементом!");
        EXPECT_EQ(w.m.sections.SecFlagK[2], 1);
        Save(w.window, "Compact_element_" + suffix + ".png");
        QMessageBox box(QMessageBox::Warning, QString(), QString::fromStdString(text), QMessageBox::Ok);
        box.show();
        Save(box, "Compact_element_message_" + suffix + ".png");
    }
}

} // namespace
} // namespace qo

namespace qo {
namespace {

// A family switch during the wait for the supply pick ends the wait, so the
// next unit runs.
TEST(CompactRunWindow, ANewUnitEndsTheWaitForTheSupplyPick)
{
    Window w(0);
    test::ComposeCompact(w.m, {{3, 0, 0}, {42, 2, 1}, {12, 0, 2}, {13, 0, 3}, {3, 1, 0}, {13, 1, 2}});
    w.window.RunCommand("mnuRun");
    ASSERT_EQ(w.m.unit.SupplyPick, 255);
    w.window.mnuU_Click(0);
    EXPECT_NE(w.m.unit.SupplyPick, 255);
    EXPECT_TRUE(w.m.view.main.Toolbar1.Enabled);
    w.window.RunCommand("mnuRun");
    EXPECT_EQ(w.m.run.CalcOk(), 1);
}

} // namespace
} // namespace qo
namespace qo {
namespace {

// A compact unit run, its second variant picked, then the section catalogue
// opened (F7) and left with No: the sections drawn are laid out from the
// extents they now have, so that the height dimension reads the box drawn
// and the width dimension the section's width.
TEST(CompactRunWindow, TheCataloguesNoLeavesTheDrawingAndItsDimensionsAlike)
{
    Window w(0);
    w.window.RunCommand("mnuRun");
    ASSERT_GE(w.Table(0)->rowCount(), 3);
    emit w.Table(0)->cellClicked(2, 0);
    QTimer::singleShot(0, [] {
        QWidget* catalogue = QApplication::activeModalWidget();
        ASSERT_NE(catalogue, nullptr);
        catalogue->findChild<QPushButton*>("Command2")->click();
    });
    w.window.RunCommand("mnuAdd");
    const SectionList& s = w.m.sections;
    RecordingCanvas c(1500, 900);
    ASSERT_TRUE(PaintUnit(w.m, c, SelectionMark::Hidden));
    for (int i = 1; i <= s.NSec; ++i) {
        EXPECT_EQ(s.SecY2[i] - s.SecY1[i], s.SecH[i]) << i;
        EXPECT_NE(c.FindText(std::to_string(static_cast<int>(s.SecH[i]))), nullptr) << i;
        EXPECT_NE(c.FindText(" x" + std::to_string(static_cast<int>(s.SecW[i])) + "(b)"), nullptr) << i;
    }
}

} // namespace
} // namespace qo

namespace qo {
namespace {

// A run, its second variant picked, then the view list switched to the
// bottom view and back, in both languages: each view is drawn as laid out in
// it, the boxes over the rows its dimensions measure: the fan's height by
// the drawn width (the width seen from below, the height from the side), and
// every section's length below its box.
TEST(CompactRunWindow, TheViewChosenAfterAVariantPickIsDrawnAsItsDimensionsMeasure)
{
    for (int lang : {0, 1}) {
        Window w(lang);
        w.window.RunCommand("mnuRun");
        ASSERT_GE(w.Table(0)->rowCount(), 2);
        emit w.Table(0)->cellClicked(1, 0);
        const SectionList& s = w.m.sections;
        const auto fan = static_cast<std::size_t>(s.FanPos[0]);
        for (const int view : {1, 0}) {
            SCOPED_TRACE(testing::Message() << lang << ", view " << view);
            w.window.findChild<QComboBox*>(QStringLiteral("Combo6"))->setCurrentIndex(view);
            ASSERT_EQ(w.m.view.main.Combo6.ListIndex, view);
            RecordingCanvas c(1500, 900);
            ASSERT_TRUE(PaintUnit(w.m, c, SelectionMark::Hidden));
            const float across = view == 1 ? s.SecW[fan] : s.SecH[fan], top = view == 1 ? 450 : 471;
            EXPECT_NE(c.FindText(" x" + std::to_string(static_cast<int>(view == 1 ? across : s.SecW[fan])) + "(b)"), nullptr);
            for (int i = 1; i <= s.NSec; ++i) {
                EXPECT_EQ(s.SecY2[i] - s.SecY1[i], view == 1 ? s.SecW[i] : s.SecH[i]) << i;
                const Drawn* label = c.FindText(" " + std::to_string(static_cast<int>(s.SecL[i])) + " ");
                ASSERT_NE(label, nullptr) << i;
                EXPECT_GT(label->y1, top + across) << i;
            }
        }
    }
}

} // namespace
} // namespace qo
