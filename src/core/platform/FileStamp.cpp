/*
 * Takes a file's stamp through one open descriptor, so the status, the size and the change counter
 * all come from the same file even when another is renamed over the path meanwhile.
 */
#include "platform/FileStamp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

namespace qo {

std::optional<FileStamp> StampOf(const std::string& path)
{
    // Opening a pipe for reading waits for a writer unless told not to.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<FileStamp> stamp;
    if (::fstat(fd, &st) == 0) {
        std::array<unsigned char, 4> bytes{};
        // A file shorter than 28 bytes, or one pread cannot read at an offset (a pipe), gets a
        // change counter of 0.
        if (::pread(fd, bytes.data(), bytes.size(), 24) != static_cast<ssize_t>(bytes.size())) bytes = {};
        stamp = FileStamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec, st.st_ctim.tv_sec, st.st_ctim.tv_nsec,
                          std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3]};
    }
    ::close(fd);
    return stamp;
}

} // namespace qo
