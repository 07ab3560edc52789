#include "unit/DamagedSections.h"

#include "platform/CatalogueVerdict.h"

namespace qo {

bool ShowNoDamagedSections(Model& m, const std::string& name)
{
    SectionTables& tables = m.sections.Tables;
    tables.CatalogueDamaged = CheckedCatalogue(m.unit.AppPath, name).HoldsDamage();
    if (!tables.CatalogueDamaged) return false;
    tables.ClearRows();
    m.view.main.Text5.Text.clear();
    m.view.main.Text11.Text.clear();
    ++m.view.main.Picture1Redraws;
    return true;
}

} // namespace qo
