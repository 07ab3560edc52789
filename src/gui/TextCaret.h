#pragma once
// A text box's caret counts characters; the core's key filter counts bytes
// of the UTF-8 text. These convert between the two.
#include <QString>
#include <string>

namespace qo {

// Byte offset in the UTF-8 text of a caret counted in characters.
inline int CaretToBytes(const QString& text, int caret) { return static_cast<int>(text.left(caret).toUtf8().size()); }

// Caret in characters of a byte offset in UTF-8 text.
inline int CaretFromBytes(const std::string& text, int caret)
{
    return static_cast<int>(QString::fromUtf8(text.data(), caret).size());
}

} // namespace qo
