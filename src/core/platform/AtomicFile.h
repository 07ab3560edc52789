#pragma once
// Writing a file whole through a temporary file in the same folder that is
// renamed over the target at the end, so that a failed write never destroys
// or truncates the file that was there before.
#include <string>

namespace qo {

struct FileWriteResult {
    bool ok = false;
    std::string error; // what failed, for the message shown to the user
};

FileWriteResult WriteFileAtomically(const std::string& path, const std::string& bytes);

// The whole content of a file; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& bytes);

} // namespace qo
