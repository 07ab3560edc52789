#pragma once
// The main window's caption: edition prefix, program version, the checked
// unit family and the project name.
#include <string>

#include "model/Model.h"

namespace qo {

// Sets the caption for the project name; a blank name stands for a new project.
void SetCaption(Model& m, const std::string& projectName);

} // namespace qo
