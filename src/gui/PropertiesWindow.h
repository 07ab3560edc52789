#pragma once
// The section properties window (frmProp): a view of view.props. It shows one
// tab per section, the element list and the page of the chosen element, the
// fan-selection method and the chart box; every input goes to the core
// operations of properties/ and the window then shows the model again.
// Closing only hides it, so its lists, boxes and tab persist. A box being
// typed in is checked and applied as Tab applies it before any way out (OK,
// Enter, the close box, another tab or element). Escape puts it back, and
// with it everything the visit changed: the model is as the window found it,
// a valid run still valid. A box left without typing changes nothing. Its "Расчёт установки" is enabled
// exactly when the main window's Run is.
#include <QDialog>
#include <cstdint>

#include "model/BoxLeave.h"
#include "model/Model.h"
#include "model/ModelSnapshot.h"
#include "platform/Prompt.h"
#include "properties/PropertiesHost.h"

class QComboBox;
class QLineEdit;

namespace qo::gui {

class BoxLeaveRule;
class CanvasBox;

class PropertiesWindow : public QDialog, private PropertiesHost {
    Q_OBJECT
public:
    PropertiesWindow(Model& m, Prompt& prompt, QWidget* parent = nullptr);

    // Copies the model's state of the window onto its controls.
    void ShowModel();
    // The window becomes active: tabs rebuilt, the section CurSec shown.
    void Form_Activate();

    // The window becomes active before it is shown, so that the platform
    // sizes and places it for the pages it shows.
    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;
    // Hidden: the next showing keeps the place and size it has now.
    void hideEvent(QHideEvent* event) override;

private:
    // What the window's operations ask of the program.
    void FanChart() override;
    void SelectUnitSize(int index) override;
    void ShowMethodDescription() override;
    void SectionDrops() override;
    void NameUst() override;

    void ConnectControls();
    void ConnectList(const char* name, ListChoice& state, void (*handler)(Model&, PropertiesHost&));
    BoxLeave BoxLeft(QLineEdit* box);
    // Runs a core operation on the user's input and shows the model again.
    template <typename F> void Run(F&& operation);

    Model& m_;
    Prompt& prompt_;
    CanvasBox* chart_ = nullptr;
    BoxLeaveRule* boxes_ = nullptr;
    bool showing_ = false;
    ModelSnapshot found_;   // the model as the window found it, kept while it is shown
    bool escaping_ = false; // the key being handled is Escape
    std::uint32_t paintedRedraws_ = 0;
};

} // namespace qo::gui
