#include "properties/PropCharts.h"

#include "charts/FanChartPainter.h"
#include "model/SectionCodes.h"
#include "model/UnitFamily.h"
#include "program/Editions.h"
#include "unit/ElementComposition.h"

namespace qo {

void ShowPropChart(Model& m)
{
    PropWindowState& p = m.view.props;
    const std::uint8_t code = m.sections.SecType[m.sections.CurSec];
    const int entry = p.Combo7.ListIndex;
    const bool fanEntry = entry >= 0 && entry < static_cast<int>(p.Combo7Pages.size()) && p.Combo7Pages[entry] == 0;
    bool fan = CodeSet("13 14 57").Contains(code);
    if (CodeSet("1 2 29-31").Contains(code)) fan = fanEntry;
    if (fan) {
        m.circuits.CurSide = m.sections.SecSide[m.sections.CurSec] & 1;
    } else {
        ElmtChart(m);
    }
    p.Picture1Chart = fan ? PropChart::Fan : PropChart::Element;
    ++p.Picture1Redraws;
}

namespace {

// Across the box a fifth of the way down, at the logo's own height.
void PaintLogo(Canvas& canvas)
{
    canvas.Clear();
    canvas.PaintPicture(kEditionLogoPicture, canvas.ScaleLeft(), canvas.ScaleHeight() / 5, 0.99 * canvas.ScaleWidth(),
                        kEditionLogoHeight);
}

// The fan of the current section's side as the last calculation selected
// it; while the run's selection is not shown no fan is, only the logo the
// invalidation left. A compact unit shows the chart its variant choice computed for that side.
void PaintFanOfSection(const Model& m, Canvas& canvas)
{
    if (!SelectionShown(m)) return PaintLogo(canvas);
    if (Family(m) != UnitFamily::Compact) return FanChartProp(m, canvas);
    const FanChartModel& chart = m.view.props.CompactChart[m.sections.SecSide[m.sections.CurSec] & 1];
    canvas.Clear();
    PaintFanChart(canvas, chart);
}

} // namespace

void PaintPropChart(const Model& m, Canvas& canvas)
{
    switch (m.view.props.Picture1Chart) {
    case PropChart::None: canvas.Clear(); break;
    case PropChart::Fan: PaintFanOfSection(m, canvas); break;
    case PropChart::Element: ElmtChartProp(m, canvas); break;
    case PropChart::Logo: PaintLogo(canvas); break;
    }
}

} // namespace qo
