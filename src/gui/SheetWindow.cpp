#include "SheetWindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIntValidator>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QKeySequence>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <memory>

#include "BoxLeaveRule.h"
#include "EditionLogo.h"
#include "FrameColour.h"
#include "QtSheetPages.h"
#include "QtText.h"
#include "SheetPrinters.h"
#include "platform/OleDate.h"
#include "texts/LangText.h"

namespace qo {
namespace {

const LangText kPrintingTo{"Печать на: ", "Printing to : "};
const LangText kPrint{"Печать", "Print"};
const LangText kOk{"Да", "Ok"};
const LangText kCopyFailed{"Страница не скопирована в буфер обмена.", "The page was not copied to the clipboard."};
const LangText kPrintFailed{"Печать не удалась: ", "Printing failed: "};
const char* const kNoDriver = "Принтер не обнаружен. Печать на принтер невозможна!";
const char* const kPrintProblems = "Возможны проблемы с печатью! ";
const char* const kCopyTip = "Копирование картинки в буфер";

// What tells the two windows apart.
struct WindowKind {
    const char* name;
    QPageLayout::Orientation orientation;
    bool ownLanguage;    // captions by the language (else Russian only)
    bool designationBox; // "Печать код" decides the designation line
    bool scrollBars;     // the scroll bars beside the preview
    bool editionColours; // the edition's colours (else navy)
};

const WindowKind& KindOf(SheetKind kind)
{
    static const WindowKind kOnePage{"frmPrint", QPageLayout::Landscape, true, false, true, false};
    static const WindowKind kTwoPage{"frmPrintV", QPageLayout::Portrait, false, true, false, true};
    return kind == SheetKind::OnePage ? kOnePage : kTwoPage;
}

// The preview box: the page shown, stretched over the box, which the
// window sizes to the zoom.
class PagePreview : public QWidget {
public:
    PagePreview(const SheetWindow& window, QWidget* parent) : QWidget(parent), window_(window)
    {
        setObjectName(QStringLiteral("Picture1"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const std::vector<QImage>& pages = window_.PageImages();
        const auto k = static_cast<std::size_t>(window_.ShownPage() - 1);
        if (k >= pages.size() || pages[k].isNull()) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSize fitted = pages[k].size().scaled(size(), Qt::KeepAspectRatio);
        painter.drawImage(QRect(QPoint((width() - fitted.width()) / 2, 0), fitted), pages[k]);
    }

private:
    const SheetWindow& window_;
};

// The zoom steps of the preview: the whole page in the box, then larger,
// up to four times, where a sheet's smallest text reads on any screen.
constexpr double kZoomSteps[] = {1, 1.5, 2, 3, 4};
constexpr int kZoomCount = static_cast<int>(std::size(kZoomSteps));

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

SheetWindow::SheetWindow(Model& m, Prompt& prompt, SheetKind kind, QWidget* parent)
    : QDialog(parent), m_(m), prompt_(prompt), kind_(kind)
{
    gui::UseSheetFonts();
    AskPdfPath = [this] {
        const int lang = KindOf(kind_).ownLanguage ? m_.unit.LangEng : 0;
        return gui::AskPdfFile(this, lang, QStringLiteral("sheet.pdf"));
    };
    CopyToClipboard = [](const QImage& page) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        clipboard->setImage(page);
        return clipboard->image().size() == page.size();
    };
    Build();
    // Leaving the page box shows the page typed, brought within the sheet's pages.
    auto* boxes = new gui::BoxLeaveRule(this, [this](QLineEdit*) {
        ShowPage();
        return BoxLeave::Accepted;
    });
    boxes->Watch(pageNumber_);
    boxes->GuardWayOuts();
    boxes->GuardWindow();
    // Filling the list selects the current printer, which draws the preview.
    const QStringList names = gui::SheetPrinterNames();
    printers_->addItems(names);
    printers_->setCurrentIndex(gui::CurrentPrinterIndex(names));
    connect(printers_, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    Combo1_Click();
}

SheetWindow::~SheetWindow() = default;

void SheetWindow::Build()
{
    const WindowKind& k = KindOf(kind_);
    const int lang = k.ownLanguage ? m_.unit.LangEng : 0;
    setObjectName(QLatin1String(k.name));
    setWindowTitle(Q("Печать"));
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* grid = new QGridLayout(this);
    // The page in a box that scrolls to the rest of it when it is zoomed.
    box_ = new QScrollArea(this);
    box_->setObjectName(QStringLiteral("PreviewBox"));
    box_->setAlignment(Qt::AlignCenter);
    box_->setWidgetResizable(false);
    box_->setBackgroundRole(QPalette::Dark);
    // The box takes the keys that scroll the page; it shows when it has them.
    box_->setStyleSheet(QStringLiteral("QScrollArea#PreviewBox { border: 2px solid transparent; }"
                                       "QScrollArea#PreviewBox:focus { border: 2px solid black; }"));
    preview_ = new PagePreview(*this, box_);
    box_->setWidget(preview_);
    box_->viewport()->installEventFilter(this);
    const bool landscape = k.orientation == QPageLayout::Landscape;
    box_->setMinimumSize(landscape ? QSize(560, 396) : QSize(330, 467));
    // The page as large as the screen allows, so that its text can be read.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size() * 0.85;
        const QSize page = QSize(landscape ? 297 : 210, landscape ? 210 : 297).scaled(room - QSize(220, 120), Qt::KeepAspectRatio);
        resize(page + QSize(220, 120));
    }
    grid->addWidget(box_, 0, 0);
    if (k.scrollBars) {
        // They redraw the same page; nothing moves.
        auto* vertical = new QScrollBar(Qt::Vertical, this);
        vertical->setObjectName(QStringLiteral("VScroll1"));
        auto* horizontal = new QScrollBar(Qt::Horizontal, this);
        horizontal->setObjectName(QStringLiteral("HScroll1"));
        for (QScrollBar* bar : {vertical, horizontal})
            connect(bar, &QScrollBar::valueChanged, this, [this] { Redraw(); });
        grid->addWidget(vertical, 0, 1);
        grid->addWidget(horizontal, 1, 0);
    }

    auto* side = new QVBoxLayout;
    side->addStretch();
    previous_ = NewButton(this, "Command4", QStringLiteral("<"));
    next_ = NewButton(this, "Command5", QStringLiteral(">"));
    pageNumber_ = new QLineEdit(QStringLiteral("1"), this);
    pageNumber_->setObjectName(QStringLiteral("Text1"));
    pageNumber_->setToolTip(Q("Страница"));
    pageNumber_->setValidator(new QIntValidator(1, 99, pageNumber_));
    pageNumber_->setMaximumWidth(40);
    pageNumber_->setAlignment(Qt::AlignCenter);
    auto* turning = new QHBoxLayout;
    turning->addWidget(previous_);
    turning->addWidget(pageNumber_);
    turning->addWidget(next_);
    side->addLayout(turning);
    connect(previous_, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(next_, &QPushButton::clicked, this, [this] { Command5_Click(); });

    // Zoom in and out, which also take Ctrl++ and Ctrl+-.
    zoomIn_ = NewButton(this, "ZoomIn", QStringLiteral("+"));
    zoomOut_ = NewButton(this, "ZoomOut", QStringLiteral("\u2212"));
    zoomIn_->setShortcut(QKeySequence::ZoomIn);
    zoomOut_->setShortcut(QKeySequence::ZoomOut);
    zoomIn_->setToolTip(Q(lang == 1 ? "Zoom in" : "Крупнее"));
    zoomOut_->setToolTip(Q(lang == 1 ? "Zoom out" : "Мельче"));
    connect(zoomIn_, &QPushButton::clicked, this, [this] { Zoom(zoom_ + 1); });
    connect(zoomOut_, &QPushButton::clicked, this, [this] { Zoom(zoom_ - 1); });
    auto* zooming = new QHBoxLayout;
    zooming->addWidget(zoomOut_);
    zooming->addWidget(zoomIn_);
    side->addLayout(zooming);

    prices_ = new QCheckBox(Q("Цены"), this);
    prices_->setObjectName(QStringLiteral("Check1"));
    connect(prices_, &QCheckBox::toggled, this, [this] { Redraw(); });
    side->addWidget(prices_);
    auto* copy = NewButton(this, "Command3", QStringLiteral("COPY"));
    copy->setToolTip(Q(kCopyTip));
    connect(copy, &QPushButton::clicked, this, [this] { Command3_Click(); });
    side->addWidget(copy);
    auto* print = NewButton(this, "Command2", Q(kPrint.In(lang)));
    connect(print, &QPushButton::clicked, this, [this] { Command2_Click(); });
    side->addWidget(print);
    grid->addLayout(side, 0, 2);

    fullCode_ = new QCheckBox(Q("Печать кода"), this);
    fullCode_->setObjectName(QStringLiteral("Check2"));
    fullCode_->setVisible(k.designationBox);
    connect(fullCode_, &QCheckBox::toggled, this, [this] { Redraw(); });
    grid->addWidget(fullCode_, 2, 0);

    printers_ = new QComboBox(this);
    printers_->setObjectName(QStringLiteral("Combo1"));
    printers_->setToolTip(Q("Принтер"));
    grid->addWidget(printers_, 3, 0, 1, 2);
    auto* close = NewButton(this, "Command1", Q(kOk.In(lang)));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, [this] { Command1_Click(); });
    grid->addWidget(close, 3, 2);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);

    if (k.editionColours) {
        PaintDialog(this, m_.view.main.FrameColour);
    } else {
        PaintDialog(this, Rgb{0, 0, 128});
        // The enabled buttons take a light blue face with black captions; a
        // disabled one keeps the desktop's disabled face and caption, as the
        // disabled buttons of every other window do.
        for (QPushButton* button : findChildren<QPushButton*>()) {
            QPalette palette = button->palette();
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                palette.setColor(group, QPalette::Button, QColor(0x80, 0x80, 0xff));
                palette.setColor(group, QPalette::ButtonText, Qt::black);
            }
            button->setPalette(palette);
        }
    }
}

SheetChoices SheetWindow::Choices() const
{
    SheetChoices c;
    c.prices = prices_->isChecked();
    c.fullDesignation = fullCode_->isChecked();
    const QImage logo = EditionLogo(m_.view.main.Image1Logo).toImage();
    // The logo's size in hundredths of a millimetre, as the sheets scale it.
    c.logoWidth = logo.width() * 2540.0 / 96.0;
    c.logoHeight = logo.height() * 2540.0 / 96.0;
    c.now = OleDateNow();
    return c;
}

int SheetWindow::ShownPage() const
{
    const int shown = pageNumber_->text().toInt();
    return std::clamp(shown, 1, std::max(1, static_cast<int>(pages_.size())));
}

void SheetWindow::Combo1_Click()
{
    const QString name = printers_->currentText();
    const int lang = KindOf(kind_).ownLanguage ? m_.unit.LangEng : 0;
    setWindowTitle(Q(kPrintingTo.In(lang)) + name);
    if (gui::PrinterDriverMissing(name)) prompt_.Show(kNoDriver, PromptIcon::Exclamation);
    gui::SetUpPrinter(printer_, name, KindOf(kind_).orientation);
    DrawPreview();
}

void SheetWindow::DrawPreview()
{
    ImagePages pages(pages_, PrintablePageTwips(printer_), SheetPictures(m_));
    const SheetRun run = DrawSheet(kind_, m_, pages, Choices(), SheetWindows{results_, results_});
    pages_.resize(static_cast<std::size_t>(std::max(run.pages, 1)));
    ShowPage();
    ReportError(run);
}

void SheetWindow::ShowPage()
{
    const int count = static_cast<int>(pages_.size());
    const int shown = ShownPage();
    pageNumber_->setText(QString::number(shown));
    // The one-page sheet turns pages only when it had to go on.
    const bool turning = kind_ == SheetKind::TwoPage || count > 1;
    for (QWidget* w : {static_cast<QWidget*>(previous_), static_cast<QWidget*>(next_),
                       static_cast<QWidget*>(pageNumber_)})
        w->setVisible(turning);
    previous_->setEnabled(shown > 1);
    next_->setEnabled(shown < count);
    FitPreview();
    preview_->update();
}

double SheetWindow::ZoomFactor() const { return kZoomSteps[zoom_]; }

// The part of the page in view stays in view: the view's top left keeps its
// place on the page (from the whole page, the page's top left).
void SheetWindow::Zoom(int step)
{
    QScrollBar* across = box_->horizontalScrollBar();
    QScrollBar* down = box_->verticalScrollBar();
    const double x = static_cast<double>(across->value()) / std::max(1, preview_->width());
    const double y = static_cast<double>(down->value()) / std::max(1, preview_->height());
    zoom_ = std::clamp(step, 0, kZoomCount - 1);
    FitPreview();
    across->setValue(static_cast<int>(x * preview_->width()));
    down->setValue(static_cast<int>(y * preview_->height()));
}

// The page at the zoom: at 1 whole in the box, larger by the zoom, the box
// scrolling to the rest.
void SheetWindow::FitPreview()
{
    zoomIn_->setEnabled(zoom_ < kZoomCount - 1);
    zoomOut_->setEnabled(zoom_ > 0);
    const auto k = static_cast<std::size_t>(ShownPage() - 1);
    const QSize page = k < pages_.size() && !pages_[k].isNull() ? pages_[k].size() : QSize(210, 297);
    const QSize whole = page.scaled(box_->viewport()->size(), Qt::KeepAspectRatio);
    preview_->resize((QSizeF(whole) * kZoomSteps[zoom_]).toSize().expandedTo(QSize(1, 1)));
}

bool SheetWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == box_->viewport() && event->type() == QEvent::Resize && zoom_ == 0) FitPreview();
    return QDialog::eventFilter(watched, event);
}

void SheetWindow::ReportError(const SheetRun& run)
{
    if (!run.error) return;
    prompt_.Show(kPrintProblems + std::to_string(run.error->number) + " " + run.error->description,
                 PromptIcon::None);
}

void SheetWindow::Command1_Click() { done(printed_ ? QDialog::Accepted : QDialog::Rejected); }

void SheetWindow::Command2_Click()
{
    const int lang = KindOf(kind_).ownLanguage ? m_.unit.LangEng : 0;
    if (printers_->currentText() == gui::PdfFileEntry()) {
        const QString path = AskPdfPath ? AskPdfPath() : QString();
        if (path.isEmpty()) return;
        printer_.setOutputFileName(path);
    }
    PrinterPages pages(printer_, SheetPictures(m_));
    const SheetRun run = DrawSheet(kind_, m_, pages, Choices(), SheetWindows{results_, results_});
    const bool opened = pages.Opened();
    // A sheet whose drawing failed part of the way is not printed: the
    // print run is withdrawn (a file removed), the failure reported and the
    // window stays.
    if (opened && run.error) printer_.abort();
    pages.End();
    if (!opened || (!run.error && printer_.printerState() == QPrinter::Error)) {
        prompt_.Show(gui::PrintFailedText(printer_, lang, kPrintFailed.In(lang) + printers_->currentText().toStdString()),
                     PromptIcon::Exclamation);
        return;
    }
    ReportError(run);
    if (run.error) {
        if (!printer_.outputFileName().isEmpty()) QFile::remove(printer_.outputFileName()); // no partial file stays
        return;
    }
    printed_ = true;
    Command1_Click();
}

void SheetWindow::Command3_Click()
{
    const int lang = KindOf(kind_).ownLanguage ? m_.unit.LangEng : 0;
    const auto k = static_cast<std::size_t>(ShownPage() - 1);
    const bool copied = k < pages_.size() && !pages_[k].isNull() && CopyToClipboard && CopyToClipboard(pages_[k]);
    if (!copied) prompt_.Show(kCopyFailed.In(lang), PromptIcon::Exclamation);
}

void SheetWindow::Command4_Click()
{
    pageNumber_->setText(QString::number(ShownPage() - 1));
    DrawPreview();
}

void SheetWindow::Command5_Click()
{
    pageNumber_->setText(QString::number(ShownPage() + 1));
    DrawPreview();
}

void SheetWindow::Redraw() { DrawPreview(); }

void ShowSheetWindow(Model& m, Prompt& prompt, SheetKind kind, QWidget* parent)
{
    SheetWindow window(m, prompt, kind, parent);
    window.exec();
}

} // namespace qo
