#include "unit/Exchange.h"

#include <utility>

#include "unit/ElementValues.h"
#include "treatment/ElementNumbering.h"
#include "unit/Drawing.h"
#include "unit/ElementComposition.h"

namespace qo {

namespace {

constexpr int kPositions = 20; // positions whose element data the exchange carries

bool OnTier(const Model& m, int k, int tier) { return m.sections.SecTier[k] == tier || m.sections.SecTier[k] == 2; }

// The per-position entries that travel with a section in an exchange. The
// designation goes with the code: the element names of a section without
// elements of its own are taken from it before the tables are rebuilt.
void CopyPosition(Model& m, int to, int from)
{
    m.sections.SecType[to] = m.sections.SecType[from];
    m.sections.SecName[to] = m.sections.SecName[from];
    m.sections.SecChg[to] = m.sections.SecChg[from];
    if (to <= kChannelFlags && from <= kChannelFlags) m.sections.ElmSetK[to] = m.sections.ElmSetK[from];
    m.sections.SecTier[to] = m.sections.SecTier[from];
    m.sections.SecShift[to] = m.sections.SecShift[from];
    m.sections.SecStream[to] = m.sections.SecStream[from];
}

} // namespace

std::uint8_t FindNeighbour(const Model& m, int direction, int tier, int index)
{
    float x0 = 0;
    for (int k = 1; k <= m.sections.NSec; ++k)
        if (m.sections.SecTier[k] == tier) x0 = m.sections.SecX1[k];
    for (int k = 1; k <= m.sections.NSec; ++k) {
        if (!OnTier(m, k, tier)) continue;
        if (direction == 0 ? m.sections.SecX1[k] < x0 : m.sections.SecX1[k] > x0) x0 = m.sections.SecX1[k];
    }
    float bound = direction == 0 ? x0 - m.sections.SecL[index] : x0 + m.sections.SecL[index];
    std::uint8_t result = 0;
    for (int k = 1; k <= m.sections.NSec; ++k) {
        if (k == index || !OnTier(m, k, tier)) continue;
        const float x = m.sections.SecX1[k];
        const bool nearer = direction == 0 ? (x <= m.sections.SecX1[index] && x >= bound)
                                           : (x >= m.sections.SecX1[index] && x <= bound);
        if (nearer) {
            bound = x;
            result = static_cast<std::uint8_t>(k);
        }
    }
    return result;
}

void ElPSave(Model& m)
{
    const int a = m.sections.SecFrom;
    const int c = m.sections.CurSec;
    const int s = m.sections.NSec + 1;
    const bool sectional = Traits(m).sectionList;

    CopyPosition(m, s, a);

    // Element data by position and slot, so that it can follow its section.
    std::array<std::array<ElementValues, 4>, kPositions + 1> snapshot{};
    for (int i = 1; i <= kPositions; ++i)
        for (int j = 1; j <= 3; ++j) {
            if (sectional) {
                if (m.sections.ElmNo[i][j] != 0) snapshot[i][j] = TakeElement(m, m.sections.ElmNo[i][j]);
            } else {
                snapshot[i][j] = TakeElement(m, i);
            }
        }

    CopyPosition(m, a, c);
    CopyPosition(m, c, s);
    for (int j = 1; j <= 3; ++j) {
        std::swap(m.sections.ElmUser[a][j], m.sections.ElmUser[c][j]);
        std::swap(snapshot[a][j], snapshot[c][j]);
    }
    // Entry 0 of a row belongs to the position: a duct line's element's first
    // option, the humidifier's automatic-process box of a sectional unit.
    std::swap(m.elements.ElmOpt[a][0], m.elements.ElmOpt[c][0]);

    if (sectional) {
        // Numbers and names follow the new order at once: the free areas
        // and drops of the elements are looked up by these names.
        ElmtNamCalc(m);
        ElmtChart(m);
        m.elements.CoilQ = {};
        m.elements.CoilGw = {};
        m.elements.CoilDPw = {};
    }
    ClearElementValues(m);

    if (sectional) {
        int e = 0;
        for (int i = 1; i <= kPositions; ++i)
            for (int j = 1; j <= 3; ++j)
                if (m.sections.ElmNo[i][j] != 0) PutElement(m, ++e, snapshot[i][j]);
    } else {
        for (int i = 1; i <= kPositions; ++i) PutElement(m, i, snapshot[i][1]);
    }

    m.sections.SecType[s] = 0;
    m.sections.SecTier[s] = 0;
    m.sections.SecName[s].clear();

    if (sectional && m.sections.LayoutOk != 1) Drawing(m);
}

} // namespace qo
