#pragma once
// What tells one state of a file from another, for what the program keeps
// of a file (a catalogue's verdict, tables read from it) while it stays.
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

namespace qo {

// SQLite raises the change counter (header bytes 24..27, big-endian) with
// every commit, so that a file written and put back within the modification
// time's resolution still differs; the status change time moves with every
// write and with every setting of the modification time, and no program can
// set it back, so that a file rewritten to the same size by other means (its
// bytes overwritten) with its modification time set back differs as well.
// The device and the file number tell a file put in place of another under
// the same name (a copy renamed over it) from the one that was there.
struct FileStamp {
    dev_t device = 0;
    ino_t number = 0;
    off_t size = 0;
    std::int64_t modifiedSeconds = 0;
    long modifiedNanoseconds = 0;
    std::int64_t changedSeconds = 0;
    long changedNanoseconds = 0;
    std::uint32_t changeCounter = 0;
    bool operator==(const FileStamp&) const = default;
};

// The file's stamp as it stands now; none when there is no such file.
std::optional<FileStamp> StampOf(const std::string& path);

} // namespace qo
