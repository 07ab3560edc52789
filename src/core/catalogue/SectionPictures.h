#pragma once
// Which picture the catalogue window shows for a section code, and the
// symbols of our own pictograms for each picture.
#include <cstdint>
#include <vector>

#include "model/MainWindowState.h"
#include "model/UnitFamily.h"

namespace qo {

// The two picture lists: sectional units and compact units.
enum class PictureList { Sectional = 1, Compact = 2 };

struct SectionPicture {
    PictureList list = PictureList::Sectional;
    int number = 0; // 1-based picture number in the list; 0: show the logo
};

// Number of pictures in each list.
constexpr int kSectionalPictures = 57;
constexpr int kCompactPictures = 20;

// The picture for a section code: the family chooses the list (compact
// units theirs, any other family the sectional one), upperTree adds the
// upper-tier offset of the sectional list. A code without a picture, or a
// number beyond its list, gives number 0 (the logo).
SectionPicture SecPicture(UnitFamily family, int code, bool upperTree);

// Background of the picture box by edition index.
Rgb PictureBackground(int edition);

// The elements a pictogram shows, left to right in the air direction.
enum class Symbol { Filter, Heater, WaterCooler, FreonCooler, Fan, Silencer, Mixing, Recuperator, Rotor, Humidifier, Empty, Damper };

struct Pictogram {
    std::vector<Symbol> symbols;
    bool upperTier = false; // drawn as an upper-tier section
    bool twoTier = false;   // spans both tiers
};

// The pictogram of a picture of a list (number 1..size of the list).
Pictogram PictogramOf(SectionPicture picture);

} // namespace qo
