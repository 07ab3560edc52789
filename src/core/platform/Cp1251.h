#pragma once
// Conversion between UTF-8 (every text in memory) and the single-byte
// Cyrillic code page Windows-1251 that the program's files keep on disk.
// Used at the file boundary only: the settings file, project files and the
// designation file.
#include <string>

namespace qo {

// UTF-8 text as Windows-1251 bytes. A character the code page has no place
// for (and a malformed UTF-8 byte) becomes '?', as the desktop's own
// conversion does; everything else converts one to one.
std::string Utf8ToCp1251(const std::string& utf8);

// Windows-1251 bytes as UTF-8 text. The one byte the code page leaves
// undefined (0x98) becomes '?'.
std::string Cp1251ToUtf8(const std::string& cp1251);

} // namespace qo
