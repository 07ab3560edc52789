/*
 * Fills the main window's family option list with a family's entries for the current edition and
 * language, recording that family so the list can be renamed later for another edition; also
 * chooses which series family a duct shape lists.
 */
#include "shell/FamilyOptions.h"

#include "inputs/MainInputs.h"
#include "program/Editions.h"
#include "shell/LoaderTexts.h"

namespace qo {

void ShowFamilyOptions(Model& m, UnitFamily family)
{
    auto entries = Combo5Entries(family, CurrentEdition(m).Index, m.unit.LangEng);
    // A family without entries keeps the previous list.
    if (entries.empty()) return;
    m.view.main.Combo5.List = std::move(entries);
    m.view.main.OptionListFamily = family;
    m.view.main.Combo5.ListIndex = -1;
    SelectFamilyOption(m, 0);
}

bool RenameFamilyOptions(Model& m)
{
    const auto& listed = m.view.main.OptionListFamily;
    // False when no family has filled the list yet; the chosen index is left as it is.
    if (!listed) return false;
    m.view.main.Combo5.List = Combo5Entries(*listed, CurrentEdition(m).Index, m.unit.LangEng);
    return true;
}

UnitFamily ListedSeries(DuctShape settings, DuctShape runs, UnitFamily rectangular)
{
    // With both shapes set, the rectangular family is listed whatever the line runs.
    if (settings == DuctShape::Both) return rectangular;
    return runs == DuctShape::Round ? UnitFamily::RoundLine : rectangular;
}

} // namespace qo
