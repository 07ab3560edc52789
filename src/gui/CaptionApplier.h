#pragma once
// Puts the captions of a language (the core caption table) into windows that
// exist, finding windows and controls by objectName; a window or control
// that is not built is skipped. A window built later captions itself with
// ApplyCaptionsTo when it is created.
#include <QString>

class QObject;
class QWidget;

namespace qo::gui {

// Every caption of the language into every window that exists.
void ApplyCaptions(int langEng);
// The captions of one window (found by its objectName) into it.
void ApplyCaptionsTo(QWidget* window, int langEng);

// Sets the caption a control shows: a window's title, a menu's title, an
// action's or a button's or a label's text, a group box's title, or the text
// of tab `tab` (counted from 1) of a tab bar or tab widget.
void SetCaption(QObject* control, int tab, const QString& text);

} // namespace qo::gui
