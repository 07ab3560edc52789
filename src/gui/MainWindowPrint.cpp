// The main window's data-sheet windows, which the Print command opens, and its
// drawings as they are printed, for the sheets and for Copy drawing.
#include <stdexcept>

#include "CanvasPicture.h"
#include "ChannelPrinting.h"
#include "MainWindow.h"
#include "ProgramPictures.h"
#include "SheetWindow.h"
#include "drawing/DuctLineDrawing.h"
#include "drawing/PaintUnit.h"
#include "sheets/SheetPages.h"

namespace qo {

void MainWindow::ShowPrintV() { ShowSheetWindow(m_, prompt_, SheetKind::TwoPage, this); }

void MainWindow::ShowPrint() { ShowSheetWindow(m_, prompt_, SheetKind::OnePage, this); }

bool MainWindow::ShowPrintVOV()
{
    if (!channelPrinting_) {
        channelPrinting_ = std::make_unique<gui::ChannelPrinting>(
            m_, prompt_, sheetWindows_, sheetWindows_,
            [this](const std::string& name) { return PastedPicture(name); }, this);
    }
    const bool print = channelPrinting_->ShowPrintVOV();
    ShowModel();
    return print;
}

void MainWindow::PrintPic() { channelPrinting_->PrintPic(); }

QImage MainWindow::PastedPicture(const std::string& name) const
{
    return gui::ProgramPicture(name, m_.view.main.Image1Logo);
}

QImage MainWindow::PrintedDrawing(const std::string& surface) const
{
    const auto* picture = Ctl<CanvasPicture>(QString::fromStdString(surface));
    const qreal ratio = picture->devicePixelRatioF();
    const QSize size = picture->size() * ratio;
    const double dpi = picture->logicalDpiY() * ratio;
    if (surface == "Picture1") {
        const auto paint = [this](Canvas& c) {
            // A damaged unit's drawing stops where it reads past its tables, as on the screen.
            try {
                PaintUnit(m_, c, SelectionMark::Hidden);
            } catch (const std::out_of_range&) {
            }
        };
        return picture->Rendered(size, dpi, paint, [this](const std::string& name) { return PastedPicture(name); });
    }
    return picture->Rendered(size, dpi, [this](Canvas& c) {
        PaintDuctSurface(m_, c, KeptDuctScale(m_), SelectionMark::Hidden);
    });
}

} // namespace qo
