#pragma once
// Section codes of sectional and compact units: the catalogue code of a
// section (field 9 of the catalogue's section table, held in SecType). The
// sections the program treats by name have a name here; sets of codes are
// written as the rules write them ("8-15 31 41") and read once, when the
// program is compiled.
#include <array>
#include <cstdint>
#include <string_view>

namespace qo {

namespace section {

enum Code : std::uint8_t {
    kFilterHeaterFan = 1,           // filter, heater and fan in one section
    kFilterEU3 = 3,                 // filter, class EU3
    kMixingFilter = 5,              // mixing and filter
    kFilterEU5 = 7,                 // filter, class EU5
    kHeaterWaterCooler = 8,
    kHeaterFreonCooler = 9,
    kWaterCooler = 10,
    kFreonCooler = 11,
    kHeater = 12,
    kFan = 13,                      // the fan section "V1"
    kFanTopOutlet = 14,             // fan section blowing upwards
    kSilencer = 15,
    kMixing = 18,
    kFanSilencer = 31,              // fan and silencer in one section
    kTwoTierMixing = 45,            // mixing across both tiers
    kReserveFan = 46,               // S3, across both tiers
    kReserveFanDamper = 47,         // S4, the reserve fan's damper section
    kElectricHeater = 48,           // calculated for the compact units only
    kBagFilterEU3 = 49,             // compact units' bag filter, class EU3
    kPlugFan = 57,                  // fan with a free wheel on the motor shaft; its curve gives the total pressure
    kFilterEU3Damper = 63,          // compact units' cassette filter with a built-in damper
    kBagFilterEU3Damper = 64,       // compact units' bag filter with a built-in damper
    kHumidifier = 62,               // spray humidifier
};

} // namespace section

// A set of section codes 0..255, given as numbers and ranges "a-b" separated
// by blanks or commas. The text is read at compile time: a text that is not
// such a list does not compile.
class CodeSet {
public:
    consteval CodeSet(const char* text) : CodeSet(std::string_view(text)) {}

    consteval explicit CodeSet(std::string_view text)
    {
        std::size_t pos = 0;
        while (pos < text.size()) {
            if (text[pos] == ' ' || text[pos] == ',') {
                ++pos;
                continue;
            }
            const int from = ReadCode(text, pos);
            int to = from;
            if (pos < text.size() && text[pos] == '-') {
                ++pos;
                to = ReadCode(text, pos);
            }
            if (to < from) throw "a range of codes runs backwards";
            for (int code = from; code <= to; ++code) Add(code);
        }
    }

    constexpr bool Contains(int code) const
    {
        return code >= 0 && code < kCodes && ((words_[Word(code)] >> Bit(code)) & 1u) != 0;
    }

private:
    static constexpr int kCodes = 256;
    static constexpr std::size_t Word(int code) { return static_cast<std::size_t>(code / 64); }
    static constexpr unsigned Bit(int code) { return static_cast<unsigned>(code % 64); }

    static consteval int ReadCode(std::string_view text, std::size_t& pos)
    {
        int value = 0;
        const std::size_t start = pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + (text[pos++] - '0');
            if (value >= kCodes) throw "a section code above 255";
        }
        if (pos == start) throw "a code list holds something other than codes";
        return value;
    }

    consteval void Add(int code) { words_[Word(code)] |= std::uint64_t{1} << Bit(code); }

    std::array<std::uint64_t, 4> words_{};
};

namespace section {

// The fan sections: each fan circuit's fan is the last of these on it.
inline constexpr CodeSet kFanCodes{"1 2 13 14 29-31 57"};
// Sections spanning both tiers that are the unit's two-tier section.
inline constexpr CodeSet kTwoTierCodes{"42-44 46 54-56"};
// Mixing sections (53 mixes from the side); slot 1 of each is the mixing
// element, whose ElmRows is the recirculation share.
inline constexpr CodeSet kMixingCodes{"5 18 27 45 53"};
// The element slot of a mixing section that holds its mixing element,
// counted from 1 as a section's elements (ElmNo) are.
inline constexpr int kMixingElementSlot = 1;
// Whether element slot `slot` (counted from 1) of a section of code `code`
// is a mixing element.
constexpr bool IsMixingElement(int code, int slot)
{
    return slot == kMixingElementSlot && kMixingCodes.Contains(code);
}
// Fan sections blowing upwards.
inline constexpr CodeSet kTopOutletFanCodes{"2 14"};
// Sections with a vertical outlet.
inline constexpr CodeSet kVerticalOutletCodes{"2 5 6 14 18 25 27 30"};
// Heat-recovery sections through which both streams flow the same way: with
// one of them, the exhaust stream follows the rules of the supply.
inline constexpr CodeSet kSameWayRecoveryCodes{"43 56"};

} // namespace section

} // namespace qo
