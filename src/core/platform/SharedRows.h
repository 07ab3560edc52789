#pragma once
// A table's rows held in memory once and walked by any number of
// recordsets, each with its own current row.
#include <memory>
#include <vector>

#include "platform/Catalogue.h"

namespace qo {

using TableRows = std::vector<std::vector<Variant>>;

// A recordset over `rows`, positioned on the first row.
std::shared_ptr<Recordset> MakeMemoryRecordset(std::shared_ptr<const TableRows> rows);

} // namespace qo
