#include "CommandsToCome.h"

#include <algorithm>

#include "model/UnitFamily.h"
#include "program/Editions.h"

namespace qo {

std::vector<std::string> CommandsToCome(const Model& m)
{
    std::vector<std::string> commands{"mnuAcoustic", "mnuRasch"};
    // The sectional sheets serve every family in the grey edition and the
    // sectional and compact units in the others; the channel-unit sheet is to come.
    const UnitFamily f = Family(m);
    const bool sectionalSheet = CurrentEdition(m).Index == 5 || f == UnitFamily::Sectional || f == UnitFamily::Compact;
    if (!sectionalSheet) commands.insert(commands.begin(), "mnuPrint");
    return commands;
}

bool IsCommandToCome(const std::string& command, const Model& m)
{
    const std::vector<std::string> list = CommandsToCome(m);
    return std::find(list.begin(), list.end(), command) != list.end();
}

} // namespace qo
