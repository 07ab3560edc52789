#pragma once
// Where a catalogue file fails, as its checks and readers find it and as the
// messages name it.
#include <string>

namespace qo {

// The table ("" for the file as a whole), the row counted from 1 in stored
// order (0: the table as a whole) and the field ordinal (-1: the row or the
// table as a whole).
struct CataloguePlace {
    std::string table;
    int row = 0;
    int column = -1;
    // The table the failing key or row count refers to, which may be the
    // damaged one ("" when the fault is the table's own).
    std::string other = {};
    bool operator==(const CataloguePlace&) const = default;
};

} // namespace qo
