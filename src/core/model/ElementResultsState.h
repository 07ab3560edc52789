#pragma once
// The element results window (frmRasch) as the element calculations fill it:
// its caption and, by control name, the captions and visibility of its
// labels, frames and button. The window computes nothing; the calculations
// write formatted texts into its value labels and switch its panels, the
// data sheet reads the texts back, and the window shows them. It is loaded
// on the first reference to any of its controls and keeps its texts until
// the program ends; a change of language renews its captions.
#include <map>
#include <vector>
#include <string>

#include "model/ControlState.h"

namespace qo {

struct Model;

struct ElementResultsState {
    bool Loaded = false;
    std::string Caption;
    // Labels "Label1".."Label43" ("Label10_0", "Label9_0" for the two
    // one-element arrays), frames "Frame1".."Frame4", button "Command1".
    std::map<std::string, LabelState> Controls;
};

// The window, loaded first when it is not (Form_Load: captions in the
// language of that moment; value labels show "Label8").
ElementResultsState& frmRasch(Model& m);
// Renews the captions of a loaded window in the language now chosen; its
// values, the texts the calculations wrote and its panels stay.
void RecaptionElementResults(Model& m);
// One of its controls; loads the window first. A name the window does not
// have is a fault of the caller (std::out_of_range).
LabelState& frmRaschCtl(Model& m, const std::string& name);

// The value labels the fillers write, in the window's order.
const std::vector<std::string>& ElementResultValueLabels();

} // namespace qo
