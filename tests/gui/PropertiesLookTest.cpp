// A sectional unit of the new-unit wizard (filter, the section of a heater
// and a water cooler, fan) in the real main window, in Russian and in English. Looking at the
// properties window keeps the run: opened with F3, its tabs clicked, a box
// left with the value its element holds, the window shows the same
// calculated unit after Escape, with no message. A value that differs takes
// the results when the window is left with OK; Escape puts back every value,
// list and choice of the visit and keeps the run. The window's "Расчёт установки" is enabled exactly
// when the main window's Run is.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ModalSteps.h"
#include "OpenSettings.h"
#include "ShownState.h"
#include "TypedKeys.h"
#include "WalkedWindow.h"
#include "core/run/SampleUnits.h"
#include "model/RunResults.h"
#include "model/SectionCodes.h"
#include "numbers/Numbers.h"
#include "unit/UnsavedChanges.h"

namespace qo::properties_look {
namespace {

const QString kCalculated[] = {QString::fromUtf8("Расчёт выполнен успешно!"), QStringLiteral("Success!")};

class PropertiesLook : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        if (english) {
            ASSERT_TRUE(test::WhileSettingsOpen(w.window, [](QDialog& settings) {
                settings.findChild<QComboBox*>("Combo3")->setCurrentIndex(1);
                settings.findChild<QPushButton*>("Command1")->click();
            }));
        }
        w.window.findChild<QAction*>(QStringLiteral("mnuU_0"))->trigger();
        ScriptedPrompt prompt;
        test::ApplyWizardUnit(w.m, prompt, "10000", "300");
        w.window.Form_Resize();
        while (cooler <= w.m.sections.NSec && w.m.sections.SecType[cooler] != section::kHeaterWaterCooler) ++cooler;
        ASSERT_LE(cooler, w.m.sections.NSec) << "the wizard's unit has no water cooler";
        e = w.m.sections.ElmNo[cooler][2];
    }

    // The properties window opened with F3 on the cooler's section, clicked
    // in the drawing, and worked by `act`.
    void Open(const std::function<void(QWidget*, QTabBar*)>& act)
    {
        for (const QPoint& point : w.ElementPoints()) {
            w.Click(w.Drawing(), point);
            if (w.m.sections.CurSec == cooler) break;
        }
        ASSERT_EQ(w.m.sections.CurSec, cooler);
        test::ModalSteps steps({{QStringLiteral("frmProp"), [&](QWidget* window) { act(window, window->findChild<QTabBar*>("TabStrip1")); }}});
        w.Key(Qt::Key_F3);
        EXPECT_TRUE(steps.AllTaken()) << "the properties window did not open";
    }

    // `text` typed over the box's text, the box left with Tab.
    static void TypeAndTab(QWidget* window, const char* box, const QString& text)
    {
        auto* field = window->findChild<QLineEdit*>(box);
        field->setFocus(Qt::OtherFocusReason);
        test::ReplaceText(field, text);
        test::Key(field, Qt::Key_Tab);
    }

    // The cooler's outlet air typed as 24 and taken with Tab, the window left
    // with OK, and the unit run.
    void CoolerOutletTakenAndRun()
    {
        Open([&](QWidget* window, QTabBar*) {
            // The section's second element, the cooler, chosen in the element list.
            window->findChild<QComboBox*>("Combo7")->setCurrentIndex(1);
            TypeAndTab(window, "Text8_1", QStringLiteral("24"));
            window->findChild<QPushButton*>("Command1")->click();
        });
        ASSERT_FLOAT_EQ(w.m.elements.ElmT2[e], 24);
        w.Key(Qt::Key_F5);
        ASSERT_EQ(Status(), kCalculated[english]) << ::testing::PrintToString(w.boxes.texts);
        w.boxes.texts.clear();
    }

    // `act` done in the properties window of the cooler, which is then left
    // with Escape: the main window shows what it showed, the run still counts.
    void ExpectRunKept(const std::string& what, const std::function<void(QWidget*, QTabBar*)>& act)
    {
        SCOPED_TRACE(what);
        const test::ShownState before = test::Shown(w.window, w.m);
        const bool changed = UnitChanged(w.m);
        Open([&](QWidget* window, QTabBar* tabs) {
            act(window, tabs);
            test::UserKey(w.window, Qt::Key_Escape);
        });
        EXPECT_EQ(test::Differences(before, test::Shown(w.window, w.m)), "");
        EXPECT_EQ(Status(), kCalculated[english]);
        EXPECT_EQ(UnitChanged(w.m), changed);
        EXPECT_EQ(w.boxes.texts, std::vector<std::string>{});
    }

    static void ClickTab(QTabBar* tabs, int index)
    {
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        QApplication::processEvents();
    }

    QString Status() const { return w.window.findChild<QWidget*>("Label4")->property("text").toString(); }
    bool RunOffered() const { return w.window.findChild<QAction*>("mnuRun")->isEnabled(); }

    const int english = GetParam();
    test::WalkedWindow w;
    int cooler = 1;      // the section of the heater and the cooler
    std::uint8_t e = 0; // the cooler
};

TEST_P(PropertiesLook, OpeningAndClickingTabsKeepsTheRun)
{
    CoolerOutletTakenAndRun();
    // The focus comes back to the box the window was left from, and leaves
    // it for the tab clicked.
    ExpectRunKept("F3, a tab clicked", [&](QWidget*, QTabBar* tabs) { ClickTab(tabs, 0); });
    ExpectRunKept("F3, every tab clicked", [&](QWidget*, QTabBar* tabs) {
        for (int tab = 0; tab < tabs->count(); ++tab) ClickTab(tabs, tab);
        ClickTab(tabs, cooler - 1);
    });
}

TEST_P(PropertiesLook, ABoxLeftWithTheValueItsElementHoldsChangesNothing)
{
    CoolerOutletTakenAndRun();
    ExpectRunKept("the cooler's boxes passed with Tab", [&](QWidget* window, QTabBar*) {
        auto* inlet = window->findChild<QLineEdit*>("Text8_0");
        inlet->setFocus(Qt::OtherFocusReason);
        for (int k = 0; k < 3; ++k) test::Key(window->focusWidget(), Qt::Key_Tab);
    });
    ExpectRunKept("the cooler's values typed again", [&](QWidget* window, QTabBar*) {
        TypeAndTab(window, "Text8_1", QStringLiteral("24"));
        TypeAndTab(window, "Text8_0", QString::fromStdString(SingleText(w.m.elements.ElmT1[e])));
        TypeAndTab(window, "Text9", QString::number(w.m.elements.ElmRH1[e]));
    });
    // Another value is taken, then the window left with Escape: it goes
    // back with the visit, and the run stays.
    ExpectRunKept("another value taken, then Escape", [&](QWidget* window, QTabBar*) {
        TypeAndTab(window, "Text8_1", QStringLiteral("23"));
        EXPECT_FALSE(ResultsValid(w.m));
    });
    EXPECT_FLOAT_EQ(w.m.elements.ElmT2[e], 24);
    // Another value is taken and the window left with OK: the run goes.
    Open([&](QWidget* window, QTabBar*) {
        TypeAndTab(window, "Text8_1", QStringLiteral("23"));
        window->findChild<QPushButton*>("Command1")->click();
    });
    EXPECT_FLOAT_EQ(w.m.elements.ElmT2[e], 23);
    EXPECT_NE(Status(), kCalculated[english]);
    EXPECT_EQ(w.boxes.texts, std::vector<std::string>{});
}

// The fan-selection method, the unit size and the section shown changed in
// the window (each method step shows its description, closed by the user),
// then Escape: the window and the run are as the window found them.
TEST_P(PropertiesLook, EscapePutsBackEveryListAndChoice)
{
    CoolerOutletTakenAndRun();
    const int method = w.m.view.props.Combo2.ListIndex;
    const int size = w.m.view.props.Combo4.ListIndex;
    const int section = w.m.sections.CurSec;
    ExpectRunKept("the method, the size and the tab changed", [&](QWidget* window, QTabBar* tabs) {
        auto* methods = window->findChild<QComboBox*>("Combo2");
        methods->setFocus(Qt::TabFocusReason);
        for (const int key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Down}) {
            // The description window is closed as it comes up.
            QTimer::singleShot(0, [] {
                if (QWidget* description = QApplication::activeModalWidget(); description && description->objectName() == "frmVibor")
                    description->close();
            });
            test::Key(methods, key);
        }
        EXPECT_NE(w.m.view.props.Combo2.ListIndex, method);
        EXPECT_FALSE(ResultsValid(w.m));
        auto* sizes = window->findChild<QComboBox*>("Combo4");
        sizes->setCurrentIndex(sizes->currentIndex() > 0 ? sizes->currentIndex() - 1 : 1);
        ClickTab(tabs, 0);
    });
    EXPECT_EQ(w.m.view.props.Combo2.ListIndex, method);
    EXPECT_EQ(w.m.view.props.Combo4.ListIndex, size);
    EXPECT_EQ(w.m.sections.CurSec, section);
    // Opened again, it shows what it showed.
    Open([&](QWidget* window, QTabBar* tabs) {
        EXPECT_EQ(window->findChild<QComboBox*>("Combo2")->currentIndex(), method);
        EXPECT_EQ(window->findChild<QComboBox*>("Combo4")->currentIndex(), size);
        EXPECT_EQ(tabs->currentIndex(), section - 1);
        test::UserKey(w.window, Qt::Key_Escape);
    });
    EXPECT_EQ(Status(), kCalculated[english]);
}

// The main window's Run is disabled after a sectional unit's run until the
// next change; the properties window's Run follows it both ways.
TEST_P(PropertiesLook, ItsRunFollowsTheMainRun)
{
    CoolerOutletTakenAndRun();
    ASSERT_FALSE(RunOffered());
    Open([&](QWidget* window, QTabBar*) {
        auto* run = window->findChild<QPushButton*>("Command3");
        EXPECT_FALSE(run->isEnabled());
        TypeAndTab(window, "Text8_1", QStringLiteral("22"));
        EXPECT_TRUE(w.m.view.main.mnuRunEnabled);
        EXPECT_TRUE(run->isEnabled());
        QTest::mouseClick(run, Qt::LeftButton);
        EXPECT_EQ(Status(), kCalculated[english]) << ::testing::PrintToString(w.boxes.texts);
        EXPECT_FALSE(w.m.view.main.mnuRunEnabled);
        EXPECT_FALSE(run->isEnabled());
        test::UserKey(w.window, Qt::Key_Escape);
    });
    EXPECT_FALSE(RunOffered());
}

std::string LanguageName(const ::testing::TestParamInfo<int>& info) { return info.param ? "English" : "Russian"; }

INSTANTIATE_TEST_SUITE_P(BothLanguages, PropertiesLook, ::testing::Values(0, 1), LanguageName);

} // namespace
} // namespace qo::properties_look
