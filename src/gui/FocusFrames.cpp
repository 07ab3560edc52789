#include "FocusFrames.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QPen>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <cstdint>

#include "FrameColour.h"
#include "program/TextColours.h"

namespace qo {
namespace {

constexpr int kTabInset = 3;        // pixels between a tab's edge and its focus frame
constexpr int kIndicatorMargin = 2; // pixels between a check box's indicator and its focus frame

// A dotted frame in the colour of the control's text, which contrasts with
// the surface it lies on: a button's face, or the edition's colour the
// window's texts are chosen for.
void DrawFocusFrame(const QStyleOption& option, QPainter& painter, const QWidget* widget)
{
    const bool onButtonFace = qobject_cast<const QPushButton*>(widget) != nullptr || qobject_cast<const QComboBox*>(widget) != nullptr;
    const QPalette::ColorRole ink = onButtonFace ? QPalette::ButtonText : QPalette::WindowText;
    painter.save();
    painter.setPen(QPen(option.palette.color(ink), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(option.rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

// The current item of a table, list or tree: a solid frame two pixels wide,
// black or white, whichever stands out from the item's back colour: the
// selection's colour on a selected row, the cells' own colour on another
// (the style names the window's colour there, which the edition may paint
// dark behind light cells).
void DrawItemFocusFrame(const QStyleOption& option, QPainter& painter)
{
    const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(&option);
    const bool onSelection = (option.state & QStyle::State_Selected) && focus != nullptr && focus->backgroundColor.isValid();
    const QColor back = onSelection ? focus->backgroundColor : option.palette.color(QPalette::Base);
    painter.save();
    const Colour surface{static_cast<std::uint8_t>(back.red()), static_cast<std::uint8_t>(back.green()), static_cast<std::uint8_t>(back.blue())};
    painter.setPen(QPen(ToQColor(TextOn(surface)), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(option.rect.adjusted(1, 1, -1, -1));
    painter.restore();
}

// The platform's style, but the focus frame of a button, check box or option
// button is drawn whether the focus came by the keyboard or with the window,
// and a push button has one even where the platform marks the focus as it
// marks the default button, and a check box without a caption of its own
// frames its indicator. A tab bar frames its current tab, the
// current item of a table, list or tree is framed so that it stands out on a
// selected row too, and the menu bar highlights the title its keys stand on.
class VisibleFocusStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_FrameFocusRect) QProxyStyle::drawPrimitive(element, option, painter, widget);
        else if (qobject_cast<const QAbstractItemView*>(widget) != nullptr) DrawItemFocusFrame(*option, *painter);
        else DrawFocusFrame(*option, *painter, widget);
        // A text box, read-only too, has its edge dashed black on white,
        // which stands out from every border colour.
        if (element == PE_FrameLineEdit && (option->state & State_HasFocus)) {
            const QRect edge = option->rect.adjusted(0, 0, -1, -1);
            painter->save();
            painter->setBrush(Qt::NoBrush);
            painter->setPen(QPen(Qt::white, 1));
            painter->drawRect(edge);
            painter->setPen(QPen(Qt::black, 1, Qt::DashLine));
            painter->drawRect(edge);
            painter->restore();
        }
    }

    // A list box frames its entry.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control != CC_ComboBox || !(option->state & State_HasFocus)) return;
        QStyleOption frame = *option;
        frame.rect = subControlRect(CC_ComboBox, option, SC_ComboBoxEditField, widget).adjusted(-1, -1, 1, 1);
        DrawFocusFrame(frame, *painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        // The menu bar has the keys (after Alt): the title they stand on is
        // highlighted as an open menu's title is.
        if (const auto* title = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
            title != nullptr && element == CE_MenuBarItem && (option->state & State_Selected) && widget != nullptr && widget->hasFocus()) {
            QStyleOptionMenuItem marked = *title;
            marked.state |= State_Sunken;
            return QProxyStyle::drawControl(element, &marked, painter, widget);
        }
        QProxyStyle::drawControl(element, option, painter, widget);
        if (!(option->state & State_HasFocus)) return;
        QStyleOption frame = *option;
        if (element == CE_PushButton) frame.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
        else if (element == CE_TabBarTabLabel) frame.rect = option->rect.adjusted(kTabInset, kTabInset, -kTabInset, -kTabInset);
        else if (const auto* box = qstyleoption_cast<const QStyleOptionButton*>(option);
                 box != nullptr && box->text.isEmpty() && (element == CE_CheckBox || element == CE_RadioButton))
            // A box whose caption is a label of its own frames its indicator.
            frame.rect = subElementRect(element == CE_CheckBox ? SE_CheckBoxIndicator : SE_RadioButtonIndicator, option, widget)
                             .adjusted(-kIndicatorMargin, -kIndicatorMargin, kIndicatorMargin, kIndicatorMargin);
        else return;
        DrawFocusFrame(frame, *painter, widget);
    }
};

} // namespace

void ShowKeyboardFocusAlways() { QApplication::setStyle(new VisibleFocusStyle); }

} // namespace qo
