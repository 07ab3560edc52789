#include "sheets/OtherFamiliesBody.h"

#include <algorithm>
#include <cmath>

#include "charts/FanChartPainter.h"
#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "platform/ViewCanvas.h"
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

void GivenAndActual(SheetWriter& w, const Model& m)
{
    const auto& main = m.view.main;
    w.Step([&] {
        w.SetFont(12, true);
        w.Text("Исходные данные").Tab(21).Text("Задано").Tab(30).Text("Фактически").EndLine();
        w.SetFont(9, false);
    });
    w.Step([&] {
        w.Text(ShownCaption("frmQO", "Label2", 0)).Tab(30).Text("L = ").Num(NumberIn(main.Text4[0].Text));
        w.Tab(43).Num(NumberIn(main.Text3[0].Text)).EndLine().EndLine();
    });
    w.Step([&] {
        w.Text(ShownCaption("frmQO", "Label9", 0)).Tab(30).Text("P= ").Text(main.Text13[0].Text);
        w.Tab(43).Num(NumberIn(main.Text10[0].Text)).EndLine();
        w.Text(" (Дорегулирование ").Text(main.Text12[0].Text).Text(" Па)").EndLine();
    });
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

// The main window's duct-line surface at the sheet's size beside the given
// data, its right edge kept on the page, without the selection mark.
void PasteDrawing(TwoPageSheetWriter& w, const Model& m, double top)
{
    Canvas& c = w.Target();
    const double width = std::min(kSheetPictureWidth, c.ScaleWidth() - kDrawingLeft);
    if (width <= 0) return;
    ViewCanvas drawing(c, UserRect{kDrawingLeft, top, width, kSheetPictureHeight * width / kSheetPictureWidth},
                       ViewCanvas::ClearMode::KeepBelow);
    PaintSheetDuctSurface(m, drawing);
}

// The heaters and coolers with their calculated values.
void HeatersAndCoolers(TwoPageSheetWriter& w, Model& m, SheetElementResults& results)
{
    if (!HasCoilBlock(m)) return;
    w.Step([&] {
        w.SetFont(12, true);
        w.Tab(25).Text("Характеристики нагревателей (охладителей)").EndLine();
        w.SetFont(10, false);
        if (ResultsValid(m)) PrintTTX(m, w, results);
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
    GivenAndActual(w, m);
    ChosenFan(w, m);
    const double leftBottom = c.CurrentY;
    double pictureTop = 0;
    w.Step([&] {
        w.SetFont(12, true);
        c.CurrentY = top;
        w.Tab(70).Text("Общие данные").EndLine().EndLine();
        pictureTop = c.CurrentY;
    });
    w.Step([&] { PasteDrawing(w, m, pictureTop - w.TH()); });
    w.SetFont(10, false);
    pictureTop += kPictureHalfHeight;
    if (Family(m) == UnitFamily::RoofFan) {
        w.Step([&] {
            ViewCanvas chart(c, UserRect{0, pictureTop, std::min(kSheetPictureWidth, c.ScaleWidth()), kSheetPictureHeight},
                             ViewCanvas::ClearMode::KeepBelow);
            if (ResultsValid(m)) PaintFanChart(chart, m.view.main.Picture3Chart);
            pictureTop += kPictureHalfHeight + 3 * w.TH();
        });
    }
    // The table goes below the given data, clear of its lines.
    w.Step([&] { PrintCompositionTable(w, m.sections.Tables.MSFlexGrid1, std::max(pictureTop, leftBottom)); });
    EndElements(w, m.sections.Tables.MSFlexGrid2);
    HeatersAndCoolers(w, m, windows.results);
    Acoustics(w, m, windows.acoustics);
}

} // namespace qo
