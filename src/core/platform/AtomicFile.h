#pragma once
// Writing a file whole through a temporary file in the same folder that is
// renamed over the target at the end, so that a failed write never destroys
// or truncates the file that was there before.
#include <cstddef>
#include <string>

namespace qo {

struct FileWriteResult {
    bool ok = false;
    std::string error; // what failed, for the message shown to the user
};

FileWriteResult WriteFileAtomically(const std::string& path, const std::string& bytes);

struct FileReadResult {
    bool ok = false;
    bool tooLarge = false; // the file holds more bytes than the caller takes
    bool missing = false;  // there is no such file
    std::string error;     // the file and the reason, for the message shown to the user
};

// The whole content of a file of at most `maxBytes` bytes. The size is
// checked before anything is read, so a huge file costs no time or memory;
// a file that cannot be opened or read, a folder among them, is reported,
// never thrown.
FileReadResult ReadFileUpTo(const std::string& path, std::string& bytes, std::size_t maxBytes);

// Whether a whole-file write waits until the new file is on the disk before
// it replaces the old one. The program always waits, so that a power cut
// leaves the old file or the new one; tests that write many throw-away files
// may leave the flush to the system (the rename stays, and with it the old
// file on a failed write).
enum class DiskFlush { Wait, Skip };
void SetDiskFlush(DiskFlush flush);

// The whole content of a file; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& bytes);

} // namespace qo
