#include "calc/SectionDrops.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/AirHelpers.h"
#include "platform/CatalogueColumns.h"
#include "platform/CatalogueScan.h"
#include "platform/ElementDropRows.h"
#include "platform/SectionElements.h"
#include "treatment/ChainHelpers.h"
#include "unit/ElementComposition.h"
#include "unit/FailedElementDrop.h"

namespace qo {

namespace {

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names)
{
    for (std::string_view n : names)
        if (name == n) return true;
    return false;
}

// How a designation's drop is formed beyond its polynomial.
enum class DropRule { Plain, FanElement, Filter, Silencer };

// The designations with a rule have two characters; the fan selections ask
// this for every element at every flow they try, so it looks at characters.
DropRule RuleOf(std::string_view name)
{
    if (name.size() != 2) return DropRule::Plain;
    const char kind = name[0], number = name[1];
    if (kind == 'V' && (number == '1' || number == '2')) return DropRule::FanElement;
    if (kind == 'F' && (number == '5' || number == '1' || number == '7')) return DropRule::Filter;
    if (kind == 'S' && number == '1') return DropRule::Silencer;
    return DropRule::Plain;
}

double ElementKey(const Model& m, int i, int j)
{
    const std::string& name = m.sections.ElmName[i][j];
    if (IsOneOf(name, {"R1H", "R1"})) return m.unit.SizeNo;
    if (IsCoilDesignation(name) || IsOneOf(name, {"F8", "F9"})) return m.elements.ElmRows[m.sections.ElmNo[i][j]];
    return 0;
}

// Free area of the heat-recovery section's exhaust pass by unit size, m2.
// Sizes 30 and 35 carry recovery sections too; they take the area of size 25,
// the largest the catalogue gives.
float ExhaustPassArea(std::uint8_t size)
{
    switch (size) {
    case 6: return 0.86f;
    case 7: return 1.055f;
    case 8: return 1.327f;
    case 12: return 1.486f;
    case 20: return 2.193f;
    default: return 3.593f;
    }
}

// Extra drop of the exhaust pass through a heat-recovery section at velocity v, m/s.
double ExhaustPassTerm(double v)
{
    return -0.0271799826725783 * v * v * v * v + 0.721161357058008 * v * v * v + 0.317101461056154 * v * v +
           2.63137868627746 * v + 0.233196793853267;
}

bool BeltDrivenFanModel(const Model& m)
{
    const std::string wheel = m.view.props.Combo1.SelectedText();
    return !wheel.empty() && wheel.back() == 'Z' && m.view.props.Combo2.ListIndex == 3;
}

// The face velocity of slot j of section i at the working flow of circuit
// `side`, m/s; the free areas are worked out first when they are not yet.
float SlotVelocity(Model& m, int i, int j, std::uint8_t side)
{
    SectionList& sec = m.sections;
    if (sec.ElmArea[i][j] == 0) Fmin(m, m.unit.SizeNo);
    return FaceVelocity(m.circuits.AirFlow[side], sec.ElmArea[i][j]);
}

// |polynomial of the face velocity v| of a drop row, Pa, before the fixed
// factors of some designations.
double RowDrop(const DropCoefficients& a, double v)
{
    return std::fabs(a[0] + a[1] * v + a[2] * v * v + a[3] * v * v * v + a[4] * v * v * v * v + a[5] * v * v * v * v * v);
}

float ElementDrop(Model& m, int i, int j, std::uint8_t side)
{
    SectionList& sec = m.sections;
    const float v = SlotVelocity(m, i, j, side);
    const DropRule rule = RuleOf(sec.ElmName[i][j]);
    if (rule == DropRule::FanElement) return BeltDrivenFanModel(m) ? 70 * v : 0.0f;
    DropCoefficients a{};
    for (std::size_t k = 0; k < a.size(); ++k) a[k] = sec.SecAD[i][k][j - 1];
    float drop = static_cast<float>(RowDrop(a, v));
    if (rule == DropRule::Filter) drop *= 1.35f;
    if (rule == DropRule::Silencer) drop *= 1.2f;
    if (sec.SecType[i] == 44 && m.unit.SizeNo == 7) drop = drop * 1.5f / 1.3f;
    const std::uint8_t code = sec.SecType[i];
    if (side == 1 && (code == 42 || code == 43 || code == 55 || code == 56)) {
        const double v2 = VelLF(m.circuits.AirFlow[1], ExhaustPassArea(m.unit.SizeNo));
        drop = static_cast<float>(drop + ExhaustPassTerm(v2));
        m.circuits.RecDP[1] = drop;
    }
    return drop;
}

} // namespace

DropCoefficients DropRow(const Model& m, const std::string& designation, double key)
{
    DropCoefficients a{};
    const FieldKey name(drop_column::kDesignation, designation);
    const FieldKey keyed(drop_column::kKey, key);
    ScanLast(m.catalogue.RsSecAD.get(), drop_column::kRowCounter, {name, keyed}, [&](const Recordset& r) {
        for (std::size_t k = 0; k < a.size(); ++k) a[k] = FieldNumber(r, drop_column::kCoefficients + static_cast<int>(k));
    });
    return a;
}

namespace {

// The coefficients of the drop row of the designation that drops the most at
// face velocity v, which a failed coil counts; the last of equal ones wins;
// zeros when it has none.
DropCoefficients LargestDropRow(const Model& m, const std::string& designation, double v)
{
    std::vector<DropCoefficients> rows;
    const FieldKey name(drop_column::kDesignation, designation);
    ScanLast(m.catalogue.RsSecAD.get(), drop_column::kRowCounter, {name}, [&](const Recordset& r) {
        DropCoefficients a{};
        for (std::size_t k = 0; k < a.size(); ++k) a[k] = FieldNumber(r, drop_column::kCoefficients + static_cast<int>(k));
        rows.push_back(a);
    });
    const std::optional<DropCoefficients> largest = LargestDropChoice(rows, [v](const DropCoefficients& a) { return RowDrop(a, v); });
    return largest ? *largest : DropCoefficients{};
}

// The drop coefficients of slot j of section i. A coil that failed in the
// last calculation still stands in the air stream: it has no rows of its own
// (or rows the catalogue gives no drop for), so it counts the row of its
// designation that drops the most at its face velocity at the working flow,
// never none.
DropCoefficients SlotDropRow(Model& m, int i, int j)
{
    const std::string& name = m.sections.ElmName[i][j];
    const double key = ElementKey(m, i, j);
    const std::uint8_t e = m.sections.ElmNo[i][j];
    const bool failedCoil = e != 0 && m.elements.CoilFlg[e] != 0;
    if (!failedCoil) return DropRow(m, name, key);
    const auto none = [](const Recordset&) {};
    const bool keyed = ScanFirst(m.catalogue.RsSecAD.get(), drop_column::kRowCounter,
                                 {FieldKey(drop_column::kDesignation, name), FieldKey(drop_column::kKey, key)}, none);
    return keyed ? DropRow(m, name, key) : LargestDropRow(m, name, SlotVelocity(m, i, j, m.sections.SecSide[i]));
}

} // namespace

void QO_AD(Model& m)
{
    SectionList& sec = m.sections;
    sec.SecAD = {};
    for (int i = 1; i <= sec.NSec; ++i)
        for (int j = 1; j <= sec.SecNElm[i]; ++j) {
            const DropCoefficients a = SlotDropRow(m, i, j);
            for (std::size_t k = 0; k < a.size(); ++k) sec.SecAD[i][k][j - 1] = a[k];
        }
}

MissingDropRow ElementWithoutDrops(const Model& m)
{
    const SectionList& sec = m.sections;
    Recordset* rs = m.catalogue.RsSecAD.get();
    const auto none = [](const Recordset&) {};
    for (int i = 1; i <= sec.NSec; ++i)
        for (int j = 1; j <= sec.SecNElm[i]; ++j) {
            const std::string& name = sec.ElmName[i][j];
            if (name.empty() || !HasDropRows(name)) continue;
            const FieldKey designation(drop_column::kDesignation, name);
            if (!ScanFirst(rs, drop_column::kRowCounter, {designation}, none)) return {name};
            if (IsCoilDesignation(name)) continue;
            const double key = ElementKey(m, i, j);
            if (!ScanFirst(rs, drop_column::kRowCounter, {designation, FieldKey(drop_column::kKey, key)}, none)) return {name, true, key};
        }
    return {};
}

void dPQO(Model& m, std::uint8_t side)
{
    SectionList& sec = m.sections;
    sec.DropsWorked = true;
    m.circuits.DPint[side] = 0;
    for (int i = 1; i <= sec.NSec; ++i) {
        const bool both = sec.SecTier[i] == 2;
        if (!both && sec.SecSide[i] != side) continue;
        sec.SecDP[i] = 0;
        for (int j = 1; j <= sec.SecNElm[i]; ++j) {
            sec.SecDP2[i][j] = 0;
            const float drop = ElementDrop(m, i, j, side);
            sec.SecDP2[i][j] = drop;
            sec.SecDP[i] += drop;
        }
        if (both) m.circuits.RecDP[side] = sec.SecDP[i];
        m.circuits.DPint[side] += sec.SecDP[i];
    }
}

} // namespace qo
