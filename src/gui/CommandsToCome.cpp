#include "CommandsToCome.h"

#include <algorithm>

#include "model/UnitFamily.h"

namespace qo {
namespace {

// Data sheets, acoustics and the element calculation of duct lines.
const std::vector<std::string> kEveryFamily{"mnuPrint", "mnuAcoustic", "mnuRasch"};

// The families other than sectional and compact units wait for their
// element properties window; the duct lines also for their element picker.
std::vector<std::string> ListFor(const FamilyTraits& family)
{
    std::vector<std::string> list = kEveryFamily;
    if (!family.sectionList) list.push_back("mnuProp");
    if (family.ductLine) list.push_back("mnuAdd");
    return list;
}

} // namespace

const std::vector<std::string>& CommandsToCome(std::uint8_t unitType)
{
    static const std::vector<std::string> kSections = ListFor(Traits(UnitFamily::Sectional)),
                                          kOthers = ListFor(Traits(UnitFamily::RoofFan)),
                                          kDuctLines = ListFor(Traits(UnitFamily::RectangularLine));
    const FamilyTraits& family = Traits(static_cast<UnitFamily>(unitType));
    if (family.sectionList) return kSections;
    return family.ductLine ? kDuctLines : kOthers;
}

bool IsCommandToCome(const std::string& command, std::uint8_t unitType)
{
    const std::vector<std::string>& list = CommandsToCome(unitType);
    return std::find(list.begin(), list.end(), command) != list.end();
}

} // namespace qo
