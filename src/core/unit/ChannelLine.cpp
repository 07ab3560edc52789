/*
 * Keeps the element list of a duct line. Element 1 is seeded per family from a small table, and
 * deletion shifts the tail up through the ChannelElement take/put pair. The mixing, duct-shape and
 * fan-count checks each walk positions 1..NSec. Every routine indexes the section and element
 * arrays directly by position, so a position and its element number are the same here.
 */
#include "unit/ChannelLine.h"

#include "model/Settings.h"
#include "model/UnitFamily.h"
#include "texts/LangText.h"
#include "unit/EditedUnit.h"

namespace qo {

namespace {

constexpr LangText kNoFanDelete = {"Вентилятор удалять нельзя!", "You can not delete fan!"};
constexpr LangText kNoLineFan{"В линии нет вентилятора", "The line holds no fan"};
constexpr LangText kSecondLineFan{"В линии больше одного вентилятора", "The line holds more than one fan"};
constexpr const char* kCheckMix = "Проверьте расположение секции смешения! (Check MIX section!)";

// What element 1 of a new unit holds and whether it counts as applied.
// Fittings: the fan as the element window sets it up, with its flexible
// inserts (ElmOpt(1, 0)); counted as applied, so that the first showing of
// the element window shows it instead of applying it at once, which would
// take the results of a run.
enum class ElementDefaults { None, Fittings, Fan, Monoblock };

// One row of the starting table: the family it serves, the code put at position 1, an ElmOpt(1, 0)
// value or -1 to keep the current one, and which defaults follow.
struct StartingElement {
    UnitFamily family;
    int code;    // SecType(1)
    int option0; // ElmOpt(1, 0); -1 leaves it
    ElementDefaults defaults;
};

// clang-format off
constexpr StartingElement kStartingElements[] = {
    {UnitFamily::RoundLine,             5,  2, ElementDefaults::Fittings},
    {UnitFamily::RectangularLine,       5,  2, ElementDefaults::Fittings},
    {UnitFamily::SecondRectangularLine, 12, -1, ElementDefaults::Fan},
    {UnitFamily::Monoblock,             10, -1, ElementDefaults::Monoblock},
    {UnitFamily::MiniSupply,            3,  1, ElementDefaults::None},
};
// clang-format on

// Design conditions of element 1: a heater's -26 -> 20 degC with water 95/70.
// They count as applied, so that the element properties window shows them
// and closing it unchanged keeps them.
void SetElement1Defaults(Model& m, ElementDefaults kind)
{
    m.sections.ElmSetK[1] = 1;
    m.elements.ElmT1[1] = -26;
    m.elements.ElmT2[1] = 20;
    m.elements.ElmTw1[1] = 95;
    m.elements.ElmTw2[1] = 70;
    m.elements.ElmI1[1] = m.elements.ElmI2[1] = m.elements.ElmEff[1] = 0;
    m.elements.ElmB1[1] = m.elements.ElmRH1[1] = 0;
    // Only the Fan and Monoblock kinds reach this. The second rectangular line's fan gets option 2
    // here, since its table row leaves option 0 untouched; the monoblock gets 0.
    m.elements.ElmOpt[1][0] = kind == ElementDefaults::Fan ? 2 : 0;
    m.elements.ElmOpt[1][1] = 0;
    m.elements.ElmOpt[1][2] = 0;
    m.elements.ElmRows[1] = 1;
}

} // namespace

void PutStartingElement(Model& m, UnitFamily family)
{
    // Every table row is tested, but each family appears once, so at most one row applies. A
    // family missing from the table leaves position 1 unchanged. Fittings only marks element 1 as
    // applied and keeps its other data.
    for (const StartingElement& e : kStartingElements) {
        if (e.family != family) continue;
        m.sections.SecType[1] = static_cast<std::uint8_t>(e.code);
        if (e.option0 >= 0) m.elements.ElmOpt[1][0] = static_cast<std::uint8_t>(e.option0);
        if (e.defaults == ElementDefaults::Fittings) m.sections.ElmSetK[1] = 1;
        else if (e.defaults != ElementDefaults::None) SetElement1Defaults(m, e.defaults);
    }
}

ChannelElement TakeChannelElement(const Model& m, int p)
{
    const ElementData& d = m.elements;
    ChannelElement v;
    v.code = m.sections.SecType[p];
    // Confirmation flags exist only up to kChannelFlags: positions beyond it read 0 here, and
    // PutChannelElement does not write them.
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
    // NSec drops first, so the loop runs to the new last position, each position taking the data
    // of the one behind it. With NSec 5 and CurSec 2, positions 2..4 take 3..5, and position 5,
    // now past NSec, keeps its old data.
    m.sections.NSec = static_cast<std::uint8_t>(m.sections.NSec - 1);
    for (int i = m.sections.CurSec; i <= m.sections.NSec; ++i) PutChannelElement(m, i, TakeChannelElement(m, i + 1));
    // Deleting the last element leaves CurSec past the list, so it moves to the new last position.
    if (m.sections.CurSec > m.sections.NSec) m.sections.CurSec = m.sections.NSec;
    ShowEditedUnit(m);
    return ChannelDeleteResult::Done;
}

std::uint8_t chkMix(Model& m, Prompt& prompt)
{
    for (int i = 1; i <= m.sections.NSec; ++i) {
        if (m.sections.SecType[i] != duct::kMixing) continue;
        // A mixing element in the last position has no follower and fails, just like one followed
        // by anything but the monoblock.
        if (i < m.sections.NSec && m.sections.SecType[i + 1] == duct::kMonoblock) continue;
        prompt.Show(kCheckMix, PromptIcon::Exclamation);
        return 0;
    }
    return 1;
}

void DuctVariant(Model& m)
{
    const int shape = static_cast<int>(Settings(m.view.settings).ChannelDuctShape());
    // A negative duct shape counts as 0. The second series in Combo5 then forces 0, but the
    // elements below can still change it.
    m.unit.ChanMode = static_cast<std::uint8_t>(shape < 0 ? 0 : shape);
    if (m.view.main.Combo5.ListIndex == 1) m.unit.ChanMode = 0;
    for (int i = 1; i <= m.sections.NSec; ++i) {
        const int code = m.sections.SecType[i];
        // Option 0 equal to 0 with option 1 equal to 2 is taken as a G3 cassette, which leaves the
        // mode alone. A filter followed later by a return valve ends round (1); a return valve
        // followed by a cooler ends 0.
        const bool g3Cassette = m.elements.ElmOpt[i][0] == 0 && m.elements.ElmOpt[i][1] == 2;
        if ((code == duct::kFilter && !g3Cassette) || code == duct::kCooler || code == duct::kRecuperator)
            m.unit.ChanMode = 0;
        if (code == duct::kReturnValve) m.unit.ChanMode = 1;
    }
}

std::string LineFanFault(const std::array<std::uint8_t, 22>& codes, std::size_t count, int lang)
{
    int fans = 0;
    // Position 0 is not a line position, and the size check stops a count above 21 at the array's
    // end.
    for (std::size_t i = 1; i <= count && i < codes.size(); ++i)
        if (duct::IsFan(codes[i])) ++fans;
    if (fans == 0) return kNoLineFan.In(lang);
    if (fans > 1) return kSecondLineFan.In(lang);
    return {};
}

} // namespace qo
