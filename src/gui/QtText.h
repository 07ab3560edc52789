#pragma once
// The model's texts (UTF-8) as Qt strings.
#include <string>
#include <string_view>

#include <QString>

namespace qo {

inline QString Q(const std::string& text) { return QString::fromStdString(text); }
inline QString Q(const char* text) { return QString::fromUtf8(text); }
inline QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

} // namespace qo
