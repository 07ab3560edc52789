// Every stop of the keyboard's walk in the windows the main window opens
// over itself shows that it has the focus, in the default edition's colours
// and the grey edition's: the new-unit wizard on each of its pages, the
// project information, the duct line's element picker and element
// properties, and the data-sheet windows of a sectional unit and of a duct
// line (its page nearer and in the whole print preview too).
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "FocusWalk.h"
#include "FrameColour.h"
#include "LoadedMainWindow.h"
#include "NewUnitWizard.h"
#include "channel/ElementPicker.h"
#include "core/run/FamilyRuns.h"
#include "shell/StartProg.h"

namespace qo {
namespace {

enum class Dialog : std::uint8_t { Wizard, Information, ElementPicker, ElementProperties, UnitSheet, LineSheet };

// A filter, heater, cooler and silencer; a recuperator and a mixing chamber
// are each walked on a line of their own.
const std::vector<int> kLineKinds{kFilterKind, kHeaterKind, kCoolerKind, kSilencerKind};

struct DialogCase {
    const char* name;
    Dialog dialog;
    int edition;
    int family = 3;              // the duct line's family, for the element windows
    std::vector<int> kinds = {}; // the picked elements whose properties are shown
};

// The walk from where the window put the focus.
void WalkFromItsFocus(QWidget* shown)
{
    QApplication::processEvents();
    QWidget* start = shown->focusWidget() != nullptr ? shown->focusWidget() : shown->nextInFocusChain();
    test::ExpectEveryStopShowsItsFocus(start);
}

class FocusContrastDialogs : public test::LoadedMainWindow, public ::testing::WithParamInterface<DialogCase> {
protected:
    void SetUp() override
    {
        LoadedMainWindow::SetUp();
        m.view.settings.Combo2 = GetParam().edition;
        StartProg(m);
        FrameCol(m);
        // The text caret shows steadily, as it shows between its blinks.
        QApplication::setCursorFlashTime(0);
    }
    void TearDown() override { QApplication::setCursorFlashTime(1000); }

    // A duct line of a damper, filter, heater and silencer.
    void DuctLine()
    {
        window.mnuU_Click(3);
        test::AddDuctElements(m, prompt);
        window.ShowModel();
    }
    // The picker's elements of `kinds` added to the line.
    void PickElements(const std::vector<int>& kinds)
    {
        test::FakeChannelWindows picker(m, prompt);
        picker.pick = [&kinds](Model& picked) {
            for (const int kind : kinds) frmElem_SetCheck1(picked, kind, 1, true);
        };
        AddDuctElem(m, prompt, picker);
    }
    // Walks the properties window of every element of the line that has
    // one (a damper and the fan have none); how many there were.
    int WalkEveryElementsProperties()
    {
        int shownWindows = 0;
        for (int element = 1; element <= m.sections.NSec; ++element) {
            SCOPED_TRACE(element);
            m.sections.CurSec = static_cast<std::uint8_t>(element);
            QTimer::singleShot(0, [&shownWindows] {
                if (QWidget* shown = QApplication::activeModalWidget()) {
                    ++shownWindows;
                    if (QTest::qWaitForWindowActive(shown)) WalkFromItsFocus(shown);
                    shown->close();
                }
            });
            window.RunCommand("mnuProp");
        }
        return shownWindows;
    }
    // Runs `open`, which shows a modal window; `walk` works it once it is up.
    void Modal(const std::function<void()>& open, const std::function<void(QWidget*)>& walk)
    {
        bool reached = false;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            reached = modal != nullptr;
            if (modal == nullptr) return;
            if (QTest::qWaitForWindowActive(modal))
                walk(modal);
            else
                ADD_FAILURE() << "the window takes no keys";
            modal->close();
        });
        open();
        EXPECT_TRUE(reached);
    }
};

TEST_P(FocusContrastDialogs, EveryStopShowsItsFocus)
{
    switch (GetParam().dialog) {
    case Dialog::Wizard: {
        NewUnitWizardWindow wizard(m, prompt, WizardHost{}, &window);
        Modal([&] { wizard.exec(); },
              [](QWidget* shown) {
                  // A series other than the sectional one ends on its first page, with OK.
                  for (QRadioButton* series : shown->findChildren<QRadioButton*>(QRegularExpression("^Option10_[1-9]"))) {
                      SCOPED_TRACE(series->objectName().toStdString());
                      series->click();
                      test::ExpectEveryStopShowsItsFocus(series);
                  }
                  auto* sectional = shown->findChild<QRadioButton*>("Option10_0");
                  sectional->click();
                  sectional->setFocus(Qt::TabFocusReason);
                  auto* forward = shown->findChild<QPushButton*>("Command8");
                  for (int page = 0; page < 8; ++page) {
                      SCOPED_TRACE(page);
                      WalkFromItsFocus(shown);
                      if (!forward->isEnabled() || !forward->isVisible()) break;
                      forward->click();
                  }
              });
        break;
    }
    case Dialog::Information: Modal([&] { window.RunCommand("mnuInfo"); }, WalkFromItsFocus); break;
    case Dialog::ElementPicker:
        window.mnuU_Click(3);
        Modal([&] { window.RunCommand("mnuAdd"); },
              [](QWidget* shown) {
                  for (int page : {0, 1}) {
                      SCOPED_TRACE(page);
                      shown->findChild<QTabBar*>("TabStrip1")->setCurrentIndex(page);
                      WalkFromItsFocus(shown);
                  }
              });
        break;
    case Dialog::ElementProperties:
        // The settings' duct shape decides whether the duct-line entry loads a
        // rectangular or a round line.
        m.view.settings.Combo1 = GetParam().family == 7 ? 1 : 0;
        window.mnuU_Click(GetParam().family);
        ASSERT_EQ(m.unit.UnitType, GetParam().family);
        PickElements(GetParam().kinds);
        window.ShowModel();
        EXPECT_GE(WalkEveryElementsProperties(), std::max<int>(1, static_cast<int>(GetParam().kinds.size())));
        break;
    case Dialog::UnitSheet:
        window.mnuU_Click(0);
        window.RunCommand("mnuRun");
        Modal([&] { window.RunCommand("mnuPrint"); }, WalkFromItsFocus);
        break;
    case Dialog::LineSheet:
        DuctLine();
        window.RunCommand("mnuRun");
        Modal([&] { window.RunCommand("mnuPrint"); },
              [](QWidget* shown) {
                  WalkFromItsFocus(shown);
                  // Nearer, then the whole print preview: each shows other buttons.
                  for (const char* name : {"Command5", "Command4"}) {
                      auto* button = shown->findChild<QPushButton*>(name);
                      if (button == nullptr || !button->isEnabled()) continue;
                      SCOPED_TRACE(name);
                      button->click();
                      WalkFromItsFocus(shown);
                  }
              });
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, FocusContrastDialogs,
    ::testing::Values(DialogCase{"WizardDefault", Dialog::Wizard, 0}, DialogCase{"WizardGrey", Dialog::Wizard, 5},
                      DialogCase{"InformationDefault", Dialog::Information, 0},
                      DialogCase{"InformationGrey", Dialog::Information, 5},
                      DialogCase{"ElementPickerDefault", Dialog::ElementPicker, 0},
                      DialogCase{"ElementPickerGrey", Dialog::ElementPicker, 5},
                      DialogCase{"LineElementsDefault", Dialog::ElementProperties, 0, 3, kLineKinds},
                      DialogCase{"LineElementsGrey", Dialog::ElementProperties, 5, 3, kLineKinds},
                      DialogCase{"RecuperatorDefault", Dialog::ElementProperties, 0, 3, {kRecuperatorKind}},
                      DialogCase{"RecuperatorGrey", Dialog::ElementProperties, 5, 3, {kRecuperatorKind}},
                      DialogCase{"MixingDefault", Dialog::ElementProperties, 0, 3, {kMixingKind}},
                      DialogCase{"MixingGrey", Dialog::ElementProperties, 5, 3, {kMixingKind}},
                      DialogCase{"RoundLineDefault", Dialog::ElementProperties, 0, 7, kLineKinds},
                      DialogCase{"RoundLineGrey", Dialog::ElementProperties, 5, 7, kLineKinds},
                      DialogCase{"MiniSupplyDefault", Dialog::ElementProperties, 0, 2, {}},
                      DialogCase{"MiniSupplyGrey", Dialog::ElementProperties, 5, 2, {}},
                      DialogCase{"UnitSheetDefault", Dialog::UnitSheet, 0}, DialogCase{"UnitSheetGrey", Dialog::UnitSheet, 5},
                      DialogCase{"LineSheetDefault", Dialog::LineSheet, 0}, DialogCase{"LineSheetGrey", Dialog::LineSheet, 5}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qo
