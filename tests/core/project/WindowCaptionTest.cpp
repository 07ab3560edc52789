/*
 * Checks that SetCaption builds the main window caption from the edition in settings Combo2, the
 * LangEng flag, the checked entry of mnuU and the project name, with ProgramVersion() after the
 * edition prefix. StartProg runs before SetCaption in each case. Once a caption exists, a later
 * StartProg rebuilds it for the current edition and language and keeps the project name. Before
 * any SetCaption, StartProg leaves it empty. ProgramCaption gives only the edition prefix and the
 * version.
 */
#include "project/WindowCaption.h"

#include <gtest/gtest.h>

#include "program/EditionCommands.h"
#include "shell/StartProg.h"

namespace qo {
namespace {

TEST(WindowCaption, NamesTheEditionVersionFamilyAndProject)
{
    // Each case sets edition, language flag and project name. An empty or blank name ("  ") gives
    // the default new-project text of the chosen language, and edition 2 gives the same prefix as
    // edition 0.
    const struct {
        int office, lang;
        const char* name;
        std::string caption;
    } cases[] = {
        {0, 0, "", "TAVO_ZEFA " + ProgramVersion() + " Установки DOZ _ Новый проект"},
        {2, 1, "  ", "TAVO_ZEFA " + ProgramVersion() + " Установки DOZ _ New Project"},
        {3, 0, "Школа", "QIR_Zefa " + ProgramVersion() + " Установки ORVATA-K _ Школа"},
        {4, 1, "", "OMB " + ProgramVersion() + " BQZ units _ New Project"},
        {5, 0, "", "Salmik " + ProgramVersion() + " Установки OB _ Новый проект"},
    };
    for (const auto& c : cases) {
        Model m;
        m.view.settings.Combo2 = c.office;
        m.unit.LangEng = static_cast<std::uint8_t>(c.lang);
        StartProg(m);
        SetCaption(m, c.name);
        EXPECT_EQ(m.view.main.Caption, c.caption);
    }
}

TEST(WindowCaption, FollowsTheCheckedFamily)
{
    Model m;
    StartProg(m);
    // Moving the check from mnuU[0] to mnuU[8] changes only the family words of the caption.
    m.view.main.mnuU[0].Checked = false;
    m.view.main.mnuU[8].Checked = true;
    SetCaption(m, "");
    EXPECT_EQ(m.view.main.Caption, "TAVO_ZEFA " + ProgramVersion() + " Установки канальные JXO (изол) _ Новый проект");
}

TEST(WindowCaption, StartProgRenamesTheFamilyAndEditionOfTheProjectShown)
{
    // Edition 4 in Russian, a project named; then English and StartProg, as
    // the settings window's OK runs it: the caption follows the menu.
    Model m;
    m.view.settings.Combo2 = 4;
    StartProg(m);
    SetCaption(m, "Школа");
    EXPECT_EQ(m.view.main.Caption, "OMB " + ProgramVersion() + " Установки BQZ _ Школа");
    m.unit.LangEng = 1;
    StartProg(m);
    EXPECT_EQ(m.view.main.Caption, "OMB " + ProgramVersion() + " BQZ units _ Школа");
    // SetCaption("") before StartProg leaves the default project text, which StartProg then
    // renames for edition 5 in Russian.
    m.view.settings.Combo2 = 5;
    m.unit.LangEng = 0;
    SetCaption(m, "");
    StartProg(m);
    EXPECT_EQ(m.view.main.Caption, "Salmik " + ProgramVersion() + " Установки OB _ Новый проект");
}

TEST(WindowCaption, NoCaptionBeforeTheFirstOne)
{
    Model m;
    StartProg(m);
    EXPECT_EQ(m.view.main.Caption, "");
}

TEST(WindowCaption, TheProgramCaptionIsTheEditionAndVersion)
{
    // Each prefix ends in a space, so the expected caption is prefix plus version with nothing
    // between.
    for (const auto& [office, caption] : {std::pair{0, "TAVO_ZEFA "}, {3, "QIR_Zefa "}, {4, "OMB "}, {5, "Salmik "}}) {
        Model m;
        m.view.settings.Combo2 = office;
        EXPECT_EQ(ProgramCaption(m), caption + ProgramVersion()) << office;
    }
}

} // namespace
} // namespace qo
