// Loaders of the duct-fan lines and single-fan units (families 1, 2, 3, 4, 6,
// 7). They share one course of steps; a table says what each family does at
// each step. The family switch has made sure the family's database opens.
#include "unit/DataCh.h"
#include "platform/CatalogueFiles.h"
#include "program/Editions.h"
#include "shell/FamilyLoaders.h"
#include "shell/LoaderTexts.h"
#include "inputs/MainInputs.h"
#include "unit/AirFlowEntry.h"
#include "channel/ElementProperties.h"
#include "charts/SeriesCatalogues.h"
#include "unit/DrawU2.h"

namespace qo {

namespace {

enum class Drawing { None, Rectangular, Round };
enum class ElementDefaults { None, Fan, Monoblock };

struct ChannelFamily {
    int family;
    const char* database;
    bool setsUnitType;      // families 7 and 3 set UnitType to their own number
    bool setsFlowAndPressure; // Text4(0) = "1000", Text13(0) = "300"
    bool setsCells;         // element cell size of the duct-line drawing
    int fanCode;            // SecType(1) of the default element; -1 keeps it
    int option0;            // ElmOpt(1, 0) of the default element; -1 leaves it
    ElementDefaults element1;
    bool disablesText12;    // additional throttling is not entered (family 6)
    bool electricHeater;    // the default element is an electric heater (family 2)
    bool restoresProperties; // ElmtPropRestore after element 1 is set
    void (*loadSeries)(Model&);
    Drawing drawing;
};

// clang-format off
constexpr ChannelFamily kFamilies[] = {
    // fam db      type   flow   cells  code opt0 element1                    text12 elec.  restore series       drawing
    {7, "VIR",  true,  true,  true,  5,  -1, ElementDefaults::None,      false, false, false, FanChartVOV, Drawing::Round},
    {3, "VOV",  true,  true,  true,  5,   2, ElementDefaults::None,      false, false, false, FanChartVOV, Drawing::Rectangular},
    {6, "VOV",  false, false, true,  12, -1, ElementDefaults::Fan,       true,  false, true,  FanChartVOV, Drawing::Rectangular},
    {1, "VOV",  false, true,  true,  10, -1, ElementDefaults::Monoblock, false, false, true,  FanChartVOV, Drawing::Rectangular},
    {2, "COQ",  false, true,  true,  3,   1, ElementDefaults::None,      false, true,  false, FanChartCOQ, Drawing::Rectangular},
    {4, "QJDY", false, true,  false, -1, -1, ElementDefaults::None,      false, false, false, FanChartDY,  Drawing::None},
};
// clang-format on

const ChannelFamily* Find(int family)
{
    for (const auto& f : kFamilies)
        if (f.family == family) return &f;
    return nullptr;
}

// Design conditions of element 1: a heater's -26 -> 20 degC with water 95/70.
void SetElement1Defaults(Model& m, ElementDefaults kind)
{
    m.elements.ElmT1[1] = -26;
    m.elements.ElmT2[1] = 20;
    m.elements.ElmTw1[1] = 95;
    m.elements.ElmTw2[1] = 70;
    m.elements.ElmI1[1] = m.elements.ElmI2[1] = m.elements.ElmEff[1] = 0;
    m.elements.ElmB1[1] = m.elements.ElmRH1[1] = 0;
    m.elements.ElmOpt[1][0] = kind == ElementDefaults::Fan ? 2 : 0;
    m.elements.ElmOpt[1][1] = 0;
    m.elements.ElmOpt[1][2] = 0;
    m.elements.ElmRows[1] = 1;
}

void Load(Model& m, const ChannelFamily& f)
{
    m.run.FormFill = 1;
    if (f.setsUnitType) m.unit.UnitType = static_cast<std::uint8_t>(f.family);
    if (auto db = OpenCatalogue(m.unit.AppPath, f.database)) m.catalogue.DbMain = db;
    DataCh(m);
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
    if (f.fanCode >= 0) m.sections.SecType[1] = static_cast<std::uint8_t>(f.fanCode);
    if (f.option0 >= 0) m.elements.ElmOpt[1][0] = static_cast<std::uint8_t>(f.option0);
    if (f.disablesText12) m.view.main.Text12[0].Enabled = false;
    m.sections.NSec = 1;
    m.sections.CurSec = 1;
    if (f.electricHeater) {
        m.run.FamLoad = 1;
        frmPropVOV_Unload(m);
        frmPropVOV_ElectricHeaterApply(m);
        m.run.FamLoad = 0;
    }
    if (f.element1 != ElementDefaults::None) SetElement1Defaults(m, f.element1);
    const auto options = Combo5Entries(f.family, CurrentEdition(m).Index, m.unit.LangEng);
    if (!options.empty()) {
        m.view.main.Combo5.List = options;
        m.view.main.Combo5.ListIndex = -1;
        SelectFamilyOption(m, 0);
    }
    if (f.restoresProperties) ElmtPropRestore(m);
    f.loadSeries(m);
    m.run.FormFill = 0;
    if (f.drawing == Drawing::Round) DrawU2vir(m);
    if (f.drawing == Drawing::Rectangular) {
        DrawU2vov(m);
        DrawU2vov(m);
    }
}

void LoadFamily(Model& m, int family) { Load(m, *Find(family)); }

} // namespace

const char* SeriesDatabase(int family)
{
    const ChannelFamily* f = Find(family);
    return f ? f->database : nullptr;
}

void LoadUnitT1(Model& m) { LoadFamily(m, 1); }
void LoadUnitT2(Model& m) { LoadFamily(m, 2); }
void LoadUnitT3(Model& m) { LoadFamily(m, 3); }
void LoadUnitT4(Model& m) { LoadFamily(m, 4); }
void LoadUnitT6(Model& m) { LoadFamily(m, 6); }
void LoadUnitT7(Model& m) { LoadFamily(m, 7); }

} // namespace qo
