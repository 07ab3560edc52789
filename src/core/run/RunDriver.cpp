#include "run/RunDriver.h"

#include <memory>
#include <string>

#include "calc/BeltDrive.h"
#include "calc/FanSelection.h"
#include "calc/RunCalculate.h"
#include "channel/VariantSelections.h"
#include "charts/SeriesCatalogues.h"
#include "charts/SeriesLoad.h"
#include "inputs/MainInputs.h"
#include "model/AirHelpers.h"
#include "model/SeriesScratch.h"
#include "model/Settings.h"
#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "platform/CatalogueFiles.h"
#include "platform/CatalogueInUse.h"
#include "program/Editions.h"
#include "program/MsgWork.h"
#include "project/NameUst.h"
#include "properties/CompactElements.h"
#include "run/CatalogueCheck.h"
#include "run/PhysicalResults.h"
#include "run/RunChecks.h"
#include "run/SelectionPasses.h"
#include "run/SizeCheck.h"
#include "run/UnitChoices.h"
#include "run/VariantChoice.h"
#include "texts/CatalogueFaultText.h"
#include "texts/LangText.h"
#include "unit/AirFlowEntry.h"
#include "unit/ChannelLine.h"
#include "unit/ConfigChecks.h"
#include "unit/DataCh.h"
#include "unit/FanSectDim.h"
#include "unit/Layout.h"
#include "unit/Selection.h"
#include "unit/SupplyPickWait.h"

namespace qo {

namespace {

constexpr std::uint8_t kReserveFanSection = 46;

const LangText kNothingToSelect{"Для осевых вентиляторов в программе нет подбора. Выберите другое семейство установок.",
                                "The program has no selection for axial fans. Choose another unit family."};
const LangText kSettingsFault{"Проверьте параметры по умолчанию в настройках программы! Расчёт остановлен!",
                              "Check the default parameters in the settings! Calculation is stop!"};
const LangText kFlowOutOfRange{"Производительность вне допустимых пределов! Расчёт остановлен!",
                                "Air flow is out of range! Calculation is stop!"};
const LangText kPressureOutOfRange{"Свободный напор вне допустимых пределов! Расчёт остановлен!",
                                   "Free pressure is out of range! Calculation is stop!"};
const LangText kPhantomSection{"В установке есть секции, которых нет в каталоге! Расчёт остановлен!",
                               "The unit holds sections that are not in the catalogue! Calculation is stop!"};
const LangText kEmptyLowerTier{"На нижнем ярусе установки нет ни одной секции! Расчёт остановлен!",
                               "The lower tier of the unit holds no section! Calculation is stop!"};
constexpr const char* kPickSupply = "Выберите приточную установку. (Select air supply unit)";

// The progress bar shows the state of the results a run leaves: full with
// its selection shown, empty after a refusal, which shows none.
void ProgressShowsResults(Model& m)
{
    ProgressState& bar = m.view.main.ProgressBar1;
    bar.Value = SelectionShown(m) ? bar.Max : bar.Min;
}

// A stopped run is over too: the properties window's Calculate shows its
// page again at once (RunOnce 0), as after a run that ended.
RunOutcome Stop(Model& m)
{
    ProgressShowsResults(m);
    m.view.main.MousePointerBusy = false;
    m.run.RunOnce = 0;
    return RunOutcome::Stopped;
}

// Who runs: the user (Run, F5, the properties window), or the program
// hidden: the open, which runs an opened unit to find the variants its file
// names, and the settings window's OK, which runs a calculated unit again in
// the language switched to.
enum class RunBy : std::uint8_t { User, Hidden };

// The end of a run that was not stopped; a calculated unit's designation
// goes to its file, where the user expects it after a calculation. A
// hidden run writes nothing: the open's variant is chosen after the run
// ends, and the open leaves the designation file as it was; a run again in
// another language calculates what the file holds already.
RunOutcome NormalEnd(Model& m, Prompt& prompt, RunBy by)
{
    m.view.main.MousePointerBusy = false;
    m.run.RunOnce = 0;
    const bool whole = ResultsFromAWholeCatalogue(m, prompt);
    ProgressShowsResults(m);
    if (!whole) return RunOutcome::Stopped;
    if (ResultsValid(m) && by == RunBy::User) WriteDesignationFile(m, prompt);
    return RunOutcome::Ended;
}

// The Calculate step; steps that belong to the compact units' windows run here.
void Calculate(Model& m, Prompt& prompt)
{
    for (const FollowUpStep& step : RunCalculate(m, prompt)) {
        if (step.op == FollowUp::RaschElJXO) RaschElJXO(m, prompt, step.section);
        if (step.op == FollowUp::SelectSectionTab) m.sections.CurSec = step.section;
    }
}

// A compact unit's Calculate step before a variant is chosen, still inside
// the run: an element that fails at the size of the last candidate listed is
// not reported. The choice calculates the elements at the chosen variant's
// size and reports what fails there.
void CalculateBeforeTheChoice(Model& m, Prompt& prompt)
{
    m.run.InCalc = 1;
    Calculate(m, prompt);
    m.run.InCalc = 0;
}

bool IsNumber(const std::string& text) { return ParseNumber(text).has_value(); }

// Input boxes of both circuits: a flow that is no number becomes 1000 m3/h,
// free pressure and throttling 0 Pa.
void RepairInputs(Model& m)
{
    const std::string zero = "0";
    MainWindowState& w = m.view.main;
    for (int k = 0; k < 2; ++k) {
        if (!IsNumber(w.Text4[k].Text)) EnterAirFlow(m, k, "1000");
        if (!IsNumber(w.Text12[k].Text)) w.Text12[k].Text.assign(zero);
        if (!IsNumber(w.Text13[k].Text)) EnterFreePressure(m, k, zero);
    }
}

// The boxes after their repair hold what they take (a flow below the
// family's least is raised later); a number beyond that, which a file can
// bring, stops the run with its message. False when it stops.
bool InputsFit(const Model& m, Prompt& prompt)
{
    const MainWindowState& w = m.view.main;
    for (std::size_t k = 0; k < 2; ++k) {
        if (!ParseSingle(w.Text4[k].Text)) {
            Warn(prompt, kFlowOutOfRange.In(m.unit.LangEng));
            return false;
        }
        if (!FreePressureFits(w.Text13[k].Text)) {
            Warn(prompt, kPressureOutOfRange.In(m.unit.LangEng));
            return false;
        }
    }
    return true;
}

// Every position of a composed unit holds a section: a position of code 0
// (a damaged file) is none, and the run stops before any of its loops over
// the sections reads it. False when it stops.
bool SectionsKnown(const Model& m, Prompt& prompt)
{
    const FamilyTraits& traits = Traits(m);
    if (!traits.sectionList && !traits.ductLine) return true;
    for (int i = 1; i <= m.sections.NSec; ++i) {
        if (m.sections.SecType[i] != 0) continue;
        Warn(prompt, kPhantomSection.In(m.unit.LangEng));
        return false;
    }
    return true;
}

// A sectional or compact unit stands on its lower tier (a section spanning
// both tiers stands on it too): a unit whose sections all stand on the upper
// tier, its lower ones deleted, has no air path the run calculates, and the
// run stops before any of its steps. False when it stops.
bool LowerTierHeld(const Model& m, Prompt& prompt)
{
    if (!Traits(m).sectionList) return true;
    for (int i = 1; i <= m.sections.NSec; ++i)
        if (m.sections.SecTier[i] == 0 || m.sections.SecTier[i] == 2) return true;
    Warn(prompt, kEmptyLowerTier.In(m.unit.LangEng));
    return false;
}

// Flow boxes below the family's least flow become that flow.
void RaiseFlows(Model& m)
{
    const RunFlowFloor floor = FlowFloorOfRun(m);
    for (int k = 0; k <= floor.lastSide; ++k)
        if (Val(m.view.main.Text4[k].Text) < floor.least) EnterAirFlow(m, k, SingleText(floor.least));
}

bool BeltDrive(const Model& m) { return m.view.props.Combo2.ListIndex == kBeltDriveMethod; }

bool ReserveFanUnit(const Model& m) { return m.sections.SecType[m.sections.PosRec] == kReserveFanSection; }

// The note of the project information window: the selection's upper limits.
void ProjectNote(Model& m)
{
    const PropWindowState& p = m.view.props;
    std::string note;
    if (!p.Text18.empty()) note = "Lw=" + p.Text18;
    if (!p.Text19.empty()) note += " Nном=" + p.Text19;
    if (!p.Text20.empty()) note += " No=" + p.Text20;
    m.view.info.Text3 = note;
}

bool OverhangAndA1A2(Model& m, Prompt& prompt)
{
    if (chkTopLength(m, prompt) == 0 || (CurrentEdition(m).Index == 4 && chkA1A2(m, prompt) == 0)) {
        DataCh(m, Invalidation::Recalculation);
        return false;
    }
    return true;
}

// The catalogue tables the fan selection reads are read: a damaged Qo.db or
// Frq.db (a table missing, a value where a number within its bound belongs)
// is named as such before the selection would find no variant in it, or
// another. False when the run stops.
bool SelectionTablesRead(const Model& m, Prompt& prompt)
{
    const UnreadTable unread = UnreadSelectionTable(m);
    if (unread == UnreadTable{}) return true;
    Warn(prompt, DamagedTableText(m.unit.LangEng, unread.file, unread.table));
    return false;
}

// A run refused after its selection began shows nothing of any of its
// passes: no result box, no fan, motor or rows in the designation, no
// element's capacity; only the refusal ("Нет вариантов").
RunOutcome Refused(Model& m)
{
    DataCh(m, Invalidation::Recalculation);
    MsgWork(m, 0);
    return Stop(m);
}

// No element warning told yet in this run: the next element that fails,
// and a freon cooler too large, are told once.
void ClearElementWarnings(Model& m)
{
    m.run.dPWarn = 0;
    m.run.OversizeWarn = 0;
}

// The element calculations of the selection's passes are at flows the run
// may not keep: while held, they tell no element's failure nor a cooler too
// large (as though told), and the last calculation tells those of the state
// shown. However the run ends, the hold ends with it: after a run stopped
// or refused, nothing was told, and the properties window's Calculate
// tells what it finds.
class ElementWarningsHeld {
public:
    explicit ElementWarningsHeld(Model& m) : m_(m)
    {
        m_.run.dPWarn = 1;
        m_.run.OversizeWarn = 1;
    }
    ElementWarningsHeld(const ElementWarningsHeld&) = delete;
    ElementWarningsHeld& operator=(const ElementWarningsHeld&) = delete;
    ~ElementWarningsHeld() { Release(); }
    void Release()
    {
        if (held_) ClearElementWarnings(m_);
        held_ = false;
    }

private:
    Model& m_;
    bool held_ = true;
};

RunOutcome Sectional(Model& m, Prompt& prompt, RunBy by)
{
    if (const int i = UncalculatedSection(m); i != 0) {
        Warn(prompt, UncalculatedSectionText(m.unit.LangEng, i));
        return Stop(m);
    }
    // The run chooses every coil's rows again, rows a file brought too: an
    // element that fails has none, whatever ran or was opened before; the
    // designation names none either, also when the run stops before it
    // chose them.
    ForgetChosenRows(m);
    NameUst(m);
    RaiseFlows(m);
    m.circuits.AirFlow[0] = static_cast<float>(Val(m.view.main.Text4[0].Text));
    m.circuits.AirFlow[1] = static_cast<float>(Val(m.view.main.Text4[1].Text));
    ReLayout(m);
    if (SizeByVelocity(m, prompt) == 0) return Stop(m);
    if (chkConfig(m, prompt) == 0 || !SelectionTablesRead(m, prompt)) return Stop(m);
    m.view.main.MousePointerBusy = true;
    m.run.RunPass = 0;
    m.run.InCalc = 1;
    ElementWarningsHeld warnings(m);
    Calculate(m, prompt);
    if (!ElementDropsFound(m, prompt)) {
        m.run.InCalc = 0;
        EndCatalogueValues(m);
        return Stop(m);
    }
    m.run.RunPass = 1;
    if (m.sections.TwoTier != 0) {
        SelectCircuit(m, prompt, 0);
        // Circuit 0 without a fan ends the run; a fan found with an element
        // that cannot do what is asked goes on to circuit 1, in the problem state.
        if (!SelectionShown(m)) return Refused(m);
        Calculate(m, prompt);
        if (!ReserveFanUnit(m)) {
            m.run.RunPass = 2;
            SelectCircuit(m, prompt, 1);
            if (!SelectionShown(m)) return Refused(m);
            Calculate(m, prompt);
        }
        if (!BeltDrive(m)) FanSectDim(m);
    } else {
        SelectCircuit(m, prompt, 0);
        if (!SelectionShown(m)) return Refused(m);
        if (!BeltDrive(m)) FanSectDim(m);
        Calculate(m, prompt);
    }
    if (!OverhangAndA1A2(m, prompt)) return Stop(m);
    if (!SectionResults(m, prompt) || !HumidificationCheck(m, prompt)) return Refused(m);
    m.run.InCalc = 0;
    m.run.RunPass = 0;
    warnings.Release();
    Calculate(m, prompt);
    if (ResultsValid(m) && m.run.ElmCalcRun == 1) {
        MsgWork(m, 1);
        TellBeltFlowsOutsideBand(m, prompt);
    }
    NameUst(m);
    ProjectNote(m);
    SelectFailedElement(m);
    return NormalEnd(m, prompt, by);
}

// Takes the row `choose` names in the variant table of the side being
// selected; the first row when the user picks, or the row of the variant a
// reopened unit had.
RunOutcome CompactEnd(Model& m, Prompt& prompt, const VariantRowChoice& choose, RunBy by)
{
    if (!OverhangAndA1A2(m, prompt)) return Stop(m);
    m.run.RunPass = 0;
    m.circuits.AirFlow[1] = m.circuits.AirFlowIn[1];
    CalculateBeforeTheChoice(m, prompt);
    const std::uint8_t side = m.circuits.CurSide;
    Frame7_Click(m, side);
    if (ResultsValid(m)) {
        const int row = choose(m, side);
        if (row < 1) return Stop(m);
        m.sections.Tables.MSFlexGrid3Row[side] = row;
        MSFlexGrid3_Click(m, prompt, side);
    }
    NameUst(m);
    return NormalEnd(m, prompt, by);
}

int FirstRow(const Model&, int) { return 1; }

// The exhaust of a two-stream unit, once its supply is chosen.
RunOutcome ExhaustSelection(Model& m, Prompt& prompt, const VariantRowChoice& choose, RunBy by)
{
    m.view.main.MSFlexGrid3[0].Enabled = false;
    m.circuits.CurSide = 1;
    m.run.RunPass = 2;
    VariantsJXO(m, prompt);
    // An exhaust without a variant refuses the unit: the supply picked
    // before it is no unit's.
    if (!ResultsValid(m)) return Refused(m);
    return CompactEnd(m, prompt, choose, by);
}

// A two-stream unit's supply is the user's pick, waited for, unless the
// variants are chosen beforehand (`named`, an opened unit's).
RunOutcome Compact(Model& m, Prompt& prompt, const VariantRowChoice* named)
{
    m.view.main.MSFlexGrid3[0].Enabled = true;
    RaiseFlows(m);
    ReLayout(m);
    if (chkConfig(m, prompt) == 0) return Stop(m);
    m.view.main.MousePointerBusy = true;
    m.run.RunPass = 0;
    m.circuits.CurSide = 0;
    m.run.RunPass = 1;
    VariantsJXO(m, prompt);
    m.circuits.AirFlow[0] = m.circuits.AirFlowIn[0];
    CalculateBeforeTheChoice(m, prompt);
    if (m.sections.TwoTier != 0) {
        if (!ResultsValid(m)) {
            MsgWork(m, 0);
            return Stop(m);
        }
        if (!ReserveFanUnit(m)) {
            if (named != nullptr) {
                const int supply = (*named)(m, 0);
                if (supply < 1) return Stop(m);
                m.sections.Tables.MSFlexGrid3Row[0] = supply;
                MSFlexGrid3_Click(m, prompt, 0);
                return ExhaustSelection(m, prompt, *named, RunBy::Hidden);
            }
            HoldPickControls(m);
            if (ResultsValid(m)) Warn(prompt, kPickSupply);
            m.unit.SupplyPick = kWaitingForPick;
            return RunOutcome::AwaitingSupplyPick;
        }
    }
    if (named != nullptr) return CompactEnd(m, prompt, *named, RunBy::Hidden);
    return CompactEnd(m, prompt, FirstRow, RunBy::User);
}

// Opens the duct-line series of the current family as DbMain and loads its
// catalogue; false (DbMain and the catalogue kept) when the file cannot be
// opened (named, with whether another program holds it) or its series
// cannot be read whole, which names the file and the table.
bool OpenSeries(Model& m, Prompt& prompt)
{
    const std::string name = Family(m) == UnitFamily::RoundLine ? "VIR" : "VOV";
    auto db = OpenCatalogue(m.unit.AppPath, name);
    if (!db) {
        Warn(prompt, CatalogueFileStopText(m.unit.LangEng, name + ".db", CatalogueInUse(m.unit.AppPath, name),
                                           CatalogueRefusalReason(m.unit.AppPath, name)));
        return false;
    }
    const auto previous = m.catalogue.DbMain;
    m.catalogue.DbMain = db;
    const SeriesLoad load = FanChartVOV(m);
    if (load.whole) return true;
    m.catalogue.DbMain = previous;
    Warn(prompt, DamagedFieldText(m.unit.LangEng, name + ".db", load.place));
    return false;
}

// What a duct-line run changes before its selections: the family of the
// shape it selects, the open series and its catalogue. A run that stops on a
// series it cannot read puts the unit back as the run found it, so that no
// shape is left out in silence and no list shows the other shape's variants.
class DuctRunStart {
public:
    explicit DuctRunStart(const Model& m)
        : family_(Family(m)), db_(m.catalogue.DbMain), series_(m.series),
          chanSize_(m.unit.ChanSize)
    {
    }
    RunOutcome Stopped(Model& m) const
    {
        SetFamily(m, family_);
        m.catalogue.DbMain = db_;
        m.series = *series_;
        m.unit.ChanSize = chanSize_;
        DataCh(m, Invalidation::Recalculation);
        m.view.main.List2.List.clear();
        m.view.main.List2.ListIndex = -1;
        return Stop(m);
    }

private:
    UnitFamily family_;
    std::shared_ptr<Database> db_;
    SeriesScratch series_;
    std::uint8_t chanSize_;
};

// The duct shape of the run: the settings' (DuctVariant: ChanMode) for the
// user's run; for a hidden run the line's own, so that a line is
// calculated as the family its file holds, unless the run lists both shapes,
// which lists the line's variant among the others as the saved run did.
std::uint8_t RunDuctShape(const Model& m, RunBy by)
{
    constexpr std::uint8_t kBothShapes = 2;
    if (by == RunBy::User || m.unit.ChanMode == kBothShapes) return m.unit.ChanMode;
    return Family(m) == UnitFamily::RoundLine ? 1 : 0;
}

RunOutcome DuctLines(Model& m, Prompt& prompt, RunBy by)
{
    RaiseFlows(m);
    m.view.main.List2.List.clear();
    m.view.main.List2.ListIndex = -1;
    const DuctRunStart start(m);
    if (Family(m) == UnitFamily::Monoblock) {
        if (chkMix(m, prompt) == 0) return Stop(m);
    } else {
        DuctVariant(m);
        const UnitFamily rectangular = m.unit.RectangularFamily;
        m.unit.ChanMode = RunDuctShape(m, by);
        switch (m.unit.ChanMode) {
        case 0: SetFamily(m, rectangular); break;
        case 1: SetFamily(m, UnitFamily::RoundLine); break;
        case 2:
            SetFamily(m, UnitFamily::RoundLine);
            if (!OpenSeries(m, prompt)) return start.Stopped(m);
            ChanSelect(m, prompt);
            SetFamily(m, rectangular);
            break;
        default: break;
        }
    }
    if (!OpenSeries(m, prompt)) return start.Stopped(m);
    ChanSelect(m, prompt);
    return NormalEnd(m, prompt, by);
}

RunOutcome SingleModel(Model& m, Prompt& prompt, RunBy by)
{
    RaiseFlows(m);
    if (Family(m) == UnitFamily::MiniSupply) FanSelCat10(m, prompt);
    else FanSelRoof(m, prompt);
    return NormalEnd(m, prompt, by);
}

// What every run does first: the settings' heater outlet, the repaired and
// checked inputs, the sections and lists of the unit, then the invalidation.
// False when the run stops.
bool RunStarts(Model& m, Prompt& prompt)
{
    const auto heaterOut = Settings(m.view.settings).HeaterAirOut();
    if (!heaterOut.Ok()) {
        Warn(prompt, kSettingsFault.In(m.unit.LangEng));
        return false;
    }
    m.run.RunOnce = 1;
    ClearElementWarnings(m);
    m.run.HeatChkOff = 0;
    RepairInputs(m);
    if (!InputsFit(m, prompt) || !SectionsKnown(m, prompt) || !LowerTierHeld(m, prompt) || !UnitListsChosen(m, prompt))
        return false;
    if (!CatalogueReadsWhole(m, prompt)) {
        EndCatalogueValues(m);
        return false;
    }
    m.run.NetK = RoAir(heaterOut.value);
    m.unit.RoundVarCount = 0;
    // A run changes nothing Save keeps: the unit is not marked changed.
    DataCh(m, Invalidation::Recalculation);
    return true;
}

} // namespace

RunOutcome mnuRun_Click(Model& m, Prompt& prompt)
{
    if (m.unit.SupplyPick == kWaitingForPick) return RunOutcome::Stopped;
    if (!RunStarts(m, prompt)) return Stop(m);
    switch (Family(m)) {
    case UnitFamily::Sectional: return Sectional(m, prompt, RunBy::User);
    case UnitFamily::Compact: return Compact(m, prompt, nullptr);
    case UnitFamily::Monoblock: case UnitFamily::RectangularLine: case UnitFamily::SecondRectangularLine:
    case UnitFamily::RoundLine:
        return DuctLines(m, prompt, RunBy::User);
    case UnitFamily::MiniSupply: case UnitFamily::RoofFan: return SingleModel(m, prompt, RunBy::User);
    case UnitFamily::AxialFan:
        prompt.Show(kNothingToSelect.In(m.unit.LangEng), PromptIcon::Information);
        return NormalEnd(m, prompt, RunBy::User);
    }
    return NormalEnd(m, prompt, RunBy::User);
}

RunFlowFloor FlowFloorOfRun(const Model& m)
{
    switch (Family(m)) {
    case UnitFamily::Sectional: case UnitFamily::Compact: return {100, 1};
    case UnitFamily::RoundLine: return {20, 0};
    case UnitFamily::Monoblock: case UnitFamily::RectangularLine: case UnitFamily::SecondRectangularLine:
    case UnitFamily::MiniSupply: case UnitFamily::RoofFan:
        return {100, 0};
    case UnitFamily::AxialFan: break;
    }
    return {};
}

RunOutcome RunOpenedUnit(Model& m, Prompt& prompt, const VariantRowChoice& choose)
{
    // A unit waiting for its supply pick is in the middle of its own run.
    if (m.unit.SupplyPick == kWaitingForPick) {
        m.view.main.MousePointerBusy = false;
        return RunOutcome::Stopped;
    }
    if (!RunStarts(m, prompt)) return Stop(m);
    switch (Family(m)) {
    case UnitFamily::Compact: return Compact(m, prompt, &choose);
    case UnitFamily::Monoblock: case UnitFamily::RectangularLine: case UnitFamily::SecondRectangularLine:
    case UnitFamily::RoundLine:
        return DuctLines(m, prompt, RunBy::Hidden);
    case UnitFamily::MiniSupply: case UnitFamily::RoofFan: return SingleModel(m, prompt, RunBy::Hidden);
    case UnitFamily::Sectional: case UnitFamily::AxialFan: break;
    }
    return Stop(m);
}

RunOutcome RunCalculatedUnitAgain(Model& m, Prompt& prompt, const VariantRowChoice& choose)
{
    if (Family(m) != UnitFamily::Sectional) return RunOpenedUnit(m, prompt, choose);
    if (m.unit.SupplyPick == kWaitingForPick || !RunStarts(m, prompt)) return Stop(m);
    return Sectional(m, prompt, RunBy::Hidden);
}

RunOutcome SupplyPicked(Model& m, Prompt& prompt)
{
    if (m.unit.SupplyPick == kWaitingForPick) return RunOutcome::AwaitingSupplyPick;
    ReleasePickControls(m);
    return ExhaustSelection(m, prompt, FirstRow, RunBy::User);
}

} // namespace qo
