#include "CommandsToCome.h"

#include <algorithm>

namespace qo {

std::vector<std::string> CommandsToCome(const Model&)
{
    // The element calculation of duct lines.
    return {"mnuRasch"};
}

bool IsCommandToCome(const std::string& command, const Model& m)
{
    const std::vector<std::string> list = CommandsToCome(m);
    return std::find(list.begin(), list.end(), command) != list.end();
}

} // namespace qo
