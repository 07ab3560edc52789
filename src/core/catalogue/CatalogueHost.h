#pragma once
// What the section catalogue window asks of the rest of the program; the
// main window answers it.

namespace qo {

class CatalogueHost {
public:
    virtual ~CatalogueHost() = default;
    virtual void languageSwitch() = 0; // the settings window's language switch, run at every activation
    virtual void formResize() = 0;     // fit the main window's areas again
};

} // namespace qo
