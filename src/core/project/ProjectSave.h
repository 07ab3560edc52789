#pragma once
// Saving the unit as a project file of the edition in force.
#include <string>

#include "model/Model.h"
#include "platform/Prompt.h"
#include "project/ProjectWindows.h"

namespace qo {

// The path with the edition's extension: appended unless the path already
// ends with it (in any case).
std::string WithExtension(const std::string& path, const std::string& extension);

// The Save command: asks for the file (cancel ends silently; the dialog
// offers the last file's name with the edition's extension), appends the
// extension and offers the full name in the next dialogs, refuses with the
// system's reason what it may not replace (a folder, a pipe, a read-only
// file) and asks before replacing any other existing file, and writes the
// file whole through a temporary file beside it, so a failed write leaves
// the old file as it was and is reported. After a successful write the unit counts as saved: Save is
// withdrawn until the next change, invalidation or information window's OK.
void mnuSave_Click(Model& m, Prompt& prompt, ProjectWindows& windows);

} // namespace qo
