/*
 * Checks a run's results for values that no whole catalogue would give; on finding one, it warns
 * with the value's name and the catalogue files, then clears the values read from the catalogue.
 * Each check feeds one Findings object, which keeps only the first failure. The call order in
 * ImpossibleResult therefore decides which fault is named: non-finite numbers first, then the
 * sound, fan, coil-drop, mass and compact cross-section rules. ResultsFromAWholeCatalogue checks
 * only results that ResultsValid accepts.
 */
#include "run/PhysicalResults.h"

#include <cmath>
#include <string>
#include <utility>

#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "run/CatalogueCheck.h"
#include "texts/CatalogueFaultText.h"
#include "texts/LangText.h"

namespace qo {

namespace {

// Indexed by side, 0 supply and 1 exhaust; the text is appended after the name of a per-side
// finding.
constexpr LangText kSideNames[2] = {{" (приток)", " (supply)"}, {" (вытяжка)", " (exhaust)"}};

constexpr LangText kInternalLoss{"внутренние потери давления", "internal pressure loss"};
constexpr LangText kRecoveryDrop{"перепад давления на рекуператоре", "heat recovery pressure drop"};
constexpr LangText kFanSpeed{"частота вращения вентилятора", "fan speed"};
constexpr LangText kMotorPower{"мощность двигателя", "motor power"};
constexpr LangText kMotorCurrent{"ток двигателя", "motor current"};
constexpr LangText kFanPressure{"давление вентилятора", "fan pressure"};
constexpr LangText kShaftPower{"мощность на валу вентилятора", "fan shaft power"};
constexpr LangText kInletGap{"зазор на входе вентилятора", "fan inlet gap"};
constexpr LangText kGapPower{"мощность на валу с зазором на входе", "shaft power with the inlet gap"};
constexpr LangText kBeltRatio{"передаточное число ремённой передачи", "belt drive ratio"};
constexpr LangText kSoundIn{"уровень звуковой мощности на входе", "sound power level at the inlet"};
constexpr LangText kSoundOut{"уровень звуковой мощности на выходе", "sound power level at the outlet"};
constexpr LangText kSoundAround{"уровень звуковой мощности в окружающее пространство",
                                "sound power level into the surroundings"};
constexpr LangText kCoilCapacity{"мощность теплообменника", "coil capacity"};
constexpr LangText kCoilWater{"расход воды через теплообменник", "coil water flow"};
constexpr LangText kCoilWaterDrop{"перепад давления воды в теплообменнике", "coil water pressure drop"};
constexpr LangText kValveKv{"Kv клапана теплообменника", "coil valve Kv"};
constexpr LangText kSectionDrop{"перепад давления в секции", "section pressure drop"};
constexpr LangText kDutyPoint{"рабочая точка вентилятора", "fan duty point"};
constexpr LangText kMass{"масса установки", "unit mass"};
constexpr LangText kCrossSection{"сечение установки", "unit cross-section"};

// Names the first impossible value it is told of, in the run's language.
class Findings {
public:
    explicit Findings(const Model& m) : lang_(m.unit.LangEng) {}

    // Records `name` (of side `side`, or of the unit when side < 0) unless it holds.
    void Expect(bool holds, const LangText& name, int side = -1)
    {
        // Once a failure is recorded, every later Expect is ignored, even a failing one. A NaN
        // supply fan speed followed by a zero exhaust motor power yields only "fan speed
        // (supply)".
        if (holds || !first_.empty()) return;
        first_ = name.In(lang_);
        if (side >= 0) first_ += kSideNames[side].In(lang_);
    }
    const std::string& First() const { return first_; }

private:
    int lang_;
    std::string first_;
};

bool Finite(double v) { return std::isfinite(v); }

// Takes any range of arithmetic values (band arrays, per-element vectors) and converts each to
// double; an empty range counts as finite.
template <typename Numbers> bool AllFinite(const Numbers& values)
{
    for (const auto v : values)
        if (!Finite(static_cast<double>(v))) return false;
    return true;
}

void CircuitNumbersFinite(const Model& m, Findings& f)
{
    const CircuitData& c = m.circuits;
    for (std::size_t s = 0; s < 2; ++s) {
        // Pairs each per-side scalar with its name, so the loop checks them in this order. The
        // three sound arrays follow all the scalars of a side, and the supply side finishes before
        // the exhaust side starts.
        const std::pair<double, const LangText*> values[] = {
            {c.DPint[s], &kInternalLoss}, {c.RecDP[s], &kRecoveryDrop}, {c.FanN[s], &kFanSpeed},
            {c.MotN[s], &kMotorPower},    {c.MotI[s], &kMotorCurrent},  {c.FanRes3[s], &kFanPressure},
            {c.FanRes4[s], &kShaftPower}, {c.FanRes5[s], &kInletGap},   {c.GapIn[s], &kGapPower},
            {c.BeltRatio[s], &kBeltRatio}};
        const int side = static_cast<int>(s);
        for (const auto& [value, name] : values) f.Expect(Finite(value), *name, side);
        f.Expect(AllFinite(c.SndIn[s]), kSoundIn, side);
        f.Expect(AllFinite(c.SndOut[s]), kSoundOut, side);
        f.Expect(AllFinite(c.SndSur[s]), kSoundAround, side);
    }
}

void OtherNumbersFinite(const Model& m, Findings& f)
{
    const ElementData& e = m.elements;
    f.Expect(AllFinite(e.CoilQ), kCoilCapacity);
    f.Expect(AllFinite(e.CoilGw), kCoilWater);
    f.Expect(AllFinite(e.CoilDPw), kCoilWaterDrop);
    f.Expect(AllFinite(e.CoilRes4), kValveKv);
    // SecDP and every row of SecDP2 make one finding, so a non-finite value in any of them is
    // reported as the section pressure drop.
    bool drops = AllFinite(m.sections.SecDP);
    for (const auto& slots : m.sections.SecDP2) drops = drops && AllFinite(slots);
    f.Expect(drops, kSectionDrop);
    // Both coordinates of the duty point share one name.
    f.Expect(Finite(m.series.DutyL) && Finite(m.series.DutyP), kDutyPoint);
}

// The bands 125..8000 Hz and the A-weighted total of one row, each a number above 0 dB.
bool Audible(const CircuitResults::Bands& row)
{
    // Only index 0 and indices 3..9 are checked; indices 1 and 2 are not. Writing !(x > 0) makes a
    // NaN fail as well as zero or a negative value.
    if (!(row[0] > 0)) return false;
    for (int k = 3; k <= 9; ++k)
        if (!(row[k] > 0)) return false;
    return true;
}

void SoundPhysical(const Model& m, Findings& f)
{
    const CircuitData& c = m.circuits;
    for (int s = 0; s < 2; ++s) {
        // A side whose sound is not known skips this rule; its arrays were still checked for
        // finiteness by CircuitNumbersFinite.
        if (!c.SoundKnown[s]) continue;
        f.Expect(Audible(c.SndIn[s]), kSoundIn, s);
        f.Expect(Audible(c.SndOut[s]), kSoundOut, s);
        f.Expect(Audible(c.SndSur[s]), kSoundAround, s);
    }
}

// A sectional unit's selected fans: the speed they run at and their motors' power.
void FansPhysical(const Model& m, Findings& f)
{
    // Only sectional units are checked; the fans of other families pass here.
    if (Family(m) != UnitFamily::Sectional) return;
    const CircuitData& c = m.circuits;
    for (int s = 0; s < 2; ++s) {
        // A side with an empty fan mark has no selected fan and is skipped.
        if (c.FanMark[s].empty()) continue;
        f.Expect(c.FanN[s] > 0, kFanSpeed, s);
        f.Expect(c.MotN[s] > 0, kMotorPower, s);
    }
}

void CoilDropsPhysical(const Model& m, Findings& f)
{
    const ElementData& e = m.elements;
    // Starts at index 1, leaving element 0 out. A coil with no water flow, or a NaN flow, passes;
    // one with flow needs a positive drop, so flow 0.5 with drop 0 fails.
    for (std::size_t k = 1; k < e.CoilGw.size(); ++k) f.Expect(!(e.CoilGw[k] > 0) || e.CoilDPw[k] > 0, kCoilWaterDrop);
}

void MassPhysical(const Model& m, Findings& f)
{
    // The mass is read from the shown text; text that does not parse passes, so only a shown
    // number is judged.
    const auto mass = ParseNumber(m.view.main.Text11.Text);
    f.Expect(!mass || (Finite(*mass) && *mass > 0), kMass);
}

void CrossSectionPhysical(const Model& m, Findings& f)
{
    if (Family(m) != UnitFamily::Compact) return;
    const std::size_t size = m.unit.ChanSize;
    // A ChanSize of 0 or beyond the table counts as unknown and fails without reading the table.
    // Both cross-section dimensions must be above 0.
    const bool known = size >= 1 && size < m.series.SizeTab.size();
    f.Expect(known && m.series.SizeTab[size][0] > 0 && m.series.SizeTab[size][1] > 0, kCrossSection);
}

std::string FileNames(const Model& m)
{
    std::string names;
    // A sectional unit gives "Qo.db, Frq.db"; an axial fan gives "", since it reads no file.
    for (const std::string& name : FilesTheRunReads(m)) names += (names.empty() ? "" : ", ") + name + ".db";
    return names;
}

} // namespace

std::string ImpossibleResult(const Model& m)
{
    Findings f(m);
    CircuitNumbersFinite(m, f);
    OtherNumbersFinite(m, f);
    SoundPhysical(m, f);
    FansPhysical(m, f);
    CoilDropsPhysical(m, f);
    MassPhysical(m, f);
    CrossSectionPhysical(m, f);
    return f.First();
}

bool ResultsPhysical(const Model& m) { return ImpossibleResult(m).empty(); }

bool ResultsFromAWholeCatalogue(Model& m, Prompt& prompt)
{
    // Invalid results are not reported, so nothing is checked and the run is not refused.
    if (!ResultsValid(m)) return true;
    const std::string impossible = ImpossibleResult(m);
    if (impossible.empty()) return true;
    Warn(prompt, ImpossibleResultText(m.unit.LangEng, impossible, FileNames(m)));
    // Clears the fan wheel data and rebuilds the tables and drawing, so no value from the suspect
    // files stays shown.
    EndCatalogueValues(m);
    return false;
}

} // namespace qo
