#pragma once
// The colour scheme of the edition on the program's windows.
#include "model/MainWindowState.h"
#include "program/TextColours.h"

class QWidget;

namespace qo {

// Gives every loaded window, and its labels, frames, check boxes and option
// buttons, the background colour; text boxes, lists, buttons, pictures,
// grids, menus and bars keep theirs. The texts on the colour take the
// edition's text colours (program/TextColours.h), so that they stay legible
// in every edition; every window that takes the colours calls this.
void ApplyFrameCol(const Rgb& colour);
// The desktop's disabled texts (text boxes, buttons, windows) faded only as
// far as they still read on their surface, 3:1; the program calls it once at
// its start.
void UseLegibleDisabledTexts();
// The selection's colour (a selected row of a table, list or tree, a menu
// title the keys stand on) darkened or lightened in its hue as far as the
// selected text needs to read on it, 4.5:1; called once at the start.
void UseLegibleSelections();
// A dialog's own colours: the edition colour behind the edition's text colours.
void PaintDialog(QWidget* dialog, const Rgb& colour);

} // namespace qo

#include <QColor>

namespace qo {

// A colour, or a colour of the 16-colour palette, for Qt.
QColor ToQColor(Colour colour);

// ContrastRatio and LegibleOn of program/TextColours.h, for Qt colours.
double ContrastRatio(const QColor& a, const QColor& b);
QColor LegibleOn(const QColor& text, const QColor& background);

} // namespace qo
