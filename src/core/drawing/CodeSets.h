#pragma once
// Section codes tested against the few that a drawing rule names.
#include <algorithm>
#include <initializer_list>

namespace qo {

// Whether the section code is one of codes.
inline bool OneOf(int code, std::initializer_list<int> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

} // namespace qo
