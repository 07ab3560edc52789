/*
 * Shows a channel element's calculation results in a modal dialog laid out from the kLayout table
 * in twips. The constructor makes one widget per table row, parents it to the window or to the
 * named frame, and keeps it in controls_ by name. On each show, ShowState reads frmRasch, sets
 * captions and visibility by control name, and colours the values, keys and warning to read on the
 * edition colour. Relayout then moves widened texts apart and sizes the window to fit.
 */
#include "ElementResultsWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <string_view>

#include "FrameColour.h"
#include "QtText.h"
#include "RequiredChild.h"
#include "program/TextColours.h"
#include "shell/StartProg.h"

namespace qo {

namespace {

// Positions are designed in twips; a pixel is 15 twips.
constexpr int kTwipsPerPixel = 15;
// Integer division: 1215 twips become 81 px and 255 twips become 17 px.
constexpr int Px(int twips) { return twips / kTwipsPerPixel; }
constexpr int kGap = 6;    // between a caption and its value, px
constexpr int kMargin = 8; // around the contents, px

// The kind chooses the widget made for a row and, for labels, the word wrap, the bold 12-pt font
// and the text colour.
enum class Kind { Caption, Value, Key, Wrapped, Warning, Frame, Button };

struct Placed {
    const char* name;
    const char* parent; // frame, or nullptr for the window
    Kind kind;
    int left, top, width, height; // twips
};

// Frame2, Frame3 and Frame4 share one designed place at 3240 twips, and Relayout counts all three
// toward the frames' bottom whether they are shown or not.
constexpr Placed kLayout[] = {
    {"Label1", nullptr, Kind::Caption, 120, 120, 1215, 255},
    {"Label17", nullptr, Kind::Value, 1560, 120, 2415, 255},
    {"Label2", nullptr, Kind::Caption, 120, 480, 1215, 255},
    {"Label18", nullptr, Kind::Value, 1560, 480, 2415, 255},
    {"Frame1", nullptr, Kind::Frame, 120, 840, 2655, 2415},
    {"Label3", "Frame1", Kind::Caption, 120, 240, 975, 255},
    {"Label8", "Frame1", Kind::Value, 1920, 240, 615, 255},
    {"Label4", "Frame1", Kind::Caption, 120, 600, 975, 255},
    {"Label11", "Frame1", Kind::Value, 1920, 600, 615, 255},
    {"Label37", "Frame1", Kind::Caption, 120, 960, 495, 255},
    {"Label36", "Frame1", Kind::Value, 1920, 960, 615, 255},
    {"Label38", "Frame1", Kind::Caption, 120, 1320, 495, 255},
    {"Label39", "Frame1", Kind::Value, 1920, 1320, 615, 255},
    {"Label20", "Frame1", Kind::Caption, 120, 1680, 1215, 255},
    {"Label19", "Frame1", Kind::Value, 1920, 1680, 615, 255},
    {"Label6", "Frame1", Kind::Caption, 120, 2040, 1695, 255},
    {"Label12", "Frame1", Kind::Value, 1920, 2040, 615, 255},
    {"Frame2", nullptr, Kind::Frame, 120, 3240, 2655, 2055},
    {"Label10_0", "Frame2", Kind::Caption, 120, 240, 1695, 255},
    {"Label13", "Frame2", Kind::Value, 1920, 240, 615, 255},
    {"Label9_0", "Frame2", Kind::Caption, 120, 600, 1695, 255},
    {"Label14", "Frame2", Kind::Value, 1920, 600, 615, 255},
    {"Label22", "Frame2", Kind::Caption, 120, 960, 1695, 255},
    {"Label21", "Frame2", Kind::Value, 1920, 960, 615, 255},
    {"Label7", "Frame2", Kind::Caption, 120, 1320, 1695, 255},
    {"Label15", "Frame2", Kind::Value, 1920, 1320, 615, 255},
    {"Label24", "Frame2", Kind::Caption, 120, 1680, 1695, 255},
    {"Label23", "Frame2", Kind::Value, 1920, 1680, 615, 255},
    {"Frame3", nullptr, Kind::Frame, 120, 3240, 2655, 1695},
    {"Label33", "Frame3", Kind::Caption, 120, 240, 1695, 255},
    {"Label30", "Frame3", Kind::Value, 1920, 240, 615, 255},
    {"Label26", "Frame3", Kind::Caption, 120, 960, 1695, 255},
    {"Label27", "Frame3", Kind::Value, 1920, 960, 615, 255},
    {"Label31", "Frame3", Kind::Caption, 120, 1320, 1695, 255},
    {"Label28", "Frame3", Kind::Value, 1920, 1320, 615, 255},
    {"Frame4", nullptr, Kind::Frame, 120, 3240, 2655, 975},
    {"Label43", "Frame4", Kind::Caption, 120, 240, 1695, 255},
    {"Label42", "Frame4", Kind::Value, 1920, 240, 615, 255},
    {"Label32", "Frame4", Kind::Caption, 120, 600, 1695, 255},
    {"Label41", "Frame4", Kind::Value, 1920, 600, 615, 255},
    {"Label5", nullptr, Kind::Wrapped, 2880, 960, 975, 855},
    {"Label16", nullptr, Kind::Key, 2880, 1920, 1095, 375},
    {"Label35", nullptr, Kind::Caption, 2880, 2880, 1095, 255},
    {"Label34", nullptr, Kind::Key, 2880, 3240, 1095, 375},
    {"Command1", nullptr, Kind::Button, 3240, 4920, 735, 375},
    {"Label25", nullptr, Kind::Warning, 120, 5280, 3855, 495},
};

// Captions left of this x (px) head a row whose value stands right of them.
constexpr int kRowCaptionsEnd = Px(1560);

// Colours of the design on the navy background; on a light edition colour
// the values, keys and the warning take darker shades. Each is moved just as
// far as it takes to read on the edition's colour (at least 4.5:1).
struct TextColours {
    QColor value, key, warning;
};

// Shifts the text colour just enough to read on the background and converts the result to a
// QColor.
QColor LegibleQColor(Colour text, const Rgb& back)
{
    const Colour c = LegibleOn(text, Colour(back.r, back.g, back.b));
    return QColor(c.r, c.g, c.b);
}

TextColours ColoursOn(const Rgb& back)
{
    // qGray weights the channels to a 0 to 255 luminance. Navy (0, 0, 128) gives 20, which is
    // dark, so it takes the bright design colours; backgrounds from 128 up take the darker ones.
    const bool dark = qGray(back.r, back.g, back.b) < 128;
    if (dark) return {LegibleQColor({0, 255, 0}, back), LegibleQColor({255, 0, 0}, back), LegibleQColor({255, 128, 128}, back)};
    return {LegibleQColor({0, 110, 0}, back), LegibleQColor({190, 0, 0}, back), LegibleQColor({150, 0, 0}, back)};
}

void SetTextColour(QWidget* w, const QColor& colour)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::WindowText, colour);
    w->setPalette(palette);
}

int HintWidth(QWidget* w) { return w->sizeHint().width(); }

// Whether a control of the table lies in `owner` (a frame's name, or nullptr
// for the window itself).
bool In(const Placed& p, const char* owner)
{
    // Two nulls match the window, a null and a name never match, and two names are compared by
    // text, not by pointer.
    if (p.parent == nullptr || owner == nullptr) return p.parent == owner;
    return std::string_view(p.parent) == owner;
}

} // namespace

ElementResultsWindow::ElementResultsWindow(Model& m, QWidget* parent) : QDialog(parent), m_(m)
{
    setObjectName(QStringLiteral("frmRasch"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    for (const Placed& p : kLayout) {
        // controls_.at throws for a frame not yet built, so each frame row comes before its
        // children in kLayout.
        QWidget* owner = p.parent != nullptr ? controls_.at(p.parent) : this;
        QWidget* w = nullptr;
        switch (p.kind) {
        case Kind::Frame: w = new QGroupBox(owner); break;
        case Kind::Button: {
            auto* button = new QPushButton(owner);
            connect(button, &QPushButton::clicked, this, &QDialog::accept);
            w = button;
            break;
        }
        default: {
            auto* label = new QLabel(owner);
            label->setWordWrap(p.kind == Kind::Wrapped || p.kind == Kind::Warning);
            if (p.kind == Kind::Key) {
                QFont font = label->font();
                font.setBold(true);
                font.setPointSize(12);
                label->setFont(font);
            }
            w = label;
            break;
        }
        }
        w->setObjectName(QString::fromLatin1(p.name));
        // These are only the first places; Relayout sets them again from the table on every
        // ShowState.
        w->setGeometry(Px(p.left), Px(p.top), Px(p.width), Px(p.height));
        controls_[p.name] = w;
    }
}

void ElementResultsWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ShowState();
}

void ElementResultsWindow::ShowState()
{
    // The edition colour is refreshed before ColoursOn reads it.
    FrameCol(m_);
    ApplyFrameCol(m_.view.main.FrameColour);
    const TextColours colours = ColoursOn(m_.view.main.FrameColour);
    const auto& state = frmRasch(m_);
    setWindowTitle(Q(state.Caption));
    ForEachElementResultsControl(state, [this](const char* name, const LabelState& c) {
        // Controls are found by object name, so each name the state yields has to be one made from
        // kLayout.
        auto* w = gui::RequiredChild<QWidget>(this, name);
        if (auto* label = qobject_cast<QLabel*>(w)) label->setText(Q(c.Caption));
        else if (auto* frame = qobject_cast<QGroupBox*>(w)) frame->setTitle(Q(c.Caption));
        else if (auto* button = qobject_cast<QPushButton*>(w)) button->setText(Q(c.Caption));
        w->setVisible(c.Visible);
    });
    for (const Placed& p : kLayout) {
        QWidget* w = controls_.at(p.name);
        switch (p.kind) {
        case Kind::Value: SetTextColour(w, colours.value); break;
        case Kind::Key: SetTextColour(w, colours.key); break;
        case Kind::Warning: SetTextColour(w, colours.warning); break;
        default: break;
        }
    }
    // Relayout runs after the texts are set, because the widths it gives depend on their size
    // hints.
    Relayout();
}

// The designed places, widened where a text needs more room: the values of
// a row move right of their caption, the frames and the header take their
// widest row, the right-hand column moves right of the frames, the warning
// goes below everything, and the window takes the size of all its controls.
void ElementResultsWindow::Relayout()
{
    // Every pass starts again from the designed places, so repeated shows do not pile up widening.
    for (const Placed& p : kLayout) {
        QWidget* w = controls_.at(p.name);
        w->setGeometry(Px(p.left), Px(p.top), Px(p.width), Px(p.height));
    }
    // widen only grows a control to its size hint and never shrinks it below its designed size.
    auto widen = [](QWidget* w) { w->resize(std::max(w->width(), HintWidth(w)), std::max(w->height(), w->sizeHint().height())); };
    for (const Placed& p : kLayout)
        if (p.kind == Kind::Caption) widen(controls_.at(p.name));
    // The value column of an owner starts kGap px right of its widest row caption. For example, a
    // caption at 8 px grown to 120 px wide ends at 127, so its values move to at least 134.
    auto placeValues = [&](const char* owner) {
        int valueLeft = 0;
        for (const Placed& p : kLayout)
            if (In(p, owner) && p.kind == Kind::Caption && Px(p.left) < kRowCaptionsEnd)
                valueLeft = std::max(valueLeft, controls_.at(p.name)->geometry().right() + 1 + kGap);
        for (const Placed& p : kLayout) {
            if (p.kind != Kind::Value || !In(p, owner)) continue;
            QWidget* w = controls_.at(p.name);
            // Values only move right, never left of their designed place.
            w->move(std::max(w->x(), valueLeft), w->y());
            widen(w);
        }
    };
    placeValues(nullptr);
    int framesRight = 0;
    int framesBottom = 0;
    for (const char* frame : {"Frame1", "Frame2", "Frame3", "Frame4"}) {
        // Each frame widens to its rightmost child plus kMargin before its edges enter framesRight
        // and framesBottom.
        placeValues(frame);
        QWidget* f = controls_.at(frame);
        int right = f->width();
        for (QWidget* child : f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            right = std::max(right, child->geometry().right() + kMargin);
        f->resize(right, f->height());
        framesRight = std::max(framesRight, f->geometry().right());
        framesBottom = std::max(framesBottom, f->geometry().bottom());
    }
    // The right-hand column stays at its designed 192 px unless the frames reach past it.
    const int column = std::max(Px(2880), framesRight + kMargin);
    for (const char* name : {"Label5", "Label16", "Label35", "Label34"}) {
        QWidget* w = controls_.at(name);
        w->move(column, w->y());
        // Label5 wraps, so it is not widened to its one-line hint but only to its minimum size
        // hint below.
        if (name != std::string("Label5")) widen(w);
    }
    QWidget* power = controls_.at("Label5");
    power->resize(std::max(power->width(), qobject_cast<QLabel*>(power)->minimumSizeHint().width()), power->height());
    QWidget* ok = controls_.at("Command1");
    // OK moves into the column and down so that its bottom is at least level with the frames'
    // bottom.
    ok->move(std::max(ok->x(), column), std::max(ok->y(), framesBottom - ok->height()));
    widen(ok);
    QWidget* warning = controls_.at("Label25");
    // The warning goes kGap px below the frames, OK and its own designed top, whichever is lowest.
    warning->move(warning->x(), std::max({warning->y(), framesBottom, ok->geometry().bottom()}) + kGap);
    int right = 0;
    for (const auto& [name, w] : controls_)
        if (w->parentWidget() == this) right = std::max(right, w->geometry().right());
    // The warning spans from its left edge to the rightmost top-level control and takes the height
    // its wrapped text needs at that width.
    warning->resize(right - warning->x(), qobject_cast<QLabel*>(warning)->heightForWidth(right - warning->x()));
    int bottom = 0;
    for (const auto& [name, w] : controls_)
        if (w->parentWidget() == this) bottom = std::max(bottom, w->geometry().bottom());
    // The +1 is there because right() and bottom() name the last pixel, not the one past it.
    setFixedSize(right + kMargin + 1, bottom + kMargin + 1);
}

void ShowElementResults(QWidget* parent, Model& m)
{
    // The dialog runs modally on the stack and is destroyed when exec returns.
    ElementResultsWindow window(m, parent);
    window.exec();
}

} // namespace qo
