#pragma once
// The checks of a catalogue table's keys (CatalogueContents.h): a key held
// twice, one that names no row, one that its kind fixes otherwise, and the
// keys, kinds and sizes the table lacks that its readers look up.
#include <optional>

#include "platform/CatalogueBounds.h"
#include "platform/CatalogueKeyColumns.h"
#include "texts/CataloguePlace.h"

namespace qo {

// The first row that holds the key of an earlier row again.
std::optional<CataloguePlace> FirstRepeatedKey(Recordset* rs, const TableBounds& t);

// The first row whose key names no row of the table it refers to.
std::optional<CataloguePlace> FirstUnfoundKey(OpenedTables& tables, Recordset* rs, const TableBounds& t,
                                              const KeyReference& r);

// A key that another table (of the file `namingFile` opens) names and this
// one does not hold. When one key lacks and one row of this table holds a
// key the other names nowhere, that row's key was changed, and the row is
// named; else, when the other table is of another catalogue file, the key
// lacking, in this table's key column (the file judged is this one); a place
// against another file's table names that file too; else,
// when one row of the other table alone names the lacking key, that row's
// key was changed, and it is named; else this table's key column, since the
// row that lacks is none of its rows.
std::optional<CataloguePlace> KeyNotHeld(OpenedTables& namingFile, Recordset* rs, const TableBounds& t, const KeyReference& r);

// The first row whose key is not the one its kind fixes; the kinds are
// within their bounds already.
std::optional<CataloguePlace> FirstKeyNotItsKinds(Recordset* rs, const TableBounds& t);

// The first kind (in the order of the keys) that the table lacks at a size
// it holds: named by the kind's column, since no row is there to name.
std::optional<CataloguePlace> FirstKindLackingASize(Recordset* rs, const TableBounds& t);

// An element the composition reads that the table lacks at a size a series
// offers, named at the key gone, against the series table where it is the
// size: a size no row holds, a kind no row holds, or the element's entry.
std::optional<CataloguePlace> FirstOfferedElementLacking(OpenedTables& tables, Recordset* rs, const TableBounds& t);

// The first key from the least to the largest of its column (its mostKey,
// or the largest a row holds where the column has none) that no row holds.
std::optional<CataloguePlace> FirstKeyNotHeld(Recordset* rs, const TableBounds& t);

// A model the table lists at some size and not at a size whose sections
// hold it, named in the table's size column against the offering table.
std::optional<CataloguePlace> FirstOfferedSizeUnlisted(OpenedTables& tables, Recordset* rs, const TableBounds& t);

} // namespace qo
