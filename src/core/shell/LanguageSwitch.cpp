#include "shell/LanguageSwitch.h"

#include <optional>

#include "channel/CompositionGrids.h"
#include "model/ElementResultsState.h"
#include "model/ResultsReset.h"
#include "model/RunResults.h"
#include "model/Settings.h"
#include "model/UnitFamily.h"
#include "program/Editions.h"
#include "program/OfficeLines.h"
#include "properties/PropertiesLoad.h"
#include "shell/LoaderTexts.h"
#include "shell/SettingsOperations.h"
#include "shell/StartProg.h"
#include "unit/DataCh.h"
#include "unit/Drawing.h"

namespace qo {
namespace {

// Results that are still valid were calculated in the language shown (the
// properties window's reload invalidates them when its method list shows
// another method, as in another language): their tables stay. Otherwise the
// section table shows no results either, and the tables name their columns
// and sections in the language: a sectional or compact unit's are built
// anew, the duct families' section table (which the invalidation left with
// its header only) takes the header.
void RenewSectionTables(Model& m)
{
    if (ResultsValid(m)) return;
    ClearTableResults(m);
    const UnitFamily family = Family(m);
    if (family == UnitFamily::Sectional || family == UnitFamily::Compact) Drawing(m);
    else if (family != UnitFamily::AxialFan && m.sections.Tables.MSFlexGrid1.Cols > 0) SetCompositionHeader(m);
}

// Whether the list holds the family's entries in either language.
bool ListsEntriesOf(const ListState& options, UnitFamily family, int edition)
{
    return Combo5Entries(family, edition, 0) == options.List || Combo5Entries(family, edition, 1) == options.List;
}

// The family whose entries the family option list holds, the unit's own
// first: a round line under the duct shape "both" lists the rectangular
// series, and a monoblock's mounting, Russian in either language, reads as
// a compact unit's Russian one.
std::optional<UnitFamily> ListedFamily(const Model& m, int edition)
{
    const ListState& options = m.view.main.Combo5;
    if (ListsEntriesOf(options, Family(m), edition)) return Family(m);
    for (int f = 0; f < kFamilyCount; ++f)
        if (ListsEntriesOf(options, static_cast<UnitFamily>(f), edition)) return static_cast<UnitFamily>(f);
    return std::nullopt;
}

// The family option list (a compact unit's mounting) names its entries in
// the language; the entry chosen stays, and so does the family it lists.
void RenewFamilyOptions(Model& m)
{
    const int edition = CurrentEdition(m).Index;
    if (const auto listed = ListedFamily(m, edition)) m.view.main.Combo5.List = Combo5Entries(*listed, edition, m.unit.LangEng);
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
    RenewFamilyOptions(m);
    RecaptionElementResults(m);
    m.view.settings.Combo1 = ductShape;
    NastrCombo1Click(m);
    PropFormLoad(m);
    RenewSectionTables(m);
    // Last, so that the windows show every text of the language at once.
    windows.ApplyCaptions();
}

} // namespace qo
