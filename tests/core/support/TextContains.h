#pragma once
// Whether a text holds a part, for the tests that look for words in drawn or
// printed texts.
#include <string>

namespace qo::test {

inline bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

} // namespace qo::test
