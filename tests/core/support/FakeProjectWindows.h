#pragma once
// Recording stand-in for the file dialogs and the project information
// window.
#include <optional>
#include <string>
#include <vector>

#include "project/ProjectWindows.h"

namespace qo::test {

class FakeProjectWindows : public ProjectWindows {
public:
    // Like the desktop's dialogs, each remembers the file chosen in it.
    std::optional<std::string> ChooseSaveFile(const std::string& filter) override
    {
        filters.push_back(filter);
        offered.push_back(fileName);
        if (saveAs) fileName = *saveAs;
        return saveAs;
    }
    std::optional<std::string> ChooseOpenFile(const std::string& filter) override
    {
        filters.push_back(filter);
        offered.push_back(fileName);
        if (openPath) fileName = *openPath;
        return openPath;
    }
    void SetFileName(const std::string& path) override { fileName = path; }
    std::string FileName() const override { return fileName; }
    void ShowProjectInfo() override { ++infoShown; }
    void ShowOpenedUnit() override { ++openedShown; }

    std::optional<std::string> saveAs, openPath; // nothing: the user cancels
    std::string fileName;                        // what the dialogs offer next
    std::vector<std::string> filters;
    std::vector<std::string> offered; // the name each dialog offered
    int infoShown = 0, openedShown = 0;
};

} // namespace qo::test
