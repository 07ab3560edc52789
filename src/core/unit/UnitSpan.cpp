#include "unit/UnitSpan.h"

#include <algorithm>

#include "numbers/Numbers.h"

namespace qo {

UnitSpan OverallSpan(const Model& m)
{
    // Measured over the sections the unit holds: the first and last section
    // a tier had stay recorded after the tier has lost its sections.
    const SectionList& s = m.sections;
    UnitSpan span;
    for (int i = 1; i <= s.NSec; ++i) {
        span.xmin = i == 1 ? s.SecX1[i] : std::min(span.xmin, s.SecX1[i]);
        span.xmax = i == 1 ? s.SecX2[i] : std::max(span.xmax, s.SecX2[i]);
    }
    return span;
}

RoofLine RoofOver(const Model& m, int t)
{
    const SectionList& s = m.sections;
    const auto tier = static_cast<std::size_t>(t & 1);
    const bool underUpperTier = s.TwoTier == 1 && tier == 0;
    return {underUpperTier ? s.SecX2[s.TierLast[1]] + 50 : s.SecX1[s.TierFirst[tier]], s.SecX2[s.TierLast[tier]]};
}

float RoofLength(const Model& m)
{
    float length = 0;
    for (int t = 0; t <= (m.sections.TwoTier == 1 ? 1 : 0); ++t) {
        if (m.sections.TierFirst[static_cast<std::size_t>(t)] == 0) continue; // a tier without sections has no roof
        const RoofLine roof = RoofOver(m, t);
        length += roof.xb - roof.xa;
    }
    return length;
}

void ShowOverallLength(Model& m) { m.view.main.Text5.Text = SingleText(OverallSpan(m).Length() / 1000); }

} // namespace qo
