#pragma once
// What the section catalogue window asks of the rest of the program; the
// main window wires these. An unset entry is skipped.
#include <functional>

namespace qo {

struct CatalogueHost {
    std::function<void()> languageSwitch; // the settings window's language switch, run at every activation
    std::function<void()> formResize;     // fit the main window's areas again
};

} // namespace qo
