#pragma once
// Recording stand-in for the file dialogs and the project information
// window, and a folder for the files of one test.
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "project/ProjectWindows.h"

namespace qo::test {

class FakeProjectWindows : public ProjectWindows {
public:
    std::optional<std::string> ChooseSaveFile(const std::string& filter) override
    {
        filters.push_back(filter);
        return saveAs;
    }
    std::optional<std::string> ChooseOpenFile(const std::string& filter) override
    {
        filters.push_back(filter);
        return openPath;
    }
    void SetFileName(const std::string& path) override { fileName = path; }
    void ShowProjectInfo() override { ++infoShown; }
    void ShowOpenedUnit() override { ++openedShown; }

    std::optional<std::string> saveAs, openPath; // nothing: the user cancels
    std::string fileName;                        // what the dialogs offer next
    std::vector<std::string> filters;
    int infoShown = 0, openedShown = 0;
};

class TempFolder {
public:
    TempFolder()
    {
        const auto base = std::filesystem::temp_directory_path();
        for (int n = 0;; ++n) {
            dir_ = base / ("qo_project_" + std::to_string(::getpid()) + "_" + std::to_string(n));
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
