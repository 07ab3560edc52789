// The results of a duct line in the main window: a flow change paints the
// line drawing again (its frame names the variant, mass and sizes of the
// run), and a run after a visit of the settings window shows the throttling
// its chart names on the row "Дорегулирование, Па".
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LoadedMainWindow.h"
#include "OpenSettings.h"
#include "TypedKeys.h"
#include "core/support/TempFolder.h"

namespace qo {
namespace {

// Counts the paints of the widget it watches.
class PaintCount : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

struct DuctLineResultsWindow : test::LoadedMainWindow {
    // The program folder's catalogue and settings file in a folder of the
    // test's own, which OK of the settings window writes into.
    test::TempFolder folder;

    void SetUp() override
    {
        LoadedMainWindow::SetUp();
        MoveProgramTo(folder);
        m.view.settings.Combo1 = 0; // rectangular ducts
        window.resize(1300, 900);
        window.show();
        window.mnuU_Click(3);
        QApplication::processEvents();
    }
    void Run()
    {
        window.RunCommand("mnuRun");
        QApplication::processEvents();
        ASSERT_EQ(m.run.CalcOk(), 1) << m.view.main.Label4;
    }
};

TEST_F(DuctLineResultsWindow, AFlowChangePaintsTheLineAgain)
{
    Run();
    auto* line = window.findChild<QWidget*>(QStringLiteral("Picture2"));
    PaintCount count;
    line->installEventFilter(&count);
    auto* flow = window.findChild<QLineEdit*>(QStringLiteral("Text4_0"));
    flow->setFocus();
    test::ReplaceText(flow, QStringLiteral("1500"));
    QApplication::processEvents();
    EXPECT_EQ(m.run.CalcOk(), 0);
    EXPECT_GT(count.paints, 0);
    line->removeEventFilter(&count);
}

// The visit leaves by OK (a calculated line stays when the user keeps it) or
// by the close box; the run after it shows the throttling on its row.
TEST_F(DuctLineResultsWindow, ARunAfterASettingsVisitShowsItsThrottlingRow)
{
    const struct {
        const char* name;
        bool runBefore, ok;
    } cases[] = {{"OK", false, true}, {"OK, the calculated line kept", true, true}, {"close box", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.runBefore) Run();
        prompt.answers = {PromptAnswer::No}; // keep the unit, if asked
        ASSERT_TRUE(test::WhileSettingsOpen(window, [&](QDialog& settings) {
            if (c.ok) settings.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            else settings.close();
        }));
        QApplication::processEvents();
        Run();
        const std::string throttling = m.view.main.Text12[0].Text;
        ASSERT_FALSE(throttling.empty());
        const auto& lines = m.view.main.Picture3Chart.lines;
        const std::string named = "Pдор= " + throttling + " Па"; // " Па" or " Па(Pa)" by the chart
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(named, 0) == 0; }));
        EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("Label16"))->isVisible());
        auto* box = window.findChild<QLineEdit*>(QStringLiteral("Text12_0"));
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->text().toStdString(), throttling);
    }
}

} // namespace
} // namespace qo
