// The accessories ticked on the wizard's last page reach the new unit as
// end elements.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include "LoadedMainWindow.h"
#include "NewUnitWizard.h"
#include "shell/FamilySwitch.h"
#include "unit/Drawing.h"

namespace qo {
namespace {

using WizardEndElements = test::LoadedMainWindow;

TEST_F(WizardEndElements, TickedAccessoriesAreAddedToTheNewUnit)
{
    NewUnitWizardWindow w(m, prompt, WizardHost{[this](int family) { mnuU_Click(m, prompt, family); }});
    w.show();
    auto* forward = w.findChild<QPushButton*>("Command8");
    for (int k = 0; k < 4; ++k) forward->click();
    for (const char* box : {"Check4", "Check9", "Check7", "Check6"}) w.findChild<QCheckBox*>(box)->click();
    prompt.answers = {PromptAnswer::No}; // separate sections
    w.findChild<QPushButton*>("Command1")->click();
    Drawing(m); // as the main window's New does after the wizard

    ASSERT_EQ(m.sections.NSec, 2); // filter, fan
    EXPECT_EQ(m.sections.EndOpt[0][0], 1); // damper at the start
    EXPECT_EQ(m.sections.EndOpt[1][0], 1); // insert at the start
    EXPECT_EQ(m.sections.EndOpt[3][0], 1); // insert at the end
    EXPECT_EQ(m.sections.EndCode[0][0], 20); // damper before the filter
    EXPECT_EQ(m.sections.EndCode[1][0], 16); // with its insert
    EXPECT_EQ(m.sections.EndCode[2][0], 16); // insert after the fan
}

} // namespace
} // namespace qo
