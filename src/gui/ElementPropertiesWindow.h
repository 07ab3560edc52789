#pragma once
// The channel element properties window (frmPropVOV): a view of m.view.vov.
// One page per element kind, the designation and the OK button below; the
// number fields run their typing checks as they change and their leave
// checks when they are left, by the focus or by any way out of the window
// (OK, Enter, the close box). Shown modally for the element at CurSec.
#include <QDialog>
#include <map>

#include "channel/ElementWindow.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace qo {
namespace gui {
class BoxLeaveRule;
}

class ElementPropertiesWindow : public QDialog {
    Q_OBJECT
public:
    ElementPropertiesWindow(Model& m, Prompt& prompt, QWidget* parent = nullptr);

    void ShowState(); // copies m.view.vov onto the controls
    void ShowDesignation(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QGroupBox* Page(int index);
    QLineEdit* Field(QWidget* parent, const char* name, ElementField field, int maxLength = 0);
    QComboBox* List(QWidget* parent, const char* name, ElementList list);
    QRadioButton* Option(QWidget* parent, const char* name, ElementOptions group, int index);
    QLabel* Caption(QWidget* parent, const char* name);
    void BuildPages();
    void Done(); // the window was unloaded by the core: close it
    // Whether a control of the shown page or below it takes the keys (OK aside).
    bool TakesFocus() const;
    // The leave check of a page field; anything but a page field is accepted.
    BoxLeave FieldLeft(QLineEdit* edit);

    Model& m_;
    Prompt& prompt_;
    QStackedWidget* pages_ = nullptr;
    gui::BoxLeaveRule* boxes_ = nullptr;
    std::map<QLineEdit*, ElementField> fields_;
    std::map<QComboBox*, ElementList> lists_;
    std::map<QRadioButton*, std::pair<ElementOptions, int>> options_;
    QLineEdit* designation_ = nullptr; // Text1
    QLineEdit* power_ = nullptr;       // Text6
    QPushButton* ok_ = nullptr;        // Command1
    QPushButton* recalc_ = nullptr;    // Command3
    bool showing_ = false;
    bool closing_ = false;
};

} // namespace qo
