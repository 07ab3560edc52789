#pragma once
// The data sheet of the monoblock, mini supply, duct-line and roof-fan units,
// one portrait page of the printer's printable size, drawn alike into the
// print window's page picture and onto the printer: page number, program
// and office lines, logo, project, designation, input and working values,
// the fan or unit chart with the thermal results beside it, the drawing with
// its composition table and end elements, the acoustic table and the footer.
// The chart and the drawing are drawn onto the page as the main window
// draws them, at the sheet's size.
#include <optional>

#include "model/Model.h"
#include "platform/Canvas.h"
#include "platform/Prompt.h"
#include "sheets/ChannelPrintWindow.h"
#include "sheets/SheetFrame.h"
#include "sheets/SheetResultWindows.h"
#include "sheets/SheetWriter.h"

namespace qo {

// What the sheet takes from the platform and the windows it reads.
struct ChannelSheetContext {
    SheetElementResults& rasch;
    SheetAcoustics& acoustic;
    Prompt& prompt;
    double logoWidth = 0, logoHeight = 0; // the logo's stored size, hundredths of a millimetre
    double now = 0;                       // the moment of drawing as an OLE date
};

// The channel sheet's writer: print items and tabs by the font's average
// character width, no section columns.
class ChannelSheetWriter : public SheetWriter {
public:
    ChannelSheetWriter(Canvas& target, int langEng) : SheetWriter(target, SheetKind::OnePage, langEng) {}
    void LineStep() override {}
};

// Draws the sheet on `page` (the page picture of the window state `s`, or
// the printer's page of the same size), whose user scale it sets to the
// page set-up's: the printable page in twips. PrnMode is 1 while it
// draws and 0 afterwards. A step that fails ends the drawing: the error is
// reported once ("Возможны проблемы с печатью! ", its number and text) and
// given back.
std::optional<SheetError> PrintKan(Model& m, ChannelPrintState& s, Canvas& page, const ChannelSheetContext& c);

} // namespace qo
