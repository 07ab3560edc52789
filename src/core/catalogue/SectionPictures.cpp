/*
 * Maps catalogue section codes to picture numbers of the two picture lists, and picture numbers
 * back to the symbols of a pictogram. SecPicture looks the code up in the family's table and, for
 * the upper tree, shifts sectional numbers by the upper-tier offset. PictogramOf undoes that
 * shift, looks the code up in reverse, then takes the code's symbols and two-tier flag from the
 * symbol table. Every lookup scans linearly and takes the first match.
 */
#include "catalogue/SectionPictures.h"

#include <array>
#include <span>

namespace qo {
namespace {

struct CodePicture {
    int code;
    int picture;
};

// Sectional units: code -> picture before the upper-tier offset.
constexpr std::array<CodePicture, 37> kSectional{{
    {1, 1}, {2, 2}, {3, 5}, {5, 6}, {6, 7}, {7, 8}, {23, 8}, {58, 8}, {59, 8}, {8, 16},
    {9, 17}, {10, 3}, {11, 4}, {12, 11}, {13, 22}, {14, 23}, {15, 9}, {18, 15}, {24, 24}, {25, 25},
    {26, 12}, {27, 13}, {28, 14}, {32, 21}, {33, 19}, {34, 20}, {35, 21}, {41, 10}, {42, 26}, {55, 26},
    {43, 28}, {56, 28}, {44, 27}, {45, 29}, {46, 30}, {47, 31}, {62, 57},
}};

// Compact units: code -> picture.
constexpr std::array<CodePicture, 23> kCompact{{
    {1, 20}, {3, 2}, {10, 7}, {11, 5}, {12, 8}, {13, 16}, {14, 19}, {15, 6}, {18, 11}, {24, 9}, {41, 15}, {42, 12},
    {55, 12}, {44, 13}, {48, 1}, {49, 3}, {50, 3}, {51, 3}, {52, 4}, {53, 10}, {54, 14}, {57, 17}, {60, 18},
}};

// Upper-tree numbers are the lower-tree number plus 31; e.g. code 5 gives 6 in the lower tree and
// 37 in the upper tree.
constexpr int kUpperOffset = 31;
constexpr int kOffsetLimit = 82; // a number above it becomes picture 1

// Returns the first picture listed for the code, or 0 when the code has none.
int Lookup(std::span<const CodePicture> table, int code)
{
    for (const CodePicture& e : table)
        if (e.code == code) return e.picture;
    return 0;
}

// Returns the first code listed for the picture, or 0 when there is none; for picture 8 this is
// always 7, never 23, 58 or 59.
int CodeOfPicture(std::span<const CodePicture> table, int picture)
{
    for (const CodePicture& e : table)
        if (e.picture == picture) return e.code;
    return 0;
}

// What a section of a code holds, as symbols in the air direction.
struct CodeSymbols {
    int code;
    std::vector<Symbol> symbols;
    bool twoTier;
};

// Built once, on first use, as a function-local static.
const std::vector<CodeSymbols>& SymbolTable()
{
    using S = Symbol;
    static const std::vector<CodeSymbols> table{
        {1, {S::Filter, S::Heater, S::Fan}, false},
        {2, {S::Filter, S::Heater, S::Fan}, false},
        {3, {S::Filter}, false},
        {5, {S::Mixing, S::Filter}, false},
        {6, {S::Damper, S::Filter}, false},
        {7, {S::Filter}, false},
        {8, {S::Heater, S::WaterCooler}, false},
        {9, {S::Heater, S::FreonCooler}, false},
        {10, {S::WaterCooler}, false},
        {11, {S::FreonCooler}, false},
        {12, {S::Heater}, false},
        {13, {S::Fan}, false},
        {14, {S::Fan}, false},
        {15, {S::Silencer}, false},
        {18, {S::Mixing}, false},
        {23, {S::Filter}, false},
        {24, {S::Empty}, false},
        {25, {S::Damper}, false},
        {26, {S::Filter, S::Heater}, false},
        {27, {S::Mixing, S::Filter, S::Heater}, false},
        {28, {S::Filter, S::Heater}, false},
        {32, {S::Filter, S::Heater, S::WaterCooler}, false},
        {33, {S::Filter, S::Heater, S::FreonCooler}, false},
        {34, {S::Filter, S::Heater, S::WaterCooler}, false},
        {35, {S::Filter, S::Heater, S::FreonCooler}, false},
        {41, {S::Empty}, false},
        {42, {S::Recuperator}, true},
        {43, {S::Rotor}, true},
        {44, {S::Recuperator}, true},
        {45, {S::Mixing}, true},
        {46, {S::Fan}, true},
        {47, {S::Damper, S::Fan}, true},
        {48, {S::Damper}, false},
        {49, {S::Filter}, false},
        {50, {S::Filter}, false},
        {51, {S::Filter}, false},
        {52, {S::Heater}, false},
        {53, {S::Mixing}, false},
        {54, {S::Recuperator}, true},
        {55, {S::Recuperator}, true},
        {56, {S::Rotor}, true},
        {57, {S::Fan}, false},
        {58, {S::Filter}, false},
        {59, {S::Filter}, false},
        {60, {S::Empty}, false},
        {62, {S::Humidifier}, false},
    };
    return table;
}

} // namespace

SectionPicture SecPicture(UnitFamily family, int code, bool upperTree)
{
    if (family == UnitFamily::Compact) return {PictureList::Compact, Lookup(kCompact, code)};
    int n = Lookup(kSectional, code);
    if (n != 0 && upperTree) {
        n += kUpperOffset;
        // E.g. code 62 gives 57 + 31 = 88, which is above 82, so it becomes picture 1. Code 45
        // gives 29 + 31 = 60, which passes here but becomes 0 below.
        if (n > kOffsetLimit) n = 1;
    }
    // Upper-tier numbers of the two-tier sections lie beyond the list: the logo.
    if (n > kSectionalPictures) n = 0;
    return {PictureList::Sectional, n};
}

Rgb PictureBackground(int edition)
{
    // Edition 5 has its own background; every other index shares the second one.
    return edition == 5 ? Rgb{159, 165, 161} : Rgb{0, 0, 128};
}

Pictogram PictogramOf(SectionPicture picture)
{
    Pictogram p;
    int n = picture.number;
    int code = 0;
    if (picture.list == PictureList::Compact) {
        code = CodeOfPicture(kCompact, n);
    } else {
        // Numbers strictly between 31 and 57 are read as upper-tier pictures and shifted back;
        // e.g. 37 becomes 6, which is code 5, drawn as upper tier. Picture 57 and the numbers up
        // to 31 stay lower tier.
        if (n > kUpperOffset && n < kSectionalPictures) {
            n -= kUpperOffset;
            p.upperTier = true;
        }
        code = CodeOfPicture(kSectional, n);
    }
    for (const CodeSymbols& e : SymbolTable()) {
        if (e.code != code) continue;
        p.symbols = e.symbols;
        p.twoTier = e.twoTier;
        return p;
    }
    // A picture without a code, or a code without symbols, draws an empty casing.
    p.symbols = {Symbol::Empty};
    return p;
}

} // namespace qo
