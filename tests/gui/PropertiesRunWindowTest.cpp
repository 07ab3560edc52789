// The properties window around a belt-drive run of a wizard unit: the unit
// button runs it, the fan page shows the belt type and the ratio, and a new
// air flow empties the page and leaves the edition's logo in the chart box.
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <gtest/gtest.h>

#include "LoadedMainWindow.h"
#include "OpenProperties.h"
#include "PropertiesWindow.h"
#include "core/run/CompactUnits.h"
#include "core/run/SampleUnits.h"
#include "model/AirHelpers.h"
#include "numbers/Numbers.h"
#include "unit/Layout.h"
#include "unit/AirFlowEntry.h"

namespace qo {
namespace {

struct PropertiesRunWindowTest : test::LoadedMainWindow {
    void SetUp() override
    {
        LoadedMainWindow::SetUp();
        m = test::WizardUnit("10000", "300");
        test::ChooseBeltDrive(m, "630Z");
        window.ShowModel();
    }
    void OpenProperties(const std::function<void(gui::PropertiesWindow&)>& inside)
    {
        test::OpenProperties(window, inside);
    }
    static QString Label(QWidget& w, const char* name) { return w.findChild<QLabel*>(QLatin1String(name))->text(); }
    static void Save(QWidget& w, const char* name)
    {
        EXPECT_TRUE(w.grab().save(QStringLiteral(QO_TEST_OUTPUT_DIR "/%1.png").arg(QLatin1String(name))));
    }
};

TEST_F(PropertiesRunWindowTest, BeltDriveRunShowsBeltTypeAndRatioAndAChangeEmptiesThePage)
{
    OpenProperties([&](gui::PropertiesWindow& w) {
        w.findChild<QPushButton*>("Command3")->click();
        ASSERT_EQ(m.circuits.FanDes[0], 4);
        int fan = 1;
        while (fan < m.sections.NSec && m.sections.SecType[static_cast<std::size_t>(fan)] != 13) ++fan;
        w.findChild<QTabBar*>("TabStrip1")->setCurrentIndex(fan - 1);
        const QString belt = Label(w, "Label53");
        EXPECT_TRUE(belt == "2A" || belt == "3B") << belt.toStdString();
        EXPECT_EQ(Label(w, "Label56"), QString::fromUtf8("Тип ремня"));
        EXPECT_EQ(Label(w, "Label68").toStdString(), Format(m.circuits.BeltRatio[0], 3));
        EXPECT_TRUE(w.findChild<QLabel*>("Label68")->isVisible());
        Save(w, "PropertiesBeltRun");

        EnterAirFlow(m, 0, "9000");
        w.ShowModel();
        for (const char* label : {"Label51", "Label52", "Label53", "Label58", "Label60", "Label66", "Label68", "Label70", "Label72"})
            EXPECT_EQ(Label(w, label), QString()) << label;
        EXPECT_EQ(m.view.props.Picture1Chart, PropChart::Logo);
        Save(w, "PropertiesAfterFlowChange");
    });
}

// An entry of the page shown empties the results, not the face velocity,
// which the working flow and the slot give: the page shows it on, for the
// entered flow.
TEST_F(PropertiesRunWindowTest, AnEntryKeepsTheFaceVelocityOfThePage)
{
    OpenProperties([&](gui::PropertiesWindow& w) {
        w.findChild<QPushButton*>("Command3")->click();
        w.findChild<QTabBar*>("TabStrip1")->setCurrentIndex(1);
        ASSERT_EQ(m.sections.SecType[m.sections.CurSec], 8);
        w.findChild<QComboBox*>("Combo7")->setCurrentIndex(1); // the cooler
        const QString velocity = Label(w, "Label12");
        ASSERT_FALSE(velocity.isEmpty());
        ASSERT_FALSE(Label(w, "Label32").isEmpty());

        auto* outlet = w.findChild<QLineEdit*>("Text8_1");
        outlet->setText(QStringLiteral("14"));
        emit outlet->textEdited(QStringLiteral("14"));
        QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(outlet, &left);
        ASSERT_EQ(m.run.CalcOk(), 0);
        EXPECT_EQ(Label(w, "Label32"), QString()) << "the drop of the run";
        // The working flow is the entered one again.
        const float area = m.sections.ElmArea[m.sections.CurSec][2];
        EXPECT_EQ(Label(w, "Label12").toStdString(), Format(VelLF(m.circuits.AirFlowIn[0], area), 1));
    });
}

// A compact unit's filter page draws the filter's rising pressure-drop curve.
TEST_F(PropertiesRunWindowTest, CompactFilterPageDrawsARisingCurve)
{
    m = test::CompactUnit({{3, 0, 0}, {12, 0, 1}, {13, 0, 2}});
    ReLayout(m);
    m.sections.CurSec = 1;
    window.ShowModel();
    OpenProperties([&](gui::PropertiesWindow& w) {
        EXPECT_EQ(m.view.props.Picture1Chart, PropChart::Element);
        Save(w, "PropertiesCompactFilter");
    });
}

} // namespace
} // namespace qo
