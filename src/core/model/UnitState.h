#pragma once
// The unit family and size, the language, edition and duct shape, and other
// program-wide values.
#include <array>
#include <cstdint>
#include <string>

#include "model/RunResults.h"
#include "model/UnitFamily.h"

namespace qo {

// The series fan the run chose (FanNo) is its ChosenSeriesFan part
// (model/RunResults.h).
struct UnitState : ChosenSeriesFan {
    std::uint8_t UnitType = 0;  // the UnitFamily (model/UnitFamily.h), as files store it
    std::uint8_t SizeNo = 0;    // sectional unit size (6, 7, 8, 12, 20, 25, 30, 35)
    std::uint8_t ChanSize = 0;  // size index 1..19 of channel and compact units
    std::uint8_t LangEng = 0;   // 0 Russian, 1 English
    std::uint8_t OfficeIdx = 0; // office and edition
    std::uint8_t ChanMode = 0;  // duct shape: 0 rectangular, 1 round, 2 both
    // The family a duct line lists and shows its rectangular variants in,
    // whichever shape it shows now; the family switch sets it, an opened
    // line's from the family its file holds (shell/FamilySwitch.h).
    UnitFamily RectangularFamily = UnitFamily::RectangularLine;
    std::string AppPath;        // the program folder
    std::string UpdZiz;         // catalogue version
    std::array<std::string, 12> OfficeTxt{}; // six pairs of office contact lines

    // Main-window values shared by several operations.
    float CellW = 0, CellH = 0;          // element cell of the duct-line drawing
    float FanOutArea = 0;                // wheel outlet area, m2
    std::uint8_t SupplyPick = 0, RoundVarCount = 0;

    // The unit was edited since it was made new, opened or saved
    // (unit/UnsavedChanges.h).
    bool Changed = false;
};

} // namespace qo
