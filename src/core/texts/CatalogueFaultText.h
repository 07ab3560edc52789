#pragma once
// Messages of a catalogue file that a run or a family cannot use: each names
// the file, and a damaged table its table, row and field.
#include <string>

#include "texts/CataloguePlace.h"

namespace qo {

// "The database file <fileName>": the head of every message on a catalogue
// file.
std::string CatalogueFileHead(int langEng, const std::string& fileName);

// No file under the name.
std::string MissingCatalogueText(int langEng, const std::string& fileName);
// Another program holds the file locked.
std::string CatalogueInUseText(int langEng, const std::string& fileName);
// The file is there, and the system refuses to open it for reading, for
// `reason` in the system's words ("Permission denied").
std::string RefusedCatalogueText(int langEng, const std::string& fileName, const std::string& reason);
// The same without what follows from it: "The database file <fileName>
// cannot be opened: <reason>".
std::string RefusedCatalogueHead(int langEng, const std::string& fileName, const std::string& reason);
// The file is no database, or its pages are damaged.
std::string UnreadableCatalogueText(int langEng, const std::string& fileName);
// The pages of table `table` are damaged.
std::string DamagedPagesText(int langEng, const std::string& fileName, const std::string& table);
// A table, a column or a value of a table holds what the program cannot use:
// the table, and the row (from 1; 0 for the table as a whole) and the field
// ordinal (-1 for the whole row) where it fails; the table its key or its
// rows do not match, when the place names one.
std::string DamagedFieldText(int langEng, const std::string& fileName, const CataloguePlace& place);
// The same place of the damage, without what follows from it (the
// calculation stopped), for messages that go on otherwise.
std::string DamagedPlaceText(int langEng, const std::string& fileName, const CataloguePlace& place);
// A designation `key` of table `fromTable` that the unit looks up in table
// `table`, which holds no row for it: none at all (`column` is the field of
// the designation), or none with the value `columnValue` of field `column`.
std::string MissingKeyRowText(int langEng, const std::string& fileName, const std::string& key,
                              const std::string& fromTable, const std::string& table, int column,
                              const std::string& columnValue = "");

// A catalogue table that could not be read (missing, or a value no
// catalogue holds where a number belongs): the file, the table, and that the
// calculation stops.
std::string DamagedTableText(int langEng, const std::string& fileName, const std::string& table);

// A catalogue file that does not open: the file, and why: another program
// holds it (inUse), the system refuses to open it for `reason`, or it is
// missing or damaged.
std::string CatalogueFileText(int langEng, const std::string& fileName, bool inUse, const std::string& reason = "");
// The same, and that the calculation stops.
std::string CatalogueFileStopText(int langEng, const std::string& fileName, bool inUse, const std::string& reason = "");

// A run whose results no whole catalogue gives (a level of 0 dB or below, a
// mass or a drop of 0, a number that is none): the result found impossible,
// `quantity` ("fan shaft power (supply)"), the catalogue files it read,
// `fileNames` ("Qo.db, Frq.db"), and that the calculation stops.
std::string ImpossibleResultText(int langEng, const std::string& quantity, const std::string& fileNames);

} // namespace qo
