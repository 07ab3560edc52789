#include "SectionGrids.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <QVariant>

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

// Widths of texts as they are laid out, to the next whole pixel.
int TextWidth(const QFontMetricsF& metrics, const QString& text) { return static_cast<int>(std::ceil(metrics.horizontalAdvance(text))); }

int LongestWord(const QFontMetricsF& metrics, const QString& text)
{
    int longest = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        longest = std::max(longest, TextWidth(metrics, word));
    return longest;
}

// The least width at which a column still shows its texts whole, its header
// and its cells wrapped at their blanks: the longest word and the margins
// that the header and the cells add to their texts. A header is measured
// bold, as it is drawn when its column is selected.
int LeastWholeWidth(const QTableWidget& grid, int col)
{
    const QHeaderView& header = *grid.horizontalHeader();
    const QTableWidgetItem* title = grid.horizontalHeaderItem(col);
    const QString titleText = title ? title->text() : QString();
    QFont titleFont = header.font();
    titleFont.setBold(true);
    const QFontMetricsF titleMetrics(titleFont);
    int least = LongestWord(titleMetrics, titleText) + header.sectionSizeHint(col) - TextWidth(titleMetrics, titleText);
    const QFontMetricsF cellMetrics(grid.font());
    int widestText = 0, longestWord = 0;
    for (int row = 0; row < grid.rowCount(); ++row) {
        if (const QTableWidgetItem* item = grid.item(row, col)) {
            widestText = std::max(widestText, grid.fontMetrics().horizontalAdvance(item->text()));
            longestWord = std::max(longestWord, LongestWord(cellMetrics, item->text()));
        }
    }
    // The cells' margins, as the grid sizes a column to its widest text.
    const int cellMargins = static_cast<const QAbstractItemView&>(grid).sizeHintForColumn(col) - widestText;
    if (grid.rowCount() > 0) least = std::max(least, longestWord + cellMargins);
    return least;
}

// Columns as wide as their contents; when they need more than the grid's
// width, the widest columns give up the excess as far as their texts stay
// whole, wrapped onto more lines (a wrapped header is two lines high). The
// excess that is left; nothing when every column shows whole.
int WrapColumns(QTableWidget& grid)
{
    QHeaderView& header = *grid.horizontalHeader();
    header.setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
    grid.resizeColumnsToContents();
    std::vector<int> columns(static_cast<std::size_t>(grid.columnCount()));
    std::iota(columns.begin(), columns.end(), 0);
    int excess = -grid.viewport()->width();
    for (int col : columns) excess += grid.columnWidth(col);
    std::stable_sort(columns.begin(), columns.end(),
                     [&grid](int a, int b) { return grid.columnWidth(a) > grid.columnWidth(b); });
    bool headerWrapped = false;
    for (int col : columns) {
        if (excess <= 0) break;
        const int width = grid.columnWidth(col);
        const int narrower = std::max(LeastWholeWidth(grid, col), width - excess);
        if (narrower >= width) continue;
        grid.setColumnWidth(col, narrower);
        excess -= width - narrower;
        headerWrapped = headerWrapped || narrower < header.sectionSizeHint(col);
    }
    header.setMinimumHeight(headerWrapped ? header.sizeHint().height() + header.fontMetrics().lineSpacing() : 0);
    grid.resizeRowsToContents();
    return std::max(excess, 0);
}

// The grid's own font, kept when the grid first takes a smaller one.
constexpr const char* kDesignedPointSize = "qoDesignedPointSize";
constexpr double kSmallestPointSize = 6.5;

void SetPointSize(QTableWidget& grid, double points)
{
    QFont font = grid.font();
    font.setPointSizeF(points);
    grid.setFont(font);
    QFont headerFont = grid.horizontalHeader()->font();
    headerFont.setPointSizeF(points);
    grid.horizontalHeader()->setFont(headerFont);
}

// The columns wrapped to the grid's width; where wrapping is not enough, the
// grid's texts become smaller, down to a size still legible, so that every
// column stays in view.
void FitColumns(QTableWidget& grid)
{
    QVariant designed = grid.property(kDesignedPointSize);
    if (!designed.isValid()) {
        designed = grid.font().pointSizeF();
        grid.setProperty(kDesignedPointSize, designed);
    }
    double points = designed.toDouble();
    SetPointSize(grid, points);
    while (WrapColumns(grid) > 0 && points > kSmallestPointSize) {
        points -= 0.5;
        SetPointSize(grid, points);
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
    FitColumns(grid);
}

void FillSectionGrids(const SectionTables& tables, QTableWidget& msFlexGrid1, QTableWidget& msFlexGrid2)
{
    FillGrid(msFlexGrid1, tables.MSFlexGrid1);
    FillGrid(msFlexGrid2, tables.MSFlexGrid2);
}

} // namespace qo::gui
