#pragma once
// Commands and window operations of the main window whose windows or
// subsystems are not part of the program yet. They do nothing visible; they
// are kept here together so that the remaining gaps are seen in one place.
#include <string>

#include "model/Model.h"

namespace qo::pending {

// True for a menu command that still runs nothing.
bool IsPendingCommand(const std::string& command);

void ShowPropertiesWindow(Model& m);   // the section properties window, modal
void ChannelElementProperties(Model& m); // double click on the duct-line drawing
void RaschTeplo(Model& m);             // element calculation of duct lines
void ShowElementResults(Model& m);     // the element results window, modal
void ShowProjectInfo(Model& m);        // the project information window, modal
void AddDuctElem(Model& m);            // adding an element to a duct line

} // namespace qo::pending
