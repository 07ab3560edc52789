#include "CommandsToCome.h"

#include <algorithm>

namespace qo {
namespace {

// Project files, project information, clipboard copy, data sheets, mail,
// acoustics, the calculation run, the properties windows and the element
// calculation of duct lines.
const std::vector<std::string> kCommandsToCome{"mnuOpen",  "mnuSave",     "mnuInfo", "mnuCopyG", "mnuPrint",
                                            "mnuMsg",   "mnuAcoustic", "mnuRun",  "mnuProp",  "mnuRasch"};

} // namespace

const std::vector<std::string>& CommandsToCome(std::uint8_t unitType)
{
    // The properties of duct-line elements are built; those of sections are not.
    static const std::vector<std::string> kChannelFamilies = [] {
        std::vector<std::string> list = kCommandsToCome;
        std::erase(list, "mnuProp");
        return list;
    }();
    return unitType == 0 || unitType == 8 ? kCommandsToCome : kChannelFamilies;
}

bool IsCommandToCome(const std::string& command, std::uint8_t unitType)
{
    const std::vector<std::string>& list = CommandsToCome(unitType);
    return std::find(list.begin(), list.end(), command) != list.end();
}

} // namespace qo
