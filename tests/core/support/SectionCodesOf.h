#pragma once
// The section codes of a unit in list order.
#include <vector>

#include "model/Model.h"

namespace qo::test {

inline std::vector<int> Codes(const Model& m)
{
    std::vector<int> codes;
    for (int i = 1; i <= m.sections.NSec; ++i) codes.push_back(m.sections.SecType[i]);
    return codes;
}

} // namespace qo::test
