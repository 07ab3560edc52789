#pragma once
// The window that describes the fan-selection method just chosen
// ("Описание способа подбора вентилятора"), shown modally.
#include <QDialog>

#include "calc/MethodDescription.h"

namespace qo {

class MethodWindow : public QDialog {
public:
    MethodWindow(const MethodDescription& method, QWidget* parent = nullptr);
};

// Shows the window for the method chosen in `methods` until its button closes it.
void ShowMethodWindow(QWidget* parent, const ListControl& methods);

} // namespace qo
