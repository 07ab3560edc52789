#pragma once
// The fan, size and element catalogue of the open channel, compact or
// roof-fan series, and the state of the variant list that the charts and the
// composition tables read. Rows and sizes keep their 1-based numbers: CatName[r]
// is catalogue row r, SizeTab[s] unit size s.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/RunResults.h"
#include "platform/SeriesColumns.h"

namespace qo {

// The variant list and its chart's duty point (ListFan, ListCount, DutyL,
// DutyP) are its VariantResults part (model/RunResults.h).
struct SeriesCatalogue : VariantResults {
    static constexpr int kRows = kMostSeriesModels; // catalogue rows 1..55
    static constexpr int kSizes = kMostSeriesSizes; // unit sizes 1..19
    static constexpr int kCodes = kMostElementCodes; // element codes 0..13
    static constexpr int kElementSizes = kMostElementSizes, kVariants = kMostElementEntries;

    template <typename T, int N> using Rows = std::array<T, N + 1>;
    template <typename T> using ElementTable = std::array<std::array<std::array<T, kVariants + 1>, kElementSizes + 1>, kCodes + 1>;

    Rows<std::array<std::int16_t, 2>, kSizes> SizeTab{}; // cross-section sides, cm (round series: diameter mm)
    Rows<std::string, kRows> CatName{};                   // model names
    Rows<std::array<float, 12>, kRows> CatData{};         // numeric columns
    Rows<std::array<std::int16_t, 10>, kRows> CatInt{};   // integer columns
    Rows<std::array<std::int16_t, 6>, kMostLineModels> CatInt2{};      // second-series mass and length (rectangular line)
    Rows<std::array<double, 7>, kRows> CatPoly{};         // pressure curve
    Rows<std::array<double, 5>, kRows> CatPoly2{};        // power (or efficiency) curve
    ElementTable<std::string> CatStr3{};                  // element designations by code, size, variant
    ElementTable<float> MassF5{};                         // element mass, kg
    ElementTable<std::int16_t> MassF6{}, MassF7{}, MassF8{}; // element length, width, height, mm
    Rows<std::array<std::array<float, 12>, kSoundPositions + 1>, kMostSoundFans> CatSnd{}; // fan sound table by fan and position
    // Positions of the sound table the last channel load read: bit p - 1 of
    // row r for position p (1..6, SoundPositionBit). A row without them has
    // no sound data.
    Rows<std::uint8_t, kMostSoundFans> CatSndFilled{};
    Rows<std::array<float, 9>, kMostSilencerRows> CatSGa{};  // band factors
    // Series rows the last load filled; rows beyond keep an earlier series'
    // values, so a scan of the models stops here.
    std::uint8_t CatRows = 0;
    // Curve records the last mini-supply or roof-fan load filled (rows of
    // CatPoly its models may name in CatData column 0).
    std::uint8_t CurveRows = 0;

    std::uint8_t VariantSize = 0; // size index of the variant on display
    // Compact units: the catalogue rows listed in the variant table of each
    // stream, row r of the table at index r - 1 (any number of rows).
    std::array<std::vector<std::uint8_t>, 2> StreamFans{};
    std::array<Rows<std::int16_t, kRows>, 2> CatInt3{}; // raised speed per side and row, rpm (0: none)
    std::uint8_t CoilFlag1 = 0, CoilFlag2 = 0, CoilFlag3 = 0; // cooler, electric heater, water heater in the line
    std::string SizeText; // size text of a compact unit ("1.0" .. "5.5")
};

// The bit of sound-table position p (1..6) in CatSndFilled.
constexpr std::uint8_t SoundPositionBit(int p) { return static_cast<std::uint8_t>(1u << (p - 1)); }

} // namespace qo
