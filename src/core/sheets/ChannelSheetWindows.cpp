#include "sheets/ChannelSheetWindows.h"

namespace qo {

// The element calculation of the duct lines and its results window are
// built with the element results; until then the window shows nothing.
void ModelSheetWindows::RaschTeplo(Model&) {}

std::string ModelSheetWindows::Label(int) const { return {}; }

// The acoustic calculation of the channel units is built with the acoustic
// window; until then its labels are empty.
void ModelSheetWindows::mnuAcoustic_Click(Model&) {}

std::string ModelSheetWindows::Heading(int) const { return {}; }

AcousticCell ModelSheetWindows::Cell(AcousticRow, int) const { return {}; }

} // namespace qo
