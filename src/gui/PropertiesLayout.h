#pragma once
// The controls of the section properties window (frmProp), named as the
// window's controls: the tab strip, the element list, the eight element pages
// in one stacked widget, the air frame, the method frame, the chart box and
// the buttons. Captions are the Russian designer texts; the caption table
// puts in the language's.
#include <QWidget>

namespace qo::gui {

class CanvasBox;

// Builds the controls into window; chart is the chart box (Picture1).
void BuildPropertiesLayout(QWidget* window, CanvasBox* chart);

} // namespace qo::gui
