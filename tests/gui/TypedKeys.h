#pragma once
// Keys pressed and text typed as the user does, through the application's
// event delivery (a key a control leaves goes on to its window).
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace qo::test {

inline void Key(QWidget* w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(w, &release);
}

// Types text into a box, one key at a time.
inline void Type(QLineEdit* box, const QString& text)
{
    for (QChar c : text) Key(box, 0, Qt::NoModifier, QString(c));
}

inline void ReplaceText(QLineEdit* box, const QString& text)
{
    box->selectAll();
    Key(box, Qt::Key_Delete);
    Type(box, text);
}

} // namespace qo::test
