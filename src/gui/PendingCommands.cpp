#include "PendingCommands.h"

#include <set>

namespace qo::pending {

bool IsPendingCommand(const std::string& command)
{
    static const std::set<std::string> kPending{"mnuNew",  "mnuOpen",   "mnuSave",  "mnuInfo",  "mnuCopyG",
                                                "mnuPrint", "mnuMsg",   "mnuAdd",   "mnuDel",   "mnuDelAll",
                                                "mnuMoveR", "mnuMoveL", "mnuAcoustic", "mnuRun"};
    return kPending.count(command) > 0;
}

void ShowPropertiesWindow(Model&) {}
void ChannelElementProperties(Model&) {}
void RaschTeplo(Model&) {}
void ShowElementResults(Model&) {}

} // namespace qo::pending
