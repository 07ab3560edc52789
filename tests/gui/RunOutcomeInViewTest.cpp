// Every family's unit run by F5 in windows as large as maximised ones on
// small screens and in windows the user made smaller: the run's outcome
// stands in view in the status bar beside the designation, and the run
// leaves the flow and pressure boxes in view; in both languages.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <ostream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "LoadedMainWindow.h"
#include "SettingsWindow.h"
#include "core/run/CompactUnits.h"
#include "core/run/SampleUnits.h"

namespace qo {
namespace {

struct RunFamily {
    const char* name;
    std::function<void(MainWindow&, Model&, ScriptedPrompt&)> load;
};

const RunFamily kRunFamilies[] = {
    {"SectionalOneTier",
     [](MainWindow& w, Model& m, ScriptedPrompt& p) {
         test::LoadFamily(w, m, 0, 0);
         test::ApplyWizardUnit(m, p, "10000", "300");
     }},
    {"SectionalTwoTiers",
     [](MainWindow& w, Model& m, ScriptedPrompt& p) {
         test::LoadFamily(w, m, 0, 0);
         test::ApplyWizardUnit(m, p, "10000", "300");
         test::AddExhaustTier(m, "10000", "300");
     }},
    {"CompactOneTier",
     [](MainWindow& w, Model& m, ScriptedPrompt&) {
         test::LoadFamily(w, m, 8, 0);
         test::ComposeCompact(m, {{3, 0, 0}, {12, 0, 1}, {13, 0, 2}});
     }},
    {"CompactTwoTiers",
     [](MainWindow& w, Model& m, ScriptedPrompt&) {
         test::LoadFamily(w, m, 8, 0);
         test::ComposeCompact(m, {{3, 0, 0}, {42, 2, 1}, {12, 0, 2}, {13, 0, 3}, {3, 1, 0}, {13, 1, 2}});
     }},
    {"RectangularLine", [](MainWindow& w, Model& m, ScriptedPrompt&) { test::LoadFamily(w, m, 3, 0); }},
    {"RoundLine", [](MainWindow& w, Model& m, ScriptedPrompt&) { test::LoadFamily(w, m, 3, 1); }},
    {"RoofFan", [](MainWindow& w, Model& m, ScriptedPrompt&) { test::LoadFamily(w, m, 4, 0); }},
    {"Monoblock", [](MainWindow& w, Model& m, ScriptedPrompt&) { test::LoadFamily(w, m, 1, 0); }},
};

struct RunWindow {
    const char* name;
    QSize size;
};

// Windows maximised on small screens (less the title bar and a task bar),
// and windows the user made smaller than the panels.
const RunWindow kSizes[] = {{"Screen1280x720", QSize(1280, 648)},
                             {"Screen1000x600", QSize(1000, 528)},
                             {"Window760x460", QSize(760, 460)},
                             {"Window640x400", QSize(640, 400)}};

struct RunCase {
    RunFamily family;
    RunWindow window;
    int language;

    friend void PrintTo(const RunCase& c, std::ostream* out)
    {
        *out << c.family.name << " in " << c.window.name << (c.language == 1 ? " in English" : " in Russian");
    }
};


class RunOutcomeInView : public test::LoadedMainWindow, public ::testing::WithParamInterface<RunCase> {
protected:
    void SetUp() override
    {
        test::LoadedMainWindow::SetUp();
        ASSERT_NO_FATAL_FAILURE(ShowActive());
        m.view.settings.Combo3 = GetParam().language;
        window.frmNastr().Combo3_Click();
        ASSERT_EQ(m.unit.LangEng, GetParam().language);
        window.resize(GetParam().window.size);
        QApplication::processEvents();
        ASSERT_EQ(window.size(), GetParam().window.size);
        GetParam().family.load(window, m, prompt);
        window.ShowModel();
        window.findChild<QWidget*>(QStringLiteral("Text4_0"))->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }

    QWidget* Viewport() { return window.findChild<QScrollArea*>(QStringLiteral("frmQO_Scroll"))->viewport(); }

    // F5 as the user presses it, where the keys are; a compact unit's
    // variant tables then take the first variant of each stream.
    void Run()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        QApplication::processEvents();
        ExpectInputsInView("the run");
        for (int side = 0; side < 2; ++side) {
            auto* table = window.findChild<QTableWidget*>(QStringLiteral("MSFlexGrid3_%1").arg(side));
            if (table->isVisible() && table->isEnabled() && table->rowCount() > 0) emit table->cellClicked(0, 0);
        }
        QApplication::processEvents();
    }

    // The flow and pressure boxes of every shown side lie whole in view.
    void ExpectInputsInView(const char* after)
    {
        for (const char* name : {"Text4_0", "Text13_0", "Text4_1", "Text13_1"}) {
            auto* box = window.findChild<QLineEdit*>(QLatin1String(name));
            if (!box->isVisible()) continue;
            const QRect placed(box->mapTo(Viewport(), QPoint(0, 0)), box->size());
            EXPECT_TRUE(Viewport()->rect().contains(placed)) << name << " out of view after " << after << " at " << placed.x() << ", "
                                                             << placed.y() << " in " << Viewport()->width() << " x " << Viewport()->height();
        }
    }
};

TEST_P(RunOutcomeInView, TheOutcomeAndTheInputsStayInView)
{
    Run();
    const QString status = window.findChild<QLabel*>(QStringLiteral("Label4"))->text();
    ASSERT_FALSE(status.isEmpty()) << "the run tells its outcome";
    auto* outcome = window.findChild<QLabel*>(QStringLiteral("StatusBar1_Outcome"));
    ASSERT_NE(outcome, nullptr) << "the status bar shows no outcome";
    EXPECT_EQ(outcome->text(), status);
    EXPECT_TRUE(outcome->isVisible());
    // It stands out from the designation beside it.
    EXPECT_TRUE(outcome->font().bold()) << "the outcome is not bold";
    const QRect placed(outcome->mapTo(&window, QPoint(0, 0)), outcome->size());
    EXPECT_TRUE(window.rect().contains(placed)) << "the outcome lies outside the window";
    EXPECT_GE(outcome->width(), outcome->sizeHint().width()) << "the outcome is cut";
    auto* designation = window.findChild<QLabel*>(QStringLiteral("StatusBar1_Panel1"));
    EXPECT_FALSE(designation->text().trimmed().isEmpty());
    EXPECT_GE(placed.left(), designation->mapTo(&window, QPoint(0, 0)).x() + designation->width()) << "beside the designation";
    ExpectInputsInView("the variants' pick");
    EXPECT_TRUE(window.grab().save(QStringLiteral(QO_TEST_OUTPUT_DIR "/run-outcome-%1-%2-%3.png")
                                       .arg(QLatin1String(GetParam().family.name), QLatin1String(GetParam().window.name))
                                       .arg(GetParam().language)));
}

std::vector<RunCase> RunCases()
{
    std::vector<RunCase> cases;
    for (const RunFamily& f : kRunFamilies)
        for (const RunWindow& w : kSizes)
            for (int language : {0, 1}) cases.push_back({f, w, language});
    return cases;
}

std::string RunCaseName(const ::testing::TestParamInfo<RunCase>& info)
{
    return std::string(info.param.family.name) + info.param.window.name + (info.param.language == 1 ? "English" : "Russian");
}

INSTANTIATE_TEST_SUITE_P(Families, RunOutcomeInView, ::testing::ValuesIn(RunCases()), RunCaseName);

// In a window maximised on a 1280 x 720 screen the run leaves a readable part
// of the unit's drawing in view below the panel, unscrolled: the whole
// drawing, or 150 px of it.
using DrawingInView = RunOutcomeInView;

constexpr int kReadableDrawing = 150;

TEST_P(DrawingInView, AReadablePartOfTheDrawingStaysInView)
{
    Run();
    QWidget* drawing = nullptr;
    for (const char* name : {"Picture1", "Picture2"})
        if (auto* picture = window.findChild<QWidget*>(QLatin1String(name)); picture->isVisible()) drawing = picture;
    ASSERT_NE(drawing, nullptr) << "the family shows no drawing";
    const QRect placed(drawing->mapTo(Viewport(), QPoint(0, 0)), drawing->size());
    const int shown = placed.intersected(Viewport()->rect()).height();
    EXPECT_GE(shown, std::min(kReadableDrawing, drawing->height()))
        << drawing->objectName().toStdString() << " of " << drawing->height() << " px shows " << shown << " px in " << Viewport()->height();
}

std::vector<RunCase> LaptopCases()
{
    std::vector<RunCase> cases;
    for (const RunFamily& f : kRunFamilies)
        for (int language : {0, 1}) cases.push_back({f, kSizes[0], language});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Families, DrawingInView, ::testing::ValuesIn(LaptopCases()), RunCaseName);

} // namespace
} // namespace qo
