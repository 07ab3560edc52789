#pragma once
// The printer's pages written to a PDF file, as the print windows write
// them, each page recorded as its printing device measures it.
#include <QPageLayout>
#include <QPrinter>
#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

#include "PrintedPage.h"
#include "QtSheetPages.h"
#include "SheetPrinters.h"
#include "sheets/SheetPages.h"

namespace qo::test {

class PdfPages : public SheetPages {
public:
    PdfPages(const QString& path, QPageLayout::Orientation orientation, QtCanvas::PictureSource pictures)
        : pictures_(std::move(pictures))
    {
        gui::SetUpPrinter(printer_, gui::PdfFileEntry(), orientation);
        printer_.setOutputFileName(path);
        twips_ = PrintablePageTwips(printer_);
    }
    Canvas& StartPage(int /*page*/) override
    {
        if (!canvas_) canvas_ = std::make_unique<RecordedQtCanvas>(printer_, pages, pictures_);
        else {
            printer_.newPage();
            pages.push_back(PrintedPage{pages.back().width, pages.back().height, {}, {}, {}, {}, {}, {}});
        }
        canvas_->Scale(0, 0, twips_.width(), twips_.height());
        return *canvas_;
    }
    void End() { canvas_.reset(); }
    // The printable page in twips, and the paper's outer size.
    QSizeF Twips() const { return twips_; }
    QSizeF PaperTwips() const { return printer_.pageLayout().fullRect(QPageLayout::Point).size() * 20; }

    std::vector<PrintedPage> pages;

private:
    QPrinter printer_;
    QSizeF twips_;
    QtCanvas::PictureSource pictures_;
    std::unique_ptr<RecordedQtCanvas> canvas_;
};

} // namespace qo::test
