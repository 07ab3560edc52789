#pragma once
// The columns of the catalogue tables that the sectional and compact units
// read: the main catalogue (Qo), the variant rankings (Frq), and the section
// and motor tables of the compact catalogue (JXO). Columns are 0-based
// ordinals; a table keeps its unread columns, so the numbers are the
// catalogue's own. A span of columns is named by its first column; the
// reader counts on from it. Each table's readers walk it with the row
// counter kRowCounter of its columns, which the list of bounds holds as the
// most rows it may have.

#include "platform/RowCounter.h"

namespace qo {

// "Секции": one row per section or end element of one unit size (Qo and JXO).
namespace section_column {
constexpr int kSize = 1;        // unit size (Qo) or size index (JXO)
constexpr int kDesignation = 2; // section, element or end element ("V1", "N1", ...)
constexpr int kNameRu = 3;
constexpr int kWidth = 4;  // mm
constexpr int kHeight = 5; // mm
constexpr int kLength = 6; // along the air path, mm
constexpr int kMass = 7;   // kg; on the lower tier in Qo
constexpr int kCode = 9;   // section code, held in SecType
constexpr int kFreeArea = 10;    // face area of the element, m2
constexpr int kGroup = 11;       // group of the section catalogue, 1..19
constexpr int kInnerWidth = 12;  // end elements, mm
constexpr int kInnerHeight = 13; // end elements, mm
// Qo only:
constexpr int kUpperMass = 14; // kg, on the upper tier or across both tiers
constexpr int kNameEn = 15;
constexpr RowCounter kRowCounter = RowCounter::Bits16;
} // namespace section_column

// "Секции" of the compact catalogue (JXO) from column 14 on; the columns
// before are those of section_column.
namespace compact_section_column {
constexpr int kVariantKey = 14;   // text; completes the designation and picks the chosen variant's row
constexpr int kDesignation3 = 15; // designations of editions 3, 4 and 5
constexpr int kDesignation4 = 16;
constexpr int kDesignation5 = 17;
constexpr int kNameEn = 18;

// The variant key a compact section of code `code` is found by whatever its
// variant: a filter's class (3, 5 or 7), 0 for a section that has no
// variants; -1 for the sections whose key the chosen variant gives (a coil's
// rows, an electric heater's kW, a fan's number).
constexpr int FixedVariantKey(int code)
{
    switch (code) {
    case 1: case 10: case 11: case 12: case 13: case 14: case 48: case 57: return -1;
    case 3: case 49: case 52: case 63: case 64: return 3;
    case 50: return 5;
    case 51: return 7;
    default: return 0;
    }
}
} // namespace compact_section_column

// The designation column of the compact section table for an edition index:
// the edition's own column, else the common one.
constexpr int CompactDesignationColumn(int edition)
{
    switch (edition) {
    case 3: return compact_section_column::kDesignation3;
    case 4: return compact_section_column::kDesignation4;
    case 5: return compact_section_column::kDesignation5;
    default: return section_column::kDesignation;
    }
}

// "Fans" (Qo): one row per fan wheel model.
namespace fan_column {
constexpr int kModel = 1;           // "630Z"; its two leading digits give the wheel class
constexpr int kLargestFlow = 2;     // m3/h (FanLmax)
constexpr int kLargestPressure = 3; // Pa (FanLim2)
constexpr int kLargestSpeed = 4;    // rpm (FanNmax)
constexpr int kPressureCurve = 5;   // 5..9: a0..a4 of the pressure curve (FanKP)
constexpr int kEfficiencyCurve = 11; // 11..15: the efficiency polynomial, % (FanKN)
constexpr RowCounter kRowCounter = RowCounter::Bits8;
} // namespace fan_column

// The motor tables "Engine", "EngineOMB", "EngineSalmik" (Qo and JXO).
namespace motor_column {
constexpr int kNumber = 0; // key of the drive variants
constexpr int kDesignation = 1; // MotName
constexpr int kPower = 2;       // rated power, kW (MotN)
constexpr int kSpeed = 3;       // rated speed, rpm (MotRec)
constexpr int kCurrent = 5;     // rated current, A (MotI)
constexpr int kMotF6 = 6;       // the whole number kept as MotF6
constexpr int kLeastSize = 7;   // unit sizes the belt-drive selection takes the motor for: from
constexpr int kLargestSize = 8; // ... to
constexpr RowCounter kRowCounter = RowCounter::Bits8;
// The motor tables, one per edition, any of which may be the one read.
inline constexpr const char* kEditionTables[] = {"Engine", "EngineOMB", "EngineSalmik"};
} // namespace motor_column

// "EngineF" (frequency regulation) and "EngineD" (direct drive) of Qo.
namespace variant_column {
constexpr int kNumber = 0;      // equals the row's position
constexpr int kSize = 1;        // unit size
constexpr int kFanModel = 2;    // key of fan_column::kModel
constexpr int kMotorNumber = 3; // key of motor_column::kNumber
constexpr RowCounter kRowCounter = RowCounter::Bits8;
} // namespace variant_column

// "Rates" (Qo): the ratios of motor to fan speed of the belt drives.
namespace rate_column {
constexpr int kStep = 1;    // 1, 2, 3, ...: every step of the sheave pairs
constexpr int kRatio2A = 2; // belt type "2A"
constexpr int kRatio3B = 3; // belt type "3B"
constexpr RowCounter kRowCounter = RowCounter::Bits8;
} // namespace rate_column

// "SectionAD" (Qo): air-side pressure-drop coefficients per element.
namespace drop_column {
constexpr int kDesignation = 1;
constexpr int kCoefficients = 2; // 2..7: the six coefficients, in order
constexpr int kKey = 8;          // rows of the coil, the unit size or 0
constexpr RowCounter kRowCounter = RowCounter::Bits8;
} // namespace drop_column

// "Teploobm" (Qo): water-side pressure drop of the coils, a quartic of the
// water flow G.
namespace coil_column {
constexpr int kSize = 1;
constexpr int kModel = 2;
constexpr int kQuarticTerm = 3;  // 3..7: the coefficients of G^4 down to G^0
constexpr int kConstantTerm = 7; // the coefficient of G^0
constexpr int kRows = 8;
constexpr int kConnection1 = 9;  // ElmConn1
constexpr int kConnection2 = 10; // ElmConn2
constexpr RowCounter kRowCounter = RowCounter::Bits16;
} // namespace coil_column

// "Zazor" (Qo): inlet gaps, two consecutive rows per fan model.
namespace gap_column {
constexpr int kFanModel = 1;
constexpr int kGap = 2;           // mm
constexpr int kPressureCurve = 3; // 3..5: pressure quadratic in the air flow / 1000, Pa
constexpr int kPowerCurve = 6;    // 6..8: power quadratic in the air flow / 1000, kW
constexpr RowCounter kRowCounter = RowCounter::Bits8;
} // namespace gap_column

// "Acoustics" (Qo): the speed bands of the fan wheels.
namespace speed_band_column {
constexpr int kCode = 1;         // wheel class; read as text for the compact fans
constexpr int kLowestSpeed = 2;  // rpm, inclusive
constexpr int kHighestSpeed = 3; // rpm, inclusive
constexpr int kLevel = 4;        // one less than the speed looked up in "Acoustics2" (Abscissa)
constexpr int kCompactFan = 7;   // key of the compact fans
constexpr RowCounter kRowCounter = RowCounter::Bits8;
// The speed of the spectrum in "Acoustics2" that a band with level `level` reads.
constexpr double Abscissa(double level) { return level + 1; }
} // namespace speed_band_column

// "Acoustics2" (Qo): the outlet spectra of the wheel classes.
namespace spectrum_column {
constexpr int kCode = 1;
constexpr int kSpeed = 2;    // ascending within a code
constexpr int kBand125 = 3;  // 3..9: sound power, dB, 125..8000 Hz
constexpr RowCounter kRowCounter = RowCounter::Bits8;
} // namespace spectrum_column

// "frq" and "Dir" (Frq): the rankings of the drive variants.
namespace ranking_column {
constexpr int kVariant = 1; // variant_column::kNumber of "EngineF" or "EngineD"
constexpr int kRanking = 2; // the smallest non-zero wins
constexpr RowCounter kRowCounter = RowCounter::Bits16;
} // namespace ranking_column

// "ZIZ" (Frq): the catalogue version.
namespace version_column {
constexpr int kVersion = 1; // text, read from the first row
} // namespace version_column

} // namespace qo
