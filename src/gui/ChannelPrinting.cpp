#include "ChannelPrinting.h"

#include "QtSheetPages.h"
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
    // The copies are drawn here, one page each; the printer makes no more.
    printer_.setCopyCount(1);
    if (copies > 0) {
        // The sheet is drawn onto the printer's pages as onto the page
        // picture: the page the window showed, in the printer's resolution.
        PrinterPages pages(printer_, pictures_);
        Canvas& first = pages.StartPage(1);
        if (!pages.Opened()) {
            prompt_.Show(PrintFailedText(printer_, m_.unit.LangEng, "Принтер не обнаружен. Печать на принтер невозможна!"));
        } else {
            for (int copy = 1; copy <= copies; ++copy) window_->DrawSheet(copy == 1 ? first : pages.StartPage(copy));
        }
        pages.End();
    }
    printer_.setCopyCount(copies);
    m_.run.PrnMode = 0;
}

} // namespace qo::gui
