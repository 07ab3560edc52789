#include "unit/ChannelLine.h"

#include "model/Settings.h"
#include "model/UnitFamily.h"
#include "texts/LangText.h"
#include "unit/DataCh.h"
#include "unit/DrawU2.h"

namespace qo {

namespace {

constexpr LangText kNoFanDelete = {"Вентилятор удалять нельзя!", "You can not delete fan!"};
constexpr const char* kCheckMix = "Проверьте расположение секции смешения! (Check MIX section!)";

} // namespace

ChannelElement TakeChannelElement(const Model& m, int p)
{
    const ElementData& d = m.elements;
    ChannelElement v;
    v.code = m.sections.SecType[p];
    v.setK = p <= kChannelFlags ? m.sections.ElmSetK[p] : 0;
    v.T1 = d.ElmT1[p]; v.T2 = d.ElmT2[p]; v.Tw1 = d.ElmTw1[p]; v.Tw2 = d.ElmTw2[p];
    v.I1 = d.ElmI1[p]; v.I2 = d.ElmI2[p]; v.Eff = d.ElmEff[p];
    v.B1 = d.ElmB1[p]; v.RH1 = d.ElmRH1[p]; v.RH2 = d.ElmRH2[p]; v.Rows = d.ElmRows[p];
    for (int o = 0; o < 3; ++o) v.Opt[o] = d.ElmOpt[p][o];
    return v;
}

void PutChannelElement(Model& m, int p, const ChannelElement& v)
{
    ElementData& d = m.elements;
    m.sections.SecType[p] = v.code;
    if (p <= kChannelFlags) m.sections.ElmSetK[p] = v.setK;
    d.ElmT1[p] = v.T1; d.ElmT2[p] = v.T2; d.ElmTw1[p] = v.Tw1; d.ElmTw2[p] = v.Tw2;
    d.ElmI1[p] = v.I1; d.ElmI2[p] = v.I2; d.ElmEff[p] = v.Eff;
    d.ElmB1[p] = v.B1; d.ElmRH1[p] = v.RH1; d.ElmRH2[p] = v.RH2; d.ElmRows[p] = v.Rows;
    for (int o = 0; o < 3; ++o) d.ElmOpt[p][o] = v.Opt[o];
}

ChannelDeleteResult DeleteChannelElement(Model& m, Prompt& prompt)
{
    const int code = m.sections.SecType[m.sections.CurSec];
    if (duct::IsFan(code)) {
        prompt.Show(kNoFanDelete.In(m.unit.LangEng), PromptIcon::Critical);
        return ChannelDeleteResult::Refused;
    }
    m.sections.NSec = static_cast<std::uint8_t>(m.sections.NSec - 1);
    for (int i = m.sections.CurSec; i <= m.sections.NSec; ++i) PutChannelElement(m, i, TakeChannelElement(m, i + 1));
    if (m.sections.CurSec > m.sections.NSec) m.sections.CurSec = m.sections.NSec;
    if (Family(m) == UnitFamily::RoundLine) DrawU2vir(m);
    else DrawU2vov(m);
    DataCh(m, Invalidation::UserChange);
    DuctVariant(m);
    return ChannelDeleteResult::Done;
}

std::uint8_t chkMix(Model& m, Prompt& prompt)
{
    for (int i = 1; i <= m.sections.NSec; ++i) {
        if (m.sections.SecType[i] != duct::kMixing) continue;
        if (i < m.sections.NSec && m.sections.SecType[i + 1] == duct::kMonoblock) continue;
        prompt.Show(kCheckMix, PromptIcon::Exclamation);
        return 0;
    }
    return 1;
}

void DuctVariant(Model& m)
{
    const int shape = static_cast<int>(Settings(m.view.settings).ChannelDuctShape());
    m.unit.ChanMode = static_cast<std::uint8_t>(shape < 0 ? 0 : shape);
    if (m.view.main.Combo5.ListIndex == 1) m.unit.ChanMode = 0;
    for (int i = 1; i <= m.sections.NSec; ++i) {
        const int code = m.sections.SecType[i];
        const bool g3Cassette = m.elements.ElmOpt[i][0] == 0 && m.elements.ElmOpt[i][1] == 2;
        if ((code == duct::kFilter && !g3Cassette) || code == duct::kCooler || code == duct::kRecuperator)
            m.unit.ChanMode = 0;
        if (code == duct::kReturnValve) m.unit.ChanMode = 1;
    }
}

} // namespace qo
