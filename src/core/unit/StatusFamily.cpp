#include "unit/StatusFamily.h"

#include "model/UnitFamily.h"

namespace qo {

std::string FamilyInStatus(const Model& m)
{
    // The caption without its leading word ("Установки", "Крышные",
    // "Channel", ...), in either language.
    const std::string& caption = m.view.main.mnuU.at(m.unit.UnitType).Caption;
    const std::size_t wordEnd = caption.find(' ');
    const std::size_t rest = wordEnd == std::string::npos ? std::string::npos : caption.find_first_not_of(' ', wordEnd);
    return rest == std::string::npos ? " " : "  " + caption.substr(rest);
}

void ShowFamilyInStatus(Model& m)
{
    if (Family(m) != UnitFamily::Sectional) m.view.main.StatusBar1Panel[1] = FamilyInStatus(m);
}

} // namespace qo
