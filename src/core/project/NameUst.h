#pragma once
// The unit designation: the one-line code of the configured unit that the
// status panel shows, the mail request sends and the data sheets print, and
// its text file in the program folder.
#include <string>

#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// Builds the designation and shows it in panel 1 of the status bar; does
// nothing while a calculation runs. Compact units (family 8) show the chosen
// variants' designations (joined by "+" for two streams) or, without valid
// results, the supply fan's row of the section table. Other families compose
// it from the size, the service side and the sections with their end
// elements, fan and drive codes and a "+" joint between two air streams.
// Leaves CurSide at the fan circuit of the last fan section. Writes no file.
void NameUst(Model& m);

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
