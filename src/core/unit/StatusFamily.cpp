#include "unit/StatusFamily.h"

#include <string>

#include "model/UnitFamily.h"
#include "program/Editions.h"

namespace qo {

void ShowFamilyInStatus(Model& m)
{
    if (Family(m) == UnitFamily::Sectional) return;
    // The caption without its leading word ("Установки", "Крышные",
    // "Channel", ...), in either language.
    // The family as the edition in force captions it: where the edition
    // leaves the menu entry's caption as an earlier edition set it, the
    // status names no series of that earlier edition, as after a start in
    // this edition.
    const char* own = FamilyCaption(CurrentEdition(m), m.unit.UnitType, m.unit.LangEng);
    const std::string caption = own != nullptr ? own : "";
    const std::size_t wordEnd = caption.find(' ');
    const std::size_t rest = wordEnd == std::string::npos ? std::string::npos : caption.find_first_not_of(' ', wordEnd);
    m.view.main.StatusBar1Panel[1] = rest == std::string::npos ? " " : "  " + caption.substr(rest);
}

} // namespace qo
