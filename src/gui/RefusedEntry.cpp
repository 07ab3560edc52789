/*
 * Builds the message shown when an entry box's value is refused, naming the box by the captions
 * around it in its window's layouts. The layout that directly holds the box is found first; then
 * the label paired with it in a form, the widget before it in a box layout, or the row and column
 * headers in a grid give the caption, prefixed by the title of the nearest titled group box. The
 * range comes from the box's tooltip, or from bounds the caller passes.
 */
#include "RefusedEntry.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include "texts/EntryTexts.h"

namespace qo::gui {
namespace {

// The layout that holds the widget itself, searched from `layout` down.
QLayout* HoldingLayout(QLayout* layout, const QWidget* widget)
{
    // Searches nested layouts depth-first and returns the first layout whose own item is the
    // widget.
    if (layout == nullptr) return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget) return layout;
        if (QLayout* inner = HoldingLayout(item->layout(), widget)) return inner;
    }
    return nullptr;
}

// A caption without the colon that ends it.
QString WithoutColon(QString text)
{
    text = text.trimmed();
    // "Width:" becomes "Width"; surrounding spaces are trimmed both before and after the colon is
    // cut.
    if (text.endsWith(QLatin1Char(':'))) text.chop(1);
    return text.trimmed();
}

QString CaptionText(const QWidget* widget)
{
    const auto* label = qobject_cast<const QLabel*>(widget);
    // Only a label gives a caption; any other widget, or none, gives an empty string, which
    // callers drop.
    return label != nullptr ? WithoutColon(label->text()) : QString();
}

QString CaptionAt(const QGridLayout* grid, int row, int column)
{
    const QLayoutItem* item = grid->itemAtPosition(row, column);
    return item != nullptr ? CaptionText(item->widget()) : QString();
}

// The captions of the box's row, and of its column in a table of boxes.
QStringList LineCaptions(const QLineEdit* box)
{
    QLayout* layout = HoldingLayout(box->parentWidget() != nullptr ? box->parentWidget()->layout() : nullptr, box);
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(box), &row, &column, &rows, &columns);
        QStringList captions;
        // In a grid, column 0 holds row captions and row 0 holds column captions: a box at row 2,
        // column 3 takes the texts at (2,0) and (0,3), while a box in row 0 or column 0 takes only
        // the other one.
        if (column > 0) captions << CaptionAt(grid, row, 0);
        if (row > 0) captions << CaptionAt(grid, 0, column);
        captions.removeAll(QString());
        return captions;
    }
    // const_cast because labelForField takes a non-const widget.
    if (auto* form = qobject_cast<QFormLayout*>(layout)) return {CaptionText(form->labelForField(const_cast<QLineEdit*>(box)))};
    if (auto* row = qobject_cast<QBoxLayout*>(layout)) {
        const int index = row->indexOf(box);
        // In a box layout the caption is the widget just before the box; a box first in its row
        // has none.
        if (index > 0) return {CaptionText(row->itemAt(index - 1)->widget())};
    }
    return {};
}

} // namespace

QString BoxCaption(const QLineEdit* box)
{
    QStringList captions = LineCaptions(box);
    captions.removeAll(QString());
    // With no caption found, the tooltip names the box instead, and no frame title is added.
    if (captions.isEmpty()) return box->toolTip();
    QString caption = captions.join(QStringLiteral(", "));
    // Walks up the parents until the window; the nearest group box with a non-empty title prefixes
    // the caption, giving for example "Fan: Width, Max".
    for (const QWidget* w = box->parentWidget(); w != nullptr && !w->isWindow(); w = w->parentWidget()) {
        const auto* frame = qobject_cast<const QGroupBox*>(w);
        if (frame != nullptr && !WithoutColon(frame->title()).isEmpty()) return WithoutColon(frame->title()) + QStringLiteral(": ") + caption;
    }
    return caption;
}

std::string RefusedEntryText(const QLineEdit* box, int langEng)
{
    // Here the bounds are read from the tooltip text.
    return NumberBoxText(BoxCaption(box).toStdString(), BoundsInHint(box->toolTip().toStdString()), langEng);
}

void TellRefusedEntry(Prompt& prompt, const QLineEdit* box, int langEng)
{
    prompt.Show(RefusedEntryText(box, langEng), PromptIcon::Exclamation);
}

void TellRefusedEntry(Prompt& prompt, const QLineEdit* box, const NumberBounds& bounds, int langEng)
{
    prompt.Show(NumberBoxText(BoxCaption(box).toStdString(), bounds, langEng), PromptIcon::Exclamation);
}

} // namespace qo::gui
