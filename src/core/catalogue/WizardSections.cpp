/*
 * Composes the new-unit wizard's section codes from its choices and installs them as the unit's
 * section list. WizardSectionCodes builds one of two lists: single-element sections, or combined
 * sections where the choices let one multi-element section stand in for several. A held state
 * records which combined section was taken, so that its elements are not added again.
 * SetWizardSections then clears the elements, places the codes on the lower tier and marks the
 * layout stale.
 */
#include "catalogue/WizardSections.h"

#include "catalogue/SectionAdding.h"

#include "unit/ElementValues.h"
#include "unit/SelectionRange.h"

namespace qo {
namespace {

std::uint8_t CoolerCode(const WizardChoices& c) { return c.freonCooler ? section::kFreonCooler : section::kWaterCooler; }

void AppendFilters(std::vector<std::uint8_t>& codes, FilterClass cls, bool eu3Included)
{
    // EU3and5 adds both filters, EU3 first; eu3Included skips the EU3 filter.
    if (cls != FilterClass::EU5 && !eu3Included) codes.push_back(section::kFilterEU3);
    if (cls != FilterClass::EU3) codes.push_back(section::kFilterEU5);
}

std::vector<std::uint8_t> CombinedCodes(const WizardChoices& c, bool beltDrive)
{
    // What the combined sections already hold.
    enum class Held { Nothing, FilterHeaterFan, HeaterCooler, MixingFilter } held = Held::Nothing;
    std::vector<std::uint8_t> codes;
    // Taken only for an EU3 filter with a heater and no cooler. It holds the fan too, so no fan
    // section follows it.
    if (c.filter && c.filterClass == FilterClass::EU3 && c.heater && !c.cooler) {
        codes.push_back(section::kFilterHeaterFan);
        held = Held::FilterHeaterFan;
    }
    // Not after filter-heater-fan; e.g. mixing, an EU3 filter and a heater give filter-heater-fan
    // followed by a plain mixing section.
    if (c.mixing && c.filter && c.filterClass != FilterClass::EU5 && held != Held::FilterHeaterFan) {
        codes.push_back(section::kMixingFilter);
        held = Held::MixingFilter;
    }
    if (c.mixing && held != Held::MixingFilter) codes.push_back(section::kMixing);
    if (c.filter && held != Held::FilterHeaterFan) AppendFilters(codes, c.filterClass, held == Held::MixingFilter);
    // Heater and cooler together always share one section. Filter-heater-fan excludes a cooler, so
    // this never overrides it.
    if (c.heater && c.cooler) {
        codes.push_back(c.freonCooler ? section::kHeaterFreonCooler : section::kHeaterWaterCooler);
        held = Held::HeaterCooler;
    }
    // The mixing-and-filter section holds neither heater nor cooler, so
    // they still follow as sections of their own.
    const bool coilsOpen = held == Held::Nothing || held == Held::MixingFilter;
    if (c.heater && coilsOpen) codes.push_back(section::kHeater);
    if (c.cooler && coilsOpen) codes.push_back(CoolerCode(c));
    if (held == Held::FilterHeaterFan) {
        if (c.silencer) codes.push_back(section::kSilencer);
    } else if (c.silencer && beltDrive) {
        codes.push_back(section::kFanSilencer);
    } else {
        codes.push_back(section::kFan);
        if (c.silencer) codes.push_back(section::kSilencer);
    }
    return codes;
}

std::vector<std::uint8_t> SeparateCodes(const WizardChoices& c)
{
    std::vector<std::uint8_t> codes;
    if (c.mixing) codes.push_back(section::kMixing);
    if (c.filter) AppendFilters(codes, c.filterClass, false);
    if (c.heater) codes.push_back(section::kHeater);
    if (c.cooler) codes.push_back(CoolerCode(c));
    // A fan section is added even when nothing else is chosen.
    codes.push_back(section::kFan);
    if (c.silencer) codes.push_back(section::kSilencer);
    return codes;
}

} // namespace

std::vector<std::uint8_t> WizardSectionCodes(const WizardChoices& c, bool combined, bool beltDrive)
{
    return combined ? CombinedCodes(c, beltDrive) : SeparateCodes(c);
}

void SetWizardSections(Model& m, const std::vector<std::uint8_t>& codes)
{
    StartWithNewElements(m);
    m.sections.NSec = 0;
    for (std::uint8_t code : codes) {
        // Codes beyond kMaxSections are dropped.
        if (m.sections.NSec >= kMaxSections) break;
        ++m.sections.NSec;
        m.sections.SecType[m.sections.NSec] = code;
        m.sections.SecTier[m.sections.NSec] = 0;
        // Each section behind the one before it, so that the next layout
        // keeps the list's order rather than the previous unit's positions.
        SecPosX(m, 0);
    }
    KeepSelectionInList(m);
    m.sections.LayoutOk = 0;
}

} // namespace qo
