/*
 * Supplies the canvases that data sheets draw on, each scaled so one unit is a twip of the
 * printable page. ImagePages paints each page into its own white image in the caller's vector,
 * while PrinterPages keeps one canvas on the printer across all pages and asks for a new printer
 * page for each page after the first.
 */
#include "QtSheetPages.h"

#include <QPageLayout>
#include <algorithm>

#include "ProgramPictures.h"

namespace qo {
namespace {

constexpr double kTwipsPerPoint = 20;
// Pixels of a page image per twip: the screen's 96 dots per inch.
constexpr double kPixelsPerTwip = 96.0 / 1440.0;

} // namespace

QtCanvas::PictureSource SheetPictures(const Model& m)
{
    const int edition = m.view.main.Image1Logo;
    // The edition is copied into the lambda, so a later change to the model does not change the
    // pictures this source gives.
    return [edition](const std::string& name) { return gui::ProgramPicture(name, edition); };
}

QSizeF PrintablePageTwips(const QPrinter& printer)
{
    // A point is 20 twips: a printable width of 500 points gives 10000 twips.
    return printer.pageLayout().paintRect(QPageLayout::Point).size() * kTwipsPerPoint;
}

ImagePages::ImagePages(std::vector<QImage>& images, QSizeF twips, QtCanvas::PictureSource pictures)
    : images_(images), twips_(twips), pictures_(std::move(pictures))
{
}

Canvas& ImagePages::StartPage(int page)
{
    // Resizing the vector may move its images, so the painter on the previous image is ended
    // first.
    canvas_.reset(); // the previous page is finished before the list may grow
    // Pages count from 1: page 3 is element 2, and the vector grows to hold it if it is shorter.
    const auto k = static_cast<std::size_t>(page - 1);
    if (images_.size() <= k) images_.resize(k + 1);
    QImage& image = images_[k];
    // At 96/1440 pixels per twip, 10000 twips gives about 667 pixels; a zero or tiny size still
    // yields a 1-pixel image.
    image = QImage(std::max(1, qRound(twips_.width() * kPixelsPerTwip)),
                   std::max(1, qRound(twips_.height() * kPixelsPerTwip)), QImage::Format_RGB32);
    image.fill(Qt::white);
    canvas_ = std::make_unique<QtCanvas>(image, pictures_);
    canvas_->Scale(0, 0, twips_.width(), twips_.height());
    return *canvas_;
}

PrinterPages::PrinterPages(QPrinter& printer, QtCanvas::PictureSource pictures)
    : printer_(printer), twips_(PrintablePageTwips(printer)), pictures_(std::move(pictures))
{
}

Canvas& PrinterPages::StartPage(int /*page*/)
{
    // The first call opens the printer by starting the painter; newPage is asked for only once
    // painting has begun.
    if (!canvas_) canvas_ = std::make_unique<QtCanvas>(printer_, pictures_);
    else printer_.newPage();
    canvas_->Scale(0, 0, twips_.width(), twips_.height());
    return *canvas_;
}

} // namespace qo
