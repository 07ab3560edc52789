#include "CommandsToCome.h"

#include <algorithm>

namespace qo {
namespace {

// Project files, project information, clipboard copy, data sheets, mail,
// acoustics, the properties windows and the element calculation of duct
// lines.
const std::vector<std::string> kEveryFamily{"mnuOpen", "mnuSave",     "mnuInfo", "mnuCopyG", "mnuPrint",
                                            "mnuMsg",  "mnuAcoustic", "mnuProp", "mnuRasch"};

// The duct lines (monoblock, rectangular and round lines) also wait for
// their element picker.
bool IsDuctLine(std::uint8_t unitType) { return unitType == 1 || unitType == 3 || unitType == 6 || unitType == 7; }

} // namespace

const std::vector<std::string>& CommandsToCome(std::uint8_t unitType)
{
    static const std::vector<std::string> kDuctLines = [] {
        std::vector<std::string> list = kEveryFamily;
        list.push_back("mnuAdd");
        return list;
    }();
    return IsDuctLine(unitType) ? kDuctLines : kEveryFamily;
}

bool IsCommandToCome(const std::string& command, std::uint8_t unitType)
{
    const std::vector<std::string>& list = CommandsToCome(unitType);
    return std::find(list.begin(), list.end(), command) != list.end();
}

} // namespace qo
