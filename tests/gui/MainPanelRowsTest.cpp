// The input and result columns of the main window: every value box stands
// on its caption's row, in both streams, one-tier and two-tier, in either
// language; the captions of the streams show only for two tiers.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "LoadedMainWindow.h"
#include "OpenProperties.h"
#include "PropertiesWindow.h"
#include "SettingsWindow.h"
#include "core/run/CompactUnits.h"
#include "core/run/SampleUnits.h"
#include "core/support/FakeProjectWindows.h"
#include "core/support/TempFolder.h"
#include "shell/StartProg.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

// A caption and the name of its boxes ("Text4" for Text4_0 and Text4_1).
struct CaptionBoxes {
    const char* label;
    const char* boxes;
};

const CaptionBoxes kRows[] = {
    {"Label2", "Text4"},  {"Label9", "Text13"}, {"Label16", "Text12"}, {"Label8", "Text1"},   {"Label15", "Text6"},
    {"Label6", "Text3"},  {"Label3", "Text2"},  {"Label11", "Text9"},  {"Label12", "Text10"}, {"Label7", "Text7"},
};

int MiddleY(const QWidget* control, const QWidget* window)
{
    return control->mapTo(window, QPoint(0, control->height() / 2)).y();
}

using PanelRows = test::LoadedMainWindow;

// Picks an entry of a list of the settings window, as the user would.
void PickSetting(MainWindow& window, const char* list, int index)
{
    window.frmNastr().findChild<QComboBox*>(QLatin1String(list))->setCurrentIndex(index);
}

struct PanelCase {
    int edition;
    bool twoTier;
    int language;
    std::string Name() const
    {
        return std::string(twoTier ? "two-tier" : "one-tier") + (language == 1 ? "-en" : "-ru") + "-edition" + std::to_string(edition);
    }
};

// The control has its text's width and lies inside each of its containers.
bool ShownWhole(const QWidget* control)
{
    if (control->width() < control->sizeHint().width()) return false;
    for (const QWidget* w = control; !w->parentWidget()->isWindow(); w = w->parentWidget()) {
        const QRect inParent(control->mapTo(w->parentWidget(), QPoint(0, 0)), control->size());
        if (!w->parentWidget()->rect().contains(inParent)) return false;
    }
    return true;
}

// Every visible value box of the input and result columns beside its
// caption, which is shown whole; returns how many there are.
int CheckRows(MainWindow& window)
{
    int values = 0;
    for (const CaptionBoxes& row : kRows) {
        const auto* label = window.findChild<QLabel*>(row.label);
        for (int side = 0; side < 2; ++side) {
            const auto* box = window.findChild<QLineEdit*>(QStringLiteral("%1_%2").arg(QLatin1String(row.boxes)).arg(side));
            if (!box->isVisible()) continue;
            SCOPED_TRACE(box->objectName().toStdString() + " \"" + box->text().toStdString() + "\"");
            EXPECT_TRUE(label->isVisible());
            EXPECT_TRUE(ShownWhole(label)) << label->text().toStdString();
            EXPECT_NEAR(MiddleY(box, &window), MiddleY(label, &window), 2);
            ++values;
        }
    }
    return values;
}

// The captions shown in the input column and in the result column follow
// one another without an empty row between them.
void CheckNoEmptyRows(MainWindow& window)
{
    const std::vector<std::vector<const char*>> columns = {{"Label2", "Label9", "Label16", "Label8", "Label15"},
                                                           {"Label6", "Label3", "Label11", "Label12", "Label7", "Label13", "Label14"}};
    for (const auto& column : columns) {
        std::vector<int> rows;
        for (const char* name : column) {
            const auto* label = window.findChild<QLabel*>(name);
            if (label->isVisible()) rows.push_back(MiddleY(label, &window));
        }
        for (std::size_t i = 2; i < rows.size(); ++i) EXPECT_NEAR(rows[i] - rows[i - 1], rows[1] - rows[0], 2) << column[0] << " column, row " << i;
    }
}

// The captions of the streams show as the model has them: "Приток" over the
// supply results only for a two-tier unit, "Прит. нижн." beside the lower
// tier's side list with the list, one tier or two.
void CheckTierCaptions(MainWindow& window, const Model& m, const PanelCase& c)
{
    const std::pair<const char*, const LabelState*> captions[] = {
        {"Label18", &m.view.main.Label18}, {"Label1", &m.view.main.Label1}, {"Label20", &m.view.main.Label20}};
    for (const auto& [name, state] : captions) EXPECT_EQ(window.findChild<QLabel*>(name)->isVisible(), state->Visible) << name;
    const auto* supply = window.findChild<QLabel*>("Label18");
    EXPECT_EQ(supply->isVisible(), c.twoTier);
    EXPECT_TRUE(window.findChild<QLabel*>("Label1")->isVisible());
    EXPECT_EQ(supply->text().toStdString(), c.language == 1 ? "Supply" : "Приток");
}

TEST_F(PanelRows, TheUpperTiersCaptionIsHiddenAsStarted)
{
    window.show();
    window.ShowModel();
    EXPECT_FALSE(m.view.main.Label20.Visible);
    EXPECT_FALSE(window.findChild<QLabel*>("Label20")->isVisible());
}

TEST_F(PanelRows, EveryValueStandsOnItsCaptionsRow)
{
    window.show();
    window.resize(1500, 900);
    std::vector<PanelCase> cases;
    for (const int edition : {0, 5})
        for (const bool twoTier : {false, true})
            for (const int language : {0, 1}) cases.push_back({edition, twoTier, language});
    for (const PanelCase& c : cases) {
        const std::string name = c.Name();
        SCOPED_TRACE(name);
        // The edition as OK of the settings window applies it.
        m.view.settings.Combo2 = c.edition;
        StartProg(m);
        PickSetting(window, "Combo3", c.language);
        test::ApplyWizardUnit(m, prompt, "10000", "300");
        if (c.twoTier) test::AddExhaustTier(m, "10000", "300");
        prompt.shown.clear();
        window.RunCommand("mnuRun");
        ASSERT_TRUE(prompt.shown.empty());
        QApplication::processEvents();
        EXPECT_EQ(window.findChild<QWidget*>("Frame8")->isVisible(), c.twoTier);
        CheckTierCaptions(window, m, c);
        // Flow, pressure and both velocities as inputs, the five results; twice in a two-tier unit.
        EXPECT_GE(CheckRows(window), c.twoTier ? 16 : 8);
        CheckNoEmptyRows(window);
        EXPECT_TRUE(window.grab().save(QString::fromStdString(QO_TEST_OUTPUT_DIR "/main-" + name + ".png")));
        // The fan page of the last fan, for a look at the properties window.
        const int fan = m.sections.FanPos[c.twoTier ? 1 : 0];
        test::OpenProperties(window, [&](gui::PropertiesWindow& w) {
            w.findChild<QTabBar*>("TabStrip1")->setCurrentIndex(fan - 1);
            EXPECT_TRUE(w.grab().save(QString::fromStdString(QO_TEST_OUTPUT_DIR "/props-" + name + ".png")));
        });
    }
}

// A compact unit shows the boxes of its chosen variants: a variant at motor
// speed its throttling, a regulated one none, and each stream its velocity;
// so does the unit saved and opened again after a sectional one.
TEST_F(PanelRows, CompactUnitsValuesStandOnTheirCaptionsRows)
{
    test::TempFolder folder;
    test::FakeProjectWindows files;
    window.UseProjectWindows(files);
    window.show();
    window.resize(1500, 900);
    const auto pick = [this](int side, bool last) {
        auto* table = window.findChild<QTableWidget*>(QStringLiteral("MSFlexGrid3_%1").arg(side));
        ASSERT_GE(table->rowCount(), 2);
        emit table->cellClicked(last ? table->rowCount() - 1 : 0, 0);
    };
    for (const int language : {0, 1}) {
        for (const bool twoTier : {false, true}) {
            for (const bool lastRows : {false, true}) {
                SCOPED_TRACE(testing::Message() << (twoTier ? "two-tier" : "one-tier") << (language == 1 ? " en" : " ru")
                                                << (lastRows ? " last rows" : " first rows"));
                PickSetting(window, "Combo3", language);
                window.mnuU_Click(8);
                if (twoTier) test::ComposeCompact(m, {{3, 0, 0}, {42, 2, 1}, {12, 0, 2}, {13, 0, 3}, {3, 1, 0}, {13, 1, 2}});
                else test::ComposeCompact(m, {{3, 0, 0}, {12, 0, 1}, {13, 0, 2}});
                window.RunCommand("mnuRun");
                pick(0, lastRows && !twoTier);
                if (twoTier) pick(1, lastRows);
                QApplication::processEvents();
                ASSERT_EQ(m.run.CalcOk(), 1);
                const int values = CheckRows(window);
                EXPECT_GE(values, twoTier ? 13 : 7);
                CheckNoEmptyRows(window);
                files.saveAs = files.openPath = folder.File("compact.qop");
                window.RunCommand("mnuSave");
                window.mnuU_Click(0);
                ClearUnitChanged(m);
                window.RunCommand("mnuOpen");
                QApplication::processEvents();
                ASSERT_EQ(m.run.CalcOk(), 1);
                EXPECT_EQ(CheckRows(window), values) << "opened";
                CheckNoEmptyRows(window);
            }
        }
    }
}

// The families with one stream and a variant list leave no row of the
// other stream's boxes empty.
TEST_F(PanelRows, DuctLinesAndSingleFansLeaveNoEmptyRow)
{
    window.show();
    window.resize(1500, 900);
    for (const int language : {0, 1}) {
        PickSetting(window, "Combo3", language);
        for (const int family : {1, 2, 3, 4}) {
            SCOPED_TRACE(testing::Message() << "family " << family << (language == 1 ? " en" : " ru"));
            window.mnuU_Click(family);
            window.RunCommand("mnuRun");
            QApplication::processEvents();
            ASSERT_EQ(m.run.CalcOk(), 1);
            EXPECT_GE(CheckRows(window), 4);
            CheckNoEmptyRows(window);
        }
    }
}

} // namespace
} // namespace qo
