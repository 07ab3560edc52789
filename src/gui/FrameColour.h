#pragma once
// The colour scheme of the edition on the program's windows.
#include "model/MainWindowState.h"

class QWidget;

namespace qo {

// Gives every loaded window, and its labels, frames, check boxes and option
// buttons, the background colour; text boxes, lists, buttons, pictures,
// grids, menus and bars keep theirs. The texts on the colour become white
// on a dark colour and black on a light one, so that they stay legible in
// every edition; every window that takes the colours calls this.
void ApplyFrameCol(const Rgb& colour);
// A dialog's own colours: the edition colour behind white texts.
void PaintDialog(QWidget* dialog, const Rgb& colour);

} // namespace qo

#include <QColor>

namespace qo {

// A colour, or a colour of the 16-colour palette, for Qt.
QColor ToQColor(Colour colour);

// Contrast ratio of two colours by their relative luminance, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);
// A text colour legible on the background, contrast at least 4.5:1: the
// colour itself where it is, else the same colour darkened on a light
// background or lightened on a dark one just as far as it takes.
QColor LegibleOn(const QColor& text, const QColor& background);

} // namespace qo
