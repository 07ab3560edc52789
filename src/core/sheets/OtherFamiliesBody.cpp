#include "sheets/OtherFamiliesBody.h"

#include <algorithm>
#include <cmath>

#include "channel/CompositionGrids.h"
#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "sheets/AcousticTable.h"
#include "sheets/CompositionTable.h"
#include "sheets/SheetFrame.h"
#include "sheets/SheetTexts.h"
#include "sheets/ThermalBlock.h"

namespace qo {
namespace {

// The sheet moves down past a pasted picture by half its stored height.
constexpr double kPictureHalfHeight = HiMetric(kSheetPictureHeight) / 2;
// The drawing's left edge on the page.
constexpr double kDrawingLeft = 4150;
// The acoustic table's place: so many text lines above the page's foot.
constexpr int kAcousticLines = 16;
constexpr int kAcousticHeadingTab = 45;

// A result box's number, or 0 when it holds none. The entered air flow is
// read the same way, so that an empty or mistyped box prints 0.
float NumberIn(const std::string& text) { return ParseSingle(text).value_or(0.0f); }

// Room kept between two columns of the given and actual data, in average
// characters of their font.
constexpr double kColumnGap = 2;

// The left edges of the given and the actual column: at their tabs, or
// further right where the widest text before them, heading or value, would
// come closer to them than the column gap, so that the values stand under
// their headings and apart from their neighbours.
struct DataColumns {
    double given = 0, actual = 0;
};

DataColumns GivenAndActualColumns(SheetWriter& w, const std::string (&captions)[2], const std::string (&given)[2])
{
    Canvas& c = w.Target();
    const auto widest = [&](const std::string (&texts)[2]) { return std::max(c.TextWidth(texts[0]), c.TextWidth(texts[1])); };
    w.SetFont(12, true);
    const double headingGap = kColumnGap * w.ColumnWidth();
    DataColumns at{w.ColumnLeft(21), w.ColumnLeft(30)};
    at.given = std::max(at.given, c.TextWidth("Исходные данные") + headingGap);
    const double givenHeading = c.TextWidth("Задано") + headingGap;
    w.SetFont(9, false);
    const double valueGap = kColumnGap * w.ColumnWidth();
    at.given = std::max(at.given, widest(captions) + valueGap);
    at.actual = std::max({at.actual, at.given + givenHeading, at.given + widest(given) + valueGap});
    return at;
}

// The given data, and the actual data of a calculated unit (an uncalculated
// one has none: no column, no throttling). Gives the right end of the
// headings' line.
double GivenAndActual(SheetWriter& w, const Model& m)
{
    const auto& main = m.view.main;
    const bool valid = SelectionShown(m);
    Canvas& c = w.Target();
    const std::string captions[2] = {ShownCaption("frmQO", "Label2", 0), ShownCaption("frmQO", "Label9", 0)};
    const std::string given[2] = {"L = " + PrintNum(NumberIn(main.Text4[0].Text)), "P= " + main.Text13[0].Text};
    const std::string actual[2] = {PrintNum(NumberIn(main.Text3[0].Text)), PrintNum(NumberIn(main.Text10[0].Text))};
    DataColumns at;
    double headingsEnd = 0;
    w.Step([&] {
        at = GivenAndActualColumns(w, captions, given);
        w.SetFont(12, true);
        w.Text("Исходные данные");
        c.CurrentX = at.given;
        w.Text("Задано");
        if (valid) {
            c.CurrentX = at.actual;
            w.Text("Фактически");
        }
        headingsEnd = c.CurrentX;
        w.EndLine();
        w.SetFont(9, false);
    });
    for (int row = 0; row < 2; ++row) {
        w.Step([&] {
            w.Text(captions[row]);
            c.CurrentX = at.given;
            w.Text(given[row]);
            if (valid) {
                c.CurrentX = at.actual;
                w.Text(actual[row]);
            }
            w.EndLine();
            if (row == 0) w.EndLine();
            else if (valid) w.Text(" (Дорегулирование ").Text(main.Text12[0].Text).Text(" Па)").EndLine();
        });
    }
    return headingsEnd;
}

// The fan of the variant chosen in the main window's list.
void ChosenFan(SheetWriter& w, const Model& m)
{
    const auto& list = m.view.main.List2;
    if (list.ListIndex < 0) return;
    w.Step([&] {
        const int row = m.series.ListFan.at(static_cast<std::size_t>(list.ListIndex + 1));
        const auto& data = m.series.CatData.at(static_cast<std::size_t>(row));
        const UnitFamily f = Family(m);
        if (f == UnitFamily::SecondRectangularLine) w.Text("Nмакс.= " + SingleText(data[9 - 1]) + " кВт").EndLine();
        if (f != UnitFamily::MiniSupply && f != UnitFamily::RoofFan) {
            w.Text("Nпотр.= " + m.view.main.Text7[0].Text + " кВт").EndLine();
            w.Text("n номин." + SingleText(data[3 - 1]) + " об/мин.").EndLine();
        }
        if (list.SelectedText().rfind("(f)", 0) != 0) return;
        const int speed = m.series.CatInt3[0].at(static_cast<std::size_t>(row));
        const double nominal = data[3 - 1];
        if (nominal <= 0) throw SheetFault(kDivisionByZero, "Division by zero");
        const long frequency = static_cast<long>(std::trunc(50.0 * speed / nominal));
        w.Text(" част." + std::to_string(frequency) + "Гц " + std::to_string(speed) + " об/мин.").EndLine();
        w.Text("Необходимо использование внешнего частотного регул.!").EndLine();
    });
}

void EndElements(SheetWriter& w, const GridContents& grid)
{
    if (grid.Rows() > 1) {
        w.Step([&] {
            w.SetBold(true);
            w.Text("Концевые элементы").EndLine();
            w.SetBold(false);
            for (int r = 1; r < grid.Rows(); ++r)
                w.Num(r).Text(". ").Text(grid.At(r, 1)).Text(" ").Text(grid.At(r, 2)).Tab(59).Text(grid.At(r, 5))
                    .Tab(75).Text(grid.At(r, 6)).EndLine();
        });
    }
    w.EndLine();
}

// The heaters and coolers with their calculated values; an uncalculated
// unit has none, and no heading over nothing.
void HeatersAndCoolers(TwoPageSheetWriter& w, Model& m, SheetElementResults& results)
{
    if (!HasCoilBlock(m) || !SelectionShown(m)) return;
    w.Step([&] {
        w.SetFont(12, true);
        w.Tab(25).Text("Характеристики нагревателей (охладителей)").EndLine();
        w.SetFont(10, false);
        PrintTTX(m, w, results);
    });
}

// The acoustic table stands at a fixed height above the page's foot; when
// what stands above already reaches it, it goes on the next page instead
// of printing over it.
void Acoustics(TwoPageSheetWriter& w, Model& m, SheetAcoustics& acoustics)
{
    if (!HasAcousticTable(m)) return;
    w.Step([&] {
        Canvas& c = w.Target();
        const double place = c.ScaleHeight() - kAcousticLines * w.TH();
        if (c.CurrentY > place) w.StartPage();
        c.CurrentX = 0;
        c.CurrentY = place;
        w.EndLine();
        PrintAcousticTable(m, w, acoustics, kAcousticHeadingTab);
    });
}

} // namespace

void OtherFamiliesBody(TwoPageSheetWriter& w, Model& m, SheetWindows windows)
{
    Canvas& c = w.Target();
    const double top = c.CurrentY;
    const double headingsEnd = GivenAndActual(w, m);
    ChosenFan(w, m);
    const double leftBottom = c.CurrentY;
    // The general data's heading stands on the headings' line, an empty
    // line above the drawing it heads, over the drawing's left end (whose
    // sizes and mass stand under it) and clear of the headings before it.
    w.SetFont(12, true);
    double pictureTop = top + 2 * w.TH();
    double drawingLeft = kDrawingLeft;
    // The main window's surface at the sheet's size beside the given data.
    w.Step([&] {
        drawingLeft = PasteDuctSurface(m, c, UserRect{kDrawingLeft, pictureTop - w.TH(), kSheetPictureWidth, kSheetPictureHeight});
    });
    w.Step([&] {
        c.CurrentY = top;
        c.CurrentX = std::max(drawingLeft, headingsEnd + kColumnGap * w.ColumnWidth());
        w.Text("Общие данные").EndLine().EndLine();
    });
    w.SetFont(10, false);
    pictureTop += kPictureHalfHeight;
    // A roof fan's chart below its picture; an uncalculated one has none.
    if (Family(m) == UnitFamily::RoofFan && SelectionShown(m)) {
        w.Step([&] {
            PasteFanChart(m, c, UserRect{0, pictureTop, kSheetPictureWidth, kSheetPictureHeight});
            pictureTop += kPictureHalfHeight + 3 * w.TH();
        });
    }
    // The table goes below the given data, clear of its lines.
    // An uncalculated line lists its elements as composed.
    w.Step([&] {
        const GridContents composition = SelectionShown(m) ? m.sections.Tables.MSFlexGrid1 : ComposedGrid(m);
        PrintCompositionTable(w, composition, std::max(pictureTop, leftBottom));
    });
    EndElements(w, m.sections.Tables.MSFlexGrid2);
    HeatersAndCoolers(w, m, windows.results);
    Acoustics(w, m, windows.acoustics);
}

} // namespace qo
