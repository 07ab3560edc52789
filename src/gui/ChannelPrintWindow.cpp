/*
 * Builds the print window's controls at designed twip positions converted to screen pixels, and
 * mirrors a ChannelPrintState s_ onto them. Most handlers pass their click to the qo:: core
 * function of the same name, which works on s_. PrintKan then redraws the whole sheet into the
 * page_ image, and ShowState copies captions, enabled flags, page numbers and scroll ranges back
 * onto the controls; Command4 runs only ShowState. PageViewerBox reads s_ and page_ by reference
 * and paints the part of page_ the state selects, scaled to the viewer. DrawSheet serves both
 * page_ and the printer's pages.
 */
#include "ChannelPrintWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "FrameColour.h"
#include "SheetPrinters.h"
#include "platform/OleDate.h"
#include "sheets/ChannelSheet.h"
#include "sheets/SheetPages.h"
#include "sheets/PageViewer.h"

namespace qo::gui {

// The viewer (Picture2): a part of the page picture stretched over the box.
class PageViewerBox : public QWidget {
public:
    // Keeps references, not copies, so each repaint reads the current state and the latest page_
    // that PrintKan made.
    PageViewerBox(const ChannelPrintState& s, const QImage& page, QWidget* parent)
        : QWidget(parent), s_(s), page_(page)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Beyond the page the viewer shows grey.
        p.fillRect(rect(), QColor(128, 128, 128));
        // The Picture1 size converts source units to page pixels below; a zero or negative size
        // would make that division meaningless.
        if (page_.isNull() || s_.Picture1.Width <= 0 || s_.Picture1.Height <= 0) return;
        const PageRect source = ViewerSource(s_);
        if (source.Width <= 0 || source.Height <= 0) return;
        // Only the part of the source that lies on the page picture is
        // painted, at the place of the viewer it maps to.
        const double toPxX = page_.width() / s_.Picture1.Width, toPxY = page_.height() / s_.Picture1.Height;
        // Source rectangle to page pixels: with page_ 1000 px wide over a Picture1 width of 10000,
        // toPxX is 0.1, so a source 5000 wide starting at 2000 becomes x 200, width 500.
        const QRectF sourcePx(source.Left * toPxX, source.Top * toPxY, source.Width * toPxX, source.Height * toPxY);
        // Clipping to the page keeps drawImage within page_ when the source runs past the page, as
        // when zoomed out; the part outside stays grey.
        const QRectF onPage = sourcePx.intersected(QRectF(page_.rect()));
        if (onPage.isEmpty()) return;
        // Page pixels to viewer pixels: a source 500 px wide in a 250-pixel viewer gives sx 0.5,
        // so a clipped part starting 100 px into the source lands 50 px into the viewer.
        const double sx = width() / sourcePx.width(), sy = height() / sourcePx.height();
        const QRectF target((onPage.left() - sourcePx.left()) * sx, (onPage.top() - sourcePx.top()) * sy,
                            onPage.width() * sx, onPage.height() * sy);
        // Smooth scaling, since the page picture is shrunk or enlarged to fill the viewer.
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target, page_, onPage);
    }

private:
    const ChannelPrintState& s_;
    const QImage& page_;
};

namespace {

// Screen pixels of a length in twips.
int RoundedPx(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }

// RoundedPx divides by 15 twips per pixel and rounds each value separately, so 120 twips gives 8
// px and 435 gives 29.
QRect TwipsRect(double left, double top, double width, double height)
{
    return {RoundedPx(left), RoundedPx(top), RoundedPx(width), RoundedPx(height)};
}

// Each control gets an objectName, so code that looks children up by name, such as the caption
// applier, can reach it.
template <typename Widget> Widget* Place(Widget* w, const char* name, QRect at)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(at);
    return w;
}

// A points value above 0 sets a bold font of that size; 0 keeps the button's default font.
QPushButton* PlacedButton(QWidget* parent, const char* name, const QString& caption, const QString& tip, QRect at,
                    double points = 0)
{
    auto* b = Place(new QPushButton(caption, parent), name, at);
    if (!tip.isEmpty()) b->setToolTip(tip);
    if (points > 0) {
        QFont f = b->font();
        f.setPointSizeF(points);
        f.setBold(true);
        b->setFont(f);
    }
    return b;
}

// A caption broken into lines at its first blank where the button is too
// narrow for it, as the platform's buttons wrap their captions; a line that
// is still too wide takes a smaller font.
void SetWrapped(QPushButton* button, const std::string& caption)
{
    QString text = QString::fromStdString(caption);
    QFont font = button->font();
    // Starts from the application's font size each time, so a font shrunk for an earlier caption
    // does not carry over when ShowState sets a new one.
    font.setPointSizeF(QApplication::font().pointSizeF());
    const int room = button->width() - 6;
    if (QFontMetrics(font).horizontalAdvance(text) > room) {
        const int blank = static_cast<int>(text.indexOf(QLatin1Char(' ')));
        // Only the first blank becomes a line break, so a caption has at most two lines; one with
        // no blank, or one starting with a blank (index 0), is not broken.
        if (blank > 0) text[blank] = QLatin1Char('\n');
    }
    const auto widest = [&] {
        int w = 0;
        for (const QString& line : text.split(QLatin1Char('\n'))) w = std::max(w, QFontMetrics(font).horizontalAdvance(line));
        return w;
    };
    while (widest() > room && font.pointSizeF() > 6) font.setPointSizeF(font.pointSizeF() - 0.5);
    button->setFont(font);
    button->setText(text);
}

// Designed geometry of the window, twips: the viewer's top, the room below it
// (its scroll bar and the margin) and the client height.
constexpr double kViewerTop = 120, kViewerBottomRoom = 435, kDesignedHeight = 4890;
// 3015 by 4335 twips is 201 by 289 pixels, the least size the viewer takes.
constexpr double kDesignedViewerWidth = 3015, kDesignedViewerHeight = 4335;
constexpr double kTwipsPerScreenPixel = 15;

// The viewer's size in pixels: 85 % of the screen's room for the window, in
// the designed proportions, at least the designed size.
QSize ViewerSize()
{
    const QSize designed(RoundedPx(kDesignedViewerWidth), RoundedPx(kDesignedViewerHeight));
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return designed;
    // The room is 85 % of the screen's available area, less the fixed space the window keeps
    // beside the viewer and above and below it.
    const QSize room = screen->availableGeometry().size() * 0.85 -
                       QSize(RoundedPx(kPicture2Left + kViewerRightRoom), RoundedPx(kViewerTop + kViewerBottomRoom));
    // Example: a room of 1000 by 800 scales 201 by 289 to about 556 by 800, bound by the height;
    // expandedTo keeps each side at least the designed one.
    return designed.scaled(room, Qt::KeepAspectRatio).expandedTo(designed);
}

} // namespace

ChannelPrintWindow::ChannelPrintWindow(Model& m, Prompt& prompt, QPrinter& printer, SheetElementResults& rasch,
                                       SheetAcoustics& acoustic, QtCanvas::PictureSource pictures, QWidget* parent)
    : QDialog(parent), m_(m), prompt_(prompt), printer_(printer), rasch_(rasch), acoustic_(acoustic),
      pictures_(std::move(pictures))
{
    UseSheetFonts();
    Build();
}

void ChannelPrintWindow::Build()
{
    // The window's objectName is what the caption code matches windows by.
    setObjectName(QStringLiteral("frmPrintVOV"));
    setWindowTitle(QStringLiteral("Печать"));
    setModal(true);
    // The viewer as large as the screen allows, in the page's proportions, so
    // that the sheet can be read; the designed size where the screen is small.
    const QSize viewer = ViewerSize();
    // The viewer's pixel size is stored in twips in s_, the same unit as the rest of its geometry.
    s_.Picture2.Width = viewer.width() * kTwipsPerScreenPixel;
    s_.Picture2.Height = viewer.height() * kTwipsPerScreenPixel;
    // Fixed size: the viewer plus the room to its sides, and its height plus the room above and
    // below it.
    setFixedSize(RoundedPx(kPicture2Left + kViewerRightRoom) + viewer.width(), viewer.height() + RoundedPx(kViewerTop + kViewerBottomRoom));

    auto* frame1 = Place(new QFrame(this), "Frame1", TwipsRect(120, 0, 3135, 2655));
    frame1->setFrameShape(QFrame::StyledPanel);
    check1_ = Place(new QCheckBox(frame1), "Check1", TwipsRect(120, 360, 300, 435));
    // A separate label carries the checkbox's caption so it can wrap over several lines beside the
    // box; as its buddy, the label passes focus to the checkbox.
    check1Caption_ = Place(new QLabel(frame1), "Check1_Caption", TwipsRect(420, 300, 2595, 900));
    check1Caption_->setWordWrap(true);
    check1Caption_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    check1Caption_->setBuddy(check1_);

    // Captions left empty here are filled from s_ by ShowState, which runs at the end of Build.
    command3_ = PlacedButton(this, "Command3", {}, {}, TwipsRect(120, 2880, 975, 495));
    // Zero padding leaves the caption that SetWrapped fits here as much of the narrow button as
    // possible.
    command3_->setStyleSheet(QStringLiteral("QPushButton { padding: 0px; }"));

    frame2_ = Place(new QFrame(this), "Frame2", TwipsRect(1200, 2760, 2055, 1455));
    frame2_->setFrameShape(QFrame::StyledPanel);
    frame2_->setStyleSheet(QStringLiteral("QPushButton { padding: 0px; }"));
    command5_ = PlacedButton(frame2_, "Command5", QStringLiteral("+"), QStringLiteral("Ближе"), TwipsRect(120, 240, 375, 375), 18);
    command6_ = PlacedButton(frame2_, "Command6", QStringLiteral("-"), QStringLiteral("Дальше"), TwipsRect(600, 240, 375, 375), 13.5);
    auto* command9 = PlacedButton(frame2_, "Command9", QStringLiteral("Copy"), QStringLiteral("Копировать картинку в буфер"),
                            TwipsRect(1080, 240, 855, 360), 12);
    command7_ = PlacedButton(frame2_, "Command7", {}, QStringLiteral("Показать всё"), TwipsRect(120, 600, 855, 360), 12);
    auto* command8 = PlacedButton(frame2_, "Command8", QStringLiteral("100%"), QStringLiteral("Показать в фактическом масштабе"),
                            TwipsRect(1080, 600, 855, 360), 12);
    text1_ = Place(new QLineEdit(frame2_), "Text1", TwipsRect(120, 960, 375, 405));
    command10_ = PlacedButton(frame2_, "Command10", QStringLiteral("<"), QStringLiteral("Страница назад"), TwipsRect(480, 960, 495, 375), 13.5);
    command11_ = PlacedButton(frame2_, "Command11", QStringLiteral(">"), QStringLiteral("Страница вперёд"), TwipsRect(1080, 960, 495, 375), 13.5);
    text2_ = Place(new QLineEdit(frame2_), "Text2", TwipsRect(1560, 960, 375, 405));
    for (QLineEdit* box : {text1_, text2_}) {
        box->setToolTip(QStringLiteral("Номер страницы"));
        // The page-number boxes only display the numbers ShowState writes; nothing here enables
        // them.
        box->setEnabled(false);
        box->setAlignment(Qt::AlignCenter);
        QFont f = box->font();
        f.setPointSize(12);
        box->setFont(f);
    }

    // Print and Cancel stay at the bottom, the toggle and the scroll bars run along the viewer.
    const int bottom = height() - RoundedPx(kDesignedHeight - 4320);
    command1_ = PlacedButton(this, "Command1", {}, {}, QRect(RoundedPx(120), bottom, RoundedPx(975), RoundedPx(495)));
    command1_->setDefault(true);
    command2_ = PlacedButton(this, "Command2", {}, {}, QRect(RoundedPx(2160), bottom, RoundedPx(1095), RoundedPx(495)));
    // Command4 runs as a tall strip beside the viewer, 24 px taller than it.
    command4_ = PlacedButton(this, "Command4", {}, QStringLiteral("Просмотр печати"),
                       QRect(RoundedPx(3360), RoundedPx(kViewerTop), RoundedPx(375), viewer.height() + RoundedPx(360)));

    // The scroll bars are placed from this rectangle: the vertical one 7 px right of the viewer,
    // the horizontal one 7 px below it, each 17 px thick.
    const QRect view(QPoint(RoundedPx(kPicture2Left), RoundedPx(kViewerTop)), viewer);
    viewer_ = Place(new PageViewerBox(s_, page_, this), "Picture2", view);
    vScroll_ = Place(new QScrollBar(Qt::Vertical, this), "VScroll1", QRect(view.right() + 1 + RoundedPx(105), view.top(), RoundedPx(255), view.height()));
    hScroll_ = Place(new QScrollBar(Qt::Horizontal, this), "HScroll1",
                     QRect(view.left(), view.bottom() + 1 + RoundedPx(105), view.width() + RoundedPx(120), RoundedPx(255)));

    // clicked, not toggled, so the setChecked in ShowState does not call back into Check1_Click.
    connect(check1_, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(command3_, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(command4_, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(command5_, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(command6_, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(command7_, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
    // The viewer follows the thumb while it is dragged and when it is let go.
    connect(hScroll_, &QScrollBar::valueChanged, this, [this](int v) {
        // The value is narrowed to int16, so the ranges ShowState sets must fit in it.
        s_.HScroll1.Value = static_cast<std::int16_t>(v);
        viewer_->update();
    });
    connect(vScroll_, &QScrollBar::valueChanged, this, [this](int v) {
        s_.VScroll1.Value = static_cast<std::int16_t>(v);
        viewer_->update();
    });
    // At this point s_ is as constructed; showEvent brings the values from Form_Activate.
    ShowState();
}

PrinterPage ChannelPrintWindow::PrinterPageNow()
{
    // Forced to portrait before the layout is read, so the page is portrait whatever the set-up
    // dialog chose.
    printer_.setPageOrientation(QPageLayout::Portrait);
    const QPageLayout layout = printer_.pageLayout();
    const QRectF paper = layout.fullRect(QPageLayout::Point);
    const QRectF printable = layout.paintRect(QPageLayout::Point);
    PrinterPage page;
    // Points to twips at 20 per point: an A4 sheet of about 595 by 842 points becomes about 11900
    // by 16840 twips.
    page.Width = paper.width() * 20;
    page.Height = paper.height() * 20;
    // The scale is the printable area with its origin at 0,0, while Width and Height give the
    // whole sheet.
    page.ScaleLeft = 0;
    page.ScaleTop = 0;
    page.ScaleWidth = printable.width() * 20;
    page.ScaleHeight = printable.height() * 20;
    return page;
}

void ChannelPrintWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Colours first, then Form_Activate with the printer's page, then the drawing; this runs at
    // every show, including a window shown again after Print hid it.
    ApplyFrameCol(m_.view.main.FrameColour);
    PaintDialog(this, m_.view.main.FrameColour);
    Form_Activate(s_, m_, PrinterPageNow());
    PrintKan();
}

void ChannelPrintWindow::closeEvent(QCloseEvent* event)
{
    // Runs on every close, the close box as well as Cancel, which calls close().
    Form_QueryUnload(m_);
    event->accept();
    QDialog::closeEvent(event);
}

void ChannelPrintWindow::Check1_Click()
{
    s_.Check1 = check1_->isChecked();
    qo::Check1_Click(s_);
    PrintKan();
}

void ChannelPrintWindow::Command1_Click()
{
    qo::Command1_Click(m_);
    // Leaving with Accepted only hides the dialog, so DrawSheet can still be run on it for the
    // printer afterwards.
    done(QDialog::Accepted);
}

void ChannelPrintWindow::Command2_Click() { close(); }

void ChannelPrintWindow::Command3_Click()
{
    // Whatever the dialog ends with, the page set-up follows.
    QPrintDialog dialog(&printer_, this);
    // Printing a selection is not offered.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.exec();
    PageSetupKan(s_, m_, PrinterPageNow());
    PrintKan();
}

void ChannelPrintWindow::Command4_Click()
{
    // No redraw of the sheet: ShowState alone applies the new state, s_.Width included.
    qo::Command4_Click(s_);
    ShowState();
}

void ChannelPrintWindow::Command5_Click()
{
    qo::Command5_Click(s_);
    PrintKan();
}

void ChannelPrintWindow::Command6_Click()
{
    qo::Command6_Click(s_);
    PrintKan();
}

void ChannelPrintWindow::Command7_Click()
{
    qo::Command7_Click(s_);
    PrintKan();
}

void ChannelPrintWindow::Command8_Click()
{
    qo::Command8_Click(s_);
    PrintKan();
}

void ChannelPrintWindow::Command9_Click()
{
    QClipboard* clipboard = QApplication::clipboard();
    // Copies the whole page picture at 192 dpi, not just the part the viewer shows.
    clipboard->clear();
    clipboard->setImage(page_);
}

void ChannelPrintWindow::DrawSheet(Canvas& page)
{
    // The logo size keeps its initial values when there is no picture source, no logo, or a logo
    // without a resolution.
    ChannelSheetContext context{rasch_, acoustic_, prompt_, 0, 0, OleDateNow()};
    if (pictures_) {
        const QImage logo = pictures_(kLogoPicture);
        if (!logo.isNull() && logo.dotsPerMeterX() > 0 && logo.dotsPerMeterY() > 0) {
            // Its stored size in hundredths of a millimetre.
            context.logoWidth = logo.width() * 100000.0 / logo.dotsPerMeterX();
            context.logoHeight = logo.height() * 100000.0 / logo.dotsPerMeterY();
        }
    }
    qo::PrintKan(m_, s_, page, context);
}

void ChannelPrintWindow::PrintKan()
{
    // The printable page at the page picture's resolution, so that its
    // texts and lines keep the proportions they have on the printer.
    const auto pixels = [](double twips) { return std::max(1, static_cast<int>(std::lround(twips * kPagePixelsPerTwip))); };
    // Printable size in twips to pixels: 11000 twips gives 11000 × 192 / 1440 ≈ 1467; each side is
    // at least 1 pixel, so the image is never empty.
    page_ = QImage(pixels(s_.Picture1.ScaleWidth), pixels(s_.Picture1.ScaleHeight), QImage::Format_RGB32);
    // The image records its 192 dpi as 7559 dots per metre, so sizes given in points are drawn at
    // their printed size.
    const int dotsPerMeter = static_cast<int>(std::lround(kPagePixelsPerTwip * 1440 / 0.0254));
    page_.setDotsPerMeterX(dotsPerMeter);
    page_.setDotsPerMeterY(dotsPerMeter);
    // White paper under the sheet, since the image's memory starts undefined.
    page_.fill(Qt::white);
    {
        // The canvas is destroyed at the end of this block, so any painting it holds open on page_
        // ends before ShowState and the viewer's repaint.
        QtCanvas canvas(page_, pictures_);
        DrawSheet(canvas);
    }
    ShowState();
    viewer_->update();
}

void ChannelPrintWindow::ShowState()
{
    check1_->setChecked(s_.Check1);
    check1Caption_->setText(QString::fromStdString(s_.Check1Caption));
    command1_->setText(QString::fromStdString(s_.Command1Caption));
    command2_->setText(QString::fromStdString(s_.Command2Caption));
    // Only Command3's caption is wrapped and shrunk to fit its narrow button.
    SetWrapped(command3_, s_.Command3Caption);
    command4_->setText(QString::fromStdString(s_.Command4Caption));
    command7_->setText(QString::fromStdString(s_.Command7Caption));
    command5_->setEnabled(s_.Command5Enabled);
    command6_->setEnabled(s_.Command6Enabled);
    command10_->setEnabled(s_.Command10Enabled);
    command11_->setEnabled(s_.Command11Enabled);
    text1_->setText(QString::fromStdString(s_.Text1));
    text2_->setText(QString::fromStdString(s_.Text2));
    frame2_->setVisible(s_.Frame2Visible);
    // s_.Width is in twips: 4200 gives a fixed width of 280 px.
    setFixedWidth(RoundedPx(s_.Width));
    for (auto [bar, state] : {std::pair{hScroll_, &s_.HScroll1}, std::pair{vScroll_, &s_.VScroll1}}) {
        // Blocked so that setRange, which may clamp the current value, and setValue do not emit
        // valueChanged and write back into s_ through the lambdas in Build.
        const QSignalBlocker quiet(bar);
        bar->setRange(state->Min, state->Max);
        bar->setValue(state->Value);
    }
}

} // namespace qo::gui
