#pragma once
// What the main window shows that other operations set: the status label and
// the enabled state of the commands that depend on results. The window reads
// these after every operation.
#include <string>

#include "platform/Canvas.h"

namespace qo {

struct MainWindowState {
    std::string Label4;                   // status label text
    QbColor Label4Color = QbColor::Black; // status label colour
    bool mnuSaveEnabled = true;
    bool mnuRunEnabled = true;
    bool mnuAcousticEnabled = false;
    bool mnuRaschEnabled = false;
};

} // namespace qo
