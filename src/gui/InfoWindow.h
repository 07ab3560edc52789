#pragma once
// The project information window (frmInfo): the project's and executor's
// texts, the unit designation typed by the user, a note and the project's
// date. Closing it only hides it; its texts live in the model
// (view.info), which it shows each time it is shown. OK and the close box
// take the typed texts into the model; Escape leaves the model as the window
// found it, and the next showing shows its texts again.
#include <QDialog>
#include <string>
#include <utility>
#include <vector>

#include "model/Model.h"

class QGroupBox;
class QLineEdit;

namespace qo::gui {

class BoxLeaveRule;

class InfoWindow : public QDialog {
    Q_OBJECT
public:
    // The window's first use: the executor texts are taken from the settings.
    InfoWindow(Model& m, QWidget* parent = nullptr);

    // Shows the model's texts and the date.
    void ShowModel();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Hidden: the next showing keeps the place and size it has now.
    void hideEvent(QHideEvent* event) override;

private:
    QLineEdit* NewBox(QWidget* parent, const QString& name, std::string& text);
    QGroupBox* NewFrame(const char* name, const char* caption, const char* labelName, const char* const* labels,
                        std::string* texts, const char* boxName, int count);
    void TakeTexts();
    void Command1_Click();

    Model& m_;
    BoxLeaveRule* boxes_ = nullptr;
    std::vector<std::pair<QLineEdit*, std::string*>> texts_; // each box and the text of the model it shows
};

} // namespace qo::gui
