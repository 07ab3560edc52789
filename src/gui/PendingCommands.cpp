/*
 * Checks command names against a fixed set of eight menu entries. The six window operations take
 * the model and do nothing.
 */
#include "PendingCommands.h"

#include <set>

namespace qo::pending {

bool IsPendingCommand(const std::string& command)
{
    // A static local, built once on the first call.
    static const std::set<std::string> kPending{"mnuOpen", "mnuSave", "mnuInfo",     "mnuCopyG",
                                                "mnuPrint", "mnuMsg", "mnuAcoustic", "mnuRun"};
    return kPending.count(command) > 0;
}

void ShowPropertiesWindow(Model&) {}
void ChannelElementProperties(Model&) {}
void RaschTeplo(Model&) {}
void ShowElementResults(Model&) {}
void ShowProjectInfo(Model&) {}
void AddDuctElem(Model&) {}

} // namespace qo::pending
