// Loaders of the duct-fan lines and single-fan units (families 1, 2, 3, 4, 6,
// 7). They share one course of steps; a table says what each family does at
// each step. The family switch has made sure the family's database opens.
#include "unit/DataCh.h"
#include "platform/CatalogueFiles.h"
#include "program/Editions.h"
#include "shell/FamilyLoaders.h"
#include "shell/FamilyOptions.h"
#include "inputs/MainInputs.h"
#include "unit/AirFlowEntry.h"
#include "channel/ElementProperties.h"
#include "channel/StartingUnit.h"
#include "charts/SeriesCatalogues.h"
#include "unit/DrawU2.h"

namespace qo {

namespace {

// What each loader does besides what the family table says (its drawing and
// fan charts).
struct ChannelFamily {
    UnitFamily family;
    const char* database;
    bool setsUnitType;      // the round and the rectangular line set UnitType to their own family
    bool setsFlowAndPressure; // Text4(0) = "1000", Text13(0) = "300"
    bool setsCells;         // element cell size of the duct-line drawing
    bool disablesText12;    // additional throttling is not entered (family 6)
    bool restoresProperties; // ElmtPropRestore after element 1 is set
};

// clang-format off
constexpr ChannelFamily kFamilies[] = {
    // family                              db      type   flow   cells  text12 restore
    {UnitFamily::RoundLine,             "VIR",  true,  true,  true,  false, true},
    {UnitFamily::RectangularLine,       "VOV",  true,  true,  true,  false, true},
    {UnitFamily::SecondRectangularLine, "VOV",  false, false, true,  true,  true},
    {UnitFamily::Monoblock,             "VOV",  false, true,  true,  false, true},
    {UnitFamily::MiniSupply,            "COQ",  false, true,  true,  false, false},
    {UnitFamily::RoofFan,               "QJDY", false, true,  false, false, false},
};
// clang-format on

const ChannelFamily* Find(UnitFamily family)
{
    for (const auto& f : kFamilies)
        if (f.family == family) return &f;
    return nullptr;
}

void LoadFanCharts(Model& m, FamilyChart chart)
{
    switch (chart) {
    case FamilyChart::VOV: FanChartVOV(m); break;
    case FamilyChart::COQ: FanChartCOQ(m); break;
    case FamilyChart::DY: FanChartDY(m); break;
    case FamilyChart::None: break;
    }
}

void Load(Model& m, const ChannelFamily& f)
{
    m.run.FormFill = 1;
    if (f.setsUnitType) SetFamily(m, f.family);
    if (auto db = OpenCatalogue(m.unit.AppPath, f.database)) m.catalogue.DbMain = db;
    // A new unit: nothing of it is unsaved work.
    DataCh(m, Invalidation::Recalculation);
    m.run.FamLoad = 1;
    frmPropVOV_Unload(m);
    m.run.FamLoad = 0;
    if (f.setsFlowAndPressure) {
        EnterAirFlow(m, 0, "1000");
        EnterFreePressure(m, 0, "300");
    }
    if (f.setsCells) {
        m.unit.CellW = m.view.main.Picture2ScaleWidth / 12;
        m.unit.CellH = m.view.main.Picture2ScaleHeight / 4;
    }
    if (f.disablesText12) m.view.main.Text12[0].Enabled = false;
    // A new unit of one element: the previous unit's end elements do not pass to it.
    m.sections.NSec = 1;
    m.sections.EndOpt = {};
    m.sections.CurSec = 1;
    PutFamilyStartingElement(m, f.family);
    ShowFamilyOptions(m, f.family);
    if (f.restoresProperties) ElmtPropRestore(m);
    const FamilyTraits& traits = Traits(f.family);
    LoadFanCharts(m, traits.chart);
    m.run.FormFill = 0;
    if (traits.drawing == FamilyDrawing::RoundLine) DrawU2vir(m);
    if (traits.drawing == FamilyDrawing::RectangularLine) {
        DrawU2vov(m);
        DrawU2vov(m);
    }
}

void LoadFamily(Model& m, UnitFamily family) { Load(m, *Find(family)); }

} // namespace

const char* SeriesDatabase(UnitFamily family)
{
    const ChannelFamily* f = Find(family);
    return f ? f->database : nullptr;
}

void LoadUnitT1(Model& m) { LoadFamily(m, UnitFamily::Monoblock); }
void LoadUnitT2(Model& m) { LoadFamily(m, UnitFamily::MiniSupply); }
void LoadUnitT3(Model& m) { LoadFamily(m, UnitFamily::RectangularLine); }
void LoadUnitT4(Model& m) { LoadFamily(m, UnitFamily::RoofFan); }
void LoadUnitT6(Model& m) { LoadFamily(m, UnitFamily::SecondRectangularLine); }
void LoadUnitT7(Model& m) { LoadFamily(m, UnitFamily::RoundLine); }

} // namespace qo
