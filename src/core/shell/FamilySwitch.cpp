#include "shell/FamilySwitch.h"

#include <memory>
#include <string>
#include <vector>

#include "channel/CompositionGrids.h"
#include "charts/SeriesCatalogues.h"
#include "charts/SeriesLoad.h"
#include "inputs/MainInputs.h"
#include "model/ResultsReset.h"
#include "model/SeriesScratch.h"
#include "model/Settings.h"
#include "platform/CatalogueFiles.h"
#include "platform/CatalogueInUse.h"
#include "platform/CatalogueVerdict.h"
#include "program/Editions.h"
#include "project/ProjectInfo.h"
#include "shell/FamilyOptions.h"
#include "shell/LoaderTexts.h"
#include "unit/AirFlowEntry.h"
#include "unit/ChannelLine.h"
#include "unit/DataCh.h"
#include "unit/ElementValues.h"
#include "unit/SupplyPickWait.h"
#include "unit/UnsavedChanges.h"

namespace qo {

namespace {

// The loaders the entry of a family runs, in order; a duct-line entry follows
// the duct shape of the settings (none chosen loads no duct line).
std::vector<UnitFamily> LoadersFor(UnitFamily entry, DuctShape ductShape)
{
    constexpr UnitFamily kRound = UnitFamily::RoundLine, kRectangular = UnitFamily::RectangularLine;
    switch (Traits(entry).loader) {
    case FamilyLoader::Own: return {entry};
    case FamilyLoader::ByDuctShape:
        switch (ductShape) {
        case DuctShape::Rectangular: return {entry == kRound ? kRectangular : entry};
        case DuctShape::Round: return {kRound};
        case DuctShape::Both: return entry == kRound ? std::vector<UnitFamily>{kRound, kRectangular} : std::vector<UnitFamily>{entry};
        case DuctShape::None: return {};
        }
        return {};
    case FamilyLoader::None: return {};
    }
    return {};
}

// The database file base name of a family's own catalogue: the series
// database of a duct-line or single-fan family, the compact units' "JXO";
// nullptr for the sectional units, whose catalogue is the main one.
const char* FamilyDatabase(UnitFamily family) { return family == UnitFamily::Compact ? "JXO" : SeriesDatabase(family); }

// A database a loader needs that does not open.
struct UnavailableDatabase {
    std::string file; // its file name; "" when every database opens
    bool inUse = false; // another program holds it
    std::string reason; // why the system refuses to open it, when it does
};

// The first database the loaders need that does not open. The main
// catalogue missing or damaged is left to its loader, whose failure ends the
// program; held by another program it is only unavailable for now, and the
// switch is refused, as for any other database, so that the unit stays.
UnavailableDatabase FirstUnavailableDatabase(const Model& m, const std::vector<UnitFamily>& loaders)
{
    for (UnitFamily family : loaders)
        for (const std::string& name : FamilyDatabases(family)) {
            if (OpenCatalogue(m.unit.AppPath, name)) continue;
            const bool inUse = CatalogueInUse(m.unit.AppPath, name);
            if (inUse || family != UnitFamily::Sectional)
                return {name + ".db", inUse, CatalogueRefusalReason(m.unit.AppPath, name)};
        }
    return {};
}

// The first of the compact units' own tables that does not open; "" when all do.
std::string MissingCompactTable(Database& db, int edition)
{
    for (const char* table : {"Секции", "Fan", MotorTable(edition), "Rasmer"})
        if (!db.OpenRecordset(table)) return table;
    return {};
}

// The series catalogues the loaders would read, in order, on a scratch copy:
// the message for the first that cannot be read whole; "" when all can. A
// database that does not open is left to the loaders' own checks.
std::string SeriesCatalogueFailure(const Model& m, const std::vector<UnitFamily>& loaders)
{
    const int edition = CurrentEdition(m).Index;
    const SeriesScratch scratch(m.series);
    std::uint8_t size = m.unit.ChanSize;
    for (UnitFamily family : loaders) {
        if (family == UnitFamily::Sectional) continue;
        const bool compact = family == UnitFamily::Compact;
        const char* name = FamilyDatabase(family);
        auto db = OpenCatalogue(m.unit.AppPath, name);
        if (!db) continue;
        // The compact units' loader cannot load a unit without its own tables.
        std::shared_ptr<Recordset> motors;
        if (compact) {
            const std::string missing = MissingCompactTable(*db, edition);
            if (!missing.empty()) return SeriesCatalogueFailureText(m.unit.LangEng, std::string(name) + ".db", {missing});
            motors = db->OpenRecordset(MotorTable(edition));
        }
        const SeriesLoad load =
            LoadSeries(*scratch, size, db.get(), static_cast<int>(family), edition, motors.get());
        if (!load.whole)
            return SeriesCatalogueFailureText(m.unit.LangEng, std::string(name) + ".db", load.place);
    }
    return {};
}

// The message for the first database of the loaders that is not whole
// (platform/CatalogueVerdict.h); "" when all are.
std::string FamilyDatabaseFault(const Model& m, const std::vector<UnitFamily>& loaders)
{
    for (UnitFamily family : loaders) {
        const char* name = FamilyDatabase(family);
        if (!name) continue;
        const CatalogueVerdict verdict = CheckedCatalogue(m.unit.AppPath, name);
        const std::string file = std::string(name) + ".db";
        if (!verdict.fault.table.empty()) return SeriesCatalogueFailureText(m.unit.LangEng, file, verdict.fault);
        if (!verdict.Whole()) return SeriesDatabaseFailureText(m.unit.LangEng, file, false, verdict.reason);
    }
    return {};
}

void SetMenuEditing(Model& m, bool enabled)
{
    m.view.main.mnuAdd.Enabled = enabled;
    m.view.main.Toolbar1Button[11].Enabled = enabled;
    m.view.main.mnuMove0.Enabled = enabled;
    m.view.main.Toolbar1Button[13].Enabled = enabled;
    m.view.main.Toolbar1Button[14].Enabled = enabled;
    m.view.main.mnuDel0.Enabled = enabled;
}

// Flow and pressure boxes of the duct families; their change handlers store the values.
void SetDuctInputs(Model& m)
{
    EnterAirFlow(m, 0, "1000");
    EnterFreePressure(m, 0, "300");
    m.view.main.Text12[0].Text = "0";
}

// Steps every entry takes before the family's own.
void CommonSteps(Model& m, UnitFamily entry, bool loadsAUnit)
{
    if (loadsAUnit) {
        // The family's unit is new: nothing of the previous unit's sections
        // (their codes, names, places and tables) is its; its loader puts
        // what the family starts with (a roof fan no element at all), as in
        // the first unit after the start.
        m.sections = SectionList{};
    } else {
        // The previous family's rows, mass and size are not this family's.
        m.sections.Tables.ClearRows();
    }
    // Nor is anything of the previous unit's elements.
    StartWithNewElements(m);
    for (auto& item : m.view.main.mnuU) item.Checked = false;
    m.view.main.mnuU[static_cast<std::size_t>(entry)].Checked = true;
    SetFamily(m, entry);
    // The second rectangular line lists its own series; every other line,
    // the round one too, the main rectangular series, which its mounting
    // list shows under the shape "both". A line saved while it showed a
    // round variant is stored as the round line, and so opens to the same.
    m.unit.RectangularFamily = entry == UnitFamily::SecondRectangularLine ? UnitFamily::SecondRectangularLine
                                                                          : UnitFamily::RectangularLine;
    // Nor are the results of its last run (its listed variants among them:
    // their catalogue rows belong to the previous series), nor the
    // velocities of its flows.
    ClearRunResults(m);
    for (auto* boxes : {&m.view.main.Text1, &m.view.main.Text6})
        for (TextBoxState& box : *boxes) box.Text.clear();
    m.view.main.Text11.Text.clear();
    // Only a sectional unit has a size to choose: the list of another family
    // shows none, takes no focus and changes nothing.
    m.view.main.Combo2.ListIndex = -1;
    m.view.main.Combo2.Enabled = false;
    m.view.main.Frame7[0].ForeColor = QbColor::White;
    m.view.main.Frame7[1].ForeColor = QbColor::White;
    SetMenuEditing(m, true);
    m.view.main.mnuProp.Visible = true;
    m.view.main.Toolbar1.Enabled = true;
    m.view.main.Frame2.Enabled = true;
    // A new unit's mounting is held by no section of the unit before it.
    m.view.main.Combo5.Enabled = true;
    m.sections.MountingHeld = false;
    m.view.main.Combo4.Enabled = true;
    m.view.main.Label19.Visible = false;
    m.view.main.Combo4.Visible = false;
    // Nor is the upper tier's service side of a two-tier unit before it.
    m.view.main.Label20.Visible = m.view.main.Combo1.Visible = false;
    m.view.main.mnuPrint.Enabled = m.view.main.mnuEdit.Enabled = m.view.main.mnuR.Enabled = m.view.main.mnuOptions.Enabled = true;
    m.view.main.Label8.Visible = m.view.main.Text1[0].Visible = m.view.main.Text1[1].Visible = true;
    m.view.main.Label16.Visible = m.view.main.Text12[0].Visible = true;
    m.view.main.Label15.Visible = m.view.main.Text6[0].Visible = true;
    m.view.main.Label7.Visible = m.view.main.Text7[0].Visible = false;
    m.view.main.Frame7[1].Visible = false;
    m.view.main.ShowExhaustResults(false);
    m.view.main.Label14.Caption = UnitLengthCaption(m.unit.LangEng, false);
    m.view.main.ShowVariantTable(0, false);
    m.view.main.ShowVariantTable(1, false);
}

void ShowPictures(Model& m, bool unitDrawing)
{
    m.view.main.Picture1.Visible = unitDrawing;
    m.view.main.Picture2.Visible = !unitDrawing;
    m.view.main.Picture3.Visible = !unitDrawing;
}

void FamilySteps(Model& m, UnitFamily entry)
{
    switch (entry) {
    case UnitFamily::Compact:
        m.view.main.Label8.Visible = m.view.main.Text1[0].Visible = m.view.main.Text1[1].Visible = false;
        m.view.main.Combo5.Visible = true;
        if (!m.view.main.Combo3.List.empty()) SelectLowerServiceSide(m, 0);
        m.view.main.ShowVariantTable(0, true);
        m.view.main.Frame7[0].ForeColor = QbColor::LightRed;
        m.view.main.Label7.Visible = m.view.main.Text7[0].Visible = true;
        m.view.main.Frame6.Visible = true;
        ShowPictures(m, true);
        m.view.main.mnuRaschVisible = false;
        m.view.main.Label14.Caption = UnitLengthCaption(m.unit.LangEng, true);
        break;
    case UnitFamily::RoofFan:
        m.view.main.mnuRaschVisible = false;
        m.view.main.mnuProp.Visible = false;
        m.view.main.Label8.Visible = m.view.main.Text1[0].Visible = false;
        m.view.main.Frame6.Visible = true;
        m.view.main.Combo5.Visible = false;
        SetDuctInputs(m);
        ShowPictures(m, false);
        m.view.main.Picture2.Enabled = false;
        SetMenuEditing(m, false);
        break;
    case UnitFamily::Monoblock:
    case UnitFamily::RectangularLine:
    case UnitFamily::SecondRectangularLine:
    case UnitFamily::RoundLine:
        m.view.main.mnuRaschVisible = true;
        m.view.main.Label8.Visible = m.view.main.Text1[0].Visible = false;
        SetDuctInputs(m);
        m.view.main.Frame6.Visible = m.view.main.Combo5.Visible = true;
        ShowPictures(m, false);
        m.view.main.Picture2.Enabled = true;
        m.view.main.StatusBar1Panel[1] = " ";
        break;
    case UnitFamily::MiniSupply:
        m.view.main.Frame6.Visible = true;
        m.view.main.Combo5.Visible = false;
        m.view.main.Label8.Visible = m.view.main.Text1[0].Visible = false;
        m.view.main.Label15.Visible = m.view.main.Text6[0].Visible = false;
        SetDuctInputs(m);
        ShowPictures(m, false);
        m.view.main.Picture2.Enabled = true;
        m.view.main.StatusBar1Panel[1] = " COQ ";
        SetMenuEditing(m, false);
        break;
    case UnitFamily::Sectional:
        m.view.main.Label16.Visible = m.view.main.Text12[0].Visible = m.view.main.Text12[1].Visible = false;
        m.view.main.Label7.Visible = m.view.main.Text7[0].Visible = true;
        m.view.main.Frame6.Visible = false;
        ShowPictures(m, true);
        m.view.main.mnuRaschVisible = false;
        m.view.main.Label14.Caption = UnitLengthCaption(m.unit.LangEng, true);
        break;
    case UnitFamily::AxialFan:
        // Nothing of their own is loaded, and they have no calculation: the
        // previous unit's results are not theirs, and the status names them
        // as a family without results.
        DataCh(m, Invalidation::Recalculation);
        break;
    }
}

LoadResult RunLoader(Model& m, Prompt& prompt, UnitFamily family)
{
    switch (family) {
    case UnitFamily::Sectional: return LoadUnitT0(m, prompt);
    case UnitFamily::Compact: return LoadUnitT8(m, prompt);
    case UnitFamily::Monoblock: LoadUnitT1(m); break;
    case UnitFamily::MiniSupply: LoadUnitT2(m); break;
    case UnitFamily::RectangularLine: LoadUnitT3(m); break;
    case UnitFamily::RoofFan: LoadUnitT4(m); break;
    case UnitFamily::SecondRectangularLine: LoadUnitT6(m); break;
    case UnitFamily::RoundLine: LoadUnitT7(m); break;
    case UnitFamily::AxialFan: break;
    }
    return LoadResult::Ok;
}

// The duct shape that loads a stored duct line as it is: a round line
// stays round and a rectangular one rectangular.
DuctShape ShapeOfStoredLine(UnitFamily family, DuctShape settings)
{
    switch (family) {
    case UnitFamily::RoundLine: return DuctShape::Round;
    case UnitFamily::RectangularLine:
    case UnitFamily::SecondRectangularLine: return DuctShape::Rectangular;
    default: return settings;
    }
}

// A duct line, whose loaders the duct shape chooses.
bool ListsSeriesByShape(UnitFamily family) { return Traits(family).loader == FamilyLoader::ByDuctShape; }

// A duct line's family option list shows the series it lists when it runs
// in shape `runs` under the settings' shape, the round series when its
// elements run it round alone; a list that shows them stays.
void ShowListedSeries(Model& m, DuctShape settings, DuctShape runs)
{
    const UnitFamily listed =
        RunsRoundAlone(m) ? UnitFamily::RoundLine : ListedSeries(settings, runs, m.unit.RectangularFamily);
    if (m.view.main.OptionListFamily != listed) ShowFamilyOptions(m, listed);
}

LoadResult SwitchFamily(Model& m, Prompt& prompt, int index, bool asStored)
{
    if (index < 0 || index >= kFamilyCount) return LoadResult::Ok;
    const auto entry = static_cast<UnitFamily>(index);
    const DuctShape settings = Settings(m.view.settings).ChannelDuctShape();
    const DuctShape runs = asStored ? ShapeOfStoredLine(entry, settings) : settings;
    const std::vector<UnitFamily> loaders = LoadersFor(entry, runs);
    // A series database that cannot be opened would leave the previous
    // family's catalogue under the new family: refuse before changing anything.
    const UnavailableDatabase unavailable = FirstUnavailableDatabase(m, loaders);
    if (!unavailable.file.empty()) {
        prompt.Show(SeriesDatabaseFailureText(m.unit.LangEng, unavailable.file, unavailable.inUse, unavailable.reason),
                    PromptIcon::Exclamation);
        return LoadResult::Refused;
    }
    std::string unreadable = FamilyDatabaseFault(m, loaders);
    if (unreadable.empty()) unreadable = SeriesCatalogueFailure(m, loaders);
    if (!unreadable.empty()) {
        prompt.Show(unreadable, PromptIcon::Exclamation);
        return LoadResult::Refused;
    }
    // The new unit ends a compact run that waits for its supply pick.
    EndSupplyPickWait(m);
    CommonSteps(m, entry, !loaders.empty());
    FamilySteps(m, entry);
    for (UnitFamily family : loaders)
        if (RunLoader(m, prompt, family) == LoadResult::Fatal) return LoadResult::Fatal;
    if (ListsSeriesByShape(entry) && settings != DuctShape::None) ShowListedSeries(m, settings, runs);
    // The section table of a series family names its own columns from the
    // start, not the previous family's (a run names them again).
    if (!Traits(m).sectionList && Family(m) != UnitFamily::AxialFan) SetCompositionHeader(m);
    StartUnnamedProject(m);
    // The family's default unit is a new unit: nothing of it is unsaved.
    ClearUnitChanged(m);
    return LoadResult::Ok;
}

} // namespace

std::vector<std::string> FamilyDatabases(UnitFamily family)
{
    if (family == UnitFamily::Sectional) return {"Qo", "Frq"};
    const char* db = FamilyDatabase(family);
    return db ? std::vector<std::string>{db} : std::vector<std::string>{};
}

LoadResult mnuU_Click(Model& m, Prompt& prompt, int index) { return SwitchFamily(m, prompt, index, false); }

void ShowSeriesOfDuctShape(Model& m)
{
    const DuctShape shape = Settings(m.view.settings).ChannelDuctShape();
    if (ListsSeriesByShape(Family(m)) && shape != DuctShape::None) ShowListedSeries(m, shape, shape);
}

LoadResult LoadStoredFamily(Model& m, Prompt& prompt, int index) { return SwitchFamily(m, prompt, index, true); }

bool RunsRoundAlone(const Model& m)
{
    for (int i = 1; i <= m.sections.NSec; ++i)
        if (m.sections.SecType[static_cast<std::size_t>(i)] == duct::kReturnValve) return true;
    return false;
}

std::string MainCatalogueFailure(const Model& m)
{
    for (const std::string& name : FamilyDatabases(UnitFamily::Sectional)) {
        const CatalogueVerdict verdict = CheckedCatalogue(m.unit.AppPath, name);
        if (!verdict.Whole()) return MainDatabaseFailureText(m.unit.LangEng, name + ".db", verdict.fault.table, verdict.reason);
    }
    return kDatabaseFailureText;
}

} // namespace qo
