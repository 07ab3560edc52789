#include "platform/CatalogueFiles.h"

#include <filesystem>

namespace qo {

std::string CatalogueFilePath(const std::string& appPath, const std::string& name)
{
    return (std::filesystem::path(appPath) / (name + ".db")).string();
}

std::shared_ptr<Database> OpenCatalogue(const std::string& appPath, const std::string& name)
{
    return OpenDatabase(CatalogueFilePath(appPath, name));
}

} // namespace qo
