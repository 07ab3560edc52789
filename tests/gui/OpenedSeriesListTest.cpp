// A unit composed in the real window, saved, and opened after a fresh start
// of the program on the same settings file shows what the unit never saved
// shows: the entries and the chosen entry of every list of the main window
// (the family option list among them: a monoblock's mounting, a duct line's
// series), its boxes, tables and drawing; and, the settings window visited
// in both, the opened unit shows what the unit saved shows.
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "OpenSettings.h"
#include "ShownState.h"
#include "TypedKeys.h"
#include "WalkedWindow.h"

namespace qo {
namespace {

enum class Shape { Rectangular, Round, Both };

struct SeriesRoute {
    const char* name;
    int edition;          // the office list's entry
    Shape shape;          // the duct shape chosen before the unit is composed
    int family;           // the family menu's entry; -1: the duct line the settings put in place
    std::optional<Shape> visit; // the settings visited after the run with this shape, the unit kept
};

// The lists of the main window: name, entries, chosen entry.
std::vector<std::string> Lists(const MainWindow& window)
{
    std::vector<std::string> lists;
    for (const QComboBox* list : window.findChildren<QComboBox*>()) {
        if (list->window() != &window || list->objectName().isEmpty()) continue;
        QString entries = list->objectName() + QStringLiteral(":");
        for (int i = 0; i < list->count(); ++i) entries += QStringLiteral(" \"%1\"").arg(list->itemText(i));
        lists.push_back((entries + QStringLiteral(" [%1]").arg(list->currentIndex())).toStdString());
    }
    std::sort(lists.begin(), lists.end());
    return lists;
}

class OpenedSeriesList : public ::testing::TestWithParam<SeriesRoute> {
protected:
    // The settings window as the user works it: the office (Ctrl+A appends
    // the other firms' entries), the duct shape, OK; the question whether the
    // unit may give way to a duct line answered as `replace` says.
    static void Settings(test::WalkedWindow& w, int edition, Shape shape, bool replace)
    {
        w.boxes.yesAnswers = replace ? 1 : 0;
        ASSERT_TRUE(test::WhileSettingsOpen(w.window, [&](QDialog& settings) {
            auto* offices = settings.findChild<QComboBox*>("Combo2");
            while (offices->count() <= edition) test::UserKey(w.window, Qt::Key_A, Qt::ControlModifier);
            offices->setCurrentIndex(edition);
            settings.findChild<QComboBox*>("Combo1")->setCurrentIndex(static_cast<int>(shape));
            settings.findChild<QPushButton*>("Command1")->click();
        }));
        w.boxes.yesAnswers = 0;
    }

    // The settings visited and left with OK, nothing changed in them.
    static void Visit(test::WalkedWindow& w)
    {
        ASSERT_TRUE(test::WhileSettingsOpen(w.window, [](QDialog& settings) { settings.findChild<QPushButton*>("Command1")->click(); }));
    }

    void Compose(test::WalkedWindow& w)
    {
        const SeriesRoute& r = GetParam();
        Settings(w, r.edition, r.shape, true);
        if (r.family >= 0) w.window.FamilyMenu_Click(r.family);
        auto* flow = w.window.findChild<QLineEdit*>(QStringLiteral("Text4_0"));
        flow->setFocus();
        test::ReplaceText(flow, QStringLiteral("2000"));
        test::UserKey(w.window, Qt::Key_Tab);
        w.window.RunCommand("mnuRun");
        if (r.visit) Settings(w, r.edition, *r.visit, false);
    }

    static void ExpectSame(test::WalkedWindow& opened, test::WalkedWindow& other)
    {
        EXPECT_EQ(Lists(opened.window), Lists(other.window));
        // The status names the opened unit as opened.
        const QString status = QStringLiteral("StatusBar1_Panel1");
        EXPECT_EQ(test::Differences(test::Shown(opened.window, opened.m), test::Shown(other.window, other.m), {status}), "");
    }
};

TEST_P(OpenedSeriesList, TheOpenedUnitShowsTheListsOfTheUnitNeverSaved)
{
    test::WalkedWindow neverSaved;
    Compose(neverSaved);
    test::WalkedWindow composed;
    Compose(composed);
    composed.files.saveAs = composed.ProjectFile();
    composed.window.RunCommand("mnuSave");

    test::WalkedWindow opened(composed);
    opened.files.openPath = composed.files.fileName; // the file with the edition's extension
    opened.window.RunCommand("mnuOpen");
    ASSERT_EQ(opened.m.unit.UnitType, neverSaved.m.unit.UnitType) << testing::PrintToString(opened.boxes.texts);
    ExpectSame(opened, neverSaved);

    // The settings visited: the opened unit and the unit saved, neither
    // with unsaved changes, take the settings alike.
    Visit(opened);
    Visit(composed);
    ExpectSame(opened, composed);
}

const SeriesRoute kRoutes[] = {
    {"MonoblockRound", 0, Shape::Round, 1, {}},
    {"MonoblockRoundEdition3", 3, Shape::Round, 1, {}},
    {"LineBothEdition4", 4, Shape::Both, -1, Shape::Both},
    {"RectangularLineAfterRoundVisit", 0, Shape::Rectangular, -1, Shape::Round},
};

INSTANTIATE_TEST_SUITE_P(Routes, OpenedSeriesList, ::testing::ValuesIn(kRoutes),
                         [](const ::testing::TestParamInfo<SeriesRoute>& info) { return std::string(info.param.name); });

} // namespace
} // namespace qo
