#include "unit/UnitSpan.h"

#include <algorithm>

#include "numbers/Numbers.h"

namespace qo {

UnitSpan OverallSpan(const Model& m)
{
    const SectionList& s = m.sections;
    UnitSpan span{s.SecX1[s.TierFirst[0]], s.SecX2[s.TierLast[0]]};
    // The upper tier counts only while the unit has one: a tier without
    // sections keeps the positions it had.
    if (s.TwoTier == 1 && s.TierFirst[1] != 0) {
        span.xmin = std::min(span.xmin, s.SecX1[s.TierFirst[1]]);
        span.xmax = std::max(span.xmax, s.SecX2[s.TierLast[1]]);
    }
    return span;
}

void ShowOverallLength(Model& m) { m.view.main.Text5.Text = SingleText(OverallSpan(m).Length() / 1000); }

} // namespace qo
