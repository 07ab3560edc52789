#pragma once
// The model's texts (UTF-8) as Qt strings.
#include <string>

#include <QString>

namespace qo {

inline QString Q(const std::string& text) { return QString::fromStdString(text); }
inline QString Q(const char* text) { return QString::fromUtf8(text); }

} // namespace qo
