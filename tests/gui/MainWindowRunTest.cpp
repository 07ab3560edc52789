// The Run command of the main window on a unit made by the new-unit wizard.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <string>
#include <gtest/gtest.h>

#include "LoadedMainWindow.h"
#include "MainWindow.h"
#include "core/support/QuietCatalogueHost.h"
#include "SectionCatalogueWindow.h"
#include "catalogue/NewUnitWizard.h"
#include "core/run/CompactUnits.h"
#include "core/run/SampleUnits.h"
#include "model/RunResults.h"

namespace qo {
namespace {

// The main window started on the sample catalogue.
struct MainWindowRun : test::LoadedMainWindow {};

TEST_F(MainWindowRun, RunShowsTheResultsAndDisablesRunUntilAChange)
{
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

// The electric heater is the compact units' alone: the catalogue window
// does not offer it to the sectional unit, and a sectional unit holding one,
// as a file of another catalogue brings it, is refused by the run with a
// message naming the section; no success and no results are shown.
TEST_F(MainWindowRun, TheSectionalUnitIsOfferedNoElectricHeaterAndOneHeldIsRefused)
{
    {
        test::QuietCatalogueHost host;
        SectionCatalogueWindow catalogue(m, prompt, host);
        catalogue.show();
        for (CatalogueTreeId tree : {CatalogueTreeId::Lower, CatalogueTreeId::Both, CatalogueTreeId::Upper})
            EXPECT_TRUE(catalogue.Tree(tree)->findItems(QString::fromUtf8("E1 "), Qt::MatchStartsWith | Qt::MatchRecursive).isEmpty());
    }
    const int heater = m.sections.NSec;
    ASSERT_GT(heater, 0);
    m.sections.SecType[heater] = 48;
    prompt.shown.clear();
    window.RunCommand("mnuRun");
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text,
              "Секционная установка не рассчитывает электронагреватель: удалите секцию " + std::to_string(heater) + "!");
    EXPECT_NE(window.findChild<QLabel*>("Label4")->text(), QString::fromUtf8("Расчёт выполнен успешно!"));
    EXPECT_FALSE(ResultsValid(m));
    EXPECT_EQ(m.view.main.Text9[0].Text, ""); // the unit's loss
}

// The progress bar shows the state of the results shown: full after a run,
// empty once a change has taken the results away, full again after the next
// run.
TEST_F(MainWindowRun, TheProgressBarEmptiesWithTheResults)
{
    test::ApplyHeaterUnit(m, prompt);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* bar = window.findChild<QProgressBar*>("ProgressBar1");
    auto* flow = window.findChild<QLineEdit*>("Text4_0");
    auto* result = window.findChild<QLineEdit*>("Text3_0");
    for (const char* typed : {"9000", "8000"}) {
        window.RunCommand("mnuRun");
        ASSERT_FALSE(result->text().isEmpty()) << "the run shows its results";
        EXPECT_GT(bar->maximum(), bar->minimum());
        EXPECT_EQ(bar->value(), bar->maximum()) << "a run's results: the bar is full";
        flow->setFocus(Qt::TabFocusReason);
        flow->selectAll();
        QTest::keyClicks(flow, QString::fromLatin1(typed));
        QTest::keyClick(flow, Qt::Key_Tab);
        ASSERT_TRUE(result->text().isEmpty()) << "the new flow took the results away";
        EXPECT_EQ(bar->value(), bar->minimum()) << "no results: the bar is empty";
    }
}

// Types `text` over what the box holds and leaves it, as the user does.
void TypeInto(QLineEdit* box, const QString& text)
{
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

// A run refused ("Нет вариантов") shows no results: the bar the run before
// left full is empty.
TEST_F(MainWindowRun, ARefusedRunLeavesTheProgressBarEmpty)
{
    test::ApplyHeaterUnit(m, prompt);
    auto* bar = window.findChild<QProgressBar*>("ProgressBar1");
    window.RunCommand("mnuRun");
    ASSERT_TRUE(ResultsValid(m)) << "the unit is calculated";
    ASSERT_EQ(bar->value(), bar->maximum());
    TypeInto(window.findChild<QLineEdit*>("Text13_0"), QStringLiteral("20000"));
    window.RunCommand("mnuRun");
    ASSERT_EQ(window.findChild<QLabel*>("Label4")->text(), QString::fromUtf8("Нет вариантов"));
    EXPECT_TRUE(window.findChild<QLineEdit*>("Text3_0")->text().isEmpty());
    EXPECT_EQ(bar->value(), bar->minimum()) << "no results: the bar is empty";
}

// The same for a compact unit, whose variant table lists what fits.
TEST_F(MainWindowRun, ARefusedCompactRunLeavesTheProgressBarEmpty)
{
    window.mnuU_Click(8);
    test::ComposeCompact(m, {{3, 0, 0}, {10, 0, 1}, {12, 0, 2}, {13, 0, 3}});
    auto* bar = window.findChild<QProgressBar*>("ProgressBar1");
    window.RunCommand("mnuRun");
    ASSERT_TRUE(ResultsValid(m)) << "the unit is calculated";
    ASSERT_GT(bar->maximum(), bar->minimum());
    ASSERT_EQ(bar->value(), bar->maximum());
    TypeInto(window.findChild<QLineEdit*>("Text13_0"), QStringLiteral("20000"));
    window.RunCommand("mnuRun");
    ASSERT_FALSE(ResultsValid(m)) << "no variant gives such a pressure";
    EXPECT_EQ(bar->value(), bar->minimum()) << "no results: the bar is empty";
}

// The same in the families whose selections list fans: a duct line of
// either shape, the roof fans.
struct FanListRun {
    const char* name;
    int entry, ductShape;
};

class FanListProgress : public test::LoadedMainWindow, public ::testing::WithParamInterface<FanListRun> {};

TEST_P(FanListProgress, TheBarIsFullWithTheResultsAndEmptyWithout)
{
    m.view.settings.Combo1 = GetParam().ductShape;
    window.mnuU_Click(GetParam().entry);
    auto* bar = window.findChild<QProgressBar*>("ProgressBar1");
    EXPECT_EQ(bar->value(), bar->minimum()) << "no results yet: the bar is empty";
    window.RunCommand("mnuRun");
    ASSERT_TRUE(ResultsValid(m)) << "the default unit is calculated";
    EXPECT_GT(bar->maximum(), bar->minimum());
    EXPECT_EQ(bar->value(), bar->maximum()) << "a run's results: the bar is full";
    auto* flow = window.findChild<QLineEdit*>("Text4_0");
    flow->setFocus(Qt::TabFocusReason);
    flow->selectAll();
    QTest::keyClicks(flow, QStringLiteral("900"));
    QTest::keyClick(flow, Qt::Key_Tab);
    ASSERT_FALSE(ResultsValid(m)) << "the new flow took the results away";
    EXPECT_EQ(bar->value(), bar->minimum()) << "no results: the bar is empty";
    window.RunCommand("mnuRun");
    ASSERT_TRUE(ResultsValid(m));
    TypeInto(window.findChild<QLineEdit*>("Text13_0"), QStringLiteral("20000"));
    window.RunCommand("mnuRun");
    ASSERT_FALSE(ResultsValid(m)) << "no fan gives such a pressure";
    EXPECT_EQ(bar->value(), bar->minimum()) << "a refused run: the bar is empty";
}

INSTANTIATE_TEST_SUITE_P(Families, FanListProgress,
                         ::testing::Values(FanListRun{"RectangularLine", 3, 0}, FanListRun{"RoundLine", 3, 1}, FanListRun{"RoofFans", 4, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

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
