#include "drawing/DuctFrame.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "drawing/DuctLineDrawing.h"
#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "platform/Cp1251.h"
#include "unit/ChannelLine.h"
#include "unit/DuctLineLayout.h"
#include "unit/OpenedUnitName.h"

namespace qo {

namespace {

constexpr int kFlexibleInsert = 9; // part code of the flexible insert in the element table

struct Chain {
    DuctSketch& s;
    Canvas& c = s.c;
    double Yd = RoundHalfEven(1.2 * (s.T + s.H));
    // The chain starts where the line starts, at the first element's left
    // edge, so that its first dimension measures the first element whatever
    // the cell, and the overall dimension spans the whole line.
    double x0 = DuctLineStart(s.m);
    double t = 0.02 * Yd;
    double h1 = c.TextHeight();

    void Line(double x1, double y1, double x2, double y2) { c.Line(x1, y1, x2, y2, c.ForeColor); }
    void PrintAt(double x, double y, const std::string& text)
    {
        c.CurrentX = x;
        c.CurrentY = y;
        c.Print(text);
    }
    // A dimension from a to b on the line at y, its extension lines from
    // `low` up to `high` and its ticks from `low` to `tickTop`.
    void Dimension(double a, double b, double y, double low, double high, double tickTop)
    {
        Line(a, y, b, y);
        for (double end : {a, b}) Line(end, low, end, high);
        for (double end : {a, b}) Line(end - t, low, end + t, tickTop);
    }
    // The top of a dimension's letter placed at `y`: never lower than
    // resting on its dimension line at `lineY`, which would run through it.
    double LetterTop(double y, double lineY) const { return std::min(y - 0.7 * h1, lineY - h1); }
    void Elements()
    {
        const int n = s.m.sections.NSec;
        for (int i = 1; i <= n && i < static_cast<int>(s.x2.size()); ++i) {
            const double a = i == 1 ? x0 : s.x2[static_cast<std::size_t>(i - 1)];
            const double b = s.x2[static_cast<std::size_t>(i)];
            Dimension(a, b, Yd, 1.03 * Yd, 0.7 * Yd, 0.97 * Yd);
            PrintAt(a + (b - a) / (i == 1 ? 2.5 : 3.5), LetterTop(0.97 * Yd, Yd), ElmtLetter(i));
        }
        if (n <= 1 || n >= static_cast<int>(s.x2.size())) return;
        const double xN = s.x2[static_cast<std::size_t>(n)];
        Dimension(x0, xN, 1.16 * Yd, 1.2 * Yd, Yd, 1.12 * Yd);
        PrintAt((x0 + xN) / 2, LetterTop(1.12 * Yd, 1.16 * Yd), ElmtLetter(n + 1));
    }
    // The print position moves to text column `column` (counted from 1 at
    // the surface's left edge in the font's average character width), on
    // the next line when it already stands past it.
    void Tab(int column)
    {
        const double at = c.ScaleLeft() + (column - 1) * c.TextWidth("0");
        if (c.CurrentX > at) c.EndLine();
        c.CurrentX = at;
    }
    void Texts()
    {
        const Model& m = s.m;
        const bool english = m.unit.LangEng == 1;
        // The designation stands one line above the position numbers, which
        // take the line right above the row; on a surface too low for that
        // line it stands on the numbers' line, right of the row's end.
        const double top = std::min(c.ScaleTop(), c.ScaleTop() + c.ScaleHeight());
        const int n = m.sections.NSec;
        if (s.T - 2 * h1 >= top || n < 1 || n >= static_cast<int>(s.x2.size()))
            PrintAt(x0, std::max(s.T - 2 * h1, top), ShownDesignation(m));
        else
            PrintAt(s.x2[static_cast<std::size_t>(n)] + c.TextWidth("0"), std::max(s.T - h1, top), ShownDesignation(m));
        PrintAt(x0, 1.2 * Yd, english ? "Dimension:" : "Габаритные размеры:");
        Tab(39);
        const std::string& mass = m.view.main.Text11.Text;
        c.Print(english ? "Mass: " + mass + " kg" : "Масса установки: " + mass + " кг");
        const int items = n > 1 ? n + 1 : n;
        // The list starts under the headings' line, also where the surface is low.
        const double listTop = std::max(1.33 * Yd, 1.2 * Yd + h1);
        for (int k = 1; k <= items; ++k) {
            const int row = (k - 1) % 4;
            c.CurrentX = 0;
            c.CurrentY = listTop + row * c.TextHeight();
            Tab(5 + 12 * ((k - 1) / 4));
            c.Print(ElmtLetter(k) + " = " + DuctItemValue(m, k));
        }
    }
};

std::optional<double> TableLength(const Model& m, int k)
{
    const GridContents& grid = m.sections.Tables.MSFlexGrid1;
    if (grid.Rows() <= k || grid.Cols <= 5) return std::nullopt;
    return ParseNumber(grid.At(k, 5));
}

double FlexibleInserts(const Model& m, int k)
{
    const int inserts = m.elements.ElmOpt[static_cast<std::size_t>(k)][0];
    const int size = m.unit.ChanSize;
    if (inserts == 0 || size > SeriesCatalogue::kElementSizes) return 0;
    return static_cast<double>(m.series.MassF6[kFlexibleInsert][static_cast<std::size_t>(size)][1]) * inserts;
}

} // namespace

double DuctScaleFactor(const Model& m)
{
    if (Family(m) == UnitFamily::MiniSupply) return 7.0;
    switch (m.sections.NSec) {
    case 1: return 2.3;
    case 2:
    case 3: return 1.8;
    case 4: return 1.6;
    case 5: return 1.4;
    case 6: return 1.1;
    case 7: return 1.14;
    case 8: return 1.16;
    default: return 1.05;
    }
}

std::string ElmtLetter(int n)
{
    const int code = 191 + n;
    if (n < 1 || code > 255) return {};
    return Cp1251ToUtf8(std::string(1, static_cast<char>(code)));
}

std::string DuctItemValue(const Model& m, int k)
{
    std::optional<double> value;
    if (k == m.sections.NSec + 1) {
        value = ParseNumber(m.view.main.Text5.Text);
    } else {
        value = TableLength(m, k);
        const int code = m.sections.SecType[static_cast<std::size_t>(k)];
        const bool fan = code == duct::kFan || code == duct::kFan6;
        if (value && fan && Family(m) != UnitFamily::RoundLine) *value += FlexibleInserts(m, k);
    }
    if (!value) return {};
    return std::to_string(static_cast<long long>(RoundHalfEven(*value)));
}

void GabaritVOV(DuctSketch& s)
{
    Canvas& c = s.c;
    const double entryWidth = c.ScaleWidth();
    const double width = DuctScaleFactor(s.m) * s.X;
    if (std::trunc(width) >= 1 && entryWidth != 0) {
        const double height = c.ScaleHeight() * (width / entryWidth);
        c.Scale(c.ScaleLeft(), c.ScaleTop(), c.ScaleLeft() + width, c.ScaleTop() + height);
        // A line that outgrew the previous scale by about 5 % is drawn again
        // in the new one; that drawing's own frame finds the same width.
        const double ratio = std::trunc(entryWidth) / std::trunc(width);
        if (RoundFormat(ratio, 1) < 1 && !s.redrawn) {
            s.redrawn = true;
            DrawDuctLine(s);
        }
    }
    if (Family(s.m) == UnitFamily::MiniSupply || !SelectionShown(s.m)) return;
    c.pen = {1, LineStyle::Solid};
    Chain chain{s};
    chain.Elements();
    chain.Texts();
}

} // namespace qo
