#pragma once
// The contents of a catalogue file against the list of bounds
// (CatalogueTableBounds): every listed table holds rows, every row a value
// within its column's bound, every key held once where it is looked up as
// one row, every numbered row its position and every named key its row.
#include <optional>
#include <string>

#include "platform/Catalogue.h"
#include "platform/CatalogueKeyColumns.h"
#include "texts/CataloguePlace.h"

namespace qo {

// The first failing place of catalogue file `file` ("Qo.db", opened as db),
// table by table in the order of the list; none when every listed table it
// holds holds what it may. A table of the list that the file lacks is left
// to the schema check. Every row is checked, as far as the widest counter
// walks. The other files whose tables name its keys (FilesNamingKeysOf)
// are opened by `openOther`; one it does not open (missing, or not whole)
// is left to its own check.
std::optional<CataloguePlace> FirstDamage(Database& db, const std::string& file, const OtherFileTables::Opener& openOther);

} // namespace qo
