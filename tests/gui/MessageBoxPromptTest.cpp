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

// A short question under the program's caption ("Exit?" in the edition with
// the longest prefix): the box is as wide as the caption in a bold title-bar
// font and the title bar's icon and three buttons beside it.
TEST(MessageBoxPrompt, AShortQuestionShowsTheProgramsCaptionWhole)
{
    for (const char* caption : {"QIR_Zefa 2.4.450", "TAVO_ZEFA 2.4.450"}) {
        int width = 0;
        QTimer::singleShot(0, [&width] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            width = box->width();
            box->reject();
        });
        MessageBoxPrompt prompt([caption] { return std::string(caption); });
        prompt.Ask({"Exit?", PromptIcon::Question, PromptButtons::YesNo, {}});
        QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
        titleFont.setBold(true);
        constexpr int kIconAndThreeButtons = 4 * 32;
        EXPECT_GE(width, QFontMetrics(titleFont).horizontalAdvance(QString::fromLatin1(caption)) + kIconAndThreeButtons)
            << caption;
    }
}

} // namespace
} // namespace qo::gui
