#pragma once
// What a run produces, kept apart from the unit and its inputs: the
// selection results and sound levels of each fan circuit, the coil results
// of each element, the section pressure drops, the variant list and its
// chart's duty point and the chosen series fan, and whether they stand
// (RunVerdict). The result parts are the
// bases of the model parts that carry them under their established names
// (m.circuits.FanN, m.elements.CoilQ, m.sections.SecDP, m.series.ListFan,
// m.unit.FanNo), so that one reset clears them whole
// (model/ResultsReset.h, which also empties what the windows show of them).
#include <array>
#include <cstdint>
#include <string>
#include <tuple>

namespace qo {

struct Model;

// Per fan circuit (0 supply, 1 exhaust or reserve fan).
struct CircuitResults {
    template <typename T> using PerSide = std::array<T, 2>;
    using Bands = std::array<float, 10>; // 0 the dB(A) total, 3..9 the bands 125..8000 Hz

    PerSide<float> DPint{};         // internal pressure loss, Pa
    PerSide<float> RecDP{};         // heat-recovery drop as seen by each stream, Pa
    PerSide<float> FanN{};          // fan speed, rpm
    PerSide<std::string> FanMark{}; // wheel of the selected fan ("630Z"); its first two digits give its size class
    PerSide<std::string> MotName{};
    PerSide<float> MotN{};          // motor power, kW
    PerSide<float> MotI{};          // motor current, A
    PerSide<std::int16_t> MotRec{}; // motor nominal speed, rpm
    PerSide<std::int16_t> MotF6{};
    PerSide<float> FanRes3{};       // fan static pressure at the duty point, Pa
    PerSide<float> FanRes4{};       // fan shaft power at the duty point, kW
    PerSide<std::int16_t> ThrP{};   // surplus pressure to be throttled, Pa
    PerSide<float> FanRes5{};       // inlet gap, mm
    PerSide<float> GapIn{};         // shaft power with the surplus taken by the inlet gap, kW
    PerSide<std::uint8_t> FanB24{}; // chosen variant position / belt band flag
    PerSide<std::uint8_t> FanDes{}; // drive: 0 none selected, 1 frequency, 2 direct, 3 direct throttled, 4 belt
    PerSide<std::string> BeltType{}; // belt drive: "2A" or "3B"
    PerSide<double> BeltRatio{};     // belt drive: motor speed over fan speed

    // Sound power, dB. SoundKnown: the last lookup found the fan's sound
    // data; without it the three rows hold no levels and nothing reads them.
    PerSide<Bands> SndIn{}, SndOut{}, SndSur{};
    PerSide<bool> SoundKnown{};

    bool operator==(const CircuitResults&) const = default;
};

// Per element number 1..50.
struct CoilResults {
    using PerCoil = std::array<float, 51>;
    PerCoil CoilQ{};    // capacity, kW
    PerCoil CoilGw{};   // water flow, m3/h
    PerCoil CoilDPw{};  // water-side pressure drop, kPa
    PerCoil CoilRes4{}; // valve coefficient Kv, m3/h
    std::array<std::uint8_t, 51> CoilFlg{}; // 0 valid, 1 heater failed, 2 cooler failed
    // The limit the last power message of a duct-line or compact element
    // quotes: a cooler's lowest reachable outlet temperature, degC, or a
    // heater's admissible temperature rise, K.
    float CoilTLim = 0;
    // The least rows of each cooler (0: none): where the rows a cooler takes
    // would change from one pass of a run's fan selection to the next, the
    // passes settle on the rows that reach its outlet at each of the flows,
    // and the cooler keeps them at the flow the fan delivers.
    std::array<std::uint8_t, 51> RowsAtLeast{};
    // The treatment chain worked the elements out since the last reset: the
    // air states it leaves with the elements (the mixed air, the humidifier's
    // states, the air after a heat recovery) are results until then.
    bool ChainWorked = false;
    // The coils' rows are those the calculation of an opened project chose:
    // a change forgets them as it forgets the rows the chain chose.
    bool RowsOpened = false;

    bool operator==(const CoilResults&) const = default;
};

// Per section position 1..20.
struct SectionDrops {
    std::array<float, 21> SecDP{};                 // Pa
    std::array<std::array<float, 4>, 21> SecDP2{}; // Pa, [position][slot 1..3]
    // 1 = the element at the position failed in the run's selection: its
    // row and symbol are drawn marked and the run reports a problem in an
    // element. A change resets it with the rest, so no flag outlives the
    // element or the run it belongs to.
    std::array<std::uint8_t, 21> SecFlagK{};
    // The run gave the fan sections the length and mass of its fans
    // (unit/FanSectDim.h) in place of the catalogue's.
    bool FanSectionsSized = false;
    // The drops above (and the heat recovery's of both streams) were worked
    // out since the last reset; until then a window shows none.
    bool DropsWorked = false;

    bool operator==(const SectionDrops&) const = default;
};

// The variants the selection of a channel, compact or roof-fan series
// found, and the duty point of the chart last drawn of one of them.
struct VariantResults {
    // ListFan[i] is the catalogue row of line i - 1 of the variant list List2.
    std::array<std::uint8_t, 31> ListFan{};
    std::uint8_t ListCount = 0;
    // m3/s for the channel charts, m3/h for the compact chart; Pa.
    float DutyL = 0, DutyP = 0;

    bool operator==(const VariantResults&) const = default;
};

// What a run's verdict says of its results.
enum class Verdict : std::uint8_t {
    NotCalculated,  // no results stand, and no problem is shown
    Valid,          // the results are those of the unit as it stands
    ElementProblem, // not valid: the run's selection stays shown with a problem in an element
};

// Whether the results stand, as the status report (MsgWork) and the
// invalidation leave it: valid (CalcOk 1), or not valid while the run's
// selection stays shown because an element of it failed (the report's states
// 2..255: "Проблема с элементом!"), or not calculated. The base of m.run, so
// that its readers keep their names. Set is its one writer: the flags are
// read only, and a verdict is not assigned from another, except when the
// whole run state is (RunState), so that no other route writes it.
class RunVerdict {
public:
    RunVerdict() = default;
    RunVerdict(const RunVerdict&) = default;

    std::uint8_t CalcOk() const { return calcOk_; }           // results are valid
    bool ElementProblem() const { return elementProblem_; }   // the run's selection is shown with a problem in an element
    std::uint8_t ProblemPos() const { return problemPos_; }   // the position of the first element reported failed; 0 when none is known

    // The one writer of the three flags, which it sets together, so that no
    // route leaves a verdict half set. An element problem keeps the position
    // of an element reported failed before it; otherwise it takes `position`
    // (0: not known). Valid and NotCalculated know no failed element.
    void Set(Verdict verdict, int position = 0);

    bool operator==(const RunVerdict&) const = default;

private:
    friend struct RunState;
    RunVerdict& operator=(const RunVerdict&) = default;

    std::uint8_t calcOk_ = 0;
    bool elementProblem_ = false;
    std::uint8_t problemPos_ = 0;
};

// The series fan the run works with: its catalogue row, which the sound
// lookups of a channel or compact unit read.
struct ChosenSeriesFan {
    std::int16_t FanNo = 0;

    bool operator==(const ChosenSeriesFan&) const = default;
};

// Every part of the model that holds results of a run, in one list: the
// reset clears each of them, and a check can compare them whole.
using RunResultParts = std::tuple<RunVerdict&, CircuitResults&, CoilResults&, SectionDrops&, VariantResults&, ChosenSeriesFan&>;
using ConstRunResultParts = std::tuple<const RunVerdict&, const CircuitResults&, const CoilResults&, const SectionDrops&,
                                       const VariantResults&, const ChosenSeriesFan&>;
RunResultParts ResultParts(Model& m);
ConstRunResultParts ResultParts(const Model& m);

// True while the results are those of the unit as it stands: a run (or a
// compact unit's variant choice) succeeded and nothing changed since. Only
// then is a success reported, written or printed.
bool ResultsValid(const Model& m);

// True while the results are not valid because an element of the run's
// selection failed, and nothing changed since: the state "Проблема с
// элементом!".
bool ElementProblemShown(const Model& m);

// True while the surfaces show what the run selected (result fields, fan
// charts, the drawing's dimensions, the designation, the sheets' values):
// the results are valid, or shown with a problem in an element.
bool SelectionShown(const Model& m);

// True while the unit stands at a size of its own. A compact unit's size is
// the one its chosen variant gives, so it is known only while the run's
// selection is shown; without it the unit waits at the placeholder size 1,
// which no surface names or measures. Every other family's size is the user's.
bool UnitSizeKnown(const Model& m);

} // namespace qo
