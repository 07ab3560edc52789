#pragma once
// The duct-line element picker (frmElem): page "P" composes a whole line from
// ticked element kinds, page "E" appends one element. Two indicator pairs
// tell whether the choice exists in round and in rectangular ducts; the
// confirmation refuses a choice that exists in neither and, for the
// rectangular and round lines, asks before switching to the only shape that
// allows it. The window binds its controls to m.view.elem.
#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// Element kinds in the order of the picker's boxes and options.
enum PickerKind { kDamperKind, kFilterKind, kHeaterKind, kCoolerKind, kSilencerKind, kRecuperatorKind, kMixingKind,
                  kReturnValveKind };

// The element code the opener adds for a kind.
int PickerKindCode(int kind);

// Loading: the controls as built, with the kinds the family cannot take disabled.
void frmElem_Load(Model& m);
// Page switch (also the window's activation): "P" or "E".
void frmElem_TabStrip1_Click(Model& m, const std::string& key);
// A kind box changed; byUser is true for a click (the master box recounts).
void frmElem_Check1_Click(Model& m, int index, bool byUser);
// Sets a kind box's value and runs its handler when it changed.
void frmElem_SetCheck1(Model& m, int index, std::uint8_t value, bool byUser);
// The master box changed; byUser true for a click (it fans out to the enabled kinds).
void frmElem_Check2_Click(Model& m, std::uint8_t value, bool byUser);
void frmElem_Check5_Click(Model& m, std::uint8_t value);
void frmElem_Option1_Click(Model& m, int index);
// Colours the indicators for the visible page.
void ShapeCheck(Model& m);
// The confirm button: true when the picker is accepted (PropGOk = 1 and the
// window hides); false when it stays open.
bool frmElem_Command1_Click(Model& m, Prompt& prompt);

} // namespace qo
