#pragma once
// The catalogue's section groups as the catalogue window shows them: caption
// per language and family, the trees a group's sections may go to, and
// whether a tier may hold a code of the group more than once.
#include <cstdint>
#include <string>

namespace qo {

// The three trees of the catalogue window.
enum class CatalogueTreeId { Lower = 0, Both = 1, Upper = 2 };

// Trees a group may be placed in, as bits.
enum TreeBits : std::uint8_t { kNone = 0, kL = 1, kB = 2, kU = 4 };

struct CatalogueGroup {
    int number;
    const char* ru;
    const char* en0; // English, sectional units
    const char* en8; // English, insulated compact units
    std::uint8_t trees0; // trees in family 0
    std::uint8_t trees8; // trees in family 8
    bool repeatable;     // stays on offer for a tier that holds the code already
};

// The group's row, or nullptr for a number outside the table.
const CatalogueGroup* FindCatalogueGroup(int group);

// The group caption in the interface language for the family, or nullptr
// when the group has no caption there.
const char* CatalogueGroupCaption(int group, bool english, bool compactFamily);

// Root text of a tree.
std::string CatalogueTreeTitle(CatalogueTreeId tree, bool english, bool compactFamily);

} // namespace qo
