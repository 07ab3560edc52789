#include "sheets/OtherFamiliesBody.h"

#include <algorithm>
#include <cmath>

#include "charts/FanChartPainter.h"
#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "platform/ViewCanvas.h"
#include "sheets/SheetTexts.h"

namespace qo {
namespace {

// The main window's chart box while the sheet pastes it, twips.
constexpr double kChartWidth = 7680, kChartHeight = 4710;
// Half the stored height of the pasted chart (hundredths of a millimetre).
constexpr double kChartHalfHeight = kChartHeight / 1440.0 * 2540.0 / 2;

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

// One column of a table: its cells, the heading underlined, from the top.
void TableColumn(SheetWriter& w, const GridContents& grid, int col, double left, double top)
{
    Canvas& c = w.Target();
    c.CurrentY = top;
    c.font.underline = true;
    c.CurrentX = left;
    w.Text(grid.At(0, col)).EndLine();
    c.font.underline = false;
    for (int r = 1; r < grid.Rows(); ++r) {
        c.CurrentX = left;
        w.Text(grid.At(r, col)).EndLine();
    }
}

void SectionTable(SheetWriter& w, const GridContents& grid, double top)
{
    Canvas& c = w.Target();
    double left = 300;
    for (int col = 0; col < std::min(grid.Cols, 8); ++col) {
        w.Step([&] {
            double width = 0;
            for (int r = 0; r < grid.Rows(); ++r) width = std::max(width, c.TextWidth(grid.At(r, col)));
            if (col > 0) left += 1.3 * width;
            TableColumn(w, grid, col, std::max(0.0, left - 1.3 * width), top);
        });
    }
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

} // namespace

void OtherFamiliesBody(SheetWriter& w, const Model& m)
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
        w.SetFont(10, false);
        // The pictures and the table go below the given data, clear of them.
        pictureTop = std::max(c.CurrentY, leftBottom);
    });
    if (Family(m) == UnitFamily::RoofFan) {
        w.Step([&] {
            ViewCanvas chart(c, UserRect{0, pictureTop, std::min(kChartWidth, c.ScaleWidth()), kChartHeight},
                             ViewCanvas::ClearMode::KeepBelow);
            PaintFanChart(chart, m.view.main.Picture3Chart);
            pictureTop += 2 * kChartHalfHeight + 3 * w.TH();
        });
    }
    SectionTable(w, m.sections.Tables.MSFlexGrid1, pictureTop);
    EndElements(w, m.sections.Tables.MSFlexGrid2);
    const auto& s = m.series;
    const bool coils = s.CoilFlag1 != 0 || s.CoilFlag2 != 0 || s.CoilFlag3 != 0 || m.sections.PosRec != 0;
    if (Family(m) != UnitFamily::RoofFan && coils) {
        w.Step([&] {
            w.SetFont(12, true);
            w.Tab(25).Text("Характеристики нагревателей (охладителей)").EndLine();
            w.SetFont(10, false);
        });
    }
}

} // namespace qo
