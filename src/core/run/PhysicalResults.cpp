#include "run/PhysicalResults.h"

#include <cmath>
#include <string>
#include <vector>

#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "run/CatalogueCheck.h"
#include "texts/CatalogueFaultText.h"

namespace qo {

namespace {

template <typename Numbers> bool AllFinite(const Numbers& values)
{
    for (const auto v : values)
        if (!std::isfinite(static_cast<double>(v))) return false;
    return true;
}

bool ResultNumbersFinite(const Model& m)
{
    const CircuitData& c = m.circuits;
    for (int s = 0; s < 2; ++s) {
        if (!AllFinite(std::vector<double>{c.DPint[s], c.RecDP[s], c.FanN[s], c.MotN[s], c.MotI[s], c.FanRes3[s],
                                           c.FanRes4[s], c.FanRes5[s], c.GapIn[s], c.BeltRatio[s]}))
            return false;
        if (!AllFinite(c.SndIn[s]) || !AllFinite(c.SndOut[s]) || !AllFinite(c.SndSur[s])) return false;
    }
    const ElementData& e = m.elements;
    if (!AllFinite(e.CoilQ) || !AllFinite(e.CoilGw) || !AllFinite(e.CoilDPw) || !AllFinite(e.CoilRes4)) return false;
    if (!AllFinite(m.sections.SecDP)) return false;
    for (const auto& slots : m.sections.SecDP2)
        if (!AllFinite(slots)) return false;
    return std::isfinite(m.series.DutyL) && std::isfinite(m.series.DutyP);
}

// The bands 125..8000 Hz and the A-weighted total of one row.
bool Audible(const CircuitResults::Bands& row)
{
    if (!(row[0] > 0)) return false;
    for (int k = 3; k <= 9; ++k)
        if (!(row[k] > 0)) return false;
    return true;
}

bool SoundPhysical(const Model& m)
{
    const CircuitData& c = m.circuits;
    for (int s = 0; s < 2; ++s)
        if (c.SoundKnown[s] && !(Audible(c.SndIn[s]) && Audible(c.SndOut[s]) && Audible(c.SndSur[s]))) return false;
    return true;
}

// A sectional unit's selected fans: the speed they run at and their motors' power.
bool FansPhysical(const Model& m)
{
    if (Family(m) != UnitFamily::Sectional) return true;
    const CircuitData& c = m.circuits;
    for (int s = 0; s < 2; ++s)
        if (!c.FanMark[s].empty() && !(c.FanN[s] > 0 && c.MotN[s] > 0)) return false;
    return true;
}

bool CoilDropsPhysical(const Model& m)
{
    const ElementData& e = m.elements;
    for (std::size_t k = 1; k < e.CoilGw.size(); ++k)
        if (e.CoilGw[k] > 0 && !(e.CoilDPw[k] > 0)) return false;
    return true;
}

bool MassPhysical(const Model& m)
{
    const auto mass = ParseNumber(m.view.main.Text11.Text);
    return !mass || (std::isfinite(*mass) && *mass > 0);
}

bool CrossSectionPhysical(const Model& m)
{
    if (Family(m) != UnitFamily::Compact) return true;
    const std::size_t size = m.unit.ChanSize;
    if (size < 1 || size >= m.series.SizeTab.size()) return false;
    const auto& sides = m.series.SizeTab[size];
    return sides[0] > 0 && sides[1] > 0;
}

std::string FileNames(const Model& m)
{
    std::string names;
    for (const std::string& name : FilesTheRunReads(m)) names += (names.empty() ? "" : ", ") + name + ".db";
    return names;
}

} // namespace

bool ResultsPhysical(const Model& m)
{
    return ResultNumbersFinite(m) && SoundPhysical(m) && FansPhysical(m) && CoilDropsPhysical(m) && MassPhysical(m) &&
           CrossSectionPhysical(m);
}

bool ResultsFromAWholeCatalogue(Model& m, Prompt& prompt)
{
    if (!ResultsValid(m) || ResultsPhysical(m)) return true;
    Warn(prompt, ImpossibleResultText(m.unit.LangEng, FileNames(m)));
    EndCatalogueValues(m);
    return false;
}

} // namespace qo
