// After a modal window or a question closes, the window the user returns to
// is in front and its control has the keys again, as it had them before:
// the keyboard alone goes on working. As each dialog hides, another window
// takes the keys, as a window manager may give them elsewhere (or to none);
// the test asks nobody for the activation it looks for.
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ModalSteps.h"
#include "TypedKeys.h"
#include "WalkedWindow.h"
#include "unit/UnsavedChanges.h"

namespace qo::keys_back {
namespace {

struct Case {
    const char* name;
    int key;                         // opens the window, with
    Qt::KeyboardModifiers modifiers; // these modifiers
    const char* window;              // the window that comes up, "" for a message box
    std::function<void(QWidget*)> inside; // on the window come up
};

// A dialog hiding gives the keys to another window.
class StealKeys : public QObject {
public:
    explicit StealKeys(QWidget* elsewhere) : elsewhere_(elsewhere) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            // What the platform does as the window hides comes first.
            QApplication::processEvents();
            elsewhere_->show();
            elsewhere_->activateWindow();
            QApplication::processEvents();
        }
        return false;
    }

private:
    QWidget* elsewhere_;
};

class KeysBack : public ::testing::TestWithParam<Case> {};

TEST_P(KeysBack, TheMainWindowIsInFrontWithItsFocus)
{
    const Case& c = GetParam();
    test::WalkedWindow w;
    // Unsaved work and a calculated unit, the flow box with the keys.
    auto* flow = w.window.findChild<QLineEdit*>("Text4_0");
    w.Click(flow, flow->rect().center());
    test::ReplaceText(flow, QStringLiteral("10001"));
    w.Key(Qt::Key_F5);
    ASSERT_EQ(w.m.run.CalcOk(), 1) << ::testing::PrintToString(w.boxes.texts);
    ASSERT_TRUE(UnitChanged(w.m)) << flow->text().toStdString();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    ASSERT_EQ(focus->window(), &w.window);
    w.boxes.texts.clear();

    QWidget elsewhere;
    elsewhere.setObjectName("elsewhere");
    elsewhere.resize(50, 50);
    StealKeys steal(&elsewhere);
    test::ModalSteps steps({{QString::fromLatin1(c.window), [&](QWidget* window) {
                                 window->installEventFilter(&steal);
                                 c.inside(window);
                             }}});
    QTest::keyClick(focus, static_cast<Qt::Key>(c.key), c.modifiers);
    EXPECT_TRUE(steps.AllTaken());

    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &w.window; }, 300))
        << "in front: " << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
    EXPECT_EQ(QApplication::focusWidget(), focus);
    EXPECT_EQ(w.m.run.CalcOk(), 1) << ::testing::PrintToString(w.boxes.texts);
}

const Case kCases[] = {
    // The settings' OK asks whether the duct line may replace the unsaved
    // unit; Escape answers No.
    {"SettingsOkThenNo", Qt::Key_F2, {}, "frmNastr", [](QWidget* window) { QTest::keyClick(window->focusWidget(), Qt::Key_Return); }},
    {"SettingsEscape", Qt::Key_F2, {}, "frmNastr", [](QWidget* window) { QTest::keyClick(window->focusWidget(), Qt::Key_Escape); }},
    {"PropertiesEscape", Qt::Key_F3, {}, "frmProp", [](QWidget* window) { QTest::keyClick(window->focusWidget(), Qt::Key_Escape); }},
    {"InformationEscape", Qt::Key_I, Qt::ControlModifier, "frmInfo", [](QWidget* window) { QTest::keyClick(window->focusWidget(), Qt::Key_Escape); }},
};

INSTANTIATE_TEST_SUITE_P(Windows, KeysBack, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
} // namespace qo::keys_back
