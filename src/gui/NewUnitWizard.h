#pragma once
// The new-unit wizard: the series to work with and, for sectional units,
// air flow, free pressure, size, unit type, service side, heat exchangers
// and additional sections, from which it builds the unit's section list.
// It exists in Russian only.
#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "catalogue/NewUnitWizard.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace qo {

// What the wizard asks of the main window.
struct WizardHost {
    std::function<void(int family)> switchFamily; // the unit-family menu entry chosen
};

class NewUnitWizardWindow : public QDialog {
    Q_OBJECT
public:
    NewUnitWizardWindow(Model& m, Prompt& prompt, WizardHost host, QWidget* parent = nullptr);

    // A kept window shown again: the host of this showing, and the main
    // window takes the series the wizard shows.
    void ShowAgain(WizardHost host);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void BuildPages();
    QGroupBox* Page(int page, const char* caption, const char* hint);
    void Option10_Click(int family);
    void SwitchFamily(); // the main window takes the family of the series chosen
    void Combo1_Click();
    void Text1_Change();
    // The flow and pressure boxes take what the main window's boxes they
    // fill take (`fits`): the key filter of those boxes.
    void KeepFitting(QLineEdit* box, bool (*fits)(const std::string&));
    void ShowPage();
    void ShowForward(); // enabled on a page that leads on; past the series, while the boxes hold numbers
    void Command1_Click();

    Model& m_;
    Prompt& prompt_;
    WizardHost host_;
    WizardPage page_;
    std::array<QGroupBox*, kWizardLastPage + 1> pages_{};
    QStackedWidget* pageStack_ = nullptr; // shows the frame of the current page only
    QButtonGroup* series_ = nullptr;
    QPlainTextEdit* description_ = nullptr;       // Text4
    QLineEdit *flow_ = nullptr, *pressure_ = nullptr, *velocity_ = nullptr; // Text1, Text2, Text3
    QComboBox *size_ = nullptr, *side_ = nullptr;  // Combo1, Combo2
    QRadioButton *supply_ = nullptr;               // Option1
    QCheckBox *heater_ = nullptr, *cooler_ = nullptr, *mixing_ = nullptr, *filter_ = nullptr, *silencer_ = nullptr;
    QRadioButton *freon_ = nullptr, *eu5_ = nullptr, *eu35_ = nullptr;
    QCheckBox *damper_ = nullptr, *startInsert_ = nullptr, *endInsert_ = nullptr; // Check9, Check7, Check6
    QPushButton *back_ = nullptr, *forward_ = nullptr, *ok_ = nullptr;
    UnitFamily family_ = UnitFamily::Sectional;
};

// Shows the wizard modally. The window is kept between calls with its
// choices, until the user closes it with its close box. True when its OK
// built the new unit.
bool ShowNewUnitWizard(QWidget* parent, Model& m, Prompt& prompt, const WizardHost& host);

} // namespace qo
