#include "project/WindowCaption.h"

#include "program/EditionCommands.h"
#include "program/Editions.h"
#include "texts/LangText.h"

namespace qo {
namespace {

const LangText kNewProject{"Новый проект", "New Project"};

bool IsBlank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

} // namespace

void SetCaption(Model& m, const std::string& projectName)
{
    std::string family;
    for (const MenuEntryState& entry : m.view.main.mnuU)
        if (entry.Checked) {
            family = entry.Caption;
            break;
        }
    const std::string name = IsBlank(projectName) ? kNewProject.In(m.unit.LangEng) : projectName;
    m.view.main.Caption = CurrentEdition(m).CaptionPrefix + ProgramVersion() + " " + family + " _ " + name;
}

} // namespace qo
