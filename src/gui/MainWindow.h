#pragma once
// The main window: start-up, the menus and toolbar, the input frame, the
// results and status, the section tables and the drawing areas. It shows
// the model after every operation and hands the user's input to the core
// handlers.
#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "MainMenus.h"
#include "catalogue/CatalogueHost.h"
#include "channel/ChannelWindows.h"
#include "model/Model.h"
#include "platform/Desktop.h"
#include "platform/Prompt.h"
#include "shell/StartUp.h"
#include "unit/SectionEditing.h"

class QKeyEvent;
class QMouseEvent;
class QToolBar;

namespace qo {

namespace gui {
class SettingsWindow;
}

class MainWindow : public QMainWindow, private CatalogueHost, private ChannelWindows {
    Q_OBJECT
public:
    MainWindow(Model& m, Prompt& prompt, Shell& shell, Help& help, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up sequence; the window is to be shown only when it gives Ready.
    StartUpResult Form_Load(const std::string& appPath, std::function<bool()> anotherInstanceRunning = {});

    void ShowModel();   // shows the model's state on the controls
    void Form_Resize(); // fits the areas to the window and redraws the open family

private:
    // What the section catalogue window asks of the main window.
    void languageSwitch() override;
    void formResize() override;
    // The duct-line windows the core asks for.
    void ShowElementPicker() override;
    void ShowElementProperties() override;

public:
    void RunCommand(const std::string& command);
    void mnuU_Click(int index);
    void Toolbar1_ButtonClick(int index) { RunCommand(ToolbarCommand(index)); }
    void mnuExit_Click();
    // The properties of the selected duct-line element (the double click on
    // the duct-line drawing; the Properties command of duct lines).
    void ShowChannelElementProperties();
    void mnuNastr_Click();
    gui::SettingsWindow& frmNastr();

    // Hook run after the program was told to end (tests watch it).
    std::function<void()> EndProgram;
    // The system beep of a refused edit; tests replace it to count beeps.
    std::function<void()> Beep;
    bool Ended() const { return ended_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectInputs();
    void ConnectList(const char* name);
    void ConnectSideBoxes(int side);
    void ShowHelp();
    void ShowCommandsToCome();   // disables the commands still to come
    void RepaintAskedDrawings(); // repaints the surfaces whose redraw number changed
    void mnuAdd_Click();
    void mnuNew_Click();
    void EditDone(EditResult result);
    void SelectCurrentRow();
    void MSFlexGrid1_MouseDown(QMouseEvent* event);
    void Picture1_KeyDown(QKeyEvent* event);
    bool Picture1_Event(QEvent* event); // true when the event was handled
    bool Picture2_Event(QEvent* event); // the duct-line drawing, likewise
    void End();
    template <typename T> T* Ctl(const QString& name) const { return findChild<T*>(name); }

    Model& m_;
    Prompt& prompt_;
    Shell& shell_;
    Help& help_;
    std::string helpFile_;
    QWidget* client_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    std::unique_ptr<gui::SettingsWindow> settings_;
    MainMenus menus_;
    bool showing_ = false; // the controls are being set from the model
    // The redraw number of each drawing surface when it was last asked to paint.
    std::map<std::string, std::uint32_t> paintedRedraws_;
    bool ended_ = false;
};

} // namespace qo
