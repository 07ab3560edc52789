#include "properties/PropCharts.h"

#include "model/SectionCodes.h"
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

void PaintPropChart(const Model& m, Canvas& canvas)
{
    switch (m.view.props.Picture1Chart) {
    case PropChart::None: canvas.Clear(); break;
    case PropChart::Fan: FanChartProp(m, canvas); break;
    case PropChart::Element: ElmtChartProp(m, canvas); break;
    case PropChart::Logo:
        // Across the box a fifth of the way down, at the logo's own height.
        canvas.Clear();
        canvas.PaintPicture(kEditionLogoPicture, canvas.ScaleLeft(), canvas.ScaleHeight() / 5, 0.99 * canvas.ScaleWidth(),
                            kEditionLogoHeight);
        break;
    }
}

} // namespace qo
