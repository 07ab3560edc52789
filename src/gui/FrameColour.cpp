#include "FrameColour.h"

#include <QApplication>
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

} // namespace qo

namespace qo {

QColor ToQColor(Colour colour)
{
    return {colour.r, colour.g, colour.b};
}

} // namespace qo
