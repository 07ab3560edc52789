#include "CaptionApplier.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <string>

#include "QtText.h"
#include "texts/Captions.h"

namespace qo::gui {

namespace {

// The control of the caption table's row, nullptr when the window has none.
// The table lists the captions of every window by the window's name, and a
// window takes the captions of the controls it has: a window built in part
// (as the window tests build stand-ins of the main window) takes no caption
// for a control it lacks. The windows bind the controls they need by
// RequiredChild, which reports a missing one.
QObject* FindControl(QWidget* window, std::string_view control)
{
    if (control.empty()) return window;
    return window->findChild<QObject*>(Q(control));
}

void Apply(QWidget* window, const Caption& c)
{
    if (QObject* target = FindControl(window, c.control)) SetCaption(target, c.tab, QString::fromStdString(c.text));
}

} // namespace

void SetCaption(QObject* control, int tab, const QString& text)
{
    if (tab > 0) {
        if (auto* bar = qobject_cast<QTabBar*>(control); bar && tab <= bar->count()) bar->setTabText(tab - 1, text);
        else if (auto* tabs = qobject_cast<QTabWidget*>(control); tabs && tab <= tabs->count()) tabs->setTabText(tab - 1, text);
        return;
    }
    if (auto* menu = qobject_cast<QMenu*>(control)) menu->setTitle(text);
    else if (auto* action = qobject_cast<QAction*>(control)) action->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(control)) group->setTitle(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control)) label->setText(text);
    else if (auto* widget = qobject_cast<QWidget*>(control); widget && widget->isWindow()) widget->setWindowTitle(text);
}

void ApplyCaptions(int langEng)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!window->objectName().isEmpty()) ApplyCaptionsTo(window, langEng);
}

void ApplyCaptionsTo(QWidget* window, int langEng)
{
    const std::string name = window->objectName().toStdString();
    for (const Caption& c : CaptionsFor(langEng))
        if (c.window == name) Apply(window, c);
}

} // namespace qo::gui
