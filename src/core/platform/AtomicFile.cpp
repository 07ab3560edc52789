#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace qo {

namespace {

std::string SystemError(const std::string& what)
{
    return what + ": " + std::strerror(errno);
}

// Writes all bytes to the descriptor; false on any short or failed write.
bool WriteAll(int fd, const std::string& bytes)
{
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

FileWriteResult WriteFileAtomically(const std::string& path, const std::string& bytes)
{
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return {false, SystemError(path)};
    const bool written = WriteAll(fd, bytes);
    const int writeErrno = errno;
    const bool synced = written && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !synced || !closed) {
        if (!written) errno = writeErrno;
        const std::string error = SystemError(path);
        std::remove(temp.c_str());
        return {false, error};
    }
    // mkstemp creates the file readable by its owner only; a settings or
    // project file is an ordinary document.
    std::error_code ec;
    std::filesystem::permissions(temp,
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
            std::filesystem::perms::group_read | std::filesystem::perms::others_read,
        ec);
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string error = SystemError(path);
        std::remove(temp.c_str());
        return {false, error};
    }
    return {true, {}};
}

bool ReadWholeFile(const std::string& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace qo
