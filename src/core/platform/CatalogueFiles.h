#pragma once
// The catalogue database files in the program folder: <AppPath>/<Name>.db,
// opened read-only.
#include <memory>
#include <string>

#include "platform/Catalogue.h"

namespace qo {

// The path of catalogue database `name` ("Qo", "Frq", "VOV", ...) in folder appPath.
std::string CatalogueFilePath(const std::string& appPath, const std::string& name);
// Opens it read-only; nullptr when it is missing or not a readable database.
std::shared_ptr<Database> OpenCatalogue(const std::string& appPath, const std::string& name);

// The system's reason a file that stands at path cannot be opened for
// reading, in its words ("Permission denied", "Too many levels of symbolic
// links"); "" when it opens, and when no file stands under the name.
std::string OpenRefusalReason(const std::string& path);

// The same for catalogue database `name` in folder appPath.
std::string CatalogueRefusalReason(const std::string& appPath, const std::string& name);

} // namespace qo
