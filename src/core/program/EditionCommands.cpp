/*
 * Builds the About box text from the edition in force, the model's office lines and the program
 * version, in Russian or English, and carries out the logo and About commands. The version
 * functions return build-time macro values.
 */
#include "program/EditionCommands.h"

#include "program/Editions.h"

namespace qo {
namespace {

struct AboutTexts {
    const char* intro;    // before the firm's name
    const char* outro;    // after the firm's name
    const char* contacts; // heading of the contact lines
    const char* version;  // lead of the version line
    const char* update;   // lead of the catalogue version
    const char* branches; // heading of the branch offices
};

// Index 0 is the Russian text and 1 the English text, chosen by LangEng == 1 in AboutText.
const AboutTexts kAbout[2] = {
    {"Программа подбора вентиляционного оборудования фирмы ", "", "По вопросам работы программы обращайтесь:",
     "Версия программы: ", "Версия обновлений: ", "Филиалы в других городах:"},
    {"", " fans (AHU) selection program ", "Contacts:", "Program version: ", "Update ziz.: ", ""},
};

// Office lines come in pairs: pair 1 is OfficeTxt entries 2 and 3, and pair 2 is entries 4 and 5.
const std::string& Office(const Model& m, int pair, int line) { return m.unit.OfficeTxt[static_cast<std::size_t>(2 * pair + line)]; }

} // namespace

std::string ProgramVersion() { return QO_VERSION; }
int ProgramMajorVersion() { return QO_VERSION_MAJOR; }
int ProgramMinorVersion() { return QO_VERSION_MINOR; }
std::string ProductName() { return QO_PRODUCT; }

std::string AboutText(const Model& m)
{
    const Edition& e = CurrentEdition(m);
    const AboutTexts& t = kAbout[m.unit.LangEng == 1 ? 1 : 0];
    const std::string firm = std::string("'") + e.Firm + "'";
    const std::string contacts = Office(m, e.OfficePair, 0) + ";\n" + Office(m, e.OfficePair, 1);
    std::string branches;
    // Branch offices are listed only for the edition with Index 0.
    if (e.Index == 0)
        branches = Office(m, 1, 0) + "; \n" + Office(m, 1, 1) + "\n\n" + Office(m, 2, 0) + "; \n" + Office(m, 2, 1);
    const std::string version = t.version + ProgramVersion();
    // The English text puts the branches straight after the contacts, with no branches heading.
    // The Russian text ends with the heading and then the branches.
    if (m.unit.LangEng == 1)
        return t.intro + firm + t.outro + "\n" + t.contacts + "\n" + contacts + ";\n" + branches + "\n\n" + version +
               "\n" + t.update + m.unit.UpdZiz;
    return t.intro + firm + t.outro + "\n" + t.contacts + "\n" + contacts + "\n\n" + version + "\n" + t.update +
           m.unit.UpdZiz + "\n\n\n" + t.branches + "\n" + branches;
}

void Image1_Click(const Model& m, Shell& shell) { shell.OpenUrl(CurrentEdition(m).WebAddress); }

void mnuAbout_Click(const Model& m, Prompt& prompt) { prompt.Show(AboutText(m), PromptIcon::Information); }

} // namespace qo
