#include "FrameColour.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolBar>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace qo {
namespace {

bool TakesFrameColour(QWidget* w)
{
    if (!qobject_cast<QLabel*>(w) && !qobject_cast<QGroupBox*>(w) && !qobject_cast<QCheckBox*>(w) &&
        !qobject_cast<QRadioButton*>(w))
        return false;
    // Labels that are parts of bars are not the window's labels.
    for (QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget())
        if (qobject_cast<QStatusBar*>(p) || qobject_cast<QToolBar*>(p)) return false;
    return true;
}

// Trees, tables, lists and text areas draw on their own light surface: they
// and their scroll bars and headers keep the desktop's text colour, which
// also draws their expand indicators and scroll arrows.
bool KeepsDesktopText(QWidget* w) { return qobject_cast<QAbstractScrollArea*>(w) != nullptr; }

void KeepDesktopText(QWidget* w)
{
    QPalette palette = w->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, QApplication::palette().color(group, QPalette::WindowText));
    w->setPalette(palette);
}

// Text on the colour: white on a dark colour, black on a light one; greyed
// text halfway between the text and the colour.
QColor TextOn(const QColor& colour) { return qGray(colour.rgb()) < 128 ? QColor(Qt::white) : QColor(Qt::black); }

QColor GreyedTextOn(const QColor& colour)
{
    const QColor text = TextOn(colour);
    return QColor((text.red() + colour.red()) / 2, (text.green() + colour.green()) / 2, (text.blue() + colour.blue()) / 2);
}

// The background takes the colour; a window also takes the text colour that
// is legible on it, which its controls inherit unless they have a text
// colour of their own (a side frame's caption, the status label).
void Paint(QWidget* w, const QColor& colour, bool window)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(w->backgroundRole(), colour); // check boxes and option buttons fill with their button colour
    if (window) {
        palette.setColor(QPalette::WindowText, TextOn(colour));
        palette.setColor(QPalette::Disabled, QPalette::WindowText, GreyedTextOn(colour));
    }
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

} // namespace

void ApplyFrameCol(const Rgb& colour)
{
    const QColor c(colour.r, colour.g, colour.b);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMenu*>(window) != nullptr || !window->isWindow()) continue;
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (TakesFrameColour(child)) Paint(child, c, false);
            else if (KeepsDesktopText(child)) KeepDesktopText(child);
        }
        // A main window's menu and tool bars keep their colours: its client area takes the colour.
        auto* main = qobject_cast<QMainWindow*>(window);
        if (main != nullptr && main->centralWidget() != nullptr)
            Paint(main->centralWidget(), c, true);
        else
            Paint(window, c, true);
    }
}

void PaintDialog(QWidget* dialog, const Rgb& colour)
{
    QPalette palette = dialog->palette();
    palette.setColor(QPalette::Window, QColor(colour.r, colour.g, colour.b));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, Qt::gray);
    dialog->setPalette(palette);
    dialog->setAutoFillBackground(true);
    // Check boxes and option buttons fill their background with the button colour.
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (!qobject_cast<QCheckBox*>(button) && !qobject_cast<QRadioButton*>(button)) continue;
        QPalette own = button->palette();
        own.setColor(QPalette::Button, QColor(colour.r, colour.g, colour.b));
        button->setPalette(own);
    }
}

} // namespace qo

namespace qo {

QColor ToQColor(Colour colour)
{
    return {colour.r, colour.g, colour.b};
}

namespace {

double Luminance(const QColor& c)
{
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

constexpr double kLegibleContrast = 4.5;

} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor LegibleOn(const QColor& text, const QColor& background)
{
    if (ContrastRatio(text, background) >= kLegibleContrast) return text;
    const QColor end = TextOn(background);
    for (int step = 1; step <= 20; ++step) {
        const double t = step / 20.0;
        const auto mix = [t](int from, int to) { return static_cast<int>(std::lround(from + (to - from) * t)); };
        const QColor c(mix(text.red(), end.red()), mix(text.green(), end.green()), mix(text.blue(), end.blue()));
        if (ContrastRatio(c, background) >= kLegibleContrast) return c;
    }
    return end;
}

} // namespace qo
