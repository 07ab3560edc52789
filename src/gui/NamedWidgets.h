#pragma once
// Widgets with their object names, by which the caption table and the tests
// find them.
#include <QString>

namespace qo {

// Gives the widget its name and returns it.
template <typename W> W* Named(W* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}

// A new widget of type W, without a parent yet, with its name.
template <typename W> W* NewNamed(const char* name) { return Named(new W, QString::fromUtf8(name)); }

} // namespace qo
