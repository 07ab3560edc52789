/*
 * Collects the circuit's three- or four-row coolers with their three-row, four-row and present
 * drop coefficients. Each flow tried puts in the set its rows need and recomputes the drops, and
 * the destructor restores the present set.
 */
#include "calc/WalkDrops.h"

#include <algorithm>
#include <cstddef>

#include "platform/SectionElements.h"
#include "treatment/Cooler.h"

namespace qo {

WalkDrops::WalkDrops(Model& m) : m_(m), side_(m.circuits.CurSide)
{
    const SectionList& sec = m.sections;
    for (int i = 1; i <= sec.NSec; ++i) {
        // Two-tier sections (tier 2) count for either circuit; the others count only on this side.
        if (sec.SecTier[i] != 2 && sec.SecSide[i] != side_) continue;
        for (int j = 1; j <= sec.SecNElm[i] && j <= 3; ++j) {
            const std::uint8_t e = sec.ElmNo[i][j];
            // Element 0 and numbers past kMaxElements are skipped before they index ElmRows.
            if (!IsCoolerDesignation(sec.ElmName[i][j]) || e == 0 || e > kMaxElements) continue;
            const std::uint8_t rows = m.elements.ElmRows[e];
            if (rows != 3 && rows != 4) continue;
            Cooler cooler{i, j, e, DropRow(m, sec.ElmName[i][j], 3), DropRow(m, sec.ElmName[i][j], 4), {}};
            for (std::size_t k = 0; k < cooler.had.size(); ++k) cooler.had[k] = sec.SecAD[i][k][j - 1];
            coolers_.push_back(cooler);
        }
    }
}

WalkDrops::~WalkDrops()
{
    for (const Cooler& cooler : coolers_) Put(cooler, cooler.had);
}

void WalkDrops::Put(const Cooler& cooler, const DropCoefficients& a)
{
    for (std::size_t k = 0; k < a.size(); ++k) m_.sections.SecAD[cooler.i][k][cooler.j - 1] = a[k];
}

void WalkDrops::WorkAt(float L)
{
    m_.circuits.AirFlow[side_] = L;
    AtWorkingFlow();
}

void WalkDrops::AtWorkingFlow()
{
    const float L = m_.circuits.AirFlow[side_];
    for (const Cooler& cooler : coolers_) {
        const std::uint8_t needed = CoolerRowsAtFlow(m_, static_cast<std::uint8_t>(cooler.i), static_cast<std::uint8_t>(cooler.j), cooler.e, L);
        // Rows never fall below RowsAtLeast: needing 3 where RowsAtLeast is 4 puts in the four-row
        // set.
        const std::uint8_t rows = std::max(needed, m_.elements.RowsAtLeast[cooler.e]);
        Put(cooler, rows >= 4 ? cooler.fourRows : cooler.threeRows);
    }
    // The drops are recomputed once, after every cooler holds its set for L.
    dPQO(m_, side_);
}

} // namespace qo
