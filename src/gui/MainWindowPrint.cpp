// The main window's data-sheet windows: the Print command opens them.
#include "CanvasPicture.h"
#include "ChannelPrinting.h"
#include "MainWindow.h"
#include "ProgramPictures.h"
#include "SheetWindow.h"
#include "sheets/ChannelSheet.h"
#include "sheets/SheetFrame.h"
#include "sheets/SheetPages.h"

namespace qo {

void MainWindow::ShowPrintV() { ShowSheetWindow(m_, prompt_, SheetKind::TwoPage, this); }

void MainWindow::ShowPrint() { ShowSheetWindow(m_, prompt_, SheetKind::OnePage, this); }

bool MainWindow::ShowPrintVOV()
{
    if (!channelPrinting_) {
        channelPrinting_ = std::make_unique<gui::ChannelPrinting>(
            m_, prompt_, sheetWindows_, sheetWindows_,
            [this](const std::string& name) { return ChannelSheetPicture(name); }, this);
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

QImage MainWindow::ChannelSheetPicture(const std::string& name) const
{
    const auto pixels = [](double twips) { return static_cast<int>(twips * gui::kPagePixelsPerTwip); };
    const QSize size(pixels(kSheetPictureWidth), pixels(kSheetPictureHeight));
    const double dpi = gui::kPagePixelsPerTwip * 1440;
    if (name == kSheetChartPicture) return Ctl<CanvasPicture>(QStringLiteral("Picture3"))->Rendered(size, dpi);
    if (name != kSheetDrawingPicture) return PastedPicture(name);
    // The printed drawing shows the unit without the selection mark.
    return Ctl<CanvasPicture>(QStringLiteral("Picture2"))->Rendered(size, dpi, [this](Canvas& c) { PaintSheetDuctSurface(m_, c); });
}

} // namespace qo
