#pragma once
// Flags of the program's state and of a calculation run.
#include <array>
#include <cstdint>

#include "model/RunResults.h"

namespace qo {

// CalcOk and ElementProblem are the run's verdict (model/RunResults.h),
// which only its Set writes: the run state is assigned whole only with the
// whole model, so that no route replaces the verdict with another.
struct RunState : RunVerdict {
    RunState() = default;
    RunState(const RunState&) = default;

    std::uint8_t InCalc = 0;     // 0 none, 1 sectional run or belt drive, 2 frequency, 3 direct drive
    std::uint8_t RunOnce = 0;    // 1 from the start of a run to its end, normal or stopped
    std::uint8_t RunPass = 0;    // 0, 1, 2 through the passes of a run
    std::uint8_t ElmCalcRun = 0; // 1 after a Calculate step without element problems
    std::uint8_t ElmFailPos = 0; // the position of the first element that step found failed; 0 none
    std::uint8_t dPWarn = 0;     // a water-side or element warning was shown in this run
    std::uint8_t OversizeWarn = 0; // the freon cooler's oversize warning was shown in this run
    float NetK = 0;              // air density at the default heater outlet temperature, kg/m3
    float RankBest = 100000;     // ranking of the best drive variant so far; 100000 none (kept between runs)
    std::uint8_t DirRowBest = 0; // position of the direct-drive variant applied last

    std::uint8_t FormFill = 0;   // windows are being filled: selections do not recalculate
    std::uint8_t FileLoad = 0;   // a project file is being read
    std::uint8_t PropGOk = 0;    // the duct-line picker was confirmed, or an element window changed
    std::uint8_t FamLoad = 0;    // a duct-line loader drives the element properties window
    std::uint8_t PropTabSw = 0;  // the properties window switches its section tab
    std::uint8_t PropElmSw = 0;  // the properties window switches its element page
    std::uint8_t HeatChkOff = 0; // 1: the element calculation skips its water-heater coil check (set by the variant list)
    std::uint8_t PrnMode = 0;    // the channel data sheet is printed from the main window's pictures

    // The wait for the supply pick of a two-stream compact unit disables the
    // controls it holds (unit/SupplyPickWait.h); whether each was enabled
    // before, so that the end of the wait gives back what was there (all of
    // them, as the family switch leaves them, until a wait holds them).
    std::array<bool, 8> PickHeldWereEnabled{true, true, true, true, true, true, true, true};

private:
    friend struct Model;
    RunState& operator=(const RunState&) = default;
};

} // namespace qo
