#include "SectionGrids.h"

#include <QTableWidget>

namespace qo::gui {

namespace {

Qt::Alignment AlignmentOf(char format)
{
    switch (format) {
    case '^': return Qt::AlignCenter;
    case '>': return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

void FillGrid(QTableWidget& grid, const GridContents& contents)
{
    const int rows = contents.Rows() > 0 ? contents.Rows() - 1 : 0;
    grid.clearContents();
    grid.setColumnCount(contents.Cols);
    grid.setRowCount(rows);
    QStringList headers;
    for (int col = 0; col < contents.Cols; ++col)
        headers << (contents.Rows() > 0 ? QString::fromStdString(contents.At(0, col)) : QString());
    grid.setHorizontalHeaderLabels(headers);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < contents.Cols; ++col) {
            auto* item = new QTableWidgetItem(QString::fromStdString(contents.At(row + 1, col)));
            item->setTextAlignment(AlignmentOf(contents.Alignment(col)));
            grid.setItem(row, col, item);
        }
    grid.resizeColumnsToContents();
}

void FillSectionGrids(const SectionTables& tables, QTableWidget& msFlexGrid1, QTableWidget& msFlexGrid2)
{
    FillGrid(msFlexGrid1, tables.MSFlexGrid1);
    FillGrid(msFlexGrid2, tables.MSFlexGrid2);
}

} // namespace qo::gui
