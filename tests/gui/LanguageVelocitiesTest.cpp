// The language switch made in the settings window (list, OK) changes no
// number the main window shows: at every size the size list offers, the same
// sectional unit shows the same values in its boxes in Russian and in English,
// before a run (the velocities of the entered flows), after one, with the
// run kept through the switch, and after a run in the other language.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <map>
#include "model/UnitFamily.h"
#include <string>

#include "LoadedMainWindow.h"
#include "OpenSettings.h"
#include "catalogue/NewUnitWizard.h"
#include "core/support/TempFolder.h"
#include "numbers/Numbers.h"

namespace qo {
namespace {

using Boxes = std::map<std::string, std::string>;

struct LanguageVelocities : test::LoadedMainWindow {
    // OK of the settings window writes the settings file: the program
    // folder's catalogue and settings file in a folder of the test's own.
    test::TempFolder folder;

    void SetUp() override
    {
        LoadedMainWindow::SetUp();
        MoveProgramTo(folder);
        window.show();
    }

    // The language chosen in the settings window's list and kept with OK.
    void Choose(int language)
    {
        ASSERT_TRUE(test::WhileSettingsOpen(window, [&](QDialog& settings) {
            settings.findChild<QComboBox*>("Combo3")->setCurrentIndex(language);
            settings.findChild<QPushButton*>("Command1")->click();
        }));
        QApplication::processEvents();
        ASSERT_EQ(m.unit.LangEng, language);
    }

    // Every box of the main window on view, by name: what it shows.
    Boxes Shown()
    {
        Boxes shown;
        for (QLineEdit* box : window.findChildren<QLineEdit*>())
            if (box->window() == &window && box->isVisible()) shown[box->objectName().toStdString()] = box->text().toStdString();
        return shown;
    }

    void Run()
    {
        window.RunCommand("mnuRun");
        QApplication::processEvents();
    }
};

// The boxes of both languages alike, the velocity boxes showing a number.
void ExpectAlike(const Boxes& russian, const Boxes& english)
{
    EXPECT_EQ(russian, english);
    for (const char* velocity : {"Text1_0", "Text6_0"}) {
        ASSERT_TRUE(russian.count(velocity)) << velocity;
        EXPECT_TRUE(ParseNumber(russian.at(velocity)).has_value()) << velocity << " " << russian.at(velocity);
    }
}

TEST_F(LanguageVelocities, TheSameUnitShowsTheSameNumbersInBothLanguages)
{
    const int sizes = window.findChild<QComboBox*>("Combo2")->count();
    ASSERT_GT(sizes, 1);
    for (int size = 0; size < sizes; ++size) {
        SCOPED_TRACE(size);
        Choose(0); // which goes to the duct line
        window.mnuU_Click(0);
        ASSERT_EQ(Family(m), UnitFamily::Sectional);
        WizardInputs in;
        in.sizeIndex = size;
        in.flow = "1000";
        in.pressure = "300";
        in.choices.filter = true;
        in.choices.heater = true;
        in.choices.cooler = true;
        ApplyNewUnit(m, prompt, in);
        // A flow of about 3 m/s over the unit's section, so that a fan fits.
        in.flow = std::to_string(static_cast<int>(3.0f * 3600 * m.sections.AreaMin));
        ApplyNewUnit(m, prompt, in);
        window.Form_Resize(); // lays out and draws the unit the wizard made
        window.ShowModel();
        const Boxes entered = Shown();

        // OK goes to the duct line, which replaces a unit with unsaved
        // changes only when the user agrees: here the unit stays.
        prompt.answers.push_back(PromptAnswer::No);
        Choose(1);
        ASSERT_TRUE(prompt.answers.empty());
        ASSERT_EQ(Family(m), UnitFamily::Sectional);
        {
            SCOPED_TRACE("entered flows");
            ExpectAlike(entered, Shown());
        }
        Run();
        ASSERT_EQ(m.run.CalcOk(), 1) << m.view.main.Label4;
        const Boxes calculated = Shown();

        // The run stays, shown in the other language.
        prompt.answers.push_back(PromptAnswer::No);
        Choose(0);
        ASSERT_TRUE(prompt.answers.empty());
        ASSERT_EQ(m.run.CalcOk(), 1) << m.view.main.Label4;
        {
            SCOPED_TRACE("the run kept");
            ExpectAlike(calculated, Shown());
        }
        Run();
        ASSERT_EQ(m.run.CalcOk(), 1) << m.view.main.Label4;
        SCOPED_TRACE("calculated");
        ExpectAlike(calculated, Shown());
    }
}

} // namespace
} // namespace qo
