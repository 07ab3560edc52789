#include "CommandsToCome.h"

#include <algorithm>

namespace qo {
namespace {

// Project files, project information, clipboard copy, data sheets, mail,
// acoustics, the calculation run and the element calculation of duct lines.
const std::vector<std::string> kEveryFamily{"mnuOpen", "mnuSave",     "mnuInfo", "mnuCopyG", "mnuPrint",
                                            "mnuMsg",  "mnuAcoustic", "mnuRun",  "mnuRasch"};

// The families other than sectional and compact units wait for their
// element properties window; the duct lines (monoblock, rectangular and
// round lines) also for their element picker.
bool HasSectionProperties(std::uint8_t unitType) { return unitType == 0 || unitType == 8; }
bool IsDuctLine(std::uint8_t unitType) { return unitType == 1 || unitType == 3 || unitType == 6 || unitType == 7; }

std::vector<std::string> ListFor(std::uint8_t unitType)
{
    std::vector<std::string> list = kEveryFamily;
    if (!HasSectionProperties(unitType)) list.push_back("mnuProp");
    if (IsDuctLine(unitType)) list.push_back("mnuAdd");
    return list;
}

} // namespace

const std::vector<std::string>& CommandsToCome(std::uint8_t unitType)
{
    static const std::vector<std::string> kSections = ListFor(0), kOthers = ListFor(4), kDuctLines = ListFor(3);
    if (HasSectionProperties(unitType)) return kSections;
    return IsDuctLine(unitType) ? kDuctLines : kOthers;
}

bool IsCommandToCome(const std::string& command, std::uint8_t unitType)
{
    const std::vector<std::string>& list = CommandsToCome(unitType);
    return std::find(list.begin(), list.end(), command) != list.end();
}

} // namespace qo
