#pragma once
// The duct-line element picker (frmElem): a view of m.view.elem. The tab
// "P" composes a whole line from the kind boxes, "E" appends one element;
// the indicators show whether the choice exists in round and rectangular
// ducts. Shown modally by the Add command of duct lines.
#include <QDialog>
#include <array>

#include "model/Model.h"
#include "platform/Prompt.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QStackedWidget;
class QTabBar;

namespace qo {

class ElementPickerWindow : public QDialog {
    Q_OBJECT
public:
    ElementPickerWindow(Model& m, Prompt& prompt, QWidget* parent = nullptr);

    void Command1_Click(); // the confirm button

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildPage(int page);
    void ShowState(); // copies m.view.elem onto the controls

    Model& m_;
    Prompt& prompt_;
    QTabBar* tabs_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    std::array<QCheckBox*, kPickerKinds> kinds_{};
    std::array<QRadioButton*, kPickerKinds> options_{};
    std::array<QLabel*, 5> indicators_{}; // Label1..Label4
    QCheckBox* all_ = nullptr;            // Check2
    QCheckBox* exhaust_ = nullptr;        // Check5
    bool showing_ = false;
};

} // namespace qo
