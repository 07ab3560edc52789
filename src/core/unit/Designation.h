#pragma once
// The unit designation: the one-line code of the configured unit that the
// status panel shows, the mail request sends and the data sheets print.
#include <string>

#include "model/Model.h"

namespace qo {

// Builds the designation and shows it in panel 1 of the status bar; does
// nothing while a calculation runs. Compact units (family 8) show the chosen
// variants' designations (joined by "+" for two streams) or, without valid
// results, the supply fan's row of the section table. Other families compose
// it from the size, the service side and the sections with their end
// elements, fan and drive codes and a "+" joint between two air streams.
// Leaves CurSide at the fan circuit of the last fan section. Writes no file.
void NameUst(Model& m);

// The fan drive a sectional unit's designation names: a belt drive's code
// reads wheel letter and size, then the fan number or nothing ("V1.Z63.2");
// the other drives read "P", size and R, N or S ("V1.0.P63.R"). A
// designation without results names none; a belt-driven fan names Belt.
enum class DesignatedDrive { None, Belt, Other };
DesignatedDrive DriveOfDesignation(const std::string& designation);

} // namespace qo
