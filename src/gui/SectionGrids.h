#pragma once
// Shows the section table (MSFlexGrid1) and the end-element table
// (MSFlexGrid2) of the main window from the contents the unit operations
// computed.
#include "model/SectionTables.h"

class QTableWidget;

namespace qo::gui {

// Copies one table into a grid: row 0 becomes the column headers, rows 1..
// the grid's rows, aligned as the header format says; columns widen to
// their contents, and when that is more than the grid's width the widest
// column narrows as far as its texts stay whole, its cells on more lines;
// where that is not enough, the texts become smaller. The grid fits its
// columns again whenever it is shown or resized.
void FillGrid(QTableWidget& grid, const GridContents& contents);

// The width at which a grid shows every column whole on one line at its own
// text size, with its frame and room for a vertical scroll bar.
int UnwrappedWidth(const QTableWidget& grid);

// The height at which a grid shows its header and `rows` rows of one line.
int HeightForRows(const QTableWidget& grid, int rows);

// Both tables of the unit.
void FillSectionGrids(const SectionTables& tables, QTableWidget& msFlexGrid1, QTableWidget& msFlexGrid2);

} // namespace qo::gui
