#pragma once
// Design defaults of the elements from the settings: heater and cooler air
// and water temperatures, inlet humidity and recirculation share.
#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// Gives every element slot not edited by the user (ElmUser 0) the default
// set of its section type from the settings (temperatures degC, humidities
// %, recirculation %); while the Default button is being handled
// (view.props.Command4 = 1) the edited slots of the current section too. A settings
// text that is not a number, a byte value out of range or an element number
// outside 1..50 stops the run with one message; what was written stays.
void ElmtDefaults(Model& m, Prompt& prompt);

// The default set of slot `slot` (1..3) of position `position` into its
// element, whether or not the user edited it; stops as ElmtDefaults does.
void SlotDefaults(Model& m, Prompt& prompt, int position, int slot);

// Numbers the elements (ElmtNamCalc) and gives every slot not edited by the
// user its design conditions at once, so that an element has them from the
// moment it exists: Save, Open, Run, Print, the drawing and the designation
// read the same values whether or not the properties window or a run came
// first. What ElmtDefaults stops on, it stops on here, with its message.
void NumberElements(Model& m, Prompt& prompt);

// The settings have changed: every slot of a sectional or compact unit that
// the user has not edited takes the design conditions of the settings now in
// force at once, so that what the properties window shows, what a run uses
// and what Save writes are one value. The duct lines and single fans have no
// design conditions of the settings. True when an element's value changed.
bool FollowSettings(Model& m, Prompt& prompt);

// The Default button: the element defaults, with the edited elements of the
// current section reset too.
void Command4_Click(Model& m, Prompt& prompt);

} // namespace qo
