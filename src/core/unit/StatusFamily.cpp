#include "unit/StatusFamily.h"

#include <string>

#include "model/UnitFamily.h"

namespace qo {

void ShowFamilyInStatus(Model& m)
{
    if (Family(m) == UnitFamily::Sectional) return;
    // The caption without its leading word ("Установки", "Крышные",
    // "Channel", ...), in either language.
    const std::string& caption = m.view.main.mnuU.at(m.unit.UnitType).Caption;
    const std::size_t wordEnd = caption.find(' ');
    const std::size_t rest = wordEnd == std::string::npos ? std::string::npos : caption.find_first_not_of(' ', wordEnd);
    m.view.main.StatusBar1Panel[1] = rest == std::string::npos ? " " : "  " + caption.substr(rest);
}

} // namespace qo
