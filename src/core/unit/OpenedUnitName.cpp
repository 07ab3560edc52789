/*
 * Adds the opened-unit words to the status bar's first panel and strips them again, so a
 * designation read from the panel never carries them; after a redraw, NameUst runs only when the
 * panel does not begin with those words.
 */
#include "unit/OpenedUnitName.h"

#include "unit/Designation.h"

namespace qo {
namespace {

// The same words in both languages.
const std::string kOpened = "Открыта установка: ";

} // namespace

std::string OpenedUnitStatus(const std::string& unitName) { return kOpened + unitName; }

std::string UnitNameInStatus(const std::string& status)
{
    return status.starts_with(kOpened) ? status.substr(kOpened.size()) : status;
}

std::string ShownDesignation(const Model& m) { return UnitNameInStatus(m.view.main.StatusBar1Panel[1]); }

void NameUstAfterRedraw(Model& m)
{
    if (!m.view.main.StatusBar1Panel[1].starts_with(kOpened)) NameUst(m);
}

} // namespace qo
