#include "ChannelPrinting.h"

#include <QPainter>

#include "SheetPrinters.h"

namespace qo::gui {

ChannelPrinting::ChannelPrinting(Model& m, Prompt& prompt, SheetElementResults& rasch, SheetAcoustics& acoustic,
                                 QtCanvas::PictureSource pictures, QWidget* parent)
    : m_(m), prompt_(prompt), rasch_(rasch), acoustic_(acoustic), pictures_(std::move(pictures)), parent_(parent)
{
    // The printer object starts as the desktop's default printer, or as the
    // PDF writer where no printer is installed.
    const QStringList names = SheetPrinterNames();
    SetUpPrinter(printer_, names.at(CurrentPrinterIndex(names)), QPageLayout::Portrait);
    AskPdfPath = [this](const QString& offered) { return AskPdfFile(parent_, m_.unit.LangEng, offered); };
}

ChannelPrinting::~ChannelPrinting() = default;

bool ChannelPrinting::ShowPrintVOV()
{
    if (!window_)
        window_ = std::make_unique<ChannelPrintWindow>(m_, prompt_, printer_, rasch_, acoustic_, pictures_, parent_);
    window_->exec();
    const bool print = m_.run.PrnMode == 1;
    // Cancel and the close box unload the window; Print only hides it.
    if (!print) window_.reset();
    return print;
}

void ChannelPrinting::PrintPic()
{
    if (!window_) return;
    printer_.setPageOrientation(QPageLayout::Portrait);
    // Every print asks for its file: a sheet of another unit must not
    // silently replace the file of the last one.
    if (printer_.outputFormat() == QPrinter::PdfFormat) {
        const QString last = printer_.outputFileName();
        const QString path = AskPdfPath ? AskPdfPath(last.isEmpty() ? QStringLiteral("sheet.pdf") : last) : QString();
        if (path.isEmpty()) {
            m_.run.PrnMode = 0;
            return;
        }
        printer_.setOutputFileName(path);
    }
    const int copies = std::max(0, std::min(printer_.copyCount(), 255));
    // The copies are painted here, one page each; the printer makes no more.
    printer_.setCopyCount(1);
    QPainter painter;
    if (copies > 0 && !painter.begin(&printer_)) {
        prompt_.Show("Принтер не обнаружен. Печать на принтер невозможна!");
    } else {
        const QImage& page = window_->PagePicture();
        const QRectF printable = printer_.pageLayout().paintRectPixels(printer_.resolution());
        for (int copy = 1; copy <= copies; ++copy) {
            if (copy > 1) printer_.newPage();
            painter.drawImage(QRectF(0, 0, printable.width(), printable.height()), page);
        }
        if (painter.isActive()) painter.end();
    }
    printer_.setCopyCount(copies);
    m_.run.PrnMode = 0;
}

} // namespace qo::gui
