#pragma once
// The text file of the unit designation in the program folder.
#include <string>

#include "model/Model.h"
#include "platform/Prompt.h"
#include "unit/Designation.h"

namespace qo {

// The designation file's name in the program folder: "QoName.txt", or with
// unique names the first free of "QoName1.txt" .. "QoName254.txt" ("" when
// all are taken).
std::string DesignationFileName(const Model& m);

// Writes the designation of the status panel to its file (not for compact
// units): the date, the program's name and version, "[Наименование
// установки]" and the designation, Windows-1251 lines ended by CR LF.
// With unique names and all 254 taken, asks whether to delete them; Yes
// deletes them and writes number 254, No writes nothing. Failures are
// ignored: the panel already shows the designation. Called where a user
// expects the file, at the end of a successful calculation, not on every
// redraw.
void WriteDesignationFile(Model& m, Prompt& prompt);

} // namespace qo
