#pragma once
// The project information window (frmInfo): the project's and executor's
// texts, the unit designation typed by the user, a note and the project's
// date. Closing it only hides it; its texts live in the model
// (view.info), which it shows each time it is shown and writes as the user
// types.
#include <QDialog>

#include "model/Model.h"

class QLabel;
class QLineEdit;

namespace qo::gui {

class InfoWindow : public QDialog {
    Q_OBJECT
public:
    // The window's first use: the executor texts are taken from the settings.
    InfoWindow(Model& m, QWidget* parent = nullptr);

    // Shows the model's texts and the date.
    void ShowModel();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Command1_Click();

    Model& m_;
};

} // namespace qo::gui
