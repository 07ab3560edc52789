#pragma once
// What the sheets copy from the windows' captions and the program's version
// record: the caption a control shows in the language, the firm word of the
// title and the footer's version line.
#include <string>
#include <string_view>

#include "model/Model.h"

namespace qo {

// The caption the window's control shows in the language ("" when none).
std::string ShownCaption(std::string_view window, std::string_view control, int langEng);

// The footer after the date: the edition's name, " Ziz. ", the program's
// version as the caption writes it, " (", the catalogue version and the
// edition's closing sentence: "TAVO_ZEFA Ziz. 2.4.450 (...) ...".
std::string FooterVersionLine(const Model& m);

// The unit's designation as the sheets print it, from the main window's
// status bar. A channel unit's (monoblock, mini supply, duct lines, roof
// fan) names the variant a run chose: an uncalculated one has none.
std::string SheetDesignation(const Model& m);

// The edition index of the sheets (the settings window's office list).
int SheetEdition(const Model& m);

} // namespace qo
