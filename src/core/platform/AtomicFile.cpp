#include "platform/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <cstdint>
#include <fcntl.h>
#include <limits>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

namespace qo {

namespace {

std::atomic<DiskFlush> gDiskFlush{DiskFlush::Wait};

// The reason given for a pipe, a device or a socket, in the system's words.
const char* const kNotARegularFile = "Not a regular file";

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

// The folder a file at path stands in, as the system names it.
std::string FolderOf(const std::string& path)
{
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

std::string TooLarge(const std::string& path, std::uintmax_t size)
{
    return path + ": " + std::to_string(size) + " bytes";
}

// Reads to the end of the descriptor; false on a failed read (errno tells
// why). Stops once it holds more than `maxBytes` (a file that grew after
// its size was checked).
bool ReadAll(int fd, std::string& bytes, std::size_t maxBytes)
{
    char buffer[65536];
    while (bytes.size() <= maxBytes) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace

std::string NotReplaceableReason(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {}; // nothing there: the write itself tells what fails
    if (S_ISDIR(info.st_mode)) {
        errno = EISDIR;
        return SystemError(path);
    }
    if (!S_ISREG(info.st_mode)) return path + ": " + kNotARegularFile;
    // A file without any write permission is read-only for everyone, the
    // system's administrator included; any other the system judges.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        errno = EACCES;
        return SystemError(path);
    }
    if (::access(path.c_str(), W_OK) != 0) return SystemError(path);
    // The file is replaced by a new one written beside it: the folder must
    // take it.
    const std::string folder = FolderOf(path);
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return SystemError(folder);
    return {};
}

FileWriteResult WriteFileAtomically(const std::string& path, const std::string& bytes)
{
    if (std::string reason = NotReplaceableReason(path); !reason.empty()) return {false, std::move(reason)};
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    // The new file is made in the file's folder: a folder that takes no file
    // (read-only, full) is what refuses; where it is missing, or the name is
    // too long, the path is.
    if (fd < 0) {
        const bool pathRefused = errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG;
        return {false, SystemError(pathRefused ? path : FolderOf(path))};
    }
    const bool written = WriteAll(fd, bytes);
    const int writeErrno = errno;
    const bool synced = written && (gDiskFlush == DiskFlush::Skip || ::fsync(fd) == 0);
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

FileReadResult ReadFileUpTo(const std::string& path, std::string& bytes, std::size_t maxBytes)
{
    bytes.clear();
    // Opening a pipe for reading waits for a writer unless told not to.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return {false, false, errno == ENOENT, SystemError(path)};
    FileReadResult result;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.error = SystemError(path);
    } else if (S_ISDIR(info.st_mode)) {
        errno = EISDIR;
        result.error = SystemError(path);
    } else if (!S_ISREG(info.st_mode)) {
        result.error = path + ": " + kNotARegularFile;
    } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        result = {false, true, false, TooLarge(path, static_cast<std::uintmax_t>(info.st_size))};
    } else if (!ReadAll(fd, bytes, maxBytes)) {
        result.error = SystemError(path);
    } else if (bytes.size() > maxBytes) {
        result = {false, true, false, TooLarge(path, bytes.size())};
    } else {
        result.ok = true;
    }
    ::close(fd);
    if (!result.ok) bytes.clear();
    return result;
}

void SetDiskFlush(DiskFlush flush) { gDiskFlush = flush; }

bool IsRegularFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool ReadWholeFile(const std::string& path, std::string& bytes)
{
    return ReadFileUpTo(path, bytes, std::numeric_limits<std::size_t>::max()).ok;
}

} // namespace qo
