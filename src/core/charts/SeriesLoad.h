#pragma once
// Reading the series catalogues into the catalogue arrays: the channel
// families (monoblock, rectangular, second rectangular and round lines), the
// mini supply units, the roof fans and the insulated compact units.
//
// A load is all or nothing: it reads into a copy and keeps it only when every
// table was read whole, so a missing table, a table of more than 254 records,
// a key outside the arrays, an empty or non-numeric field where a number is
// read or an integer outside 16 bits leaves the arrays as they were. The
// rows, sizes and keys that the tables do not reach keep their earlier
// values; CatPoly is cleared by the channel and compact loads, the sound
// table (CatSnd, CatSndFilled) by the channel loads.
#include <cstdint>
#include <string>

#include "model/SeriesCatalogue.h"
#include "platform/Catalogue.h"
#include "texts/CataloguePlace.h"

namespace qo {

struct SeriesLoad {
    bool whole = true;
    CataloguePlace place; // where a load that is not whole fails (no table: no database)
};

// The series of family unitType (1, 2, 3, 4, 6, 7 or 8) from db; edition
// picks the name fields (3, 4, 5) and, for family 6, the series table ("GZ"
// in edition 5). motors is the motor table of the compact units. chanSize
// is the monoblock load's size (it ends at the size of the last row).
SeriesLoad LoadSeries(SeriesCatalogue& series, std::uint8_t& chanSize, Database* db, int unitType, int edition,
                      Recordset* motors);

} // namespace qo
