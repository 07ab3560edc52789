#include "shell/LanguageSwitch.h"

#include "channel/CompositionGrids.h"
#include "model/ElementResultsState.h"
#include "model/ResultsReset.h"
#include "model/RunResults.h"
#include "model/Settings.h"
#include "model/UnitFamily.h"
#include "program/Editions.h"
#include "program/OfficeLines.h"
#include "properties/PropertiesLoad.h"
#include "shell/FamilyOptions.h"
#include "shell/LoaderTexts.h"
#include "shell/SettingsOperations.h"
#include "shell/StartProg.h"
#include "unit/DataCh.h"
#include "unit/Drawing.h"

namespace qo {
namespace {

// Results that are still valid were calculated in the language shown (the
// properties window's reload invalidates them when its method list shows
// another method, as in another language): their tables stay, as do those
// of a run's selection shown with a problem in an element, one state with
// the result boxes until the next change. Otherwise the section table shows
// no results either, and the tables name their columns and sections in the
// language: a sectional or compact unit's are built anew, the duct
// families' section table (which the invalidation left with its header
// only) takes the header.
void RenewSectionTables(Model& m)
{
    if (SelectionShown(m)) return;
    ClearTableResults(m);
    const UnitFamily family = Family(m);
    if (family == UnitFamily::Sectional || family == UnitFamily::Compact) Drawing(m);
    else if (family != UnitFamily::AxialFan && m.sections.Tables.MSFlexGrid1.Cols > 0) SetCompositionHeader(m);
}

} // namespace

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
    // What the family loader, StartProg and the element calculation put into
    // the windows follows the language too: the length caption, the lists'
    // entries, the family menu and the element results window's captions.
    const UnitFamily family = Family(m);
    m.view.main.Label14.Caption =
        UnitLengthCaption(m.unit.LangEng, family == UnitFamily::Sectional || family == UnitFamily::Compact);
    RenewLanguageTexts(m);
    // The family option list (a compact unit's mounting) names the entries
    // of the family it lists in the language; the entry chosen stays.
    RenameFamilyOptions(m);
    RecaptionElementResults(m);
    m.view.settings.Combo1 = ductShape;
    NastrCombo1Click(m);
    PropFormLoad(m);
    RenewSectionTables(m);
    // Last, so that the windows show every text of the language at once.
    windows.ApplyCaptions();
}

} // namespace qo
