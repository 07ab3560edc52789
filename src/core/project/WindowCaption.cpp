#include "project/WindowCaption.h"

#include <string>
#include <string_view>

#include "program/EditionCommands.h"
#include "program/Editions.h"
#include "project/ProjectFile.h"
#include "texts/LangText.h"

namespace qo {
namespace {

const LangText kNewProject{"Новый проект", "New Project"};
// Between the family and the project name.
constexpr std::string_view kNameMark = " _ ";

} // namespace

void SetCaption(Model& m, const std::string& projectName)
{
    std::string family;
    for (const MenuEntryState& entry : m.view.main.mnuU)
        if (entry.Checked) {
            family = entry.Caption;
            break;
        }
    const std::string name = Unpadded(projectName).empty() ? kNewProject.In(m.unit.LangEng) : projectName;
    m.view.main.Caption = ProgramCaption(m) + " " + family + std::string(kNameMark) + name;
}

std::string ProgramCaption(const Model& m) { return CurrentEdition(m).CaptionPrefix + ProgramVersion(); }

void RenewCaption(Model& m)
{
    // The project name is what follows the family; a new project's text in
    // either language stands for a blank name.
    const std::string& caption = m.view.main.Caption;
    const std::size_t mark = caption.find(kNameMark);
    if (mark == std::string::npos) return;
    const std::string name = caption.substr(mark + kNameMark.size());
    SetCaption(m, name == kNewProject.In(0) || name == kNewProject.In(1) ? std::string() : name);
}

} // namespace qo
