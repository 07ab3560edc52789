#pragma once
// The element boxes of the properties window: typing only enables the
// Calculate button; leaving a box checks its entry, keeps it within the
// field's range, stores it in the element's parameters and marks the element
// as edited.
#include <string>

#include "model/BoxLeave.h"
#include "model/Model.h"
#include "platform/Prompt.h"
#include "texts/EntryTexts.h"

namespace qo {

// The text a box of the window holds, by control name ("Text2_0", "Text24",
// "Text18"); nullptr for a name the window's boxes do not have.
std::string* PropBoxText(Model& m, const std::string& box);

// The numbers a box takes, as a refusal names them: the range its leave
// check keeps it in (not its hint's; an electric heater's outlet has no lower
// limit), narrowed for a coil's air temperatures by the other one as that
// box's range keeps it (a heater's outlet from its inlet up, a cooler's up to
// its inlet; treatment/CoilAirPair.h); none for a box of no editor.
NumberBounds PropFieldBounds(Model& m, const std::string& box);

// A box's text changed (typed or set): the Calculate button is enabled; a fan
// limit box (Text18..Text20) marks the element and invalidates at once.
void PropTextChange(Model& m, const std::string& box);

// A box lost the focus. A text that is not a number is sent back with no
// message. A group of boxes that shows what the element of the slot shown
// holds changes nothing. A clamping box (heater, cooler, recovery,
// humidifier) checks its whole group first: a group member without a number,
// or no element in the slot shown, shows the group's message and changes
// nothing (told); otherwise each value beyond its range is replaced in the
// box by the bound it crossed, the values as the boxes show them are stored
// (the humidifier's are not), and the element is marked. A coil's pair of
// air boxes is left by the pair rule of both element windows
// (treatment/CoilAirPair.h): a heater outlet below its inlet, or a cooler
// outlet above its inlet, shows the group's message with the numbers the
// box takes (in the message's language: Russian after a message that has no
// English), stores nothing and sends the focus back. A mixing box out of its
// range is sent back and nothing is stored; a value in range is stored and
// the element marked. Boxes of no editor are accepted unchanged.
BoxLeave PropTextLostFocus(Model& m, Prompt& prompt, const std::string& box);

} // namespace qo
