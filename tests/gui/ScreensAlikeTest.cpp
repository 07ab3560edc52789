// The main window shows a unit alike whichever way it came, in every family: the section table takes the text size its contents
// take at its width, at start-up as on every later screen; the supply
// results are headed "Приток" exactly while the exhaust results stand
// beside them, so that an opened unit's status label stands where it stood
// when the unit was saved.
#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoadedMainWindow.h"
#include "ScriptedDialogs.h"
#include "SectionGrids.h"
#include "core/run/SampleUnits.h"
#include "core/support/TempFolder.h"
#include "program/Editions.h"
#include "shell/EditionChange.h"
#include "unit/Layout.h"

namespace qo {
namespace {

constexpr int kEveryFamilyButAxial[] = {0, 1, 2, 3, 4, 6, 7, 8};

struct ScreensAlike : test::LoadedMainWindow {
    test::ScriptedDialogs dialogs{window};
    test::TempFolder folder;

    template <typename W = QWidget> W* Control(const char* name) const
    {
        return window.findChild<W*>(QString::fromLatin1(name));
    }

    // The text size the section table's contents take in a grid of the
    // table's size on show.
    double FittedPointSize() const
    {
        const QTableWidget* table = Control<QTableWidget>("MSFlexGrid1");
        QTableWidget reference;
        reference.verticalHeader()->setVisible(false);
        reference.resize(table->size());
        reference.show();
        gui::FillGrid(reference, m.sections.Tables.MSFlexGrid1);
        return reference.font().pointSizeF();
    }

    void ExpectTheFittedTextSize(const std::string& screen) const
    {
        EXPECT_DOUBLE_EQ(Control<QTableWidget>("MSFlexGrid1")->font().pointSizeF(), FittedPointSize()) << screen;
    }

    // Where the status label stands, and whether the supply heading and
    // the exhaust results are shown.
    struct Panel {
        int statusTop;
        bool heading, exhaust;
        bool operator==(const Panel&) const = default;
    };
    Panel Shown() const
    {
        return {Control("Label4")->y(), Control("Label18")->isVisibleTo(&window), Control("Frame8")->isVisibleTo(&window)};
    }
};

TEST_F(ScreensAlike, TheSectionTableTakesOneTextSizeForItsContentsAndWidth)
{
    window.resize(1250, 780); // the size the window takes on a desktop of 1600 by 1000
    window.show();            // as the program shows it after start-up
    QApplication::processEvents();
    ExpectTheFittedTextSize("start-up");
    for (int family : kEveryFamilyButAxial) {
        window.mnuU_Click(family);
        QApplication::processEvents();
        ExpectTheFittedTextSize("family " + std::to_string(family));
    }
    window.mnuU_Click(0);
    window.resize(1500, 700);
    QApplication::processEvents();
    ExpectTheFittedTextSize("widened");
}

TEST_F(ScreensAlike, TheSupplyHeadingStandsOnlyBesideTheExhaustResults)
{
    window.UseProjectWindows(dialogs);
    window.show();
    QApplication::processEvents();
    window.mnuU_Click(0);
    QApplication::processEvents();
    EXPECT_EQ(Shown().heading, Shown().exhaust) << "the default unit";
    struct Unit {
        std::string name;
        int family;
        bool wizard, twoTiers;
    };
    std::vector<Unit> units{{"one section", 0, false, false}, {"wizard unit", 0, true, false}, {"two tiers", 0, true, true}};
    for (int family : kEveryFamilyButAxial)
        if (family != 0) units.push_back({"family " + std::to_string(family), family, false, false});
    for (const Unit& u : units) {
        // The second rectangular line, and the families after it, in an
        // edition that offers it.
        if (u.family == 6) {
            m.view.settings.Combo2 = 4;
            ApplyEditionToTheUnit(m);
        }
        window.mnuU_Click(u.family);
        if (u.wizard) test::ApplyWizardUnit(m, prompt, "10000", "300");
        if (u.twoTiers) {
            test::AddExhaustTier(m, "9000", "300");
            ReLayout(m);
        }
        window.ShowModel();
        window.Form_Resize();
        QApplication::processEvents();
        const Panel saved = Shown();
        EXPECT_EQ(saved.heading, saved.exhaust) << u.name;
        dialogs.saveAs = folder.File("unit");
        window.RunCommand("mnuSave");

        // Opened after a unit of another kind.
        window.mnuU_Click(u.family == 0 ? 3 : 0);
        if (u.family != 0) test::ApplyWizardUnit(m, prompt, "10000", "300");
        window.ShowModel();
        prompt.answers = {PromptAnswer::Yes, PromptAnswer::Yes};
        dialogs.openPath = folder.File("unit") + CurrentEdition(m).FileExtension;
        window.RunCommand("mnuOpen");
        QApplication::processEvents();
        EXPECT_EQ(Shown(), saved) << u.name;
    }
}

} // namespace
} // namespace qo
