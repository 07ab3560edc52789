#pragma once
// What the sections of a sectional unit are made of: the element
// designations each section code holds, by which the elements are looked up
// in the section catalogue ("Секции", at the unit's size) and in the drop
// table ("SectionAD").
#include <array>
#include <initializer_list>
#include <string_view>

namespace qo {

// Element designations of one section code; an empty designation marks a
// slot beyond the section's count, which keeps its text. A code without an
// entry is a single element named like the section. Every section names its
// own elements: a silencer-and-fan section (codes 29, 30) holds the
// silencer element of SH1 before its fan, so that nothing of a section it
// replaced stays in its slots.
struct SectionElements {
    int code;
    int count;
    std::array<const char*, 3> slots;
};

inline constexpr SectionElements kSectionElements[] = {
    {1, 3, {"F1", "N1", "V1"}},
    {2, 3, {"F1", "N1", "V2"}},
    {5, 2, {"S1", "F1", ""}},
    {6, 2, {"Z2", "F1", ""}},
    {8, 2, {"N1", "C1", ""}},
    {9, 2, {"N1", "C2", ""}},
    {10, 1, {"C1", "", ""}},
    {11, 1, {"C2", "", ""}},
    {12, 1, {"N1", "", ""}},
    {26, 2, {"F1", "N1", ""}},
    {27, 3, {"S1", "F1", "N1"}},
    {28, 2, {"F5", "N1", ""}},
    {29, 2, {"H1", "V1", ""}},
    {30, 2, {"H1", "V2", ""}},
    {31, 2, {"V1", "H1", ""}},
    {32, 3, {"F1", "N1", "C1"}},
    {33, 3, {"F1", "N1", "C2"}},
    {34, 3, {"F5", "N1", "C1"}},
    {35, 3, {"F5", "N1", "C2"}},
    {41, 1, {"H1", "", ""}},
    {43, 1, {"R1", "", ""}},
    {45, 1, {"S1", "", ""}},
    {56, 1, {"R1H", "", ""}},
};

// The elements of section code `code`; nullptr for a single element named
// like its section.
constexpr const SectionElements* FindSectionElements(int code)
{
    for (const SectionElements& e : kSectionElements)
        if (e.code == code) return &e;
    return nullptr;
}

// The coils: the water heater and the coolers, whose rows the run chooses
// by the outlet they reach, and whose drop rows of "SectionAD" are keyed by
// them.
inline constexpr const char* kHeaterCoilDesignation = "N1";
inline constexpr std::initializer_list<const char*> kCoolerDesignations{"C1", "C2"};

// The fans, whose free area is the unit's fan area: of the fan sections
// (V1, V1B, V8) and of the sections that hold a fan (V1, V2).
inline constexpr std::initializer_list<const char*> kFanDesignations{"V1", "V2", "V1B", "V8"};

constexpr bool IsFanDesignation(std::string_view designation)
{
    for (const std::string_view fan : kFanDesignations)
        if (designation == fan) return true;
    return false;
}

constexpr bool IsCoolerDesignation(std::string_view designation)
{
    for (const std::string_view cooler : kCoolerDesignations)
        if (designation == cooler) return true;
    return false;
}

constexpr bool IsCoilDesignation(std::string_view designation)
{
    return designation == kHeaterCoilDesignation || IsCoolerDesignation(designation);
}

} // namespace qo
