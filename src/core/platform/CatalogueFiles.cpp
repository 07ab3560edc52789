#include "platform/CatalogueFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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

std::string OpenRefusalReason(const std::string& path)
{
    // Opening a pipe for reading waits for a writer unless told not to.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0) {
        ::close(fd);
        return {};
    }
    // No file under the name, or a folder on its way that is none.
    if (errno == ENOENT || errno == ENOTDIR) return {};
    return std::strerror(errno);
}

std::string CatalogueRefusalReason(const std::string& appPath, const std::string& name)
{
    return OpenRefusalReason(CatalogueFilePath(appPath, name));
}

} // namespace qo
