#include "unit/DamagedSections.h"

#include "model/UnitFamily.h"
#include "platform/CatalogueVerdict.h"

namespace qo {

namespace {

// The catalogue file the unit's section rows come from; nullptr for the
// families without section rows.
const char* SectionCatalogue(const Model& m)
{
    if (Family(m) == UnitFamily::Sectional) return "Qo";
    if (Family(m) == UnitFamily::Compact) return "JXO";
    return nullptr;
}

// Both section grids keep their headers only; the boxes and the
// designation read from the catalogue are emptied and the drawing is
// painted again without the unit.
void ShowNoSections(Model& m)
{
    m.sections.Tables.ClearRows();
    m.sections.Tables.FromDamagedCatalogue = true;
    MainWindowState& w = m.view.main;
    EmptyCatalogueBoxes(w);
    w.StatusBar1Panel[1].clear();
    ++w.Picture1Redraws;
}

} // namespace

bool SectionCatalogueDamaged(const Model& m) { return m.sections.NSec != 0 && m.sections.Tables.FromDamagedCatalogue; }

bool ShowNoDamagedSections(Model& m)
{
    const char* name = SectionCatalogue(m);
    m.sections.Tables.FromDamagedCatalogue = false;
    if (!name || !CheckedCatalogue(m.unit.AppPath, name).HoldsDamage()) return false;
    ShowNoSections(m);
    return true;
}

void ShowNoSectionsOfUnreadCatalogue(Model& m)
{
    const char* name = SectionCatalogue(m);
    if (name && !CheckedCatalogue(m.unit.AppPath, name).Whole()) ShowNoSections(m);
}

void EmptyCatalogueBoxes(MainWindowState& w)
{
    for (auto* velocities : {&w.Text1, &w.Text6})
        for (TextBoxState& box : *velocities) box.Text.clear();
    w.Text5.Text.clear();
    w.Text11.Text.clear();
}

} // namespace qo
