#pragma once
// A fresh folder under the system's temporary folder for the files of one
// test, removed with everything in it at the end.
#include <unistd.h>

#include <filesystem>
#include <string>

namespace qo::test {

class TempFolder {
public:
    TempFolder()
    {
        const auto base = std::filesystem::temp_directory_path();
        for (int n = 0;; ++n) {
            dir_ = base / ("qo_test_" + std::to_string(::getpid()) + "_" + std::to_string(n));
            if (std::filesystem::create_directory(dir_)) break;
        }
    }
    ~TempFolder() { std::filesystem::remove_all(dir_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string File(const std::string& name) const { return (dir_ / name).string(); }
    std::string path() const { return dir_.string(); }

private:
    std::filesystem::path dir_;
};

} // namespace qo::test
