#include "unit/ElementValues.h"

namespace qo {

namespace {
bool ValidElement(int e) { return e >= 1 && e <= kMaxElements; }
} // namespace

ElementValues TakeElement(const Model& m, int e)
{
    ElementValues v;
    if (!ValidElement(e)) return v;
    v.T1 = m.ElmT1[e]; v.T2 = m.ElmT2[e];
    v.Tw1 = m.ElmTw1[e]; v.Tw2 = m.ElmTw2[e];
    v.I1 = m.ElmI1[e]; v.I2 = m.ElmI2[e];
    v.Eff = m.ElmEff[e];
    v.B1 = m.ElmB1[e]; v.RH1 = m.ElmRH1[e]; v.RH2 = m.ElmRH2[e];
    v.Rows = m.ElmRows[e];
    for (int o = 1; o <= 3; ++o) v.Opt[o - 1] = m.ElmOpt[e][o];
    return v;
}

void PutElement(Model& m, int e, const ElementValues& v)
{
    if (!ValidElement(e)) return;
    m.ElmT1[e] = v.T1; m.ElmT2[e] = v.T2;
    m.ElmTw1[e] = v.Tw1; m.ElmTw2[e] = v.Tw2;
    m.ElmI1[e] = v.I1; m.ElmI2[e] = v.I2;
    m.ElmEff[e] = v.Eff;
    m.ElmB1[e] = v.B1; m.ElmRH1[e] = v.RH1; m.ElmRH2[e] = v.RH2;
    m.ElmRows[e] = v.Rows;
    for (int o = 1; o <= 3; ++o) m.ElmOpt[e][o] = v.Opt[o - 1];
}

void ClearElementValues(Model& m)
{
    for (int e = 1; e <= kMaxElements; ++e) PutElement(m, e, ElementValues{});
}

} // namespace qo
