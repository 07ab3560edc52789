/*
 * Holds the catalogue groups 1 to 19 and the three tree titles as constant tables, looked up by
 * group number or tree id. The caption and title lookups pick Russian, or English for sectional
 * (en0) or compact (en8) units.
 */
#include "catalogue/CatalogueGroups.h"

#include <array>

namespace qo {
namespace {

// Lower and upper trees together. No group here offers the both tree together with a tier tree.
constexpr std::uint8_t kLU = kL | kU;

// Row k holds group k+1, and FindCatalogueGroup indexes by number minus one, so rows must stay in
// number order without gaps. The kNone groups 8 and 10 go to no tree, and group 18 goes only to
// the lower tree in the sectional family.
const std::array<CatalogueGroup, 19> kGroups{{
    {1, "Фильтрование + нагревание + вентиляция", "Filter + heater + fan", "Filtering + heating + fanning", kLU, kLU, false},
    {2, "Фильтрование", "Filter", "Filtering", kLU, kLU, false},
    {3, "Нагревание + охлаждение", "Heater + cooler", "Heating + cooling", kLU, kLU, false},
    {4, "Охлаждение", "Cooler", "Cooling", kLU, kLU, true},
    {5, "Нагревание", "Heater", "Heating", kLU, kLU, true},
    {6, "Вентилятор", "Fan", "Fan", kLU, kLU, false},
    {7, "Шумоглушение", "Silencer", "Silencer", kLU, kLU, true},
    {8, "Торцевые панели", "Flank panels", "Flank panels", kNone, kNone, false},
    {9, "Смешение", "Mix", "Mixing", kLU, kLU, true},
    {10, "Принадлежности", "Others", "Other", kNone, kNone, false},
    {11, "Вентилятор + шумоглушение", "Fan + silencer", "Fan + silencer", kLU, kLU, false},
    {12, "Промежуточные секции", "Empty section", "Empty section", kLU, kLU, true},
    {13, "Фильтрование + нагревание", "Filter + heater", "Filtering + heating", kLU, kLU, false},
    {14, "Фильтрование + нагревание + охлаждение", "Filter + heater + cooler", "Filtering + heating + cooling", kLU, kLU, false},
    {15, "Рекуператоры и регенераторы", "Heat recovery", "Heat recovery", kB, kB, false},
    {16, "Смешения", "Mix", "Mixing", kB, kB, false},
    {17, "Резервного вентилятора", "Reserve", "Reserve", kB, kB, false},
    // Humidifying: no caption in the compact family.
    {18, "Увлажнение", "Humidifying", nullptr, kL, kLU, false},
    // Outdoor version keeps its Russian caption in English.
    {19, "Наружного исполнения", "Наружного исполнения", "Наружного исполнения", kLU, kLU, false},
}};

struct TreeTitle {
    const char* ru;
    const char* en0;
    const char* en8;
};

// Indexed by the value of CatalogueTreeId, in the order lower, both, upper.
const std::array<TreeTitle, 3> kTitles{{
    {"Все доступные секции", "Available sections", "All available sections"},
    {"Двухэтажные секции", "Twolevel section", "Twolevel section"},
    {"Все доступные верхние секции", "Available upper sections", "Available upper sections"},
}};

} // namespace

const CatalogueGroup* FindCatalogueGroup(int group)
{
    // Numbers outside 1..19 give nullptr, for which PlaceCatalogueRow offers the lower and upper
    // trees.
    if (group < 1 || group > static_cast<int>(kGroups.size())) return nullptr;
    return &kGroups[static_cast<std::size_t>(group - 1)];
}

const char* CatalogueGroupCaption(int group, bool english, bool compactFamily)
{
    // Group 18 in the compact family gives nullptr before the lookup, as does its null en8 entry.
    // BuildCatalogueTrees then keeps the caption of the group before it.
    if (group == 18 && compactFamily) return nullptr;
    const CatalogueGroup* g = FindCatalogueGroup(group);
    if (!g) return nullptr;
    if (!english) return g->ru;
    // English text: en8 for the compact family, en0 otherwise.
    return compactFamily ? g->en8 : g->en0;
}

std::string CatalogueTreeTitle(CatalogueTreeId tree, bool english, bool compactFamily)
{
    const TreeTitle& t = kTitles[static_cast<std::size_t>(tree)];
    if (!english) return t.ru;
    return compactFamily ? t.en8 : t.en0;
}

} // namespace qo
