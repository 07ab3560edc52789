#pragma once
// The main window's duct-line commands: adding elements through the picker
// and opening the properties of the selected element.
#include "channel/ChannelWindows.h"
#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// Add for duct lines: shows the picker (unless a family loader runs) and,
// when it was confirmed, replaces the line ("P") or appends the chosen
// element ("E", at most 10; an 11th shows "Не более 10 элементов! (Max 10
// elements)!"). Every new element is applied once with its defaults; then
// the results are invalidated, the duct variant decided and the line drawn
// (round lines as family 7).
void AddDuctElem(Model& m, Prompt& prompt, ChannelWindows& windows);

// The element properties of the selected element (the double click on the
// duct-line drawing): families 1, 2, 3, 6, 7, not for a damper. Restores the
// element's page, shows the window, and when it closed changed invalidates
// the results, marks the element applied and redraws the line.
void ShowChannelElementProperties(Model& m, ChannelWindows& windows);

} // namespace qo
