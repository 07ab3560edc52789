/*
 * Drives the new-unit wizard window on its own, over a Model and a ScriptedPrompt, clicking its
 * named buttons and reading back the pages, the Model and the prompts shown. Command8 moves
 * forward through the stacked pages, Command7 moves back and Command1 is OK. The WizardHost
 * callback reports each family the series choice picks. The SectionalWizard fixture sets a size
 * list and queues one No answer for OK's question. The remaining tests check the keyboard: Enter
 * never goes back, Tab follows the page and skips the description.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QTest>

#include "NewUnitWizard.h"
#include "TypedKeys.h"

namespace qo {
namespace {

TEST(NewUnitWizardWindow, SeriesChoiceSwitchesFamilyAndButtons)
{
    Model m;
    ScriptedPrompt prompt;
    std::vector<int> families;
    // The host records every family reported; building the window already reports family 0, before
    // any click.
    NewUnitWizardWindow w(m, prompt, WizardHost{[&](int f) { families.push_back(f); }});
    EXPECT_EQ(families, std::vector<int>{0});
    auto* forward = w.findChild<QPushButton*>("Command8");
    auto* ok = w.findChild<QPushButton*>("Command1");
    EXPECT_TRUE(forward->isEnabled());
    EXPECT_FALSE(ok->isEnabled());
    // Series 4 reports family 4, disables forward, enables OK and fills Text4 with that series'
    // description.
    w.findChild<QRadioButton*>("Option10_4")->click();
    EXPECT_EQ(families.back(), 4);
    EXPECT_FALSE(forward->isEnabled());
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(w.findChild<QPlainTextEdit*>("Text4")->toPlainText().startsWith(QString::fromUtf8("Крышные")));
    ok->click();
    EXPECT_EQ(m.sections.NSec, 0); // only hides
}

TEST(NewUnitWizardWindow, FlowBoxTakesBackALetter)
{
    Model m;
    ScriptedPrompt prompt;
    NewUnitWizardWindow w(m, prompt, WizardHost{});
    w.show();
    auto* forward = w.findChild<QPushButton*>("Command8");
    forward->click(); // page 1
    auto* flow = w.findChild<QLineEdit*>("Text1");
    flow->setFocus();
    // The box already holds 10000; a letter typed at its end is refused, so the text stays and
    // forward stays enabled, while an emptied box disables forward.
    flow->end(false);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(flow, &key);
    EXPECT_EQ(flow->text(), "10000");
    EXPECT_TRUE(forward->isEnabled());
    flow->clear();
    EXPECT_FALSE(forward->isEnabled());
}

// The wizard shown over the sectional units' sizes; the combining question
// is answered No.
struct SectionalWizard : ::testing::Test {
    SectionalWizard()
    {
        m.view.main.Combo2.List = {"DOZ6", "DOZ7", "DOZ8", "DOZ12"};
        // The single queued No is what OK's YesNo question receives in OkBuildsTheSectionList.
        prompt.answers = {PromptAnswer::No};
        w.show();
    }
    Model m;
    ScriptedPrompt prompt;
    NewUnitWizardWindow w{m, prompt, WizardHost{}};
    // Looked up after w is built, since members initialise in declaration order.
    QPushButton* forward = w.findChild<QPushButton*>("Command8");
};

// The flow box takes what the main window's flow box takes: at most five
// characters of a number above 0, so that OK hands the main window a flow it
// shows whole.
TEST_F(SectionalWizard, FlowBoxTakesWhatTheMainFlowBoxTakes)
{
    forward->click(); // page 1
    auto* flow = w.findChild<QLineEdit*>("Text1");
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {{"999999999999", "99999"}, {"0", ""}, {"-50", "50"}, {"4500", "4500"}, {"12,5", "12,5"}};
    for (const auto& c : cases) {
        test::ReplaceText(flow, QString::fromUtf8(c.typed));
        EXPECT_EQ(flow->text().toStdString(), c.kept) << c.typed;
    }
    test::ReplaceText(flow, "999999999999");
    // Three more clicks reach the last page; OK then copies the five-character flow into the main
    // window's first flow box and the first circuit's inflow.
    for (int k = 0; k < 3; ++k) forward->click();
    w.findChild<QPushButton*>("Command1")->click();
    EXPECT_EQ(m.view.main.Text4[0].Text, "99999");
    EXPECT_EQ(m.circuits.AirFlowIn[0], 99999.0f);
}

TEST_F(SectionalWizard, OkBuildsTheSectionList)
{
    // Four forward clicks reach the last page; with the silencer ticked and No answered, OK builds
    // two sections, stored at 1 and 2 with types 13 and 15.
    for (int k = 0; k < 4; ++k) forward->click();
    w.findChild<QCheckBox*>("Check5")->click(); // silencer
    w.findChild<QPushButton*>("Command1")->click();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].buttons, PromptButtons::YesNo);
    EXPECT_EQ(m.sections.NSec, 2);
    EXPECT_EQ(m.sections.SecType[1], 13);
    EXPECT_EQ(m.sections.SecType[2], 15);
    EXPECT_FALSE(w.isVisible());
}

TEST(NewUnitWizardWindow, KeepsItsSizeAndButtonsOnEveryPageAndShowing)
{
    Model m;
    ScriptedPrompt prompt;
    NewUnitWizardWindow w(m, prompt, WizardHost{});
    w.show();
    // Events are processed first, so the settled geometry is the reference.
    QApplication::processEvents();
    const QRect first = w.geometry();
    auto* back = w.findChild<QPushButton*>("Command7");
    auto* forward = w.findChild<QPushButton*>("Command8");
    const QRect backPlace = back->geometry();
    const auto expectUnchanged = [&](const char* step) {
        QApplication::processEvents();
        EXPECT_EQ(w.geometry(), first) << step;
        EXPECT_EQ(back->geometry(), backPlace) << step;
    };
    // Four forward clicks and then four back: the window and the back button keep their places on
    // every page.
    for (int k = 0; k < 4; ++k) {
        forward->click();
        expectUnchanged("forward");
    }
    for (int k = 0; k < 4; ++k) {
        back->click();
        expectUnchanged("back");
    }
    // Hiding and showing again must not bring a different size.
    w.hide();
    w.show();
    expectUnchanged("shown again");
}

// Enter goes on to the next page or, where there is none, does nothing: it
// never goes back, from the flow box or any other control of a page.
TEST_F(SectionalWizard, EnterNeverGoesBack)
{
    w.activateWindow();
    // Key clicks reach the window only once it is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto* pages = w.findChild<QStackedWidget*>();
    forward->click(); // page 1
    ASSERT_EQ(pages->currentIndex(), 1);
    auto* flow = w.findChild<QLineEdit*>("Text1");
    flow->setFocus();
    QTest::keyClick(flow, Qt::Key_Return);
    EXPECT_EQ(pages->currentIndex(), 2) << "Enter in the flow box goes on";
    // Each pass focuses the first visible control on the page that takes Tab focus and presses
    // Enter; the page may not drop, and a page Enter leaves unchanged ends the loop.
    for (int page = pages->currentIndex(); page < 5; page = pages->currentIndex()) {
        QWidget* first = pages->currentWidget()->nextInFocusChain();
        while (!(first->focusPolicy() & Qt::TabFocus) || !first->isVisible()) first = first->nextInFocusChain();
        first->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        ASSERT_GE(pages->currentIndex(), page) << "Enter on page " << page << " in " << first->objectName().toStdString();
        if (pages->currentIndex() == page) break;
    }
    EXPECT_EQ(pages->currentIndex(), 4) << "Enter reaches the last page";
    EXPECT_TRUE(w.isVisible()) << "and does nothing there";
}

// The description of the series is read, not typed in: Tab passes it by, so
// that the focus is always on a control that shows it.
// Tab follows each page from top to bottom: a type's option buttons come
// after the box that chooses the section, not before it.
TEST(NewUnitWizardWindow, TabFollowsThePageFromTopToBottom)
{
    Model m;
    ScriptedPrompt prompt;
    NewUnitWizardWindow w(m, prompt, WizardHost{});
    auto* start = w.findChild<QWidget*>("Option10_0");
    ASSERT_NE(start, nullptr);
    QStringList chain;
    // Walks the whole focus chain once, from just after Option10_0 back to it, keeping controls
    // that take Tab focus.
    for (QWidget* at = start->nextInFocusChain(); at != start; at = at->nextInFocusChain())
        if (at->focusPolicy() & Qt::TabFocus) chain << at->objectName();
    const std::vector<QStringList> pages = {
        {"Check1", "Option6", "Option5", "Check2", "Option3", "Option4"},
        {"Check3", "Check4", "Option7", "Option8", "Option9", "Check5", "Check9"}};
    for (const QStringList& page : pages) {
        QStringList shown;
        // Filters the chain down to this page's names, so only their order is compared, not what
        // lies between them.
        for (const QString& name : chain)
            if (page.contains(name)) shown << name;
        EXPECT_EQ(shown.join(" ").toStdString(), page.join(" ").toStdString());
    }
}

TEST(NewUnitWizardWindow, TabPassesTheDescriptionBy)
{
    Model m;
    ScriptedPrompt prompt;
    NewUnitWizardWindow w(m, prompt, WizardHost{});
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto* description = w.findChild<QPlainTextEdit*>("Text4");
    ASSERT_TRUE(description->isVisible());
    w.findChild<QRadioButton*>("Option10_0")->setFocus(Qt::TabFocusReason);
    // Eight Tabs forward, then eight with Shift from where those ended; none may land on the
    // description.
    for (const Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::ShiftModifier})
        for (int press = 0; press < 8; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifier);
            EXPECT_NE(QApplication::focusWidget(), description);
        }
}

} // namespace
} // namespace qo
