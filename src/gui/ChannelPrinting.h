#pragma once
// The channel-unit print window as the Print command uses it: shown modally
// (created on first use, gone after Cancel or its close box, kept hidden
// after Print), and the printing of its sheet.
#include <QPrinter>
#include <QString>
#include <functional>
#include <memory>

#include "ChannelPrintWindow.h"

namespace qo::gui {

class ChannelPrinting {
public:
    ChannelPrinting(Model& m, Prompt& prompt, SheetElementResults& rasch, SheetAcoustics& acoustic,
                    QtCanvas::PictureSource pictures, QWidget* parent);
    ~ChannelPrinting();

    // Shows the window modally; true when it was left with its Print button.
    bool ShowPrintVOV();
    // Draws the window's sheet onto the printable page of the printer, once
    // per copy the printer set-up asked for, each copy on its own page of
    // one document; then the print request is done (PrnMode 0). A printer
    // that cannot be opened is reported. The PDF writer asks for its file at
    // every print, offering the file of the last print; no answer prints
    // nothing.
    void PrintPic();

    // The PDF file to write, `offered` proposed; the desktop's save dialog
    // (which asks before replacing a file) unless a test puts its own.
    std::function<QString(const QString& offered)> AskPdfPath;

    QPrinter& Printer() { return printer_; }
    ChannelPrintWindow* Window() const { return window_.get(); }

private:
    Model& m_;
    Prompt& prompt_;
    SheetElementResults& rasch_;
    SheetAcoustics& acoustic_;
    QtCanvas::PictureSource pictures_;
    QWidget* parent_;
    QPrinter printer_; // pens in the pixels of the screen, as the sectional sheets print
    std::unique_ptr<ChannelPrintWindow> window_;
};

} // namespace qo::gui
