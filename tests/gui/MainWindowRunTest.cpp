// The Run command of the main window on a unit made by the new-unit wizard.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "LoadedMainWindow.h"
#include "MainWindow.h"
#include "catalogue/NewUnitWizard.h"

namespace qo {
namespace {

using test::NoDesktop;

TEST(MainWindowRun, RunShowsTheResultsAndDisablesRunUntilAChange)
{
    Model m;
    ScriptedPrompt prompt;
    NoDesktop desktop;
    MainWindow window{m, prompt, desktop, desktop};
    ASSERT_EQ(window.Form_Load(QO_CATALOGUE_DIR), StartUpResult::Ready);
    WizardInputs in;
    in.flow = "10000";
    in.pressure = "300";
    in.sizeIndex = 3;
    in.choices.filter = true;
    in.choices.heater = true;
    ApplyNewUnit(m, prompt, in);
    prompt.shown.clear();
    window.RunCommand("mnuRun");
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(window.findChild<QLabel*>("Label4")->text(), QString::fromUtf8("Расчёт выполнен успешно!"));
    EXPECT_FALSE(window.findChild<QLineEdit*>("Text3")->text().isEmpty());
    EXPECT_FALSE(window.findChild<QAction*>("mnuRun")->isEnabled());
    EXPECT_FALSE(window.findChild<QAction*>("Toolbar1_Button16")->isEnabled());
}

} // namespace
} // namespace qo
