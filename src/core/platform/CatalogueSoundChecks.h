#pragma once
// The checks of the order of a sound table's rows, of the speeds its bands
// cover (of the main catalogue's wheels and of the compact catalogue's fans)
// and of the speeds its spectra reach (CatalogueContents.h).
#include <optional>

#include "platform/CatalogueBounds.h"
#include "platform/CatalogueKeyColumns.h"
#include "texts/CataloguePlace.h"

namespace qo {

// The first row out of the order the readers of a sound table walk it in;
// of the speed bands, a band that ends below its start too.
std::optional<CataloguePlace> FirstSoundRowOutOfOrder(Recordset* rs, const TableBounds& t);

// The first wheel whose class's speed bands do not reach its largest speed:
// a class with no band is named by its key, one whose bands end below the
// speed at its last band's end, against the wheel table. The bands run from
// no speed on without a speed between two (FirstSpeedLeftOut).
std::optional<CataloguePlace> FirstSpeedUncovered(OpenedTables& tables, Recordset* rs, const TableBounds& t);

// The first compact fan with a wheel of its own in the compact catalogue
// (whose tables are `compact`, the file TableBounds::speeds names) whose
// speed bands do not reach the highest speed the selection runs it at
// (CompactFanTopSpeeds): named at its last band's end, against the compact
// catalogue's table of its fans. A fan with no band is left to the check
// of its key.
std::optional<CataloguePlace> FirstCompactSpeedUncovered(OpenedTables& compact, Recordset* rs, const TableBounds& t);

// The first spectrum that a band of the table of speed bands
// (TableBounds::abscissasOf) reads beyond one of its ends: named at the row
// of that end, against the table of the bands. A band whose code has no
// spectrum is left to the check of its key.
std::optional<CataloguePlace> FirstAbscissaUnreached(OpenedTables& tables, Recordset* rs, const TableBounds& t);

} // namespace qo
