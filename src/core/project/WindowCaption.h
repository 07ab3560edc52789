#pragma once
// The main window's caption: edition prefix, program version, the checked
// unit family and the project name.
#include <string>

#include "model/Model.h"

namespace qo {

// Sets the caption for the project name; a blank name stands for a new project.
void SetCaption(Model& m, const std::string& projectName);

// The program's own caption, as its message boxes show it: the edition
// prefix and the program version.
std::string ProgramCaption(const Model& m);

// Puts the caption again for the project it shows, in the edition and the
// family captions now in force; nothing before the first caption is set.
void RenewCaption(Model& m);

} // namespace qo
