#pragma once
// The unit name a project file keeps, the status an opened unit shows and
// the designation drawn, printed and sent from it.
#include <string>

#include "model/Model.h"

namespace qo {

// The status bar's first panel after an open: "Открыта установка: " and the
// unit's name.
std::string OpenedUnitStatus(const std::string& unitName);

// The unit's name in a status text: the text without the words an opened
// unit's status begins with. A unit saved again before anything renamed it
// keeps its own name, not the open's words, which its next open would show
// twice.
std::string UnitNameInStatus(const std::string& status);

// The unit's designation as the status bar's first panel shows it, without
// the words of an open: what the drawing frame, the data sheets, the mail
// request and the designation file name the unit by.
std::string ShownDesignation(const Model& m);

// The designation after a redraw of the unit drawing (NameUst): a redraw
// alone (a resize of the window, another section selected) changes nothing
// of the unit, so an opened unit's status stands, whatever the window's
// size, until a change of the unit names it anew.
void NameUstAfterRedraw(Model& m);

} // namespace qo
