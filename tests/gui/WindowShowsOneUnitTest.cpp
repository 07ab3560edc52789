// The main window shows one unit at a time: the status of an opened project
// whatever the window's size, and while a run's message is up, the size
// list and the drawing (painted from the unit) at the same size.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MainWindow.h"
#include "NoDesktop.h"
#include "ScriptedDialogs.h"
#include "core/run/SampleUnits.h"
#include "core/support/TempFolder.h"

namespace qo {
namespace {

// A scripted prompt that looks at the window as each message comes up.
struct PeekingPrompt : ScriptedPrompt {
    PromptAnswer Ask(const PromptMessage& message) override
    {
        if (peek) peek(message.text);
        return ScriptedPrompt::Ask(message);
    }
    std::function<void(const std::string&)> peek;
};

class WindowShowsOneUnit : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.EndProgram = [] {};
        window.Beep = [] {};
        ASSERT_EQ(window.Form_Load(QO_CATALOGUE_DIR), StartUpResult::Ready);
        window.UseProjectWindows(dialogs);
    }

    QString Status() const { return window.findChild<QLabel*>("StatusBar1_Panel1")->text(); }

    void EnterFlow(const QString& flow)
    {
        auto* box = window.findChild<QLineEdit*>("Text4_0");
        box->setText(flow);
        emit box->textEdited(flow);
    }

    Model m;
    PeekingPrompt prompt;
    test::NoDesktop desktop;
    MainWindow window{m, prompt, desktop, desktop};
    test::ScriptedDialogs dialogs{window};
    test::TempFolder folder;
};

// A two-tier project opened into a narrow window, which then grows (as it
// does to show the second tier), and into a wide one: the status names the
// opened unit alike.
TEST_F(WindowShowsOneUnit, TheStatusOfAnOpenedProjectDoesNotHangOnTheWindowsSize)
{
    test::ApplyWizardUnit(m, prompt, "10000", "300");
    test::AddExhaustTier(m, "10000", "300");
    window.ShowModel();
    dialogs.saveAs = folder.File("two");
    window.RunCommand("mnuSave");
    dialogs.openPath = folder.File("two.qop");

    QString shown[2];
    const QSize sizes[2] = {QSize(900, 600), QSize(1250, 700)};
    for (int k = 0; k < 2; ++k) {
        window.mnuU_Click(0);
        window.resize(sizes[k]);
        window.show();
        QApplication::processEvents();
        window.RunCommand("mnuOpen");
        QApplication::processEvents();
        window.resize(sizes[1] + QSize(100, 50)); // the window grows
        QApplication::processEvents();
        window.Form_Resize();
        shown[k] = Status();
        EXPECT_TRUE(shown[k].startsWith(QStringLiteral("Открыта установка: "))) << shown[k].toStdString();
    }
    EXPECT_EQ(shown[0], shown[1]);
}

// A flow above every size's largest: the size check moves the size to the
// last entry and refuses. While its message is up, the size list shows the
// size the drawing is painted at.
TEST_F(WindowShowsOneUnit, WhileARefusalIsUpTheSizeListShowsTheSizeDrawn)
{
    window.show();
    QApplication::processEvents();
    EnterFlow(QStringLiteral("90000"));
    auto* sizes = window.findChild<QComboBox*>("Combo2");
    int peeked = 0;
    prompt.peek = [&](const std::string& text) {
        if (text.find("превышает максимальную") == std::string::npos) return;
        ++peeked;
        EXPECT_EQ(sizes->currentIndex(), m.view.main.Combo2.ListIndex) << "the drawing shows size entry " << m.view.main.Combo2.ListIndex;
        EXPECT_EQ(sizes->currentText().toStdString(), m.view.main.Combo2.SelectedText());
    };
    window.RunCommand("mnuRun");
    EXPECT_EQ(peeked, 1);
}

} // namespace
} // namespace qo
