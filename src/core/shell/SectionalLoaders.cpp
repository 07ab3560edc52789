// Loaders of the sectional central units (family 0) and the insulated compact
// units (family 8). Both need their main catalogue whole: a database or table
// that cannot be opened, or a version table without rows, is fatal.
#include <memory>
#include <string>

#include "unit/DrawU2.h"
#include "platform/CatalogueColumns.h"
#include "platform/CatalogueFiles.h"
#include "platform/CatalogueScan.h"
#include "program/Editions.h"
#include "shell/FamilyLoaders.h"
#include "shell/FamilyOptions.h"
#include "shell/LoaderTexts.h"
#include "inputs/MainInputs.h"
#include "charts/SeriesCatalogues.h"
#include "unit/CompactTables.h"
#include "unit/ElementComposition.h"
#include "unit/Layout.h"
#include "channel/StartingUnit.h"

namespace qo {

namespace {

// Opens the named tables of db into the given handles; false when one is missing.
struct TableInto {
    const char* table;
    std::shared_ptr<Recordset>* handle;
};

bool OpenTables(Database& db, std::initializer_list<TableInto> tables)
{
    for (const auto& t : tables) {
        *t.handle = db.OpenRecordset(t.table);
        if (!*t.handle) return false;
    }
    return true;
}

// Selects the first entry of a list when it has entries; a change of the
// selection runs the list's handler.
void SelectFirst(Model& m, const ListState& list, const char* name)
{
    if (!list.List.empty()) SetListIndex(m, name, 0);
}

// Resets the unit to one section of code 13 at x 0, y 1000.
void SetDefaultSection(Model& m, const char* name)
{
    m.sections.SecY1[1] = 1000;
    m.sections.SecX1[1] = 0;
    m.sections.SecType[1] = section::kFan;
    m.sections.SecChg[1] = 0;
    m.sections.SecName[1] = name;
}

// Air flow and free pressure of both sides; each tier starts and ends at position 1.
void SetBothSides(Model& m, const char* flow)
{
    for (int s = 0; s < 2; ++s) {
        m.view.main.Text4[s].Text = flow;
        Text4_Change(m, s);
        m.view.main.Text13[s].Text = "300";
        Text13_Change(m, s);
        m.sections.TierFirst[s] = 1;
        m.sections.TierLast[s] = 1;
    }
}

} // namespace

const char* MotorTable(int edition)
{
    switch (edition) {
    case 4: return "EngineOMB";
    case 5: return "EngineSalmik";
    default: return "Engine";
    }
}

LoadResult LoadUnitT0(Model& m, Prompt& prompt)
{
    m.run.FormFill = 1;
    auto qo = OpenCatalogue(m.unit.AppPath, "Qo");
    auto frq = OpenCatalogue(m.unit.AppPath, "Frq");
    if (!qo || !frq) return LoadResult::Fatal;

    CatalogueHandles h;
    h.RsRasmer = m.catalogue.RsRasmer; // the compact units' size table is not this loader's
    h.DbMain = qo;
    h.DbFrq = frq;
    const bool opened = OpenTables(*qo, {{"Секции", &h.RsSec},
                                         {"Fans", &h.RsFan},
                                         {"SectionAD", &h.RsSecAD},
                                         {"Teploobm", &h.RsTeplo},
                                         {MotorTable(CurrentEdition(m).Index), &h.RsMotor},
                                         {"Sheaves", &h.RsSheaves},
                                         {"Belts", &h.RsBelts},
                                         {"Rates", &h.RsRates},
                                         {"EngineD", &h.RsEngineD},
                                         {"EngineF", &h.RsEngineF}})
        && OpenTables(*frq, {{"ZIZ", &h.RsZiz}});
    if (!opened || !MoveToRow(h.RsZiz.get(), 1)) return LoadResult::Fatal;
    m.catalogue = h;
    m.unit.UpdZiz = FieldText(*m.catalogue.RsZiz, version_column::kVersion);

    SelectFirst(m, m.view.main.Combo1, "Combo1");
    SelectFirst(m, m.view.main.Combo3, "Combo3");
    mnuDelAll_Click(m, prompt);
    SetDefaultSection(m, "V1");
    if (!m.view.main.Combo2.List.empty()) m.view.main.Combo2.ListIndex = 0;
    m.view.main.Combo2.Enabled = true;
    Combo2_Click(m);
    SetBothSides(m, "10000");
    m.sections.CurSec = 1;
    m.run.FormFill = 0;
    ReLayout(m);
    DrawU2(m);
    DrawU2(m);
    return LoadResult::Ok;
}

LoadResult LoadUnitT8(Model& m, Prompt& prompt)
{
    m.run.FormFill = 1;
    const int edition = CurrentEdition(m).Index;
    auto jxo = OpenCatalogue(m.unit.AppPath, "JXO");
    if (!jxo) return LoadResult::Fatal;
    std::shared_ptr<Recordset> sec, fan, motor, rasmer;
    if (!OpenTables(*jxo, {{"Секции", &sec}, {"Fan", &fan}, {MotorTable(edition), &motor}, {"Rasmer", &rasmer}}))
        return LoadResult::Fatal;
    m.catalogue.DbMain = jxo;
    m.catalogue.RsSec = sec;
    m.catalogue.RsFan = fan;
    m.catalogue.RsEngineD = motor;
    m.catalogue.RsRasmer = rasmer;

    m.unit.SizeNo = 1;
    m.sections.CurSec = 1;
    Fmin(m, 1);
    SelectFirst(m, m.view.main.Combo1, "Combo1");
    SelectFirst(m, m.view.main.Combo3, "Combo3");
    mnuDelAll_Click(m, prompt);
    SetDefaultSection(m, edition == 3 ? "G1" : "V1");
    SelectFirst(m, m.view.main.Combo4, "Combo4");
    SetBothSides(m, "3000");
    FanChartJXO(m);
    ShowFamilyOptions(m, UnitFamily::Compact);
    m.run.FormFill = 0;
    GridUnitT8(m);
    ReLayout(m);
    return LoadResult::Ok;
}

} // namespace qo
