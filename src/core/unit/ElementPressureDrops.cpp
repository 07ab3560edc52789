/*
 * Computes the air-side pressure drops of a compact unit's sections. For each position,
 * CompactDrops picks a fitted curve model by section code and size. It evaluates that model at a
 * face velocity: either a fixed velocity, or the side's AirFlow through the slot-1 free area that
 * ElmArea already holds. It then sums the drops per circuit into DPint. The heat-recovery codes
 * work out each stream's drop into RecDP and add to both circuits themselves. DropInputsOf gathers
 * the element values these drops read, and CompactDropInputs lists them so callers can compare
 * element sets.
 */
#include "unit/ElementPressureDrops.h"

#include <array>
#include <cstdint>

#include "model/AirHelpers.h"
#include "model/SectionCodes.h"
#include "unit/DropCurves.h"
#include "unit/ElectricHeaterDrops.h"

namespace qo {

namespace {

float ModelDrop(float v, int model)
{
    // A model outside 1..255 gives 0 without evaluating any curve, and so does a curve the model
    // lacks.
    if (model <= 0 || model > 255) return 0;
    return dPpoly(v, static_cast<std::uint8_t>(model)).value_or(0.0f);
}

// Filters: the bag- or panel-filter curve of size s (SizeNo + 1).
int FilterModel(int s) { return s == 1 ? 6 : s <= 5 ? 7 : 8; }

// Silencers (codes 15, 41) by SizeNo 0..8; 0 (no curve) beyond.
int SilencerModel(int sizeNo)
{
    static constexpr std::array<int, 9> kModels{22, 21, 21, 22, 22, 23, 22, 23, 23};
    // 0 beyond the table, which ModelDrop turns into a drop of 0.
    return sizeNo >= 0 && sizeNo <= 8 ? kModels[static_cast<std::size_t>(sizeNo)] : 0;
}

// Heat-recovery blocks of two streams (codes 42, 43, 54, 55) by SizeNo.
int RecoveryModel(int code, int sizeNo)
{
    switch (code) {
    // Any sizeNo other than 1 to 6, including 0, falls to the last model. For code 42 at sizeNo 4
    // the model is 53.
    case 42: case 43: return sizeNo == 1 ? 51 : sizeNo == 2 ? 52 : sizeNo <= 4 && sizeNo >= 3 ? 53 : sizeNo == 5 ? 54 : sizeNo == 6 ? 55 : 56;
    case 54: return sizeNo == 1 || sizeNo == 2 ? 57 : sizeNo == 3 || sizeNo == 4 ? 58 : 59;
    // The default serves code 55 and any other code passed in.
    default: return sizeNo == 1 ? 60 : sizeNo == 2 ? 61 : sizeNo == 3 || sizeNo == 4 ? 62 : sizeNo == 5 ? 63 : sizeNo == 6 ? 64 : 65;
    }
}

// Includes 44, which has no RecoveryModel of its own. Run leaves these codes out of its
// per-section sum because Regenerator and Recovery add to DPint themselves.
bool IsRecovery(int code) { return code == 42 || code == 43 || code == 44 || code == 54 || code == 55; }

// A filter with a built-in damper stands in the air as the same filter
// without it and drops what that one drops: it takes that filter's curve.
int DropCodeOf(int code)
{
    switch (code) {
    case section::kFilterEU3Damper: return section::kFilterEU3;
    case section::kBagFilterEU3Damper: return section::kBagFilterEU3;
    default: return code;
    }
}

// What the drop of compact section i reads of its elements: the pollution
// factor of the filter in slot 1, the rows of its water heater (slot 2 of an
// A1 block, slot 1 of a heater section) and the stage of an electric heater.
struct SectionDropInputs {
    // Defaults: a factor of 1 adds nothing, 0 rows selects the non-2-row curve, and stage 0 asks
    // ElectricHeaterDrop for the largest drop of the size.
    float pollution = 1;
    std::uint8_t rows = 0;
    float stage = 0;
};

SectionDropInputs DropInputsOf(const SectionList& s, const ElementData& el, int i)
{
    // The element number held in slot `slot` of section i, used as an index into the ElementData
    // arrays.
    const auto element = [&](int slot) { return s.ElmNo[static_cast<std::size_t>(i)][static_cast<std::size_t>(slot)]; };
    SectionDropInputs in;
    switch (DropCodeOf(s.SecType[static_cast<std::size_t>(i)])) {
    // A pollution value of 20 in ElmB1 gives a factor of 1.2.
    case 1: in.pollution = 1.0f + el.ElmB1[element(1)] / 100.0f; in.rows = el.ElmRows[element(2)]; break;
    case 3: case 52: case 49: case 50: case 51: in.pollution = 1.0f + el.ElmB1[element(1)] / 100.0f; break;
    case 12: in.rows = el.ElmRows[element(1)]; break;
    case 48: in.stage = el.ElmEff[element(1)]; break;
    default: break;
    }
    return in;
}

class CompactDrops {
public:
    CompactDrops(Model& m, float x) : m_(m), s_(m.sections), x_(x) {}

    void Run()
    {
        // SecDP and DPint start from zero; SecDP2 is not reset here but is written below for each
        // section.
        m_.circuits.DPint = {};
        s_.SecDP = {};
        s_.DropsWorked = true;
        for (int i = 1; i <= s_.NSec; ++i) {
            const int code = s_.SecType[static_cast<std::size_t>(i)];
            float& dp = s_.SecDP[static_cast<std::size_t>(i)];
            Section(i, code, dp);
            // Clamped before it is added, so a negative fit never lowers a circuit's loss.
            if (dp < 0) dp = 0;
            // DPint is indexed by SecSide itself, not by its low bit.
            if (!IsRecovery(code)) m_.circuits.DPint[s_.SecSide[static_cast<std::size_t>(i)]] += dp;
            // Code 1 has already split its filter and heater parts into SecDP2; every other code
            // keeps its total in slot 1.
            if (code != 1) s_.SecDP2[static_cast<std::size_t>(i)][1] = dp;
        }
        // Recovery adds unclamped values, so each circuit total is clamped once more after the
        // loop.
        for (float& loss : m_.circuits.DPint)
            if (loss < 0) loss = 0;
    }

private:
    // Face velocity of stream `side` through `area`, or the given velocity.
    float Velocity(int side, float area) const
    {
        // A fixed velocity overrides both the flow and the area, for every section and both
        // streams.
        if (x_ >= 0) return x_;
        // A zero free area gives velocity 0 instead of dividing by it.
        return area == 0 ? 0.0f : VelLF(m_.circuits.AirFlow[static_cast<std::size_t>(side)], area);
    }
    float Area(int i) const { return s_.ElmArea[static_cast<std::size_t>(i)][1]; }

    void Section(int i, int sectionCode, float& dp)
    {
        const int code = DropCodeOf(sectionCode);
        const int sizeNo = m_.unit.SizeNo;
        // The curves are indexed by SizeNo + 1.
        const int s = sizeNo + 1;
        const float v = Velocity(s_.SecSide[static_cast<std::size_t>(i)], Area(i));
        const SectionDropInputs in = DropInputsOf(s_, m_.elements, i);
        switch (code) {
        case 1: {
            // The filter and heater parts are clamped separately, so the total in dp is never less
            // than either part.
            float filter = ModelDrop(v, FilterModel(s)) * in.pollution;
            float heater = ModelDrop(v, in.rows == 2 ? 24 : 25);
            if (filter < 0) filter = 0;
            if (heater < 0) heater = 0;
            s_.SecDP2[static_cast<std::size_t>(i)][1] = filter;
            s_.SecDP2[static_cast<std::size_t>(i)][2] = heater;
            dp = heater + filter;
            break;
        }
        // Code 3 takes the model three below code 52's: at s = 3, code 52 uses 7 and code 3 uses
        // 4.
        case 3: case 52: dp = ModelDrop(v, FilterModel(s) - (code == 3 ? 3 : 0)) * in.pollution; break;
        case 10: dp = ModelDrop(v, 24) * 2.7f; break;
        case 11: dp = ModelDrop(v, 24) * 2.1f; break;
        case 12: dp = ModelDrop(v, in.rows == 2 ? 24 : 25); break;
        case 15: case 41: dp = ModelDrop(v, SilencerModel(sizeNo)); break;
        case 18: case 53: dp = ModelDrop(v, 50) / 3; break;
        case 44: Regenerator(i, dp); break;
        case 48: dp = ElectricHeaterDrop(HeaterCurves::Compact, in.stage, s, v); break;
        // For s = 4 the model is 10, and 13 for code 50; code 51 always uses 15.
        case 49: case 50: case 51: {
            int model = s <= 2 ? 9 : s <= 5 ? 10 : 11;
            if (code == 50) model += 3;
            if (code == 51) model = 15;
            dp = ModelDrop(v, model) * in.pollution;
            break;
        }
        case 42: case 43: case 54: case 55: Recovery(i, RecoveryModel(code, sizeNo), dp); break;
        default: break;
        }
    }

    void Regenerator(int i, float& dp)
    {
        // Both streams are added to DPint, and dp is left holding stream 1's value.
        for (int k = 0; k < 2; ++k) {
            const double v = Velocity(k, Area(i));
            // A quadratic fit in velocity, clamped at 0 before it is stored.
            float value = static_cast<float>(1.32713178294574 * v * v + 50.5937984496122 * v - 0.18372093023254);
            if (value < 0) value = 0;
            m_.circuits.RecDP[static_cast<std::size_t>(k)] = value;
            m_.circuits.DPint[static_cast<std::size_t>(k)] += value;
            dp = value;
        }
    }

    void Recovery(int i, int model, float& dp)
    {
        auto& rec = m_.circuits.RecDP;
        // dp is stream 0's curve drop, and stream 1 is evaluated with the same model.
        dp = ModelDrop(Velocity(0, Area(i)), model);
        rec[0] = dp;
        rec[1] = ModelDrop(Velocity(1, Area(i)), model);
        // Stream 1 also takes a quartic in its velocity through the fan's free area AreaFan, added
        // to its curve drop.
        const double v = Velocity(1, s_.AreaFan);
        rec[1] = static_cast<float>(rec[1] - 0.0271799826725783 * v * v * v * v + 0.721161357058008 * v * v * v +
                                    0.317101461056154 * v * v + 2.63137868627746 * v + 0.233196793853267);
        m_.circuits.DPint[0] += rec[0];
        m_.circuits.DPint[1] += rec[1];
    }

    Model& m_;
    SectionList& s_;
    float x_;
};

} // namespace

// v < 0 asks for each side's own face velocity.
void dPElementsJXO(Model& m, float v) { CompactDrops(m, v).Run(); }

std::vector<float> CompactDropInputs(const SectionList& s, const ElementData& el)
{
    std::vector<float> inputs;
    // Also bounded by SecType's size. Each position adds three values, pollution, rows and stage,
    // so position i starts at offset 3 * (i - 1).
    for (int i = 1; i <= s.NSec && i < static_cast<int>(s.SecType.size()); ++i) {
        const SectionDropInputs in = DropInputsOf(s, el, i);
        inputs.insert(inputs.end(), {in.pollution, static_cast<float>(in.rows), in.stage});
    }
    return inputs;
}


} // namespace qo
