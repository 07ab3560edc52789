/*
 * Loads each family's series catalogue and draws or erases the fan chart on Picture3. Every loader
 * goes through Load into LoadSeries, with the unit's channel size, DbMain and the current
 * edition's index. Both chart entries go through Draw, then add the mini supply unit's MsgWork
 * outcome; ShowVariantChart also prompts and redraws the duct line.
 */
#include "charts/SeriesCatalogues.h"

#include "charts/ChannelChart.h"
#include "charts/SeriesLoad.h"
#include "model/UnitFamily.h"
#include "program/Editions.h"
#include "program/MsgWork.h"
#include "unit/DrawU2.h"

namespace qo {
namespace {

SeriesLoad Load(Model& m, int family, Recordset* motors)
{
    return LoadSeries(m.series, m.unit.ChanSize, m.catalogue.DbMain.get(), family, CurrentEdition(m).Index, motors);
}

// Index 1 is taken when LangEng is 1, otherwise index 0.
constexpr const char* kHeaterVelocityLow[] = {"Скорость в электронагревателе слишком мала!", "Velocity (e/heater) is too low!"};

// Draws the chart; a roof fan without a variant leaves a white, empty area.
ChannelChartOutcome Draw(Model& m)
{
    const ChannelChartOutcome outcome = ComputeChannelChart(m);
    if (!outcome.drawn && Family(m) == UnitFamily::RoofFan) {
        // Alongside the cleared white area, the duty flow and pressure are zeroed.
        m.series.DutyL = m.series.DutyP = 0;
        m.view.main.Picture3BackColor = QbColor::White;
        m.view.main.ClearPicture3(false);
    }
    return outcome;
}

} // namespace

SeriesLoad FanChartVOV(Model& m) { return Load(m, m.unit.UnitType, nullptr); }
SeriesLoad FanChartCOQ(Model& m) { return Load(m, 2, nullptr); }
SeriesLoad FanChartDY(Model& m) { return Load(m, 4, nullptr); }
// Only the compact family passes a motor table, RsEngineD.
SeriesLoad FanChartJXO(Model& m) { return Load(m, 8, m.catalogue.RsEngineD.get()); }

void FanDraw(Model& m)
{
    const ChannelChartOutcome outcome = Draw(m);
    // MsgWork gets 2 when the heater velocity is too low, else 1.
    if (outcome.drawn && Family(m) == UnitFamily::MiniSupply) MsgWork(m, outcome.heaterVelocityLow ? 2 : 1);
}

void ShowVariantChart(Model& m, Prompt& prompt)
{
    const ChannelChartOutcome outcome = Draw(m);
    if (outcome.drawn && Family(m) == UnitFamily::MiniSupply) {
        if (outcome.heaterVelocityLow) prompt.Show(kHeaterVelocityLow[m.unit.LangEng == 1 ? 1 : 0], PromptIcon::Exclamation);
        MsgWork(m, outcome.heaterVelocityLow ? 2 : 1);
    }
    // The line is drawn again: its frame dimensions a line whose selection is
    // shown.
    RedrawDuctLine(m);
}

void EraseFanChart(Model& m)
{
    m.view.main.Picture3BackColor = QbColor::Blue;
    m.view.main.ClearPicture3(m.view.main.Picture3Logo); // a logo an invalidation left stays
}

// Only counts a Picture2 redraw; nothing is painted here.
void RoofFanPicture(Model& m) { ++m.view.main.Picture2Redraws; }

} // namespace qo
