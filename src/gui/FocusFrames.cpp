#include "FocusFrames.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPen>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>

namespace qo {
namespace {

// A dotted frame in the colour of the control's text, which contrasts with
// the surface it lies on: a button's face, or the edition's colour the
// window's texts are chosen for.
void DrawFocusFrame(const QStyleOption& option, QPainter& painter, const QWidget* widget)
{
    const QPalette::ColorRole ink = qobject_cast<const QPushButton*>(widget) ? QPalette::ButtonText : QPalette::WindowText;
    painter.save();
    painter.setPen(QPen(option.palette.color(ink), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(option.rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

// The platform's style, but the focus frame of a button, check box or option
// button is drawn whether the focus came by the keyboard or with the window,
// and a push button has one even where the platform marks the focus as it
// marks the default button. Tables, lists and trees keep the platform's
// frame around their current item.
class VisibleFocusStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameFocusRect && qobject_cast<const QAbstractItemView*>(widget) == nullptr)
            DrawFocusFrame(*option, *painter, widget);
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element != CE_PushButton || !(option->state & State_HasFocus)) return;
        QStyleOption frame = *option;
        frame.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
        DrawFocusFrame(frame, *painter, widget);
    }
};

} // namespace

void ShowKeyboardFocusAlways() { QApplication::setStyle(new VisibleFocusStyle); }

} // namespace qo
