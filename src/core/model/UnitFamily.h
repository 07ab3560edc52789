#pragma once
// The unit families and what each of them decides. The model keeps the family
// as the byte `UnitType` (project files store it); code asks the family with
// Family(m) and the rules a family follows with Traits, never by number.
#include <cstdint>

namespace qo {

struct Model;

// The families, numbered as UnitType stores them and as the family menu
// lists them.
enum class UnitFamily : std::uint8_t {
    Sectional = 0,             // sectional central units
    Monoblock = 1,             // monoblock units
    MiniSupply = 2,            // mini supply units
    RectangularLine = 3,       // rectangular duct-fan line
    RoofFan = 4,               // roof fans
    AxialFan = 5,              // axial fans
    SecondRectangularLine = 6, // second rectangular duct-fan line
    RoundLine = 7,             // round duct-fan line
    Compact = 8,               // insulated compact channel units
};

inline constexpr int kFamilyCount = 9;

// How the family menu's entry of a family loads its unit.
enum class FamilyLoader : std::uint8_t {
    None,        // no loader: the entry only switches the family
    Own,         // the family's own loader
    ByDuctShape, // the duct-line loaders that the settings' duct shape chooses
};

// What shows the unit in the main window.
enum class FamilyDrawing : std::uint8_t {
    None,
    Unit,            // the unit drawing of the section list
    RectangularLine, // the drawing of a rectangular duct line
    RoundLine,       // the drawing of a round duct line
};

// The fan catalogue whose characteristic charts the family's loader reads.
enum class FamilyChart : std::uint8_t { None, VOV, COQ, DY };

struct FamilyTraits {
    UnitFamily family;
    const char* name;
    bool sectionList; // catalogue sections on tiers; families 0 and 8 share the section rules
    bool ductLine;    // a line of duct elements that the user adds and moves
    FamilyLoader loader;
    FamilyDrawing drawing;
    FamilyChart chart;
};

// The row of a family in the one table of the families; a byte outside the
// families (the program never stores one) follows no rule.
const FamilyTraits& Traits(UnitFamily f);

// The family of the unit in hand, and its traits.
UnitFamily Family(const Model& m);
const FamilyTraits& Traits(const Model& m);

// Makes f the family of the unit in hand (UnitType).
void SetFamily(Model& m, UnitFamily f);

} // namespace qo
