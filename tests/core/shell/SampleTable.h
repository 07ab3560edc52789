#pragma once
// One table of a sample catalogue the build made, or null when the catalogue
// or the table is missing.
#include <memory>

#include "platform/CatalogueFiles.h"

namespace qo::test {

inline std::shared_ptr<Recordset> SampleTable(const char* db, const char* table)
{
    auto d = OpenCatalogue(QO_CATALOGUE_DIR, db);
    return d ? d->OpenRecordset(table) : nullptr;
}

} // namespace qo::test
