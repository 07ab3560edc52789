#pragma once
// The channel element properties window (frmPropVOV): one page per element
// kind for the element at CurSec of a duct line, its designation and
// picture, the checks of its number fields and the OK that stores the page
// into the per-element arrays. The window binds its controls to m.view.vov;
// unloading returns the controls to their defaults and keeps the
// window-level values and the exhaust-fan box.
#include <string>
#include <vector>

#include "model/BoxLeave.h"
#include "model/Model.h"
#include "platform/Prompt.h"
#include "texts/EntryTexts.h"

namespace qo {

// The number fields of the pages.
enum class ElementField { Text2_0, Text2_1, Text5_0, Text5_1, Text7_0, Text7_1, Text12, Text4,
                          Text13, Text15, Text16, Text14, Text9, Text11 };
// The lists of the pages.
enum class ElementList { Combo1, Combo2, Combo5, Combo6, Combo7, Combo10 };
// The option groups of the pages: damper actuator, filter type, heater, cooler.
enum class ElementOptions { Option1, Option2, Option3, Option4 };

// Page of an element code: the code itself; 10 the heater, 11 the mixing,
// 12 and 13 the fan page; 0 for a code without a page.
int ElementPageOf(int code);

// Loading: lists, defaults and, for an element never applied (ElmSetK 0),
// the design conditions of the settings. Does nothing when loaded.
void frmPropVOV_Load(Model& m);
// Activation: shows the page of the current element and builds its
// designation; an element never applied is applied at once with its
// defaults (and the window unloaded). Gives false when that apply failed
// (its message was shown).
bool frmPropVOV_Activate(Model& m, Prompt& prompt);
// OK: a page without a change (none marked, and its values those the
// element holds) applies nothing and unloads the window as Escape does.
// Otherwise validates every field of the page first, then stores them for
// the element at CurSec, marks it applied, invalidates the results and unloads
// the window. A field that does not convert shows "Проверьте ваши данные!
// (Check data!)", stores nothing and keeps the window open (false).
bool frmPropVOV_Command1_Click(Model& m, Prompt& prompt);
// The close box: a page that differs from the stored element is applied as
// OK applies it, with PropGOk set so that its opener takes the change; a
// page that does not convert shows OK's message and the window stays open
// (false). A page without a change is left as Escape leaves it.
bool frmPropVOV_QueryUnload(Model& m, Prompt& prompt);
// Escape: the window unloads without applying anything and with PropGOk
// cleared, so that its opener invalidates nothing.
void frmPropVOV_Leave(Model& m);
// The exhaust-fan box: ticked clears and disables the sensor boxes.
void frmPropVOV_Check6_Click(Model& m, std::uint8_t value);
// The picture pane: opens or closes it.
void frmPropVOV_Command2_Click(Model& m);
// PropGOk = 1 and the OK button shown.
void MarkChanged(Model& m);

// Page handlers. Setting a control runs its handler only when the value
// changes, as a click would. An option or list entry the page does not have
// is not taken (false).
bool frmPropVOV_SetOption(Model& m, ElementOptions group, int index);
void frmPropVOV_Option2_Click(Model& m, int index);
bool frmPropVOV_SetList(Model& m, ElementList list, int index);
// A field's text changed (caret: where the user's caret stands, or -1 for
// a change by program): its typing check takes back refused characters of
// this field itself, then the page is marked changed. Returns the caret.
int frmPropVOV_TextChange(Model& m, ElementField field, int caret = -1);
// Writes a field's text and runs its change handler; false when the
// field's typing check took part of the text back.
bool frmPropVOV_SetText(Model& m, ElementField field, const std::string& text);
std::string& FieldText(Model& m, ElementField field);

// The leave check of a field: clamps, builds the designation; a group whose
// other field holds no number is refused with its message and keeps its old
// values. A coil's air pair is left by the pair rule of both element
// windows (treatment/CoilAirPair.h): both fields clamped first, then a
// heater that would cool the air or a cooler that would warm it refused
// with its message and the numbers the field takes, the focus going back.
// Leaving marks nothing changed by itself: a box left with what it held
// shows no OK, only a typed or clamped text does.
BoxLeave frmPropVOV_LostFocus(Model& m, Prompt& prompt, ElementField field);
// The numbers a field takes, as a refusal names them: the range its leave
// check keeps it in (not its hint's), narrowed for a coil's air
// temperatures by the other one as that field's range keeps it (a heater's
// outlet from its inlet up, a cooler's up to its inlet).
NumberBounds frmPropVOV_FieldBounds(Model& m, ElementField field);

// Designation builders of the pages; they write Text1.
void DamperName(Model& m);
void FilterName(Model& m);
void HeaterKan(Model& m);
void CoolerKan(Model& m);
void SilencerName(Model& m);
void SeriesName(Model& m);
void RecupName(Model& m);
void MixName(Model& m);

} // namespace qo
