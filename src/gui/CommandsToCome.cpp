#include "CommandsToCome.h"

#include <algorithm>

#include "model/UnitFamily.h"

namespace qo {
namespace {

// Project files, project information, clipboard copy, data sheets, mail,
// acoustics, the calculation run, the properties windows and the element
// calculation of duct lines.
const std::vector<std::string> kEveryFamily{"mnuOpen",  "mnuSave",     "mnuInfo", "mnuCopyG", "mnuPrint",
                                            "mnuMsg",   "mnuAcoustic", "mnuRun",  "mnuProp",  "mnuRasch"};

} // namespace

const std::vector<std::string>& CommandsToCome(std::uint8_t unitType)
{
    static const std::vector<std::string> kDuctLines = [] {
        std::vector<std::string> list = kEveryFamily;
        list.push_back("mnuAdd");
        return list;
    }();
    // The duct lines also wait for their element picker.
    return Traits(static_cast<UnitFamily>(unitType)).ductLine ? kDuctLines : kEveryFamily;
}

bool IsCommandToCome(const std::string& command, std::uint8_t unitType)
{
    const std::vector<std::string>& list = CommandsToCome(unitType);
    return std::find(list.begin(), list.end(), command) != list.end();
}

} // namespace qo
