// The section properties window on the sample catalogue: opened from the main
// window on the current section, its pages and boxes bound to the model, the
// captions of both languages, and closing that only hides it.
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <tuple>

#include "MainWindow.h"
#include "LoadedMainWindow.h"
#include "OpenProperties.h"
#include "PropertiesWindow.h"
#include "SettingsWindow.h"
#include "treatment/ElementNumbering.h"
#include "unit/Drawing.h"
#include "unit/Layout.h"

namespace qo {
namespace {

struct PropertiesWindowTest : test::LoadedMainWindow {
    void SetUp() override
    {
        LoadedMainWindow::SetUp();
        m.sections.NSec = 0;
        for (int code : {1, 12, 10, 18}) m.sections.SecType[++m.sections.NSec] = static_cast<std::uint8_t>(code);
        m.sections.SecTier = {};
        m.sections.CurSec = 2;
        m.sections.LayoutOk = 0;
        ElmtNamCalc(m);
        ReLayout(m);
        Drawing(m);
        window.ShowModel();
    }
    // Runs Properties; `inside` works the window while it is open, then closes it.
    void OpenProperties(const std::function<void(gui::PropertiesWindow&)>& inside)
    {
        test::OpenProperties(window, inside);
    }
    template <typename W> static W* Ctl(QWidget& w, const char* name) { return w.findChild<W*>(QLatin1String(name)); }
};

TEST_F(PropertiesWindowTest, OpensOnTheCurrentSectionWithItsElementPage)
{
    OpenProperties([&](gui::PropertiesWindow& w) {
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Свойства секции"));
        auto* tabs = Ctl<QTabBar>(w, "TabStrip1");
        ASSERT_EQ(tabs->count(), 4);
        EXPECT_EQ(tabs->tabText(3), QString::fromUtf8("Секц. 4"));
        EXPECT_EQ(tabs->currentIndex(), 1);
        EXPECT_EQ(Ctl<QComboBox>(w, "Combo7")->currentText(), QString::fromUtf8("Нагреватель"));
        auto* pages = Ctl<QStackedWidget>(w, "Frame1");
        EXPECT_EQ(pages->currentWidget()->objectName(), "Frame1_2");
        EXPECT_EQ(Ctl<QLineEdit>(w, "Text5_0")->text(), "95");

        // Another tab shows the mixing page of section 4.
        tabs->setCurrentIndex(3);
        EXPECT_EQ(m.sections.CurSec, 4);
        EXPECT_EQ(pages->currentWidget()->objectName(), "Frame1_5");
    });
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(m.sections.CurSec, 4);
}

// A compact unit takes its size with its variant: the window shows neither
// the unit-size list nor its caption.
TEST_F(PropertiesWindowTest, TheSizeListAndItsCaptionShowOnlyForSectionalUnits)
{
    for (const auto& [family, shown] : {std::pair{0, true}, std::pair{8, false}}) {
        SCOPED_TRACE(family);
        window.mnuU_Click(family);
        OpenProperties([&, shown = shown](gui::PropertiesWindow& w) {
            EXPECT_EQ(Ctl<QComboBox>(w, "Combo4")->isVisibleTo(&w), shown);
            EXPECT_EQ(Ctl<QLabel>(w, "Label64")->isVisibleTo(&w), shown);
        });
    }
}

TEST_F(PropertiesWindowTest, ABoxLeftOutOfRangeShowsTheBoundAndStoresIt)
{
    OpenProperties([&](gui::PropertiesWindow& w) {
        // The outlet lies above the inlet's bound: the heater still warms the air.
        auto* outlet = Ctl<QLineEdit>(w, "Text2_1");
        outlet->setText("30");
        emit outlet->textEdited("30");
        auto* inlet = Ctl<QLineEdit>(w, "Text2_0");
        inlet->setText("25");
        emit inlet->textEdited("25");
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(inlet, &leave);
        EXPECT_EQ(inlet->text(), "20");
        EXPECT_FLOAT_EQ(m.elements.ElmT1[m.sections.ElmNo[2][1]], 20.0f);
        EXPECT_EQ(m.sections.ElmUser[2][1], 1);
        EXPECT_TRUE(Ctl<QPushButton>(w, "Command2")->isEnabled());
    });
}

TEST_F(PropertiesWindowTest, ReopeningKeepsTheStateAndEnglishCaptionsApply)
{
    OpenProperties([&](gui::PropertiesWindow& w) {
        auto* noise = Ctl<QLineEdit>(w, "Text18");
        noise->setText("80");
        emit noise->textEdited("80");
    });
    // The language switch of the settings window refills the window.
    m.view.settings.Combo3 = 1;
    window.frmNastr().Combo3_Click();
    ASSERT_EQ(m.unit.LangEng, 1);
    OpenProperties([&](gui::PropertiesWindow& w) {
        EXPECT_EQ(Ctl<QLineEdit>(w, "Text18")->text(), "80");
        EXPECT_EQ(Ctl<QComboBox>(w, "Combo2")->currentText(), "Frq Regulation Or Direct");
        EXPECT_EQ(Ctl<QComboBox>(w, "Combo7")->currentText(), "Heater");
        EXPECT_EQ(Ctl<QPushButton>(w, "Command2")->text(), "Select Sect.");
        EXPECT_EQ(Ctl<QTabBar>(w, "TabStrip1")->tabText(0), "Sect. 1");
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Свойства секции"));
    });
}

// Choosing a method in Russian shows its description window over the
// properties window; its button closes it and the choice stays.
TEST_F(PropertiesWindowTest, ChoosingAMethodDescribesIt)
{
    QString described;
    OpenProperties([&](gui::PropertiesWindow& w) {
        QTimer::singleShot(0, [&] {
            QWidget* method = QApplication::activeModalWidget();
            if (method == nullptr || method->objectName() != "frmVibor") return;
            described = Ctl<QLabel>(*method, "Label13")->text();
            Ctl<QPushButton>(*method, "Command1")->click();
        });
        Ctl<QComboBox>(w, "Combo2")->setCurrentIndex(1);
        EXPECT_EQ(m.view.props.Combo2.ListIndex, 1);
    });
    EXPECT_EQ(described, QString::fromUtf8("Обязательное частотное регулирование"));
}

TEST_F(PropertiesWindowTest, ASelectionOutsideTheListIsRefusedWithABeep)
{
    m.sections.CurSec = 7;
    window.RunCommand("mnuProp");
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The window with a selected fan's chart and with a heater's chart and page,
// in both languages, saved into the build tree for a look.
TEST_F(PropertiesWindowTest, RendersTheChartsInBothLanguages)
{
    CircuitData& c = m.circuits;
    c.FanLmax[0] = 20000;
    c.FanLim2[0] = 1500;
    c.FanNmax[0] = 1800;
    c.FanN[0] = 1300;
    c.FanKP[0][0] = 1400;
    c.FanKP[2][0] = -1400.0 / 20000 / 20000;
    c.FanKN[0][0] = 40;
    c.FanKN[1][0] = 0.006;
    c.FanKN[2][0] = -0.0000003;
    c.AirFlowIn[0] = 10000;
    c.AirFlow[0] = 10300;
    c.FreeP[0] = 300;
    c.DPint[0] = 350;
    c.FanRes3[0] = 680;
    c.MotRec[0] = 1450;
    c.MotName[0] = "AIR112M4";
    c.MotN[0] = 5.5f;
    c.MotI[0] = 11.3f;
    c.FanRes4[0] = 3.2f;
    c.FanDes[0] = 1;
    c.SndIn[0][0] = 78.4f;
    c.SndOut[0][0] = 83.1f;
    c.SndSur[0][0] = 66;
    c.SoundKnown[0] = true;
    m.sections.SecAD[2][0][0] = 5;
    m.sections.SecAD[2][2][0] = 9;
    for (int lang : {0, 1}) {
        m.view.settings.Combo3 = lang;
        window.frmNastr().Combo3_Click();
        for (const auto& [sec, slot, name] : {std::tuple{1, 2, "Fan"}, std::tuple{2, 0, "Heater"}}) {
            m.sections.CurSec = static_cast<std::uint8_t>(sec);
            m.sections.SecChg[sec] = static_cast<std::uint8_t>(slot);
            OpenProperties([&, name = name](gui::PropertiesWindow& w) {
                w.resize(1200, 560);
                const QString file = QStringLiteral(QO_TEST_OUTPUT_DIR "/Properties%1%2.png").arg(QLatin1String(name)).arg(lang ? "En" : "Ru");
                EXPECT_TRUE(w.grab().save(file));
            });
        }
    }
    EXPECT_EQ(m.view.props.Picture1Chart, PropChart::Element);
}

} // namespace
} // namespace qo
