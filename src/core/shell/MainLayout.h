#pragma once
// Fitting the main window's large areas to its inner size.
#include "model/Model.h"

namespace qo {

struct Rect {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const Rect&) const = default;
};

// The client area's inner scale size and origin, and the toolbar's height
// (the status and progress bars stand below the client area).
struct WindowArea {
    double W = 0, H = 0, L = 0, T = 0;
    double ToolbarHeight = 0;
    double LogoWidth = 0; // width of the default logo holder
    // The height the upper panel needs to show its inputs, results, status
    // and variants whole; the drawings give up their half of a shorter window.
    double LeastPanelHeight = 0;
};

// The least height of a drawing below the upper panel.
inline constexpr double kLeastDrawingHeight = 120;

// The least inner height of the window that shows the upper panel whole and
// the drawings at their least height.
double LeastWindowHeight(const WindowArea& area);

// The geometry of the main window's large areas, each in its field under
// its control name (ForEachPlacedControl lists them with the window's names).
struct MainPlacement {
    Rect Picture1, Picture2, Picture3, Image1, Frame1, MSFlexGrid1, MSFlexGrid2, Label4;
};

// Every area of MainPlacement with the window's name of its control: f(name, rect) for each.
template <typename Placement, typename F> void ForEachPlacedControl(Placement& p, F&& f)
{
    f("Picture1", p.Picture1); f("Picture2", p.Picture2); f("Picture3", p.Picture3); f("Image1", p.Image1);
    f("Frame1", p.Frame1); f("MSFlexGrid1", p.MSFlexGrid1); f("MSFlexGrid2", p.MSFlexGrid2); f("Label4", p.Label4);
}

// Places Picture1, Image1, Frame1, MSFlexGrid1, MSFlexGrid2, Label4 and,
// unless the channel data sheet is printed from the pictures (prnMode = 1),
// Picture2 and Picture3 in `controls`, which holds their present geometry.
// Table and label positions are within Frame1. The drawings take the lower
// half of the window, or what the upper panel leaves of it when the panel
// needs more than the upper half. A negative width or height
// is not assigned: the control keeps that size and the rest of the layout
// goes on.
void FitMainWindow(const WindowArea& area, int prnMode, MainPlacement& controls);

// Redraws what the open family shows after the window was fitted: the unit
// drawing of sectional and compact units, the duct-line drawing with the fan
// chart of the current variant (only with valid results; else the chart
// area turns dark blue), the roof-fan picture with its chart. Axial fans
// show nothing. `variantRow` is the selected row of the compact units'
// first variant table, counted from 1 below its header (0: none).
void RedrawFamily(Model& m, int variantRow);

} // namespace qo
