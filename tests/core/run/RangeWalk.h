#pragma once
// A family's unit run over its range: flows, free pressures and sizes, each
// point run (F5) as the user runs it and judged by a verdict fixed
// beforehand. The catalogue files are whole, so a point ends either
//   - in success, with every number shown finite, every fan that runs
//     turning (speed above 0) with a shaft power above 0, a duty point on
//     its fan's curve at its speed, and the physics of RangePhysics.h
//     (the duty where the fan meets the system of every element's drop,
//     powers against the air's, heaters, no element working without a
//     capacity, no negative pressure), a compact unit's working flow
//     within the compact units' deviations of the settings, or its
//     speed-regulated fan at the entered flow, and that of a duct line, a
//     monoblock, a mini supply unit or a roof fan within the duct lines'
//     deviations; or
//   - in a message about the unit itself: a message on its flow, velocity,
//     size, configuration or an element, or the status "no variants" (the
//     size check's warning that it moved the size is none: the run after it
//     ends the point);
// never in a message on a catalogue file, nor in the last line's refusal
// of an impossible result, nor silently.
// The suite walks a sample of each range; tests/sweep walks all of it.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/run/FamilyRuns.h"
#include "core/run/RangePhysics.h"
#include "inputs/MainInputs.h"
#include "model/FanChartModel.h"
#include "model/RunResults.h"
#include "model/Settings.h"
#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "program/Editions.h"
#include "run/RunDriver.h"
#include "run/SizeCheck.h"
#include "run/VariantChoice.h"
#include "settings/SettingsFile.h"
#include "shell/FamilySwitch.h"
#include "shell/StartProg.h"
#include "texts/CatalogueFaultText.h"
#include "unit/AirFlowEntry.h"

namespace qo::test {

enum class PointEnd { Success, UnitMessage, NoVariant, Failure };

// How one point ended, and the message or the fault that says so.
struct PointRun {
    PointEnd end = PointEnd::Failure;
    std::string why;
};

// A point of the range: the flow and free pressure of both sides, and the
// size list's entry (-1 keeps the family's size).
struct RangePoint {
    int flow = 0, pressure = 0, sizeIndex = -1;
};

// The family menu entries walked, in the order the sweep prints them.
inline const std::vector<int>& WalkedFamilies()
{
    static const std::vector<int> entries{0, 1, 2, 3, 4, 6, 7, 8};
    return entries;
}

inline const char* FamilyName(int entry)
{
    static const char* const kNames[] = {"sectional", "monoblock", "mini supply", "rectangular line", "roof fan",
                                         "axial fan", "second rectangular line", "round line", "compact"};
    return entry >= 0 && entry < 9 ? kNames[entry] : "?";
}

inline constexpr const char* kPickSupplyRequest = "Выберите приточную установку. (Select air supply unit)";

namespace range {

inline bool StartsWith(const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; }

// A message on a catalogue file, or the last line's refusal of a result no
// whole catalogue gives.
inline bool OnTheCatalogue(const std::string& text)
{
    for (int lang : {0, 1}) {
        if (StartsWith(text, CatalogueFileHead(lang, ""))) return true;
        const std::string refusal = ImpossibleResultText(lang, "", "");
        if (StartsWith(text, refusal.substr(0, refusal.find('(')))) return true;
    }
    return false;
}

// The size check's warning that it moved the unit's size.
inline bool SizeMoved(const std::string& text) { return text == kSizeChanged.In(0) || text == kSizeChanged.In(1); }

// "nan" or "inf" standing as a word of a shown text.
inline bool NoNumber(const std::string& text)
{
    std::string lower(text.size(), ' ');
    std::transform(text.begin(), text.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* word : {"nan", "inf"})
        for (std::size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
            const bool before = at > 0 && std::isalpha(static_cast<unsigned char>(lower[at - 1]));
            const bool after = at + 3 < lower.size() && std::isalpha(static_cast<unsigned char>(lower[at + 3]));
            if (!before && !after) return true;
        }
    return false;
}

// The pressure of a chart's curve at `flow`, between its drawn points. A
// curve is drawn down to 10 Pa: beyond its drawn end the fan delivers less.
// A duty at a drawn point is there within the rounding of its flow, kept in
// m3/s in single precision.
inline bool OnTheCurve(const ChartCurve& curve, float flow, float pressure)
{
    constexpr float kFlowRounding = 0.01f; // m3/h
    const auto& s = curve.segments;
    for (std::size_t i = 1; i < s.size(); ++i) {
        const float L0 = s[i - 1].x1, L1 = s[i].x1;
        if (!(L0 - kFlowRounding <= flow && flow <= L1 + kFlowRounding)) continue;
        const float t = L1 > L0 ? (flow - L0) / (L1 - L0) : 0;
        const float P = s[i - 1].p1 + t * (s[i].p1 - s[i - 1].p1);
        return std::fabs(P - pressure) <= 1 + 0.005f * std::fabs(P);
    }
    return !s.empty() && flow > s.back().x1 && pressure < 10;
}

// The sides whose fans a successful run selected.
inline std::vector<int> RunningSides(const Model& m)
{
    std::vector<int> sides;
    for (int s = 0; s < 2; ++s) {
        const std::size_t k = static_cast<std::size_t>(s);
        const bool runs = Family(m) == UnitFamily::Sectional ? !m.circuits.FanMark[k].empty()
                          : Family(m) == UnitFamily::Compact ? m.view.props.CompactChart[k].shown
                                                             : s == 0;
        if (runs) sides.push_back(s);
    }
    return sides;
}

// A chart's duty point, with its power, on the chart's running curve (the
// first) or, for a chart of one speed, on any of its curves.
inline std::string DutyFault(const FanChartModel& chart, float power, bool runningCurveFirst)
{
    if (!chart.shown) return "no fan chart";
    // A step of the march past the fan's last pressure shows as 0 Pa.
    if (!(chart.dutyFlow > 0) || !(chart.dutyPressure > -1)) return "duty point " + std::to_string(chart.dutyFlow) + " m3/h";
    // At no pressure at all the power the duty's pressure gives is none.
    if (!(power > 0) && !(power == 0 && chart.dutyPressure == 0)) return "shaft power " + std::to_string(power);
    // The power is shown to the watt.
    if (std::string below = BelowAirPower(power, chart.dutyFlow, chart.dutyPressure, 0.001); !below.empty()) return below;
    bool on = false;
    for (std::size_t c = 0; c < chart.curves.size() && !(runningCurveFirst && c > 0); ++c)
        on = on || OnTheCurve(chart.curves[c], chart.dutyFlow, chart.dutyPressure);
    if (on) return {};
    return "duty point " + std::to_string(chart.dutyFlow) + " m3/h " + std::to_string(chart.dutyPressure) + " Pa off the fan curve";
}

// A chart's duty of side k on its fan's curve, where the fan meets the system.
inline std::string ChartFault(const Model& m, std::size_t k, const FanChartModel& chart, float power, bool runningCurveFirst)
{
    if (std::string fault = DutyFault(chart, power, runningCurveFirst); !fault.empty()) return fault;
    return ChartDutyOffTheCrossing(m, k, chart.dutyFlow, chart.dutyPressure);
}

// The variant table lists the chosen compact fan, the one the fan section
// shows; a speed-regulated one, which both run at the entered flow, with
// the power its chart gives, to the table's tenth of a kW.
inline std::string ListAgrees(const Model& m, std::size_t side)
{
    const GridContents& table = m.sections.Tables.MSFlexGrid3[side];
    const int row = m.sections.Tables.MSFlexGrid3Row[side];
    if (row < 1 || row >= table.Rows()) return "no variant chosen";
    const std::string& fan = table.At(row, 0);
    bool shown = false;
    for (const auto& cells : m.sections.Tables.MSFlexGrid1.Cells) shown = shown || (cells.size() > 1 && cells[1] == fan);
    if (!shown) return "the section table does not show the chosen " + fan;
    if (fan.find("(R)") == std::string::npos) return {};
    const auto listed = ParseNumber(table.At(row, 1));
    const float power = m.circuits.FanRes4[side];
    // The table gives its power at the fan pressure it found at the entered
    // flow, up to 5 Pa above the system's; the chart at the crossing.
    if (listed && std::fabs(*listed - power) <= 0.05 + 0.2 * power) return {};
    return "the variant table lists " + table.At(row, 1) + " kW, the chart " + std::to_string(power) + " kW";
}

// A working flow `shown` (to the m3/h) outside the deviations `below` and
// `above` (%) of the entered flow; empty when it keeps to them.
inline std::string FlowOutside(const std::string& shown, float entered, float below, float above)
{
    const float low = entered * (1 - below / 100);
    const float high = entered * (1 + above / 100);
    const double flow = ShownNumber(shown);
    if (low - 0.5 <= flow && flow <= high + 0.5) return {};
    return "a working flow of " + shown + " m3/h outside " + SingleText(low) + ".." + SingleText(high) + " m3/h";
}

// A compact side's working flow outside the compact units' deviations of
// the settings below and above the entered flow. Every listed variant runs
// within them, a speed-regulated one at the entered flow. Empty when the
// flow keeps to them.
inline std::string OutsideTheBand(const Model& m, std::size_t k)
{
    const Settings settings(m.view.settings);
    const float entered = m.circuits.AirFlowIn[k];
    const std::string& shown = m.view.main.Text3[k].Text;
    const GridContents& table = m.sections.Tables.MSFlexGrid3[k];
    const int row = m.sections.Tables.MSFlexGrid3Row[k];
    const bool regulated = row >= 1 && row < table.Rows() && table.At(row, 0).find("(R)") != std::string::npos;
    // The flow is shown to the m3/h.
    if (regulated && std::fabs(ShownNumber(shown) - entered) > 0.5)
        return "a speed-regulated working flow of " + shown + " m3/h for " + SingleText(entered);
    return FlowOutside(shown, entered, settings.FlowDeviationBelowCompactUnits().value,
                       settings.FlowDeviationAboveCompactUnits().value);
}

// The working flow of a duct line, a monoblock, a mini supply unit or a roof
// fan outside the channel units' deviations of the settings below and above
// the entered flow: every listed variant runs within them, one run faster
// than its speed too. Empty when the flow keeps to them.
inline std::string LineOutsideTheBand(const Model& m)
{
    const Settings settings(m.view.settings);
    return FlowOutside(m.view.main.Text3[0].Text, m.circuits.AirFlowIn[0], settings.FlowDeviationBelowDuctLines().value,
                       settings.FlowDeviationAboveDuctLines().value);
}

// What is wrong with a successful run's results; empty when nothing is.
inline std::string SuccessFault(const Model& m)
{
    ShownList shown;
    ListWindows(shown, m);
    ListResultParts(shown, m);
    for (std::size_t s = 0; s < 2; ++s) shown.Texts("CompactChart[" + std::to_string(s) + "]", m.view.props.CompactChart[s].lines);
    shown.Texts("Picture3Chart", m.view.main.Picture3Chart.lines);
    for (const ShownValue& v : shown.shown)
        if (NoNumber(v.text)) return v.name + " shows \"" + v.text + "\"";
    const std::vector<int> sides = RunningSides(m);
    if (sides.empty()) return "no fan runs";
    for (const int s : sides) {
        const std::size_t k = static_cast<std::size_t>(s);
        const std::string side = " of side " + std::to_string(s);
        std::string fault;
        switch (Family(m)) {
        case UnitFamily::Sectional:
            if (!(m.circuits.FanN[k] > 0 && m.circuits.FanRes4[k] > 0)) fault = "fan speed or shaft power of 0";
            else fault = SectionalFanFault(m, k);
            break;
        case UnitFamily::Compact:
            if (!(m.circuits.FanN[k] > 0)) fault = "fan speed of 0";
            else fault = ChartFault(m, k, m.view.props.CompactChart[k], m.circuits.FanRes4[k], true);
            if (fault.empty()) fault = ListAgrees(m, k);
            if (fault.empty()) fault = OutsideTheBand(m, k);
            break;
        default:
            fault = ChartFault(m, k, m.view.main.Picture3Chart, ParseNumber(m.view.main.Text7[0].Text).value_or(-1), false);
            if (fault.empty()) fault = LineOutsideTheBand(m);
            break;
        }
        if (fault.empty()) fault = NegativePressure(m, k);
        if (!fault.empty()) return fault + side;
    }
    if (std::string fault = ElementWithoutCapacity(m); !fault.empty()) return fault;
    return HeaterFault(m);
}

inline bool SuccessShown(const std::string& label)
{
    return label == "Расчёт выполнен успешно!" || label == "Success!" || label == "Подбор проведён!";
}

inline bool NoVariantShown(const std::string& label) { return label == "Нет вариантов" || label == "There is no solution"; }

} // namespace range

// A family's unit as the family switch leaves it in an edition and
// language, loaded once; every point runs on a copy of it.
class RangeWalk {
public:
    RangeWalk(int entry, int edition, int lang) : entry_(entry)
    {
        loaded_.unit.AppPath = QO_CATALOGUE_DIR;
        // The settings the program ships with, as a new user starts it.
        ReadSettingsFile(SettingsFilePath(QO_CATALOGUE_DIR), loaded_.view.settings, {});
        loaded_.view.settings.Combo1 = entry == 7 ? 1 : 0; // the round line selects round ducts
        loaded_.view.settings.Combo2 = edition;
        loaded_.view.settings.Combo3 = lang;
        loaded_.unit.LangEng = static_cast<std::uint8_t>(lang);
        StartProg(loaded_);
        ScriptedPrompt prompt;
        ok_ = mnuU_Click(loaded_, prompt, entry) == LoadResult::Ok;
        if (ok_) SpanOfTheCatalogue();
    }

    bool Loaded() const { return ok_; }
    const Model& Unit() const { return loaded_; }
    // The unit every point runs on, to compose it further.
    Model& Composed() { return loaded_; }
    int Entry() const { return entry_; }

    // The size list's entries (one, the family's own, where it has none).
    int Sizes() const
    {
        return Family(loaded_) == UnitFamily::Sectional ? static_cast<int>(loaded_.view.main.Combo2.List.size()) : 1;
    }

    // Every point of the unit's range: each size the unit offers, flows from
    // the smallest to the largest that size or the family's catalogue takes
    // (10 m3/h apart up to 1000 m3/h, where the curves are steepest, then 50
    // and 250 m3/h apart), free pressures from 0 to a fifth beyond the
    // highest fan's top, 25 Pa apart; a sectional unit's, whose flows start
    // at 3500 m3/h, 250 m3/h and 50 Pa apart.
    std::vector<RangePoint> Points() const { return Sample(1, 1, 0); }

    // Of those, each size's least flow and every `flowEvery`-th flow, and at
    // each the last pressure and every `pressureEvery`-th one, counted from
    // `phase`: walks of several phases take different points.
    std::vector<RangePoint> Sample(int flowEvery, int pressureEvery, int phase) const
    {
        std::vector<RangePoint> sample;
        const bool sectional = Family(loaded_) == UnitFamily::Sectional;
        const std::vector<int> pressures = Steps(0, top_ + top_ / 5, [&](int) { return sectional ? 50 : 25; });
        for (int size = 0; size < Sizes(); ++size) {
            const auto [least, most] = FlowSpan(size);
            const std::vector<int> flows =
                Steps(least, most, [&](int at) { return sectional || at >= 5000 ? 250 : at < 1000 ? 10 : 50; });
            for (std::size_t i = 0; i < flows.size(); ++i) {
                if (i != 0 && (i + static_cast<std::size_t>(phase)) % static_cast<std::size_t>(flowEvery) != 0) continue;
                for (std::size_t j = 0; j < pressures.size(); ++j)
                    if (j + 1 == pressures.size() || (j + static_cast<std::size_t>(phase)) % static_cast<std::size_t>(pressureEvery) == 0)
                        sample.push_back({flows[i], pressures[j], Sizes() > 1 ? size : -1});
            }
        }
        return sample;
    }

    // Runs the point; `after`, when given, receives the unit as the run left
    // it, and `told` the texts of the messages the run showed.
    PointRun Run(const RangePoint& p, Model* after = nullptr, std::vector<std::string>* told = nullptr) const
    {
        Model m = loaded_;
        if (p.sizeIndex >= 0) SelectUnitSize(m, p.sizeIndex);
        for (int s = 0; s < 2; ++s) {
            EnterAirFlow(m, s, std::to_string(p.flow));
            EnterFreePressure(m, s, std::to_string(p.pressure));
        }
        ScriptedPrompt prompt;
        RunOutcome outcome = mnuRun_Click(m, prompt);
        // A two-stream compact unit waits for its supply pick: the user picks the first variant.
        if (outcome == RunOutcome::AwaitingSupplyPick) outcome = PickVariantRow(m, prompt, 0, 1);
        PointRun run = Judged(m, prompt, outcome);
        if (after != nullptr) *after = std::move(m);
        if (told != nullptr) *told = prompt.texts();
        return run;
    }

private:
    // The smallest and largest flow of the size list's entry `size`, m3/h.
    std::pair<int, int> FlowSpan(int size) const
    {
        if (Family(loaded_) != UnitFamily::Sectional) return {Family(loaded_) == UnitFamily::RoundLine ? 20 : 100, largest_};
        const std::vector<std::string>& entries = loaded_.view.main.Combo2.List;
        const int number = SizeFromEntry(CurrentEdition(loaded_), entries[static_cast<std::size_t>(size)]);
        return {MinFlow(number, 100), MaxFlowFirstRule(loaded_, number, 100)};
    }

    template <typename Step> static std::vector<int> Steps(int from, int to, Step step)
    {
        std::vector<int> values;
        for (int v = from; v <= to; v += step(v)) values.push_back(v);
        return values;
    }

    // The largest flow and pressure of the fans of the family's catalogue,
    // as a run at the unit's own inputs has read it; a sectional unit's fans
    // reach a top of 2500 Pa.
    void SpanOfTheCatalogue()
    {
        Model probe = loaded_;
        ScriptedPrompt prompt;
        if (mnuRun_Click(probe, prompt) == RunOutcome::AwaitingSupplyPick) PickVariantRow(probe, prompt, 0, 1);
        const UnitFamily family = Family(loaded_);
        const std::size_t flowColumn = family == UnitFamily::MiniSupply ? 2 : family == UnitFamily::RoofFan ? 1 : 0;
        const SeriesCatalogue& cat = probe.series;
        for (int r = 1; r <= cat.CatRows && r < static_cast<int>(cat.CatData.size()); ++r) {
            const auto& row = cat.CatData[static_cast<std::size_t>(r)];
            largest_ = std::max(largest_, static_cast<int>(row[flowColumn]));
            top_ = std::max(top_, static_cast<int>(row[flowColumn + 1]));
        }
        if (family == UnitFamily::Sectional) top_ = 2500;
    }

    static PointRun Judged(const Model& m, const ScriptedPrompt& prompt, RunOutcome outcome)
    {
        std::vector<std::string> messages;
        // The request to pick the supply of a two-stream unit is no end of
        // the run, nor the warning that the size check moved the size: the
        // run that follows it ends the point.
        for (const PromptMessage& message : prompt.shown)
            if (message.buttons == PromptButtons::Ok && message.text != kPickSupplyRequest && !range::SizeMoved(message.text))
                messages.push_back(message.text);
        for (const std::string& text : messages)
            if (range::OnTheCatalogue(text)) return {PointEnd::Failure, text};
        const std::string& label = m.view.main.Label4;
        if (outcome != RunOutcome::Stopped && ResultsValid(m) && range::SuccessShown(label)) {
            const std::string fault = range::SuccessFault(m);
            if (fault.empty()) return {PointEnd::Success, {}};
            return {PointEnd::Failure, fault};
        }
        if (!messages.empty()) return {PointEnd::UnitMessage, messages.front()};
        if (range::NoVariantShown(label)) return {PointEnd::NoVariant, label};
        if (ElementProblemShown(m)) return {PointEnd::UnitMessage, label};
        return {PointEnd::Failure, "the run ended without a word (" + label + ")"};
    }

    int entry_;
    Model loaded_;
    bool ok_ = false;
    int largest_ = 0, top_ = 0; // m3/h, Pa
};

} // namespace qo::test
