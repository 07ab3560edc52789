#pragma once
// The unit's section list: per-position arrays (positions from 1), element
// slots, tiers, end elements and special positions. Arrays keep the index
// ranges of the catalogue's and the project file's numbering, so position i
// is entry i; entries above NSec are leftovers and carry no meaning.
#include <array>
#include <cstdint>
#include <string>

#include "model/RunResults.h"
#include "model/SectionCodes.h"
#include "model/SectionTables.h"

namespace qo {

constexpr int kMaxSections = 18;   // sectional and compact units
constexpr int kMaxChannelElements = 10;
constexpr int kMaxElements = 50;   // element numbers 1..50
constexpr int kChannelFlags = 11;  // channel-line positions with an ElmSetK entry

template <typename T, std::size_t Rows, std::size_t Cols>
using Grid = std::array<std::array<T, Cols>, Rows>;

// The section pressure drops (SecDP, SecDP2) and the failed elements' flags
// (SecFlagK) are its SectionDrops part (model/RunResults.h).
struct SectionList : SectionDrops {
    std::uint8_t NSec = 0;     // positions in use
    std::uint8_t CurSec = 0;   // the selected position
    std::uint8_t SecFrom = 0;  // source of an exchange; 255 = none
    std::uint8_t TwoTier = 0;  // 1 = a second tier or air stream
    std::uint8_t LayoutOk = 0; // 1 = extents are current
    std::uint8_t NElm = 0;     // element numbers in use

    std::array<std::uint8_t, 22> SecType{}; // section or element code
    std::array<std::uint8_t, 22> SecChg{};  // properties changed / last element page
    std::array<std::uint8_t, 21> SecTier{}; // 0 lower, 1 upper, 2 both tiers
    std::array<std::uint8_t, 21> SecStream{}; // 0 supply, 1 exhaust
    std::array<std::uint8_t, 21> SecSide{};   // fan circuit 0..1
    std::array<std::uint8_t, 21> SecShift{};  // right of a two-tier section
    std::array<std::uint8_t, 21> SecNElm{};   // element slots 1..3
    std::array<std::string, 21> SecName{};
    Grid<std::string, 21, 4> ElmName{};       // [position][slot 0..3]

    std::array<float, 22> SecL{}, SecH{}, SecW{}; // mm, positions 1..21
    std::array<float, 21> SecX1{}, SecX2{}, SecY1{}, SecY2{}; // mm, 1..20
    std::array<Grid<double, 6, 3>, 21> SecAD{};   // [position][coefficient 0..5][slot 0..2]
    std::array<std::uint8_t, kChannelFlags + 1> ElmSetK{}; // channel lines: properties confirmed, 1..11

    // Element slots [position 1..20][slot 1..3].
    Grid<std::uint8_t, 21, 4> ElmNo{};   // element number 1..50, 0 = unused slot
    Grid<std::uint8_t, 21, 4> ElmUser{}; // 1 = edited by the user (or overwritten by Calculate)
    Grid<float, 21, 4> ElmArea{};        // free area, m2

    std::array<std::uint8_t, 2> TierFirst{}, TierLast{}; // per tier 0..1

    // End elements [place 0..7][tier 0..1].
    Grid<std::uint8_t, 8, 2> EndOpt{};
    Grid<std::uint8_t, 8, 2> EndCode{};
    Grid<std::string, 8, 2> EndName{};
    Grid<std::int16_t, 8, 2> EndL{}, EndH{}, EndW{}; // mm
    std::uint8_t TabTier = 0;   // tier whose end elements the catalogue window shows

    // Special positions, 0 = none.
    std::uint8_t PosRec = 0;    // heat recovery or reserve fan spanning both tiers
    // A compact unit's suspended section under both tiers holds its mounting
    // at "Подвесной", as the last invalidation found the unit (unit/DataCh.h).
    bool MountingHeld = false;
    std::uint8_t PosMix = 0;    // mixing section
    std::uint8_t Pos45 = 0;     // section code 45
    std::uint8_t PosResFan = 0; // section S4 (code 47)
    std::uint8_t PosHum = 0;    // humidifier (code 62)
    std::array<std::uint8_t, 2> FanPos{}; // fan section per circuit
    std::uint8_t FanCount = 0;            // fan sections found by the last fan scan

    float AreaMin = 0; // smallest free area of the unit, m2
    float AreaFan = 0; // free area of the fan element, m2

    SectionTables Tables; // contents of the section and end-element tables
};

} // namespace qo
