#pragma once
// The controls of the main window's client area as the window is built:
// the upper panel Frame1 with the input data, unit choice, compact-unit
// panel, results, status label, variant list and section tables, and the
// drawing areas and logo; below it, the progress bar and status bar. Every
// control carries its control name as objectName ("Text4_0" for Text4(0)).
class QWidget;

namespace qo {

// The height of a row of the upper panel: a caption and its boxes, the
// status label, a row of the variant list.
inline constexpr int kRowHeight = 22;

// Panels of the status bar StatusBar1, named "StatusBar1_Panel1".. from 1.
inline constexpr int kStatusPanels = 4;

// The least width of the section and end-element tables: all their
// columns at the smallest text size the tables take (the end-element
// table's ten columns need the most).
inline constexpr int kLeastTableWidth = 422;

// Builds the controls into `client`, the window's client area, below the
// toolbar `toolbar` (already a child of `client`).
void BuildMainPanels(QWidget* client);

// The window's body: `scrolledArea`, which shows the client area, above the
// progress bar and the status bar (the designation and, beside it, the
// status line's text, the run's outcome), which stand at the window's foot
// in view however the client area scrolls.
QWidget* BuildWindowBody(QWidget* scrolledArea);

// The input and result columns keep their rows in line: a hidden box or
// caption keeps its place while another control of its row is shown, and a
// row collapses only when all of its controls are hidden.
void AlignPanelRows(QWidget* client);

// A bar of the window keeps the desktop's colours whatever the edition's.
void KeepDesktopColours(QWidget* bar);

} // namespace qo
