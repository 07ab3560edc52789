#pragma once
// Where a data sheet is drawn and what the print window tells it: the pages
// (page images for the preview, the printer's pages when printing), the
// window's check boxes, the logo's size and the moment of drawing.
#include <optional>

#include "model/Model.h"
#include "platform/Canvas.h"
#include "sheets/SheetResultWindows.h"
#include "sheets/SheetWriter.h"

namespace qo {

class SheetPages {
public:
    virtual ~SheetPages() = default;
    // Begins page `page` (1, 2, ... in order) and gives its canvas: blank,
    // its user scale the printable page in twips from (0, 0) at the top-left.
    virtual Canvas& StartPage(int page) = 0;
};

struct SheetChoices {
    bool prices = false;          // "Цены": the price line
    bool fullDesignation = false; // "Печать кода": the two-page sheet's full designation
    // The logo's stored size in hundredths of a millimetre.
    double logoWidth = 0, logoHeight = 0;
    double now = 0; // the moment of drawing as an OLE date (the footers' date)
};

// What a drawing left: the pages it drew and the first error of a step that
// failed, for one report.
struct SheetRun {
    int pages = 0;
    std::optional<SheetError> error;
};

// The name under which the sheets paste the edition's logo.
inline constexpr const char* kLogoPicture = "Logo";

// The windows whose results the two-page sheet of the duct lines, monoblock
// and mini supply units and roof fans copies: the element results and the
// acoustic window.
struct SheetWindows {
    SheetElementResults& results;
    SheetAcoustics& acoustics;
};

// Draws the sheet of the kind: the one-page sheet (PrintCentral) or the
// two-page sheet (PrintCentral2).
SheetRun DrawSheet(SheetKind kind, Model& m, SheetPages& pages, const SheetChoices& choices, SheetWindows windows);

} // namespace qo
