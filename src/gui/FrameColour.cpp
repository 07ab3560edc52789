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
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>
#include <QWidget>
#include <utility>

namespace qo {
namespace {

// A palette the widget already has as its own, every colour and which of
// them it sets itself, is not set again: setting it would change nothing,
// but costs a walk up the widget's parents for the palette it inherits.
void SetOwnPalette(QWidget* w, const QPalette& palette)
{
    const QPalette& own = w->palette();
    if (w->testAttribute(Qt::WA_SetPalette) && palette.resolveMask() == own.resolveMask() && palette == own) return;
    w->setPalette(palette);
}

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
// also draws their expand indicators and scroll arrows. A scroll area that
// shows a window's own controls takes the window's colours with them.
bool KeepsDesktopText(QWidget* w) { return qobject_cast<QAbstractScrollArea*>(w) != nullptr && qobject_cast<QScrollArea*>(w) == nullptr; }

void KeepDesktopText(QWidget* w)
{
    QPalette palette = w->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, QApplication::palette().color(group, QPalette::WindowText));
    SetOwnPalette(w, palette);
}

// The texts on the colour, enabled and disabled.
void SetTextColours(QPalette& palette, const EditionTexts& texts)
{
    palette.setColor(QPalette::WindowText, ToQColor(texts.text));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, ToQColor(texts.disabled));
}

// The background takes the colour; a window also takes the text colour that
// is legible on it, which its controls inherit unless they have a text
// colour of their own (a side frame's caption, the status label).
void Paint(QWidget* w, const EditionTexts& texts, bool window)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, ToQColor(texts.background));
    palette.setColor(w->backgroundRole(), ToQColor(texts.background)); // check boxes and option buttons fill with their button colour
    if (window) SetTextColours(palette, texts);
    SetOwnPalette(w, palette);
    w->setAutoFillBackground(true);
}

} // namespace

void ApplyFrameCol(const Rgb& colour)
{
    const EditionTexts c = TextsOn(colour);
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

void UseLegibleDisabledTexts()
{
    QPalette palette = QApplication::palette();
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> surfaces[] = {
        {QPalette::Base, QPalette::Text}, {QPalette::Button, QPalette::ButtonText}, {QPalette::Window, QPalette::WindowText}};
    for (const auto& [surface, text] : surfaces) {
        const QColor s = palette.color(QPalette::Disabled, surface);
        const Colour background{static_cast<std::uint8_t>(s.red()), static_cast<std::uint8_t>(s.green()),
                                static_cast<std::uint8_t>(s.blue())};
        palette.setColor(QPalette::Disabled, text, ToQColor(DisabledTextOn(background)));
    }
    QApplication::setPalette(palette);
}

void UseLegibleSelections()
{
    QPalette palette = QApplication::palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor selection = palette.color(group, QPalette::Highlight);
        palette.setColor(group, QPalette::Highlight, LegibleOn(selection, palette.color(group, QPalette::HighlightedText)));
    }
    QApplication::setPalette(palette);
}

void PaintDialog(QWidget* dialog, const Rgb& colour)
{
    const EditionTexts texts = TextsOn(colour);
    QPalette palette = dialog->palette();
    palette.setColor(QPalette::Window, ToQColor(texts.background));
    SetTextColours(palette, texts);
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

Colour FromQColor(const QColor& c)
{
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()), static_cast<std::uint8_t>(c.blue())};
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) { return ContrastRatio(FromQColor(a), FromQColor(b)); }

QColor LegibleOn(const QColor& text, const QColor& background)
{
    return ToQColor(LegibleOn(FromQColor(text), FromQColor(background)));
}

} // namespace qo
