#pragma once
// What saving and opening projects ask of the windows: the file dialogs and
// the project information window. Tests use recording fakes.
#include <optional>
#include <string>

namespace qo {

class ProjectWindows {
public:
    virtual ~ProjectWindows() = default;
    // The save or open dialog with a filter "Description (*.ext)|*.ext|";
    // the chosen full path, or nothing when the user cancelled.
    virtual std::optional<std::string> ChooseSaveFile(const std::string& filter) = 0;
    virtual std::optional<std::string> ChooseOpenFile(const std::string& filter) = 0;
    // Writes a full path back into the dialogs: the next save or open
    // dialog offers it.
    virtual void SetFileName(const std::string& path) = 0;
    // The full path the next dialog offers: the file chosen or written last.
    virtual std::string FileName() const = 0;
    // Shows the project information window modally.
    virtual void ShowProjectInfo() = 0;
    // Lays the main window out and shows the unit just opened, before the
    // open asks about the project's note; the status keeps its text.
    virtual void ShowOpenedUnit() = 0;
};

} // namespace qo
