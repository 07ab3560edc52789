#pragma once
// The texts of a print that failed, Russian and English.
#include <string>

namespace qo {

// A sheet printed to a PDF file that could not be written: which file, where.
std::string PdfNotWrittenText(int langEng, const std::string& path);

} // namespace qo
