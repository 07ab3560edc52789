#pragma once
// The element results window (frmRasch): a view of m.view.rasch. The name
// and designation of the element, its air side, one lower panel (water,
// exhaust air or mixing) and the power or the recuperator efficiency, with
// the captions of the language the window was loaded in. The window places
// its controls as designed, widens those whose texts need more room and
// sizes itself to them, so that every text lies inside it.
#include <QDialog>
#include <map>
#include <string>

#include "model/Model.h"

class QLabel;
class QGroupBox;
class QPushButton;

namespace qo {

class ElementResultsWindow : public QDialog {
public:
    explicit ElementResultsWindow(Model& m, QWidget* parent = nullptr);

    void ShowState(); // copies m.view.rasch onto the controls and fits the window to them

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Relayout();

    Model& m_;
    std::map<std::string, QWidget*> controls_; // by control name
};

// Shows the window modally until its button closes it; the texts stay in
// the model for the next showing and for the data sheet.
void ShowElementResults(QWidget* parent, Model& m);

} // namespace qo
