// The program's message boxes on the desktop.
#include "MessageBoxPrompt.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace qo::gui {
namespace {

// The flags of the box a prompt shows, read while it is up; the box is then closed.
Qt::WindowFlags FlagsOfTheShownBox(const PromptMessage& message)
{
    Qt::WindowFlags flags;
    QTimer::singleShot(0, [&flags] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        flags = box->windowFlags();
        box->reject();
    });
    MessageBoxPrompt prompt;
    prompt.Ask(message);
    return flags;
}

TEST(MessageBoxPrompt, ABoxWithoutAWindowOfTheProgramComesInFront)
{
    // As at a second start: no window of this program is open.
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    const Qt::WindowFlags flags =
        FlagsOfTheShownBox({"Программа уже запущена!", PromptIcon::Critical, PromptButtons::Ok, {}});
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
}

} // namespace
} // namespace qo::gui
