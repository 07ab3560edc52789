#include "CommandsToCome.h"

#include <algorithm>

namespace qo {

const std::vector<std::string>& CommandsToCome()
{
    // Data sheets and acoustics.
    static const std::vector<std::string> kCommands{"mnuPrint", "mnuAcoustic"};
    return kCommands;
}

bool IsCommandToCome(const std::string& command)
{
    const std::vector<std::string>& list = CommandsToCome();
    return std::find(list.begin(), list.end(), command) != list.end();
}

} // namespace qo
