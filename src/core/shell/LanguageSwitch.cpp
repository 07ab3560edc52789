#include "shell/LanguageSwitch.h"

#include "model/Settings.h"
#include "program/OfficeLines.h"
#include "properties/PropertiesLoad.h"
#include "shell/SettingsOperations.h"

namespace qo {

void NastrCombo3Click(Model& m, ShellWindows& windows)
{
    // The duct-shape list is refilled in the language; its selection is kept.
    const int ductShape = m.view.settings.Combo1 < 0 ? 0 : m.view.settings.Combo1;
    m.view.settings.Combo1 = -1;
    if (m.view.settings.Combo3 < 0) {
        // No language chosen yet: choosing Russian runs the switch anew,
        // which finds the duct-shape list empty and so takes its first entry.
        m.view.settings.Combo3 = 0;
        NastrCombo3Click(m, windows);
        return;
    }
    m.unit.LangEng = static_cast<std::uint8_t>(Settings(m.view.settings).Language());
    SetOfficeLines(m);
    windows.ApplyCaptions();
    m.view.settings.Combo1 = ductShape;
    NastrCombo1Click(m);
    PropFormLoad(m);
}

} // namespace qo
