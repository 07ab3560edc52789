#include "FrameColour.h"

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

void Paint(QWidget* w, const QColor& colour)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, colour);
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

} // namespace

void ApplyFrameCol(const Rgb& colour)
{
    const QColor c(colour.r, colour.g, colour.b);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMenu*>(window) != nullptr || !window->isWindow()) continue;
        for (QWidget* child : window->findChildren<QWidget*>())
            if (TakesFrameColour(child)) Paint(child, c);
        // A main window's menu and tool bars keep their colours: its client area takes the colour.
        auto* main = qobject_cast<QMainWindow*>(window);
        if (main != nullptr && main->centralWidget() != nullptr)
            Paint(main->centralWidget(), c);
        else
            Paint(window, c);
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

} // namespace qo
