#pragma once
// Which elements of the sectional units stand in the air with a drop of
// their own, found in the rows of the drop table ("SectionAD"): the run
// looks their rows up and the catalogue check asks the table to hold them.
#include <string_view>

namespace qo {

// The elements whose drop no row of the drop table gives: the fans, whose
// drop is their own (a belt drive's is worked out by the selection), the
// reserve fans and the flexible connections.
inline constexpr std::string_view kElementsWithoutDrops[] = {"V1", "V2", "V1B", "V8", "S3", "S4", "GV", "GVV", "GVT"};

// Every element but those stands in the air with a drop of its own, which
// rows of the drop table give.
constexpr bool HasDropRows(std::string_view designation)
{
    for (const std::string_view without : kElementsWithoutDrops)
        if (designation == without) return false;
    return true;
}

} // namespace qo
