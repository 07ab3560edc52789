#pragma once
// Parts of the compact-unit variant enumeration (VariantsJXO,
// channel/VariantSelections.h) that the tables and tests use on their own.
#include <cstdint>
#include <string>
#include <vector>

namespace qo {

// The designation of a listed compact variant by the fan-section code and
// the edition index: series word, size ("W-H", or the size text in edition
// 5), the fan section's letters (with the heater's row count for code 1),
// the model name and the drive tag "(R)" regulated or "(N)" at motor speed.
// Empty for a fan-section code other than 1, 13, 14 and 57.
std::string CompactVariantDesignation(int edition, int fanCode, const std::string& widthHeight,
                                      const std::string& sizeText, int rows, const std::string& name, bool regulated);

// One listed variant of a stream.
struct CompactVariant {
    std::uint8_t fan = 0;      // catalogue row
    std::uint8_t size = 0;     // unit size index of the fan
    std::int16_t motor = 0;    // motor record number
    bool regulated = false;    // listed with a raised or lowered speed
    float flow = 0;            // duty air flow, m3/h
    float pressure = 0;        // fan pressure at the duty point, Pa
    float power = 0;           // shaft power, kW
    std::uint8_t rows = 0;     // heater rows of an A1 block
};

// The two single ordering passes over adjacent rows: within one unit size a
// regulated row moves below a motor-speed row, then rows of one drive kind
// and size go by ascending motor record.
void OrderCompactVariants(std::vector<CompactVariant>& rows);

} // namespace qo
