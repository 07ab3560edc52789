// The Run command of the main window on a unit made by the new-unit wizard.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include "LoadedMainWindow.h"
#include "MainWindow.h"
#include "NoDesktop.h"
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

namespace qo {
namespace {

using VariantPick = test::LoadedMainWindow;

// The rectangular duct line's default unit lists its fitting fans; a pick in
// the list shows that variant with its chart.
TEST_F(VariantPick, APickInTheListShowsThatVariant)
{
    m.view.settings.Combo1 = 0; // rectangular ducts
    window.mnuU_Click(3);
    window.RunCommand("mnuRun");
    EXPECT_TRUE(prompt.shown.empty());
    auto* list = window.findChild<QListWidget*>("List2");
    ASSERT_GE(list->count(), 3);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(list->isEnabled());
    list->setCurrentRow(2);
    EXPECT_EQ(m.view.main.VariantIdx, 2);
    EXPECT_EQ(m.view.main.Picture3Chart.lines.front(), list->item(2)->text().toStdString());
    EXPECT_EQ(window.findChild<QLabel*>("Label4")->text(), QString::fromUtf8("Расчёт выполнен успешно!"));
    EXPECT_FALSE(window.findChild<QLineEdit*>("Text3_0")->text().isEmpty());
    EXPECT_EQ(list->currentRow(), 2);
}

} // namespace
} // namespace qo
