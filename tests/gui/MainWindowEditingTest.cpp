// The main window's edit commands on the sample catalogue: the section
// catalogue and the wizard as modal windows, delete, clear and move, and
// the selection of a section in the section table.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTest>
#include <QTreeWidget>
#include <QLabel>
#include <gtest/gtest.h>
#include <functional>

#include "LoadedMainWindow.h"
#include "MainWindow.h"
#include "NewUnitWizard.h"
#include "SectionCatalogueWindow.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

struct EditingTest : test::LoadedMainWindow {
    QTableWidget* Grid() const { return window.findChild<QTableWidget*>("MSFlexGrid1"); }
    QStringList Designations() const
    {
        QStringList texts;
        for (int row = 0; row < Grid()->rowCount(); ++row) texts << Grid()->item(row, 1)->text();
        return texts;
    }
    int PositionOf(int code) const
    {
        for (int i = 1; i <= m.sections.NSec; ++i)
            if (m.sections.SecType[i] == code) return i;
        return 0;
    }
    // Runs a command that opens a modal window; `inside` works the window.
    void RunModal(const std::string& command, const std::function<void(QWidget*)>& inside)
    {
        bool reached = false;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            reached = modal != nullptr;
            if (modal != nullptr) inside(modal);
        });
        window.RunCommand(command);
        EXPECT_TRUE(reached) << command;
    }
    // In the section catalogue: the cassette filter of the lower tier
    // clicked once (looked at) or twice (marked), then "Да".
    enum class Click { Single, Double };
    static void ClickFilterAndConfirm(QWidget* modal, Click click)
    {
        auto* catalogue = qobject_cast<SectionCatalogueWindow*>(modal);
        ASSERT_NE(catalogue, nullptr);
        QTreeWidget* lower = catalogue->Tree(CatalogueTreeId::Lower);
        QTreeWidgetItem* leaf = lower->findItems(QString::fromUtf8("F3 Фильтр кассетный"), Qt::MatchRecursive).value(0);
        ASSERT_NE(leaf, nullptr);
        if (click == Click::Double) emit lower->itemDoubleClicked(leaf, 0);
        else emit lower->itemClicked(leaf, 0);
        catalogue->findChild<QPushButton*>("Command1")->click();
    }
};

TEST_F(EditingTest, AddingThroughTheCatalogueFillsTheSectionTable)
{
    ASSERT_EQ(Grid()->rowCount(), m.sections.NSec);
    const int before = m.sections.NSec;
    m.run.Set(Verdict::Valid);
    RunModal("mnuAdd", [](QWidget* modal) { ClickFilterAndConfirm(modal, Click::Double); });
    EXPECT_EQ(m.sections.NSec, before + 1);
    EXPECT_EQ(Grid()->rowCount(), m.sections.NSec);
    EXPECT_EQ(m.run.CalcOk(), 0);
    EXPECT_TRUE(prompt.shown.empty());
}

// "Да" with no section marked (a section only looked at, with a single
// click) adds nothing: the calculation stays, nothing waits to be saved and
// Save is offered as the run left it.
TEST_F(EditingTest, ConfirmingTheCatalogueWithNothingMarkedKeepsTheCalculation)
{
    window.RunCommand("mnuRun");
    ASSERT_EQ(m.run.CalcOk(), 1);
    ASSERT_FALSE(UnitChanged(m));
    ASSERT_TRUE(window.findChild<QAction*>("mnuSave")->isEnabled());
    const int before = m.sections.NSec;
    RunModal("mnuAdd", [](QWidget* modal) { ClickFilterAndConfirm(modal, Click::Single); });
    EXPECT_EQ(m.sections.NSec, before);
    EXPECT_EQ(m.run.CalcOk(), 1);
    EXPECT_FALSE(UnitChanged(m));
    EXPECT_TRUE(window.findChild<QAction*>("mnuSave")->isEnabled());
}

TEST_F(EditingTest, AddCommandOfTheToolbarOpensTheCatalogue)
{
    const int before = m.sections.NSec;
    // Appended by a settings key; the catalogue's language switch drops it,
    // but a visit left with "Нет" puts the unit back with its methods.
    m.view.props.Combo2.List.push_back("Шкивы");
    RunModal("mnuAdd", [](QWidget* modal) {
        ASSERT_NE(qobject_cast<SectionCatalogueWindow*>(modal), nullptr);
        modal->findChild<QPushButton*>("Command2")->click();
    });
    EXPECT_EQ(m.sections.NSec, before);
    EXPECT_EQ(m.view.props.Combo2.List.size(), 3u);
    EXPECT_EQ(ToolbarCommand(11), "mnuAdd");
}

TEST_F(EditingTest, DeleteAndMoveChangeTheTable)
{
    Compose({3, 12, 13});
    ASSERT_EQ(Grid()->rowCount(), 3);
    const QStringList start = Designations();

    m.sections.CurSec = 1;
    window.Toolbar1_ButtonClick(14); // right
    EXPECT_EQ(Designations(), (QStringList{start[1], start[0], start[2]}));
    EXPECT_EQ(m.sections.CurSec, 2);
    EXPECT_EQ(Grid()->currentRow(), 1);
    window.Toolbar1_ButtonClick(13); // and back left
    EXPECT_EQ(Designations(), start);

    m.sections.CurSec = static_cast<std::uint8_t>(PositionOf(12));
    const QString heater = Grid()->item(m.sections.CurSec - 1, 1)->text();
    window.RunCommand("mnuDel");
    EXPECT_EQ(Grid()->rowCount(), 2);
    EXPECT_FALSE(Designations().contains(heater));
    EXPECT_EQ(beeps, 0);
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(EditingTest, RefusedDeleteLeavesTheTableAndBeepsOrSays)
{
    Compose({3, 13});
    const QStringList start = Designations();
    m.sections.CurSec = static_cast<std::uint8_t>(PositionOf(13)); // the only fan section
    window.RunCommand("mnuDel");
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Critical);
    EXPECT_EQ(Designations(), start);
    EXPECT_EQ(beeps, 0);

    Compose({3});
    window.RunCommand("mnuDel"); // the only section: a beep, no message
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(m.sections.NSec, 1);
}

TEST_F(EditingTest, CommandsOnASelectionOutsideTheListBeepAndChangeNothing)
{
    Compose({3, 12, 13});
    const QStringList start = Designations();
    int expected = 0;
    for (int cur : {0, 4, 21, 255}) {
        for (const char* command : {"mnuDel", "mnuMoveL", "mnuMoveR"}) {
            SCOPED_TRACE(testing::Message() << command << ", CurSec " << cur);
            m.sections.CurSec = static_cast<std::uint8_t>(cur);
            window.RunCommand(command);
            EXPECT_EQ(beeps, ++expected);
            EXPECT_EQ(m.sections.CurSec, cur);
            EXPECT_EQ(Designations(), start);
        }
    }
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(EditingTest, ClearAsksFirst)
{
    Compose({3, 12, 13});
    prompt.answers = {PromptAnswer::No};
    window.RunCommand("mnuDelAll");
    EXPECT_EQ(Grid()->rowCount(), 3);
    prompt.answers = {PromptAnswer::Yes};
    window.RunCommand("mnuDelAll");
    EXPECT_EQ(Grid()->rowCount(), 1);
    EXPECT_EQ(m.sections.SecType[1], 13);
}

TEST_F(EditingTest, ClickInTheTableSelectsTheSection)
{
    Compose({3, 12, 13});
    window.show();
    window.resize(1000, 700);
    QApplication::processEvents();
    QTableWidget* grid = Grid();
    const QPoint third = grid->visualRect(grid->model()->index(2, 0)).center();
    QMouseEvent press(QEvent::MouseButtonPress, third, grid->viewport()->mapToGlobal(third), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &press);
    EXPECT_EQ(m.sections.CurSec, 3);

    // The right button selects the row, then opens the edit menu there.
    auto* menu = window.findChild<QMenu*>("mnuEdit");
    const QPoint first = grid->visualRect(grid->model()->index(0, 0)).center();
    QMouseEvent rightPress(QEvent::MouseButtonPress, first, grid->viewport()->mapToGlobal(first), Qt::RightButton,
                           Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &rightPress);
    EXPECT_EQ(m.sections.CurSec, 1);
    EXPECT_TRUE(menu->isVisible());
    menu->hide();

    // On the drawing the right button opens the menu and keeps the selection.
    QWidget* drawing = window.findChild<QWidget*>("Picture1");
    m.sections.CurSec = 2;
    QMouseEvent drawingPress(QEvent::MouseButtonPress, QPointF(5, 5), drawing->mapToGlobal(QPointF(5, 5)),
                             Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(drawing, &drawingPress);
    EXPECT_EQ(m.sections.CurSec, 2);
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
    m.sections.CurSec = 3;

    // The drawing's keys: Right steps with wrap-around, Ctrl+Left moves.
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(drawing, &right);
    EXPECT_EQ(m.sections.CurSec, 1);
    const QStringList start = Designations();
    QKeyEvent moveLeft(QEvent::KeyPress, Qt::Key_Left, Qt::ControlModifier);
    QApplication::sendEvent(drawing, &moveLeft); // the first section left: changes places with the last
    EXPECT_EQ(Designations(), (QStringList{start[2], start[1], start[0]}));
}

// Runs `inside` on the wizard once it is the active modal window.
void WhenWizardShows(const std::function<void(QWidget*)>& inside)
{
    QTimer::singleShot(10, [inside] {
        QWidget* modal = QApplication::activeModalWidget();
        if (qobject_cast<NewUnitWizardWindow*>(modal) == nullptr) return WhenWizardShows(inside);
        inside(modal);
    });
}

TEST_F(EditingTest, WizardBuildsANewUnit)
{
    prompt.answers = {PromptAnswer::No}; // separate sections
    bool wizardShown = false;
    RunModal("mnuNew", [&](QWidget* modal) {
        // The project information comes first; leaving it by its close box
        // still leads to the wizard.
        ASSERT_EQ(modal->objectName(), QStringLiteral("frmInfo"));
        WhenWizardShows([&](QWidget* wizard) {
            wizardShown = true;
            auto* forward = wizard->findChild<QPushButton*>("Command8");
            for (int page = 0; page < 4; ++page) forward->click();
            wizard->findChild<QAbstractButton*>("Check5")->click(); // silencer
            wizard->findChild<QPushButton*>("Command1")->click();
        });
        modal->close();
    });
    EXPECT_TRUE(wizardShown);
    EXPECT_EQ(m.sections.NSec, 2);
    EXPECT_EQ(m.sections.SecType[1], 13);
    EXPECT_EQ(m.sections.SecType[2], 15);
    EXPECT_EQ(Grid()->rowCount(), 2);
    EXPECT_EQ(ToolbarCommand(1), "mnuNew");
}

// After New the main window is in front with the keys, as before it: the
// Run key works without a click; and the caption of the lower tier's
// service side stays beside its list, for this family and the next.
TEST_F(EditingTest, AfterNewTheWindowTakesTheKeysAndKeepsItsCaptions)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* lowerSide = window.findChild<QLabel*>("Label1");
    ASSERT_TRUE(lowerSide->isVisible());
    prompt.answers = {PromptAnswer::No}; // separate sections
    RunModal("mnuNew", [&](QWidget* info) {
        WhenWizardShows([&](QWidget* wizard) {
            auto* forward = wizard->findChild<QPushButton*>("Command8");
            for (int page = 0; page < 4; ++page) forward->click();
            wizard->findChild<QAbstractButton*>("Check5")->click(); // silencer
            wizard->findChild<QPushButton*>("Command1")->click();
        });
        info->close();
    });
    ASSERT_GT(m.sections.NSec, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, 500));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->window(), &window);
    EXPECT_TRUE(lowerSide->isVisible());
    EXPECT_EQ(lowerSide->text(), QString::fromUtf8("Прит. нижн."));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_EQ(m.run.CalcOk(), 1) << "F5 ran nothing";

    window.RunCommand("mnuU_8");
    EXPECT_TRUE(lowerSide->isVisible());
}

// The project named in the information window keeps its name in the caption
// through the wizard's family switch, for a sectional and a duct-line series.
TEST_F(EditingTest, NewUnitKeepsTheProjectNameTypedForIt)
{
    for (int family : {0, 3}) {
        SCOPED_TRACE(family);
        prompt.answers = {PromptAnswer::No};
        // The unit built before waits to be saved: New asks first, answered Yes.
        if (UnitChanged(m)) prompt.answers.push_front(PromptAnswer::Yes);
        const QString name = QString::fromUtf8("Школа %1").arg(family);
        RunModal("mnuNew", [&](QWidget* info) {
            ASSERT_EQ(info->objectName(), QStringLiteral("frmInfo"));
            WhenWizardShows([&](QWidget* wizard) {
                wizard->findChild<QAbstractButton*>(QStringLiteral("Option10_%1").arg(family))->click();
                // A sectional series reaches its OK through the wizard's pages.
                auto* ok = wizard->findChild<QPushButton*>("Command1");
                auto* forward = wizard->findChild<QPushButton*>("Command8");
                for (int page = 0; page < 4 && !ok->isEnabled(); ++page) forward->click();
                ok->click();
            });
            auto* box = info->findChild<QLineEdit*>("Text1_0");
            box->setText(name);
            emit box->textEdited(name);
            info->findChild<QPushButton*>("Command1")->click();
        });
        EXPECT_TRUE(window.windowTitle().endsWith(" _ " + name)) << window.windowTitle().toStdString();
    }
}

} // namespace
} // namespace qo
