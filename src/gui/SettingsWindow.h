#pragma once
// The settings window (frmNastr): shows and edits the settings store
// view.settings, reads the settings file each time it is shown, writes it on
// OK, and holds the language switch.
//
// Wiring (whoever builds the program):
// - set the hooks before the first use: StartProg and mnuU_Click of the main
//   window, PropShowFanNumber of the section properties window, EndProgram
//   (ends the process at once);
// - start-up calls Combo3_Click(): its first use loads the window (lists,
//   office 0, duct shape 2, the settings file read). When that read fails the
//   window shows itself modally and calls EndProgram when it is closed;
// - the Options menu shows the window with exec(); Escape and the close box
//   leave it without OK: the settings, the edition, the language and the unit
//   are put back as they were when it opened, and nothing is written;
// - the section catalogue calls Combo3_Click() on each activation.
#include <QDialog>
#include <cstdint>
#include <functional>

#include "model/BoxLeave.h"
#include "model/Model.h"
#include "platform/Prompt.h"
#include "settings/SettingsFile.h"
#include "shell/SettingsVisit.h"
#include "shell/ShellWindows.h"

class QComboBox;
class QLineEdit;

namespace qo::gui {

class SettingsWindow : public QDialog, private ShellWindows {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void()> StartProg;              // main window: lists and edition
        std::function<void(std::int16_t)> mnuU_Click; // main window: unit family switch
        // Ctrl+Z, after the two drive methods are added to the properties
        // window's method list (view.props.Combo2): that window shows its
        // list again and makes its labels Label73 and Label74 visible (it is
        // created when it does not exist).
        std::function<void()> PropShowFanNumber;
        std::function<void()> EndProgram; // the process ends at once
        // After a language switch: the main window shows the model's texts,
        // renewed in the language, at once.
        std::function<void()> LanguageSwitched;
    };

    SettingsWindow(Model& m, Prompt& prompt, QWidget* parent = nullptr);

    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    // The window is (re)created: the store as built, lists filled, first
    // selections made, the file read.
    SettingsReadResult formLoad();
    bool isLoaded() const { return loaded_; }

    // The failure path of a read outside the visible window: shows the
    // window modally and ends the program when it is closed or hidden.
    void runFailedReadDialog();

    // The language switch; loads the window first when it is not loaded.
    void Combo3_Click();

    // The settings command: the window shown modally as one visit. The model
    // is kept as the visit begins and put back once when it ends without OK
    // (Escape, the close box), however often the window is shown on the way
    // (a restore from minimised shows it again).
    void Visit();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    // What the settings operations ask of the program's windows.
    void StartProg() override;
    void mnuU_Click(std::int16_t index) override;
    void ApplyCaptions() override;
    void refresh();
    void connectControls();
    void keepOneSize();
    void formActivate();
    void command1Click();
    void command2Click();
    void select(SettingsList list, int index);
    void textEdited(QLineEdit* box, const QString& text);
    BoxLeave validateOnLeave(QLineEdit* box) const;
    void hiddenKey(int key);

    Model& m_;
    Prompt& prompt_;
    Hooks hooks_;
    bool loaded_ = false;
    bool filling_ = false;     // the window is being filled from the store: no handler runs
    bool endOnClose_ = false;  // shown after a failed read: the program ends when it closes
    SettingsVisit visit_;      // leaving without OK puts back what the window changed
    bool directDriveEnabled_ = false; // Text15 and Text16 were enabled when the window opened
    bool sized_ = false;       // the window has its size of both languages
};

} // namespace qo::gui
