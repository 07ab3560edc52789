#include "unit/DamagedSections.h"

#include "platform/CatalogueVerdict.h"

namespace qo {

bool ShowNoDamagedSections(Model& m, const std::string& name)
{
    SectionTables& tables = m.sections.Tables;
    tables.CatalogueDamaged = CheckedCatalogue(m.unit.AppPath, name).HoldsDamage();
    if (!tables.CatalogueDamaged) return false;
    tables.ClearRows();
    MainWindowState& w = m.view.main;
    for (auto* velocities : {&w.Text1, &w.Text6})
        for (TextBoxState& box : *velocities) box.Text.clear();
    w.Text5.Text.clear();
    w.Text11.Text.clear();
    w.StatusBar1Panel[1].clear();
    ++m.view.main.Picture1Redraws;
    return true;
}

} // namespace qo
