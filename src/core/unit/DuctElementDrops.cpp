// Element drops of the duct lines: each element's curve model chosen from
// its code, options and the size, evaluated at the line's face velocity or
// air flow.
#include <algorithm>
#include <optional>

#include "model/AirHelpers.h"
#include "model/UnitFamily.h"
#include "unit/ChannelLine.h"
#include "unit/DropCurves.h"
#include "unit/ElectricHeaterDrops.h"
#include "unit/ElementPressureDrops.h"

namespace qo {
namespace {

// One element's drop: a curve value or a missing model.
struct Drop {
    // pa stays 0 for a missing model; modelMissing tells that apart from a real zero drop so the
    // caller can count it.
    float pa = 0;
    bool modelMissing = false; // the model has no curve
};

// factor scales the curve value; e.g. a pollution factor of 1.2 on 50 Pa gives 60 Pa.
Drop DropOnCurve(std::optional<float> value, float factor = 1)
{
    if (!value) return {0.0f, true};
    return {*value * factor, false};
}

// ElmB1 is read as a percentage: 20 gives a factor of 1.2.
float Pollution(const Model& m, int i) { return 1 + static_cast<float>(m.elements.ElmB1[static_cast<std::size_t>(i)]) / 100; }

// With opt1 1, sizes 1 to 3 use 9, 4 to 6 use 10 and others 11, plus 3 when opt0 is 1, and 15
// whenever opt0 is 2. Otherwise sizes 1–2, 3–6 and above use 6, 7 and 8, minus 3 when opt1 is 2.
// Size 4 with opt1 1 and opt0 1 gives 13.
int RectangularFilterModel(int k, int opt0, int opt1)
{
    if (opt1 == 1) {
        int model = k >= 1 && k <= 3 ? 9 : k >= 4 && k <= 6 ? 10 : 11;
        if (opt0 == 1) model += 3;
        if (opt0 == 2) model = 15;
        return model;
    }
    int model = k == 1 || k == 2 ? 6 : k >= 3 && k <= 6 ? 7 : 8;
    if (opt1 == 2) model -= 3;
    return model;
}

int DuctSilencerModel(int k)
{
    // Sizes outside 1 to 10 get model 0, which has no curve and so counts as missing.
    switch (k) {
    case 1: case 3: case 4: return 21;
    case 2: case 5: case 6: case 8: return 22;
    case 7: case 9: case 10: return 23;
    default: return 0;
    }
}

// Families 1, 3 and 6 at face velocity v.
Drop RectangularDrop(const Model& m, int i, int k, float v)
{
    const auto& opt = m.elements.ElmOpt[static_cast<std::size_t>(i)];
    switch (m.sections.SecType[static_cast<std::size_t>(i)]) {
    // Sizes 3 and 6 use model 1 and the others model 2; a mixing element has twice a damper's
    // drop.
    case duct::kDamper: return DropOnCurve(dPpoly(v, k == 3 || k == 6 ? 1 : 2));
    case duct::kMixing: return DropOnCurve(dPpoly(v, k == 3 || k == 6 ? 1 : 2), 2);
    case duct::kFilter: return DropOnCurve(dPpoly(v, RectangularFilterModel(k, opt[0], opt[1])), Pollution(m, i));
    case duct::kHeater:
        // A heater with opt0 1 takes the electric heater's drop and is never counted missing;
        // otherwise model 24 when ElmRows is 0, else 25.
        if (opt[0] == 1) return {ElectricHeaterDrop(HeaterCurves::Rectangular, m.elements.ElmEff[static_cast<std::size_t>(i)], k, v), false};
        return DropOnCurve(dPpoly(v, m.elements.ElmRows[static_cast<std::size_t>(i)] == 0 ? 24 : 25));
    // The cooler reuses model 24, scaled by 2.7 with opt0 0 and by 2.1 otherwise.
    case duct::kCooler: return DropOnCurve(dPpoly(v, 24), opt[0] == 0 ? 2.7f : 2.1f);
    case duct::kSilencer: return DropOnCurve(dPpoly(v, DuctSilencerModel(k)));
    case duct::kRecuperator: return DropOnCurve(dPpoly(v, k < 6 ? 48 : 49));
    // Codes without a case add 0 and are not counted missing.
    default: return {0.0f, false};
    }
}

// Family 7 at face velocity v and air flow L (m3/h).
Drop RoundDrop(const Model& m, int i, int k, float v, float L)
{
    const auto& opt = m.elements.ElmOpt[static_cast<std::size_t>(i)];
    switch (m.sections.SecType[static_cast<std::size_t>(i)]) {
    case duct::kDamper: return DropOnCurve(dPpolyL(v, 1));
    // The round filter uses model size+6 evaluated at the air flow; e.g. size 2 gives model 8.
    case duct::kFilter: return DropOnCurve(dPpolyL(L, k + 6), Pollution(m, i));
    case duct::kHeater:
        if (opt[0] == 1) return {ElectricHeaterDrop(HeaterCurves::Round, m.elements.ElmEff[static_cast<std::size_t>(i)], k, v), false};
        // Sizes above 3 use model size−1 and sizes up to 3 model 2, all at the air flow.
        return DropOnCurve(dPpolyL(L, k > 3 ? k - 1 : 2));
    case duct::kReturnValve: return DropOnCurve(dPpolyL(v, 6));
    default: return {0.0f, false};
    }
}

} // namespace

float DuctArea(const Model& m, std::uint8_t size)
{
    const auto& cross = m.series.SizeTab[size];
    if (Family(m) == UnitFamily::RoundLine) {
        const float d = static_cast<float>(cross[0]) / 1000;
        // The size table's first value is taken as a diameter in mm: 250 gives 0.25 m and
        // 0.25²·3.14/4 ≈ 0.049 m².
        return d * d * 3.14f / 4;
    }
    return static_cast<float>(cross[0]) / 10000 * static_cast<float>(cross[1]);
}

DuctLineDrops DuctElementDrops(const Model& m, std::uint8_t size, float flowM3s)
{
    const bool round = Family(m) == UnitFamily::RoundLine;
    // The flow arrives in m3/s and is converted to m3/h for VelLF and for the round curves that
    // take the air flow.
    const float flowM3h = flowM3s * 3600;
    const float v = VelLF(flowM3h, DuctArea(m, size));
    DuctLineDrops drops;
    // Sections past the result array are left out, because indices start at 1 and must stay below
    // the array's size.
    const int count = std::min<int>(m.sections.NSec, static_cast<int>(drops.element.size()) - 1);
    for (int i = 1; i <= count; ++i) {
        const Drop d = round ? RoundDrop(m, i, size, v, flowM3h) : RectangularDrop(m, i, size, v);
        if (d.modelMissing) ++drops.missingModels;
        // Negative curve values are clamped to 0 before they are added, so the total is the sum of
        // the clamped drops.
        drops.element[static_cast<std::size_t>(i)] = d.pa < 0 ? 0.0f : d.pa;
        drops.total += drops.element[static_cast<std::size_t>(i)];
    }
    if (drops.total < 0) drops.total = 0;
    return drops;
}

DuctLineDrops dPElementsKan(Model& m)
{
    // Uses the unit's duct size and the air flow of circuit 0; the drops go to SecDP and DPint[0]
    // and are also returned to the caller.
    const DuctLineDrops drops = DuctElementDrops(m, m.unit.ChanSize, m.circuits.AirFlow[0]);
    m.sections.SecDP = drops.element;
    m.circuits.DPint[0] = drops.total;
    return drops;
}

} // namespace qo
