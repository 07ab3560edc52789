#pragma once
// Catalogue tables read once per state of their file: a caller that reads
// the same large tables on every run reads them again only when the file
// changes (platform/FileStamp.h).
#include <memory>
#include <string>
#include <vector>

#include "platform/Catalogue.h"

namespace qo {

// Tables `tables` of catalogue database `name` ("Qo") in folder appPath, in
// their order, each as OpenRecordset gives it (nullptr for a table the file
// lacks or a file that does not open), each with its own current row. The
// rows are those kept for the file's stamp (as every table read from a
// catalogue file is kept, platform/Catalogue.h); the file is opened only for
// a table not kept.
std::vector<std::shared_ptr<Recordset>> KeptCatalogueTables(const std::string& appPath, const std::string& name,
                                                            const std::vector<std::string>& tables);

} // namespace qo
