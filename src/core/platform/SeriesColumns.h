#pragma once
// The columns of the series catalogues that the series loader reads into the
// catalogue arrays: the duct lines and monoblocks (VOV, VIR), the mini supply
// units (COQ), the roof fans (QJDY) and the compact units (JXO). Columns are
// 0-based ordinals; a span of columns is named by its first column and read
// on from it into consecutive entries of its array.

#include "platform/RowCounter.h"

namespace qo {

// The series loader walks every table with an 8-bit row counter, and the
// record after the 254th would overflow it: it reads at most 254 records.
constexpr RowCounter kSeriesRowCounter = RowCounter::Bits8;
constexpr int kMostSeriesRecords = MostRows(kSeriesRowCounter) - 1;

// The most rows the series loader keeps of a table, where fewer than its
// row counter walks: fan models and curve records 1..55, sizes 1..19 (the
// tables whose row r is size r), and the models of the first rectangular
// line 1..35.
constexpr int kMostSeriesModels = 55;
constexpr int kMostSeriesSizes = 19;
constexpr int kMostLineModels = 35;

// The largest keys the series loader takes as indexes into its arrays (each
// from 1, or 0 where the bound of the column allows it): the element codes,
// size indexes and entries of "Mass", the fans and positions of "Acoustic"
// and the silencer rows of "SGa". The list of bounds declares each with its
// column, and the loader reads the range from there.
constexpr int kMostElementCodes = 13;
constexpr int kMostElementSizes = 10;
constexpr int kMostElementEntries = 50;
constexpr int kMostSoundFans = 23;
constexpr int kSoundPositions = 6;
constexpr int kMostSilencerRows = 12;

// Series tables, one row per fan model.

// "BJX" (VOV): the monoblock units.
namespace monoblock_column {
constexpr int kName = 1;
constexpr int kData = 2;           // 2..8 into CatData 0..6
constexpr int kWidth = 9;          // mm
constexpr int kHeight = 10;        // mm
constexpr int kSectionWidth = 12;  // cross-section of the unit size, mm
constexpr int kSectionHeight = 13; // mm
constexpr int kLength = 14;        // mm
constexpr int kName3 = 15;         // names of editions 3, 4 and 5
constexpr int kName4 = 16;
constexpr int kName5 = 17;
} // namespace monoblock_column

// "VOV" (VOV), and "DIJ" or "GZ" (VOV, the second rectangular line).
namespace line_fan_column {
constexpr int kName = 1;
constexpr int kData = 2;           // 2..11 into CatData 0..9
constexpr int kSizeIndex = 9;      // 1..10
constexpr int kIntegers = 12;      // 12..21 into CatInt 0..9
constexpr int kSectionWidth = 12;  // cross-section of the size index, mm
constexpr int kSectionHeight = 13; // mm
constexpr int kSecondSeries = 22;  // "VOV" only: 22, 23 into CatInt2 0, 1
} // namespace line_fan_column

// "VIR" (VIR): the round duct line; row r is size index r.
namespace round_fan_column {
constexpr int kName = 1;
constexpr int kData = 2;          // 2..7 into CatData 0..5
constexpr int kIntegers = 8;      // 8..10 into CatInt 0..2
constexpr int kDiameterLess1 = 10; // the duct diameter less 1 mm
constexpr int kName3 = 11;        // names of editions 3, 4 and 5
constexpr int kName4 = 12;
constexpr int kName5 = 13;
} // namespace round_fan_column

// "COQ" (COQ): the mini supply units; row r is size index r.
namespace mini_column {
constexpr int kName = 1;
constexpr int kData = 2;           // 2..10 into CatData 0..8
constexpr int kIntegers = 11;      // 11..16 into CatInt 0..5
constexpr int kSectionWidth = 13;  // mm
constexpr int kSectionHeight = 14; // mm
constexpr int kName3 = 17;         // names of editions 3 and 4
constexpr int kName4 = 18;
} // namespace mini_column

// "DY" (QJDY): the roof fans; row r is size index r.
namespace roof_column {
constexpr int kName = 1;
constexpr int kData = 2;      // 2..10 into CatData 0..8
constexpr int kIntegers = 12; // 12..17 into CatInt 0..5
constexpr int kSide = 13;     // side of the duct connection, mm
constexpr int kName3 = 18;    // names of editions 3, 4 and 5
constexpr int kName4 = 19;
constexpr int kName5 = 20;
} // namespace roof_column

// Curve tables, row by row with their series table.

// "FanBJX", "Fan" (VOV), "FanDIJ", "FanCOQ", "FanDY".
namespace curve_column {
constexpr int kCurve = 2;       // 2..8 into CatPoly 0..6
constexpr int kSecondCurve = 9; // "Fan" (VOV) and "FanDIJ": 9..11 into CatPoly2 0..2
} // namespace curve_column

// "Fan" (VIR).
namespace round_curve_column {
constexpr int kCurve = 2;       // 2..5 into CatPoly 3..6
constexpr int kSecondCurve = 6; // 6..8 into CatPoly2 0..2
} // namespace round_curve_column

// Element, sound and silencer tables of the duct lines (VOV, VIR).

// "Mass": one row per element code, size index and entry.
namespace mass_column {
constexpr int kDesignation = 1;
constexpr int kCode = 2;
constexpr int kSizeIndex = 3;
constexpr int kEntry = 4;
constexpr int kMass = 5;   // kg
constexpr int kLength = 6; // mm
constexpr int kDesignation3 = 8; // VOV: designations of editions 3, 4 and 5
constexpr int kDesignation4 = 9;
constexpr int kDesignation5 = 10;
} // namespace mass_column

// "Mass" of VIR from column 7 on: two further dimensions, and the edition
// designations one column later than in VOV.
namespace round_mass_column {
constexpr int kWidth = 7;  // mm, when numeric
constexpr int kHeight = 8; // mm, when numeric
constexpr int kDesignation3 = 9;
constexpr int kDesignation4 = 10;
constexpr int kDesignation5 = 11;
} // namespace round_mass_column

// "Acoustic": six consecutive rows per fan.
namespace acoustic_column {
constexpr int kFan = 1;       // 1..kMostSoundFans
constexpr int kPosition = 3;  // 1..kSoundPositions: inlet, outlet, surroundings, each at a lower and an upper abscissa
constexpr int kAbscissa = 4;  // Pa; 4..14 are the eleven values of the row into CatSnd 1..11
constexpr int kBand125 = 8;   // 8..14: levels 125..8000 Hz
} // namespace acoustic_column

// "SGa": insertion loss of one silencer.
namespace silencer_column {
constexpr int kRow = 2;    // 1..kMostSilencerRows
constexpr int kBands = 3;  // 3..10 into CatSGa 1..8
} // namespace silencer_column

// The compact catalogue (JXO).

// "Rasmer": the cross-sections of the size indexes.
namespace compact_size_column {
constexpr int kSizeIndex = 1;
constexpr int kWidth = 2; // cm
constexpr int kHeight = 3; // cm
} // namespace compact_size_column

// "JXO": one row per compact fan.
namespace compact_fan_column {
constexpr int kNumber = 0;   // the row that receives the name
constexpr int kName = 1;
constexpr int kIntegers = 2; // 2..7 into CatInt 0..5 (among them the rows of its "Fan" and motor)
constexpr int kFanRow = kIntegers + 1;      // its row of "Fan", the key of its sound bands
constexpr int kMotorRow = kIntegers + 2;    // its row of the edition's motor table
constexpr int kRegulated = kIntegers + 3;   // not 0: the selection may regulate its speed
constexpr int kAtMotorSpeed = kIntegers + 4; // not 0: the selection may run it at its motor's speed
// Rows 1..23 are the fans whose second curve is an efficiency, %; the
// later rows' is a shaft power, W (the plug fans).
constexpr int kEfficiencyFans = 23;
} // namespace compact_fan_column

// "Fan" (JXO): reached by row position from "JXO".
namespace compact_curve_column {
constexpr int kData = 3;         // 3..5 into CatData 0..2
constexpr int kCurve = 6;        // 6..12 into CatPoly 0..6
constexpr int kSecondCurve = 14; // 14..18 into CatPoly2 0..4
} // namespace compact_curve_column

} // namespace qo
