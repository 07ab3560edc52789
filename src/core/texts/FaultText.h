#pragma once
// Messages of faults that stop an operation.
#include <string>

namespace qo {

// An unexpected error that escaped an operation: what failed and that the
// unit is still there to be saved.
std::string UnexpectedFaultText(int langEng, const std::string& operation, const std::string& what);

// A catalogue table that could not be read (missing, or a value no
// catalogue holds where a number belongs): the file, the table, and that the
// calculation stops.
std::string DamagedTableText(int langEng, const std::string& fileName, const std::string& table);

// A catalogue file that does not open: the file, and why: it is missing or
// damaged, or (inUse) another program holds it.
std::string CatalogueFileText(int langEng, const std::string& fileName, bool inUse);
// The same, and that the calculation stops.
std::string CatalogueFileStopText(int langEng, const std::string& fileName, bool inUse);

} // namespace qo
