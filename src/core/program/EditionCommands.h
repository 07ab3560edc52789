#pragma once
// The commands of the edition: the logo's web page and the About box.
#include <string>

#include "model/Model.h"
#include "platform/Desktop.h"
#include "platform/Prompt.h"

namespace qo {

// The program's version, major.minor.revision.
std::string ProgramVersion();
// Its major and minor version numbers.
int ProgramMajorVersion();
int ProgramMinorVersion();
// The product name of the program's version information.
std::string ProductName();

// The About box text of the edition in force, in the language.
std::string AboutText(const Model& m);

// Logo click: opens the edition's web page; a failure is ignored.
void Image1_Click(const Model& m, Shell& shell);
// About command: the About text with the information icon.
void mnuAbout_Click(const Model& m, Prompt& prompt);

} // namespace qo
