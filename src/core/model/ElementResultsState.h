#pragma once
// The element results window (frmRasch) as the element calculations fill it:
// its caption and the captions and visibility of its labels, frames and
// button. The window computes nothing; the calculations write formatted
// texts into its value labels and switch its panels, the data sheet reads
// the texts back, and the window shows them. It is loaded on the first
// reference to any of its controls and keeps its texts until the program
// ends; a change of language renews its captions.
#include <array>
#include <string>
#include <string_view>

#include "model/ControlState.h"

namespace qo {

struct Model;

struct ElementResultsState {
    bool Loaded = false;
    std::string Caption;
    // Each label, frame and the button in its one field under its control
    // name (ForEachElementResultsControl lists them with the window's
    // names). Label10 and Label9 are one-element control arrays: Label10[0]
    // is the window's "Label10_0".
    LabelState Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label11, Label12, Label13, Label14,
        Label15, Label16, Label17, Label18, Label19, Label20, Label21, Label22, Label23, Label24, Label25, Label26,
        Label27, Label28, Label30, Label31, Label32, Label33, Label34, Label35, Label36, Label37, Label38, Label39,
        Label41, Label42, Label43;
    std::array<LabelState, 1> Label10, Label9;
    LabelState Frame1, Frame2, Frame3, Frame4; // air, water, exhaust air and mixing panels
    LabelState Command1;                       // the button that closes the window
};

// The window, loaded first when it is not (Form_Load: captions in the
// language of that moment; value labels show "Label8").
ElementResultsState& frmRasch(Model& m);
// Renews the captions of a loaded window in the language now chosen; its
// values, the texts the calculations wrote and its panels stay.
void RecaptionElementResults(Model& m);

// The value labels the fillers write, in the window's order.
std::array<LabelState*, 20> ElementResultValueLabels(ElementResultsState& w);

// Every label, frame and the button of ElementResultsState with the
// window's name of its control, in one list: f(name, control) for each.
template <typename State, typename F> void ForEachElementResultsControl(State& w, F&& f)
{
    f("Label1", w.Label1); f("Label2", w.Label2); f("Label3", w.Label3); f("Label4", w.Label4);
    f("Label5", w.Label5); f("Label6", w.Label6); f("Label7", w.Label7); f("Label8", w.Label8);
    f("Label9_0", w.Label9[0]); f("Label10_0", w.Label10[0]); f("Label11", w.Label11); f("Label12", w.Label12);
    f("Label13", w.Label13); f("Label14", w.Label14); f("Label15", w.Label15); f("Label16", w.Label16);
    f("Label17", w.Label17); f("Label18", w.Label18); f("Label19", w.Label19); f("Label20", w.Label20);
    f("Label21", w.Label21); f("Label22", w.Label22); f("Label23", w.Label23); f("Label24", w.Label24);
    f("Label25", w.Label25); f("Label26", w.Label26); f("Label27", w.Label27); f("Label28", w.Label28);
    f("Label30", w.Label30); f("Label31", w.Label31); f("Label32", w.Label32); f("Label33", w.Label33);
    f("Label34", w.Label34); f("Label35", w.Label35); f("Label36", w.Label36); f("Label37", w.Label37);
    f("Label38", w.Label38); f("Label39", w.Label39); f("Label41", w.Label41); f("Label42", w.Label42);
    f("Label43", w.Label43); f("Frame1", w.Frame1); f("Frame2", w.Frame2); f("Frame3", w.Frame3);
    f("Frame4", w.Frame4); f("Command1", w.Command1);
}

// The control of that window name, nullptr when the window has none.
template <typename State> auto FindElementResultsControl(State& w, std::string_view name) -> decltype(&w.Label1)
{
    decltype(&w.Label1) found = nullptr;
    ForEachElementResultsControl(w, [&](std::string_view n, auto& control) {
        if (found == nullptr && n == name) found = &control;
    });
    return found;
}

} // namespace qo
