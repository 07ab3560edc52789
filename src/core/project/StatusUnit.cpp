#include "project/StatusUnit.h"

#include "model/UnitFamily.h"
#include "project/NameUst.h"
#include "unit/ChannelLine.h"
#include "unit/MixingLayouts.h"
#include "unit/StatusFamily.h"

namespace qo {
namespace {

// A monoblock's variant names its mixing layout: "/N1"; the last mixing
// section of the line counts, none adds nothing.
std::string MixingSuffix(const Model& m)
{
    std::string code;
    for (int i = 1; i <= m.sections.NSec; ++i)
        if (m.sections.SecType[static_cast<std::size_t>(i)] == duct::kMixing)
            code = MixingLayoutCode(m, m.elements.ElmOpt[static_cast<std::size_t>(i)][0]);
    return code.empty() ? code : "/" + code;
}

} // namespace

void StatusUnit(Model& m)
{
    // A sectional unit names its designation whether or not its results are
    // valid; the others name the run's selection while it is shown.
    if (!SelectionShown(m) && Family(m) != UnitFamily::Sectional) {
        ShowFamilyInStatus(m);
        return;
    }
    switch (Family(m)) {
    case UnitFamily::Sectional: NameUst(m); return;
    case UnitFamily::Monoblock:
        m.view.main.StatusBar1Panel[1] = m.view.main.List2.SelectedText() + MixingSuffix(m);
        return;
    case UnitFamily::MiniSupply: case UnitFamily::RectangularLine: case UnitFamily::RoofFan:
    case UnitFamily::SecondRectangularLine: case UnitFamily::RoundLine:
        m.view.main.StatusBar1Panel[1] = m.view.main.List2.SelectedText();
        return;
    case UnitFamily::AxialFan: case UnitFamily::Compact: return;
    }
}

} // namespace qo
