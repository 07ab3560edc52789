#include "channel/VariantList.h"

#include <string>

#include "channel/CompositionGrids.h"
#include "channel/RaschTeplo.h"
#include "charts/SeriesCatalogues.h"
#include "charts/SeriesLoad.h"
#include "charts/SizeByFan.h"
#include "model/UnitFamily.h"
#include "platform/CatalogueBounds.h"
#include "platform/CatalogueFiles.h"
#include "platform/CatalogueInUse.h"
#include "program/MsgWork.h"
#include "project/NameUst.h"
#include "project/StatusUnit.h"
#include "texts/CatalogueFaultText.h"
#include "texts/LangText.h"
#include "unit/ChannelLine.h"
#include "unit/DrawU2.h"
#include "unit/DropCurves.h"
#include "unit/DuctLineSelection.h"
#include "unit/ElementPressureDrops.h"
#include "unit/Selection.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

const LangText kTooFast{"Превышение скорости воздуха по сечению установки!\nПоставьте дорегулирование или увеличьте типоразмер установки.",
                        "Air velocity is too high!\nChange size to higher."};

// A line of a round series begins with the series code of its fan.
bool RoundVariant(const std::string& line) { return RoundSeriesName(line); }

// The fan element's code follows the duct shape: 12 in the second
// rectangular line, 5 elsewhere.
void RecodeFans(Model& m, int from, int to)
{
    for (int i = 1; i <= m.sections.NSec; ++i)
        if (m.sections.SecType[static_cast<std::size_t>(i)] == from) m.sections.SecType[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(to);
}

// Opens the series of the variant's duct shape and moves the line to its
// family. A series file that does not open leaves the line as it was and is
// reported, naming the file and whether another program holds it; one that
// cannot be read whole as well, naming the file and the table. False when the variant cannot be shown.
bool OpenVariantSeries(Model& m, Prompt& prompt, const std::string& line)
{
    const bool round = RoundVariant(line);
    const std::string name = round ? "VIR" : "VOV";
    auto db = OpenCatalogue(m.unit.AppPath, name);
    if (!db) {
        prompt.Show(CatalogueFileText(m.unit.LangEng, name + ".db", CatalogueInUse(m.unit.AppPath, name),
                                      CatalogueRefusalReason(m.unit.AppPath, name)),
                    PromptIcon::Exclamation);
        return false;
    }
    const UnitFamily family = Family(m);
    const auto previous = m.catalogue.DbMain;
    const auto codes = m.sections.SecType;
    m.catalogue.DbMain = db;
    if (round) {
        SetFamily(m, UnitFamily::RoundLine);
        RecodeFans(m, duct::kFan6, duct::kFan);
    } else if (m.unit.RectangularFamily == UnitFamily::RectangularLine) {
        SetFamily(m, UnitFamily::RectangularLine);
    } else {
        SetFamily(m, UnitFamily::SecondRectangularLine);
        RecodeFans(m, duct::kFan, duct::kFan6);
    }
    const SeriesLoad load = FanChartVOV(m);
    if (load.whole) return true;
    SetFamily(m, family);
    m.catalogue.DbMain = previous;
    m.sections.SecType = codes;
    prompt.Show(DamagedFieldText(m.unit.LangEng, name + ".db", load.place), PromptIcon::Exclamation);
    return false;
}

void CalculateElements(Model& m, Prompt& prompt)
{
    for (int i = 1; i <= m.sections.NSec; ++i) {
        m.sections.CurSec = static_cast<std::uint8_t>(i);
        RaschTeplo(m, prompt);
    }
}

// The duct line at the variant's size and duty: the chart settles the duty
// point; with valid results every element is calculated once at it (so each
// element's check and message come once per pick), and the chart follows
// the element drops they settle.
VariantShown ShowDuctVariant(Model& m, Prompt& prompt, int row)
{
    if (!OpenVariantSeries(m, prompt, m.view.main.List2.SelectedText())) return VariantShown::Refused;
    ShowVariantChart(m, prompt);
    UstSizeByFan(m, row);
    m.run.HeatChkOff = 0;
    if (dPElementsKan(m).missingModels > 0) prompt.Show(kNoDropModelText, PromptIcon::Exclamation);
    if (ResultsValid(m)) {
        m.series.DutyL = m.circuits.AirFlow[0];
        CalculateElements(m, prompt);
    }
    m.run.HeatChkOff = 1;
    ShowVariantChart(m, prompt);
    SetCompositionHeader(m);
    if (Family(m) == UnitFamily::RoundLine) GridUnitT7(m, prompt);
    else GridUnitT136(m, prompt);
    return VariantShown::Shown;
}

// The monoblock at the variant's size and duty: the chart settles the duty
// point and the size; the elements are worked out there without telling
// (the listing calculates each once more and tells its problems once), so
// that an electric heater takes the stage of this size, and the chart
// follows the drops they settle.
void ShowMonoblockChart(Model& m, Prompt& prompt)
{
    ShowVariantChart(m, prompt);
    const std::uint8_t inCalc = m.run.InCalc;
    m.run.InCalc = 1;
    CalculateElements(m, prompt);
    m.run.InCalc = inCalc;
    ShowVariantChart(m, prompt);
}

} // namespace

VariantShown List2_Click(Model& m, Prompt& prompt)
{
    MainWindowState& w = m.view.main;
    const int k = w.List2.ListIndex;
    if (k < 0 || k >= static_cast<int>(w.List2.List.size()) || k >= 30) return VariantShown::Refused;
    const int row = m.series.ListFan[static_cast<std::size_t>(k + 1)];
    if (row < 1) return VariantShown::Refused;
    const std::uint8_t current = m.sections.CurSec;
    w.MousePointerBusy = true;
    w.VariantIdx = static_cast<std::int16_t>(k);
    m.run.HeatChkOff = 0;
    MsgWork(m, 1);
    VariantShown shown = VariantShown::Shown;
    switch (Family(m)) {
    case UnitFamily::Monoblock:
        ShowMonoblockChart(m, prompt);
        SetCompositionHeader(m);
        if (w.Text6[0].BackColor == QbColor::LightRed) {
            prompt.Show(kTooFast.In(m.unit.LangEng), PromptIcon::Exclamation);
            shown = VariantShown::VelocityWarning;
        } else
            GridUnitT136(m, prompt);
        break;
    case UnitFamily::MiniSupply: case UnitFamily::RoofFan:
        ShowVariantChart(m, prompt);
        SetCompositionHeader(m);
        FanGridT24(m);
        if (Family(m) == UnitFamily::MiniSupply) DrawU2vov(m);
        StatusUnit(m);
        break;
    case UnitFamily::RectangularLine: case UnitFamily::SecondRectangularLine: case UnitFamily::RoundLine:
        shown = ShowDuctVariant(m, prompt, row);
        break;
    default: break;
    }
    m.run.HeatChkOff = 1;
    // The selection stays, unless an element of the variant failed: then
    // that element is selected, so that the drawing marks it and its
    // calculation is offered.
    m.sections.CurSec = current;
    SelectFailedElement(m);
    // The report above offers the element results; the selected element may have none.
    if (!SelectedElementHasResults(m)) w.mnuRaschEnabled = false;
    w.MousePointerBusy = false;
    return shown;
}

VariantShown SelectVariant(Model& m, Prompt& prompt, int index)
{
    if (m.view.main.List2.ListIndex == index) return VariantShown::Shown;
    m.view.main.List2.ListIndex = index;
    return List2_Click(m, prompt);
}

VariantShown PickListedVariant(Model& m, Prompt& prompt, int index)
{
    if (m.view.main.List2.ListIndex == index) return VariantShown::Shown;
    MarkUnitChanged(m);
    const VariantShown shown = SelectVariant(m, prompt, index);
    // The designation file holds the calculated unit's designation, which
    // the picked variant has just replaced.
    if (shown == VariantShown::Shown && ResultsValid(m)) WriteDesignationFile(m, prompt);
    return shown;
}

} // namespace qo
