// The box "Дорегулирование, Па" shows the throttling a run left; a run writes
// its own value there, so nothing typed into it would be taken. It takes no
// typing in any family that shows it, also after the sectional unit's fan
// page had enabled it while it was hidden, and after a run. A sectional
// unit's row shows the throttling of its run: with the run that throttled
// its fan, and in no language once the run is gone.
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdint>

#include "LoadedMainWindow.h"
#include "SettingsWindow.h"
#include "TypedKeys.h"
#include "core/run/CompactUnits.h"
#include "core/run/SampleUnits.h"
#include "shell/SettingsOperations.h"

namespace qo {
namespace {

using ThrottlingBox = test::LoadedMainWindow;

void ExpectNoTyping(MainWindow& window, const Model& m, int family)
{
    auto* box = window.findChild<QLineEdit*>(QStringLiteral("Text12_0"));
    ASSERT_TRUE(box);
    const QString shown = box->text();
    test::Type(box, QStringLiteral("abc-50"));
    EXPECT_FALSE(box->isEnabled()) << family;
    EXPECT_EQ(box->text(), shown) << family;
    EXPECT_EQ(box->text().toStdString(), m.view.main.Text12[0].Text) << family;
}

TEST_F(ThrottlingBox, TakesNoTypingInAnyFamilyThatShowsIt)
{
    for (int family : {8, 1, 2, 3, 4, 6, 7}) {
        window.mnuU_Click(static_cast<std::int16_t>(family));
        ASSERT_TRUE(m.view.main.Text12[0].Visible) << family;
        ExpectNoTyping(window, m, family);
    }
}

TEST_F(ThrottlingBox, ACompactUnitsRunLeavesItShowingTheRunsThrottling)
{
    window.mnuU_Click(8);
    test::ComposeCompact(m, {{3, 0, 0}, {12, 0, 1}, {13, 0, 2}});
    window.RunCommand("mnuRun");
    ASSERT_EQ(m.run.CalcOk(), 1);
    ASSERT_TRUE(m.view.main.Text12[0].Visible);
    ExpectNoTyping(window, m, 8);
}

// Choosing any variant of the table, a regulated one among them, keeps every
// row of the input panel where it stood: the throttling row stays.
TEST_F(ThrottlingBox, ACompactVariantChoiceMovesNoRowOfThePanel)
{
    window.mnuU_Click(8);
    test::ComposeCompact(m, {{3, 0, 0}, {10, 0, 1}, {12, 0, 2}, {13, 0, 3}});
    window.resize(1229, 691);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.RunCommand("mnuRun");
    ASSERT_EQ(m.run.CalcOk(), 1);
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("MSFlexGrid3_0"));
    auto* lowerSide = window.findChild<QWidget*>(QStringLiteral("Combo3"));
    const QPoint place = lowerSide->mapTo(&window, QPoint(0, 0));
    bool regulated = false;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString variant = table->item(row, 0) ? table->item(row, 0)->text() : QString();
        regulated = regulated || variant.endsWith(QStringLiteral("(R)"));
        table->setCurrentCell(row, 0);
        emit table->cellClicked(row, 0);
        QTest::qWait(0);
        EXPECT_TRUE(m.view.main.Text12[0].Visible) << variant.toStdString();
        EXPECT_EQ(lowerSide->mapTo(&window, QPoint(0, 0)), place) << variant.toStdString();
    }
    EXPECT_TRUE(regulated) << "the table lists a regulated variant";
}

// The wizard's unit run with the direct drive throttled: the row shows the
// throttling the run set; the language switched takes the added method and
// the run with it, and the row goes in either language.
TEST_F(ThrottlingBox, ASectionalUnitsRowShowsItsRunsThrottlingInEitherLanguage)
{
    m = test::WizardUnit("4000", "100");
    window.show();
    window.ShowModel();
    NastrAddDriveMethods(m);
    m.view.props.Combo2.ListIndex = 2; // "Дросселирование  сети или изменение зазора"
    window.RunCommand("mnuRun");
    ASSERT_EQ(m.run.CalcOk(), 1);
    ASSERT_NE(m.circuits.ThrP[0], 0) << "the run throttles no fan";
    auto* box = window.findChild<QLineEdit*>(QStringLiteral("Text12_0"));
    auto* caption = window.findChild<QLabel*>(QStringLiteral("Label16"));
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(caption->isVisible());
    EXPECT_EQ(box->text().toStdString(), std::to_string(m.circuits.ThrP[0]));
    for (int language : {1, 0}) {
        SCOPED_TRACE(language);
        m.view.settings.Combo3 = language;
        window.frmNastr().Combo3_Click();
        window.ShowModel();
        EXPECT_EQ(m.run.CalcOk(), 0);
        EXPECT_FALSE(box->isVisible()) << box->text().toStdString();
        EXPECT_FALSE(caption->isVisible());
    }
}

} // namespace
} // namespace qo
