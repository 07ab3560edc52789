#pragma once
// The unit a family starts with: its first element as the family's loader
// puts it, and "Удалить все секции", which leaves that unit.
#include "model/Model.h"
#include "model/UnitFamily.h"
#include "platform/Prompt.h"

namespace qo {

// Element 1 as the family's unit starts with it (unit/ChannelLine.h
// PutStartingElement); the mini supply unit's heater is then applied as the
// electric heater through the element window, with the design conditions
// the window takes from the settings.
void PutFamilyStartingElement(Model& m, UnitFamily family);

// Asks "Удалить все секции?" (unless windows are being filled) and on Yes
// leaves one fan section (a channel unit's own fan or block with its data,
// as the family starts), the unit shown as that one section composed
// directly shows. Whether it cleared the unit ("Нет" leaves it).
bool mnuDelAll_Click(Model& m, Prompt& prompt);

} // namespace qo
