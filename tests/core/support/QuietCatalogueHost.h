#pragma once
// A host for the section catalogue window that does nothing when the window
// asks for the language switch or a new layout of the main window.
#include "catalogue/CatalogueHost.h"

namespace qo::test {

struct QuietCatalogueHost : CatalogueHost {
    void languageSwitch() override {}
    void formResize() override {}
};

} // namespace qo::test
