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

// A file that stands at path and may not be replaced (a folder, a pipe, a
// file nobody may write to or the user may not) is refused with the
// system's reason, as writing it in place would be: the rename would
// otherwise lift a read-only file's protection. A folder that takes no new
// file (read-only, full) is named with its reason: the write makes its
// temporary file there.
FileWriteResult WriteFileAtomically(const std::string& path, const std::string& bytes);

// Why a whole-file write may not put its file at path, as the message names
// it (the file, or the folder that takes no new file, and the system's
// reason); "" when nothing stands there or a regular file the user may
// write in a folder that takes the new file.
std::string NotReplaceableReason(const std::string& path);

struct FileReadResult {
    bool ok = false;
    bool tooLarge = false; // the file holds more bytes than the caller takes
    bool missing = false;  // there is no such file
    std::string error;     // the file and the reason, for the message shown to the user
};

// The whole content of a file of at most `maxBytes` bytes. The size is
// checked before anything is read, so a huge file costs no time or memory;
// a file that cannot be opened or read, a folder among them, is reported,
// never thrown. Anything but a regular file (a folder, a pipe, a device) is
// refused without waiting for it: a pipe nobody writes to would hold the
// read for ever.
FileReadResult ReadFileUpTo(const std::string& path, std::string& bytes, std::size_t maxBytes);

// Whether a whole-file write waits until the new file is on the disk before
// it replaces the old one. The program always waits, so that a power cut
// leaves the old file or the new one; tests that write many throw-away files
// may leave the flush to the system (the rename stays, and with it the old
// file on a failed write).
enum class DiskFlush { Wait, Skip };
void SetDiskFlush(DiskFlush flush);

// Whether path names a regular file (through links), found without opening
// it: the only kind of file the program reads.
bool IsRegularFile(const std::string& path);

// The whole content of a file; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& bytes);

} // namespace qo
