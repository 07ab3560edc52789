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

// The characters of UTF-8 text that Windows-1251 has no place for, each
// once, in the order they first come; "" when the whole text converts one to
// one (a malformed byte counts as such a character).
std::string CharactersOutsideCp1251(const std::string& utf8);

// Windows-1251 bytes as UTF-8 text. The one byte the code page leaves
// undefined (0x98) becomes '?'.
std::string Cp1251ToUtf8(const std::string& cp1251);

// True when the bytes are well-formed UTF-8 (no overlong form, no surrogate,
// nothing above U+10FFFF, no sequence cut short).
bool IsUtf8(const std::string& bytes);

// The bytes of a file the program writes in Windows-1251 and a modern editor
// may have saved in UTF-8, as UTF-8 text: well-formed UTF-8 (after a
// byte-order mark, which is dropped) is taken as it is, any other bytes as
// Windows-1251. Windows-1251 text with letters is not well-formed UTF-8: its
// letters are bytes 0xC0..0xFF, which UTF-8 only uses to begin a sequence of
// bytes 0x80..0xBF, mostly punctuation in Windows-1251.
std::string Cp1251OrUtf8ToUtf8(const std::string& bytes);

} // namespace qo
