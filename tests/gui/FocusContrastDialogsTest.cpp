// Every stop of the keyboard's walk in the windows the main window opens
// over itself shows that it has the focus, in the default edition's colours
// and the grey edition's: the new-unit wizard on each of its pages, the
// project information, the duct line's element picker and element
// properties, and the data-sheet windows of a sectional unit and of a duct
// line.
#include <QApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FocusWalk.h"
#include "FrameColour.h"
#include "LoadedMainWindow.h"
#include "NewUnitWizard.h"
#include "core/run/FamilyRuns.h"
#include "shell/StartProg.h"

namespace qo {
namespace {

enum class Dialog : std::uint8_t { Wizard, Information, ElementPicker, ElementProperties, UnitSheet, LineSheet };

struct DialogCase {
    const char* name;
    Dialog dialog;
    int edition;
    std::uint8_t element = 0; // the duct line's element whose properties are shown
};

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

    // A duct line of a damper, filter, heater and silencer, `element` current.
    void DuctLine(std::uint8_t element)
    {
        window.mnuU_Click(3);
        test::AddDuctElements(m, prompt);
        m.sections.CurSec = element;
        window.ShowModel();
    }
    // Runs `open`, which shows a modal window; `walk` works it once it is up.
    void Modal(const std::function<void()>& open, const std::function<void(QWidget*)>& walk)
    {
        bool reached = false;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            reached = modal != nullptr;
            if (modal == nullptr) return;
            if (QTest::qWaitForWindowActive(modal)) walk(modal);
            else ADD_FAILURE() << "the window takes no keys";
            modal->close();
        });
        open();
        EXPECT_TRUE(reached);
    }
};

// The walk from where the window put the focus.
void WalkFromItsFocus(QWidget* shown)
{
    QApplication::processEvents();
    QWidget* start = shown->focusWidget() != nullptr ? shown->focusWidget() : shown->nextInFocusChain();
    test::ExpectEveryStopShowsItsFocus(start);
}

TEST_P(FocusContrastDialogs, EveryStopShowsItsFocus)
{
    switch (GetParam().dialog) {
    case Dialog::Wizard: {
        NewUnitWizardWindow wizard(m, prompt, WizardHost{}, &window);
        Modal([&] { wizard.exec(); }, [](QWidget* shown) {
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
        Modal([&] { window.RunCommand("mnuAdd"); }, [](QWidget* shown) {
            for (int page : {0, 1}) {
                SCOPED_TRACE(page);
                shown->findChild<QTabBar*>("TabStrip1")->setCurrentIndex(page);
                WalkFromItsFocus(shown);
            }
        });
        break;
    case Dialog::ElementProperties:
        DuctLine(GetParam().element);
        Modal([&] { window.RunCommand("mnuProp"); }, WalkFromItsFocus);
        break;
    case Dialog::UnitSheet:
        window.mnuU_Click(0);
        window.RunCommand("mnuRun");
        Modal([&] { window.RunCommand("mnuPrint"); }, WalkFromItsFocus);
        break;
    case Dialog::LineSheet:
        DuctLine(1);
        window.RunCommand("mnuRun");
        Modal([&] { window.RunCommand("mnuPrint"); }, WalkFromItsFocus);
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
                      DialogCase{"FilterPropertiesDefault", Dialog::ElementProperties, 0, 2},
                      DialogCase{"FilterPropertiesGrey", Dialog::ElementProperties, 5, 2},
                      DialogCase{"HeaterPropertiesDefault", Dialog::ElementProperties, 0, 3},
                      DialogCase{"HeaterPropertiesGrey", Dialog::ElementProperties, 5, 3},
                      DialogCase{"SilencerPropertiesDefault", Dialog::ElementProperties, 0, 4},
                      DialogCase{"SilencerPropertiesGrey", Dialog::ElementProperties, 5, 4},
                      DialogCase{"UnitSheetDefault", Dialog::UnitSheet, 0},
                      DialogCase{"UnitSheetGrey", Dialog::UnitSheet, 5},
                      DialogCase{"LineSheetDefault", Dialog::LineSheet, 0},
                      DialogCase{"LineSheetGrey", Dialog::LineSheet, 5}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qo
