#pragma once
// What the program asks of the desktop beyond its own windows: opening a web
// page or a mail request, the help viewer and the clipboard.
#include <string>

namespace qo {

class Shell {
public:
    virtual ~Shell() = default;
    // Hands a URL (http:, mailto:, file:) to the desktop's handler; false on failure.
    virtual bool OpenUrl(const std::string& url) = 0;
};

class Help {
public:
    virtual ~Help() = default;
    // Opens the help file at path; false when it cannot be shown.
    virtual bool ShowHelp(const std::string& path) = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual void Clear() = 0;
    // Puts the picture of a drawing surface of the main window ("Picture1"
    // the unit drawing, "Picture2" the duct-line drawing) on the clipboard
    // as a bitmap, as the drawing is printed (without the selection mark);
    // false when it cannot.
    virtual bool SetDrawing(const std::string& surface) = 0;
};

} // namespace qo
