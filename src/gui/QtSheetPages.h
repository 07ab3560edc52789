#pragma once
// The pages a data sheet is drawn on: page images for the preview and the
// clipboard, or the pages of a printer (or PDF file), each in twips of the
// printer's printable page.
#include <QImage>
#include <QPrinter>
#include <QSizeF>
#include <memory>
#include <vector>

#include "QtCanvas.h"
#include "sheets/SheetPages.h"

namespace qo {

// The pictures the sheets paste by name, as the main window's drawings
// paste them, with the logo of the model's edition.
QtCanvas::PictureSource SheetPictures(const Model& m);

// The printable page of the printer in twips.
QSizeF PrintablePageTwips(const QPrinter& printer);

// Page images at the screen's 96 dots per inch; each page starts white.
class ImagePages : public SheetPages {
public:
    ImagePages(std::vector<QImage>& images, QSizeF twips, QtCanvas::PictureSource pictures);
    Canvas& StartPage(int page) override;

private:
    std::vector<QImage>& images_;
    QSizeF twips_;
    QtCanvas::PictureSource pictures_;
    std::unique_ptr<QtCanvas> canvas_;
};

// The printer's pages: the first page begins the document, each further
// page asks the printer for a new one. End finishes the document.
class PrinterPages : public SheetPages {
public:
    PrinterPages(QPrinter& printer, QtCanvas::PictureSource pictures);
    Canvas& StartPage(int page) override;

    // False when the printer or file could not be opened.
    bool Opened() const { return canvas_ && canvas_->Active(); }
    void End() { canvas_.reset(); }

private:
    QPrinter& printer_;
    QSizeF twips_;
    QtCanvas::PictureSource pictures_;
    std::unique_ptr<QtCanvas> canvas_;
};

} // namespace qo
