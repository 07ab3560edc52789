#pragma once
// The language switch: the settings window's language list handler and the
// operation that start-up and the section catalogue call. It sets LangEng,
// the office lines, the captions of the main, settings, catalogue and
// project information windows (through windows.ApplyCaptions), the duct-shape
// and family option lists in the language with their selections kept, has the section
// properties window set its texts (PropFormLoad), which invalidates the
// results, and rebuilds the section tables in the language.
#include "model/Model.h"
#include "shell/ShellWindows.h"

namespace qo {

void NastrCombo3Click(Model& m, ShellWindows& windows);

} // namespace qo
