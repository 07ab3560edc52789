#include "SectionGrids.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QEvent>
#include <QHeaderView>
#include <QPointF>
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

// The lines of the highest header title wrapped at its column's width.
int HeaderLines(const QTableWidget& grid)
{
    const QHeaderView& header = *grid.horizontalHeader();
    const QFontMetrics metrics(header.font());
    int lines = 1;
    for (int col = 0; col < grid.columnCount(); ++col) {
        const QTableWidgetItem* title = grid.horizontalHeaderItem(col);
        if (title == nullptr || title->text().isEmpty()) continue;
        const int margins = header.sectionSizeHint(col) - metrics.horizontalAdvance(title->text());
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, std::max(1, grid.columnWidth(col) - margins + 1), 10000),
                                                   Qt::TextWordWrap, title->text());
        lines = std::max(lines, (wrapped.height() + metrics.lineSpacing() / 2) / metrics.lineSpacing());
    }
    return lines;
}

// Columns as wide as their contents; when they need more than the grid's
// width, the widest columns give up the excess as far as their texts stay
// whole, wrapped onto more lines (the header as high as its most wrapped
// title). The excess that is left; nothing when every column shows whole.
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
        // The header keeps a column no narrower than its least section size.
        excess -= width - grid.columnWidth(col);
        headerWrapped = headerWrapped || narrower < header.sectionSizeHint(col);
    }
    const int lines = std::max(HeaderLines(grid), headerWrapped ? 2 : 1);
    header.setMinimumHeight(lines > 1 ? header.sizeHint().height() + (lines - 1) * header.fontMetrics().lineSpacing() : 0);
    grid.resizeRowsToContents();
    return std::max(excess, 0);
}

// The grid's and its header's own font sizes, kept while the grid shows a
// smaller one.
constexpr const char* kDesignedPointSizes = "qoDesignedPointSizes";
constexpr double kSmallestPointSize = 6.5;

void SetPointSizes(QTableWidget& grid, double cells, double header)
{
    QFont font = grid.font();
    font.setPointSizeF(cells);
    grid.setFont(font);
    QFont headerFont = grid.horizontalHeader()->font();
    headerFont.setPointSizeF(header);
    grid.horizontalHeader()->setFont(headerFont);
}

// The columns wrapped to the grid's width; where wrapping is not enough, the
// grid's texts become smaller, down to a size still legible, so that every
// column stays in view. A grid that fits again gets its own font back.
void FitColumns(QTableWidget& grid)
{
    const QVariant kept = grid.property(kDesignedPointSizes);
    if (kept.isValid()) {
        const QPointF sizes = kept.toPointF();
        SetPointSizes(grid, sizes.x(), sizes.y());
        grid.setProperty(kDesignedPointSizes, QVariant());
    }
    const QPointF designed(grid.font().pointSizeF(), grid.horizontalHeader()->font().pointSizeF());
    double smaller = 0;
    // A grid not on show yet has no width of its own to fit.
    while (WrapColumns(grid) > 0 && grid.isVisible() && designed.x() - smaller > kSmallestPointSize) {
        grid.setProperty(kDesignedPointSizes, designed);
        smaller += 0.5;
        SetPointSizes(grid, designed.x() - smaller, designed.y() - smaller);
    }
}

// Fits a grid's columns again whenever it is shown or takes another size,
// so that a grid filled before it was on show (the main window's tables at
// start-up) or at another width shows the text size its contents take at
// its own width, as a grid filled on show does.
class RefitOnShowAndResize : public QObject {
public:
    explicit RefitOnShowAndResize(QTableWidget& grid) : QObject(&grid), grid_(grid) { grid.installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &grid_ || (event->type() != QEvent::Show && event->type() != QEvent::Resize)) return false;
        // The grid lays its cell area out for its new size first, so that
        // its columns are fitted to the width they are shown in.
        static_cast<QObject&>(grid_).event(event);
        FitColumns(grid_);
        return true;
    }

private:
    QTableWidget& grid_;
};

constexpr const char* kRefits = "qoRefitsOnShowAndResize";

QString CellText(const GridContents& contents, int row, int col) { return QString::fromStdString(contents.At(row, col)); }

// The grid already shows these contents: the same header, the same cells
// with the same alignments. Filling it again would give what it shows.
bool HoldsContents(const QTableWidget& grid, const GridContents& contents, int rows)
{
    if (grid.columnCount() != contents.Cols || grid.rowCount() != rows) return false;
    for (int col = 0; col < contents.Cols; ++col) {
        const QTableWidgetItem* header = grid.horizontalHeaderItem(col);
        const QString expected = contents.Rows() > 0 ? CellText(contents, 0, col) : QString();
        if (!header || header->text() != expected) return false;
    }
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < contents.Cols; ++col) {
            const QTableWidgetItem* item = grid.item(row, col);
            if (!item || item->text() != CellText(contents, row + 1, col) ||
                item->textAlignment() != static_cast<int>(AlignmentOf(contents.Alignment(col))))
                return false;
        }
    return true;
}

} // namespace

void FillGrid(QTableWidget& grid, const GridContents& contents)
{
    if (!grid.property(kRefits).toBool()) {
        new RefitOnShowAndResize(grid);
        grid.setProperty(kRefits, true);
    }
    const int rows = contents.Rows() > 0 ? contents.Rows() - 1 : 0;
    // The window shows the model after every action; a table whose contents
    // stayed is left as it is, rather than built and fitted anew.
    if (HoldsContents(grid, contents, rows)) return;
    grid.clearContents();
    grid.setColumnCount(contents.Cols);
    grid.setRowCount(rows);
    QStringList headers;
    for (int col = 0; col < contents.Cols; ++col)
        headers << (contents.Rows() > 0 ? CellText(contents, 0, col) : QString());
    grid.setHorizontalHeaderLabels(headers);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < contents.Cols; ++col) {
            auto* item = new QTableWidgetItem(CellText(contents, row + 1, col));
            item->setTextAlignment(AlignmentOf(contents.Alignment(col)));
            grid.setItem(row, col, item);
        }
    FitColumns(grid);
}

int UnwrappedWidth(const QTableWidget& grid)
{
    // A grid that shows smaller texts for want of room is measured at its own size.
    const QVariant kept = grid.property(kDesignedPointSizes);
    const double scale = kept.isValid() ? kept.toPointF().x() / grid.font().pointSizeF() : 1.0;
    const QHeaderView& header = *grid.horizontalHeader();
    int columns = 0;
    for (int col = 0; col < grid.columnCount(); ++col)
        columns += std::max(header.sectionSizeHint(col), static_cast<const QAbstractItemView&>(grid).sizeHintForColumn(col));
    return static_cast<int>(std::ceil(columns * scale)) + 2 * grid.frameWidth() +
           grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
}

int HeightForRows(const QTableWidget& grid, int rows)
{
    // A row of one line: the text's height and the cell's margins.
    constexpr int kCellMargins = 4;
    const int row = grid.fontMetrics().height() + kCellMargins;
    return 2 * grid.frameWidth() + grid.horizontalHeader()->sizeHint().height() + rows * row;
}

void FillSectionGrids(const SectionTables& tables, QTableWidget& msFlexGrid1, QTableWidget& msFlexGrid2)
{
    FillGrid(msFlexGrid1, tables.MSFlexGrid1);
    FillGrid(msFlexGrid2, tables.MSFlexGrid2);
}

} // namespace qo::gui
