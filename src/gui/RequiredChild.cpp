/*
 * Builds the std::logic_error raised when a window lacks a control it needs, naming the window
 * and, when it differs, the object that was searched.
 */
#include "RequiredChild.h"

#include <QWidget>
#include <stdexcept>
#include <string>

namespace qo::gui {
namespace {

std::string NameOf(const QObject* object)
{
    const QString name = object->objectName();
    // An object without a name is named by its class instead.
    return (name.isEmpty() ? QString::fromLatin1(object->metaObject()->className()) : name).toStdString();
}

// The window the object lies in: its top-level widget, or itself.
const QObject* WindowOf(const QObject* object)
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget != nullptr ? widget->window() : object;
}

} // namespace

void MissingControl(const QObject* parent, QAnyStringView name)
{
    std::string where = NameOf(WindowOf(parent));
    // When the searched object lies inside a window, the name reads "window/object"; a window
    // searched directly is named once.
    if (WindowOf(parent) != parent) where += "/" + NameOf(parent);
    throw std::logic_error("window " + where + " has no control " + name.toString().toStdString() + " of the kind it needs");
}

} // namespace qo::gui
