/*
 * Copies element values between the ElementData arrays and a flat ElementValues record, and uses
 * that record to carry values across an edit of the section list. TakeElementsByPosition records
 * each position's code and the values of its three slots. KeepElementsWithTheirSections then
 * clears every element and puts the values back only where the same code still stands at that
 * position, into whatever element numbers the slots now hold. StartWithNewElements drops all
 * element values and the ElmUser and SecFlagK flags.
 */
#include "unit/ElementValues.h"

namespace qo {

namespace {
// Outside 1..kMaxElements, TakeElement returns defaults and PutElement writes nothing.
bool ValidElement(int e) { return e >= 1 && e <= kMaxElements; }
} // namespace

ElementValues TakeElement(const Model& m, int e)
{
    ElementValues v;
    if (!ValidElement(e)) return v;
    v.T1 = m.elements.ElmT1[e]; v.T2 = m.elements.ElmT2[e];
    v.Tw1 = m.elements.ElmTw1[e]; v.Tw2 = m.elements.ElmTw2[e];
    v.I1 = m.elements.ElmI1[e]; v.I2 = m.elements.ElmI2[e];
    v.Eff = m.elements.ElmEff[e];
    v.B1 = m.elements.ElmB1[e]; v.RH1 = m.elements.ElmRH1[e]; v.RH2 = m.elements.ElmRH2[e];
    v.Rows = m.elements.ElmRows[e];
    // ElmOpt slots 1..3 map to Opt 0..2.
    for (int o = 1; o <= 3; ++o) v.Opt[o - 1] = m.elements.ElmOpt[e][o];
    return v;
}

void PutElement(Model& m, int e, const ElementValues& v)
{
    if (!ValidElement(e)) return;
    m.elements.ElmT1[e] = v.T1; m.elements.ElmT2[e] = v.T2;
    m.elements.ElmTw1[e] = v.Tw1; m.elements.ElmTw2[e] = v.Tw2;
    m.elements.ElmI1[e] = v.I1; m.elements.ElmI2[e] = v.I2;
    m.elements.ElmEff[e] = v.Eff;
    m.elements.ElmB1[e] = v.B1; m.elements.ElmRH1[e] = v.RH1; m.elements.ElmRH2[e] = v.RH2;
    m.elements.ElmRows[e] = v.Rows;
    for (int o = 1; o <= 3; ++o) m.elements.ElmOpt[e][o] = v.Opt[o - 1];
}

void ClearElementValues(Model& m)
{
    for (int e = 1; e <= kMaxElements; ++e) PutElement(m, e, ElementValues{});
}

ElementsByPosition TakeElementsByPosition(const Model& m)
{
    ElementsByPosition taken;
    for (std::size_t i = 1; i < taken.codes.size(); ++i) {
        // Positions past NSec keep code 0, which the restore skips.
        if (static_cast<int>(i) > m.sections.NSec) break;
        taken.codes[i] = m.sections.SecType[i];
        for (std::size_t j = 1; j <= 3; ++j) taken.values[i][j] = TakeElement(m, m.sections.ElmNo[i][j]);
    }
    return taken;
}

void KeepElementsWithTheirSections(Model& m, const ElementsByPosition& before)
{
    // Clearing first leaves no values on elements whose sections were removed or changed.
    ClearElementValues(m);
    for (std::size_t i = 1; i < before.codes.size(); ++i) {
        if (static_cast<int>(i) > m.sections.NSec) break;
        // A position whose code changed, say from a filter to a heater, keeps its elements
        // cleared.
        if (before.codes[i] == 0 || before.codes[i] != m.sections.SecType[i]) continue;
        for (std::size_t j = 1; j <= 3; ++j) PutElement(m, m.sections.ElmNo[i][j], before.values[i][j]);
    }
}

void StartWithNewElements(Model& m)
{
    m.elements = ElementData{};
    m.sections.ElmUser = {};
    m.sections.SecFlagK = {};
}

} // namespace qo
