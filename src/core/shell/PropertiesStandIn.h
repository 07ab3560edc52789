#pragma once
// The load of the section properties window in its least form, as the
// language switch runs it: the fan-selection method list in the language.
// The properties window replaces this file when it is built.
#include "model/Model.h"

namespace qo {

// Refills the fan-selection method list (view.props.Combo2) with its two entries
// in LangEng and keeps the selected entry; the drive methods a settings key
// appended are dropped, and a selection among them falls back to the first.
void PropFormLoad(Model& m);

} // namespace qo
