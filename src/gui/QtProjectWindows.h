#pragma once
// The file dialogs of saving and opening projects (the desktop's native
// dialogs), the project information window they may show, and the
// clipboard with the main window's drawings.
#include <QImage>
#include <QString>
#include <functional>
#include <utility>

#include "platform/Desktop.h"
#include "project/ProjectWindows.h"

class QWidget;

namespace qo::gui {

// The dialog filter of a filter text "Description (*.ext)|*.ext|".
QString DialogFilter(const std::string& filter);

class QtProjectWindows : public ProjectWindows {
public:
    QtProjectWindows(QWidget* parent, std::function<void()> showInfo, std::function<void()> showOpened)
        : parent_(parent), showInfo_(std::move(showInfo)), showOpened_(std::move(showOpened))
    {
    }
    std::optional<std::string> ChooseSaveFile(const std::string& filter) override;
    std::optional<std::string> ChooseOpenFile(const std::string& filter) override;
    void SetFileName(const std::string& path) override { lastPath_ = QString::fromStdString(path); }
    std::string FileName() const override { return lastPath_.toStdString(); }
    void ShowProjectInfo() override { showInfo_(); }
    void ShowOpenedUnit() override { showOpened_(); }

private:
    QWidget* parent_;
    std::function<void()> showInfo_, showOpened_;
    QString lastPath_; // the dialogs start from the file chosen last
};

// The system clipboard; a drawing is the picture the window paints of its
// drawing surface of that name as the drawing is printed (no selection
// mark); a null picture is not copied.
class QtClipboard : public Clipboard {
public:
    using DrawingPicture = std::function<QImage(const std::string& surface)>;
    explicit QtClipboard(DrawingPicture drawing) : drawing_(std::move(drawing)) {}
    void SetText(const std::string& text) override;
    void Clear() override;
    bool SetDrawing(const std::string& surface) override;

private:
    DrawingPicture drawing_;
};

} // namespace qo::gui
