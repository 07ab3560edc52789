#pragma once
// Sets of section codes written as in the rule tables: "1-3 5 7 18 23-28".
#include <string_view>

namespace qo {

// True when `code` is one of the numbers or inside one of the ranges of `list`
// (numbers and ranges "a-b" separated by blanks or commas).
bool InCodeList(std::string_view list, int code);

} // namespace qo
