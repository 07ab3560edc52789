#pragma once
// The contents of a catalogue file against the list of bounds
// (CatalogueTableBounds): every listed table holds rows, every row a value
// within its column's bound, every key held once where it is looked up as
// one row, every numbered row its position and every named key its row.
#include <optional>
#include <string>

#include "platform/Catalogue.h"

namespace qo {

// Where a catalogue file fails: the table ("" for the file as a whole), the
// row counted from 1 in stored order (0: the table as a whole) and the field
// ordinal (-1: the row or the table as a whole).
struct CatalogueFault {
    std::string table;
    int row = 0;
    int column = -1;
    // The table the failing key or row count refers to, which may be the
    // damaged one ("" when the fault is the table's own).
    std::string other = {};
    bool operator==(const CatalogueFault&) const = default;
};

// The first failing place of catalogue file `file` ("Qo.db", opened as db),
// table by table in the order of the list; none when every listed table it
// holds holds what it may. A table of the list that the file lacks is left
// to the schema check. Every row is checked, as far as the widest counter
// walks.
std::optional<CatalogueFault> FirstDamage(Database& db, const std::string& file);

} // namespace qo
