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
// rows are kept while the file's stamp stays, and only when the file opened
// and every table was read; one file's rows are kept at a time.
std::vector<std::shared_ptr<Recordset>> KeptCatalogueTables(const std::string& appPath, const std::string& name,
                                                            const std::vector<std::string>& tables);

} // namespace qo
