#pragma once
// The main window: start-up, the menus and toolbar, the input frame, the
// results and status, the section tables and the drawing areas. It shows
// the model after every operation and hands the user's input to the core
// handlers.
#include <QDeadlineTimer>
#include <QMainWindow>
#include <QMargins>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "MainMenus.h"
#include "ModelShownPrompt.h"
#include "RequiredChild.h"
#include "catalogue/CatalogueHost.h"
#include "channel/ChannelWindows.h"
#include "model/Model.h"
#include "platform/Desktop.h"
#include "platform/Prompt.h"
#include "project/Exchange.h"
#include "project/ProjectWindows.h"
#include "sheets/ChannelSheetWindows.h"
#include "shell/StartUp.h"
#include "unit/SectionEditing.h"

class QHelpEvent;
class QKeyEvent;
class QScrollArea;
class QTableWidget;
class QMouseEvent;
class QShowEvent;
class QToolBar;

namespace qo {

namespace gui {
class BoxLeaveRule;
class ChannelPrinting;
class PropertiesWindow;
class InfoWindow;
class SettingsWindow;
}

class MainWindow : public QMainWindow, private CatalogueHost, private ChannelWindows, private PrintWindows {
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
    // The data-sheet windows of the Print command.
    void ShowPrintV() override;
    void ShowPrint() override;
    bool ShowPrintVOV() override;
    void PrintPic() override;

public:
    // A picture that the drawings and the chart paste, in the shown edition.
    QImage PastedPicture(const std::string& name) const;
    // The drawing surface "Picture1" or "Picture2" as it is printed: at its
    // size on the screen, without the selection mark (Copy drawing).
    QImage PrintedDrawing(const std::string& surface) const;
    void RunCommand(const std::string& command);
    void mnuU_Click(int index);
    // An entry of the unit-family menu: asks first when the unit has unsaved
    // changes; No keeps the unit and its family checked.
    void FamilyMenu_Click(int index);
    // An error that escaped an operation (the application's event guard):
    // reported with the operation's name; the unit stays, and Save is
    // enabled so that the user can keep it.
    void UnexpectedFault(const std::string& operation, const std::string& what);
    void Toolbar1_ButtonClick(int index) { RunCommand(ToolbarCommand(index)); }
    void mnuExit_Click();
    void mnuAcoustic_Click(); // the acoustic calculation and its window
    // The properties of the selected duct-line element (the double click on
    // the duct-line drawing; the Properties command of duct lines).
    void ShowChannelElementProperties();
    void mnuNastr_Click();
    gui::SettingsWindow& frmNastr();
    gui::PropertiesWindow& frmProp(); // created on first use, then only hidden
    gui::InfoWindow& frmInfo();
    void mnuInfo_Click();
    void mnuRun_Click();
    void ShowOpenedUnit(); // lays the window out for an opened project

    // The file dialogs and the clipboard are the desktop's unless a test
    // puts its own in their place.
    void UseProjectWindows(ProjectWindows& windows) { projectWindows_ = &windows; }
    void UseClipboard(Clipboard& clipboard) { clipboard_ = &clipboard; }

    // Hook run after the program was told to end (tests watch it).
    std::function<void()> EndProgram;
    // The system beep of a refused edit; tests replace it to count beeps.
    std::function<void()> Beep;
    bool Ended() const { return ended_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The first showing fits the window to every unit (FitToEveryUnit).
    void showEvent(QShowEvent* event) override;
    // The window manager's reports on the window's place, size and frame
    // (KeepFrameInFreeArea).
    bool event(QEvent* event) override;

private:
    // The areas fitted to the client area, which is made at least as large
    // as their layout needs (the first half of Form_Resize); the least size
    // of the upper panel that shows all it shows whole.
    QSize PlaceAreas();
    // Lays the upper panel Frame1 out for what it shows: the input column,
    // with the unit choice below it, and the result column as wide as their
    // shown frames need, the status label, the variant list and the variant
    // tables below them, and the section tables beside them, as wide as the
    // frame leaves them or their least width. Returns the least size of the
    // panel that shows all of it whole.
    QSize FitUpperPanel();
    // The least size of the upper panel with the named controls shown too.
    QSize UpperPanelShowing(std::initializer_list<const char*> names);
    // The least size of the upper panel with what a second tier or stream
    // adds to it shown (the exhaust frames, the upper tier's and mounting
    // lists, the variant tables), the room the fullest unit needs. The panel
    // is laid out again for what it shows afterwards.
    QSize FullestUpperPanel();
    // The window, opened at nine tenths of its screen's free area, grows at
    // its first showing to what the fullest panel of any unit needs (a
    // two-tier unit, a compact unit's variant tables on a laptop's screen),
    // within that area, and keeps that size and place whatever unit it
    // shows afterwards: a unit that needs more room scrolls in it.
    void FitToEveryUnit();
    // The least client size that shows the fullest upper panel of any unit.
    QSize LeastClientOfEveryUnit();
    // The window keeps the size the program gave it, or the size the window
    // manager answered that with; any other size is the user's.
    bool HasGivenSize() const;
    // A window of the program's size whose frame the window manager
    // reported only after the window was fitted (or changed since), or
    // that the window manager has just answered a fitting for, is fitted
    // again to its frame: the frame lies within the free area.
    void KeepFrameInFreeArea(bool answer);
    void WindowExposed(); // a fitting that waited for the window to be on the screen is done
    // The window takes `fitted` (without its frame), worked out for the frame `margins`.
    void GiveGeometry(const QRect& fitted, const QMargins& margins);
    void ConnectInputs();
    void ConnectList(const char* name);
    void ConnectVariantList();
    void ConnectSectionTable(); // a row the table's keys reach selects its section
    void ConnectSideBoxes(int side);
    void ConnectVariantTables(); // a click or key in a compact unit's variant table chooses its row
    void MSFlexGrid3_Pick(int side, int row);
    // The keys to a variant table on its current row, scrolled into view
    // from the panel's start, so that a run leaves the inputs in view.
    void KeysToVariantTable(QTableWidget& table);
    // The view scrolled as little as shows the current row of a variant
    // table whole (the table's viewport where it has none).
    void ScrollToCurrentRow(const QTableWidget& table);
    void ShowHelp();
    void RepaintAskedDrawings(); // repaints the surfaces whose redraw number changed
    void mnuAdd_Click();
    void mnuNew_Click();
    void mnuProp_Click();
    void mnuRasch_Click(); // the selected duct-line element calculated and its results shown
    void BeepOnce();
    void DesignateAfterRedraw(); // the designation follows a redraw of the unit drawing
    void EditDone(EditResult result);
    void SelectCurrentRow(); // fills the section tables and selects the row of the section the drawing outlines
    void MSFlexGrid1_MouseDown(QMouseEvent* event);
    // The menu `name` as a pop-up at `at`, when the menu bar offers it.
    void PopUp(const char* name, QPointF at);
    // A key on a drawing that runs an edit command its menu does not offer
    // is held.
    bool DrawingKeyHeld(const QKeyEvent& event) const;
    void Picture1_KeyDown(QKeyEvent* event);
    bool Picture1_Event(QEvent* event); // true when the event was handled
    void Picture1_Paint();
    void Picture1_LeftDown(QMouseEvent* event);
    void Picture1_ToolTip(QHelpEvent* event);
    // A point of the drawing in mm of the unit, while a unit is drawn.
    std::optional<std::pair<float, float>> Picture1_UnitPoint(QPointF at) const;
    bool Picture2_Event(QEvent* event); // the duct-line drawing, likewise
    void Picture2_Paint(Canvas& c);
    float Picture2_UserX(QPointF at) const;
    void Picture2_MouseDown(QMouseEvent* event);
    void Picture2_KeyDown(QKeyEvent* event);
    void Picture2_ToolTip(QHelpEvent* event);
    void ShowModelBeforeAMessage(); // a window on screen shows the model a message comes up over
    void End();
    // A control the window is built with; a missing one is reported, never a null pointer.
    template <typename T> T* Ctl(const QString& name) const { return gui::RequiredChild<T>(this, name); }

    Model& m_;
    gui::ModelShownPrompt prompt_;
    Shell& shell_;
    Help& help_;
    std::string helpFile_;
    QScrollArea* scroll_ = nullptr; // shows the client area, scrolled where the window is smaller
    QWidget* client_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    gui::BoxLeaveRule* boxes_ = nullptr; // the flow and pressure boxes
    std::unique_ptr<gui::SettingsWindow> settings_;
    std::unique_ptr<gui::PropertiesWindow> props_;
    std::unique_ptr<gui::InfoWindow> info_;
    ModelSheetWindows sheetWindows_;
    std::unique_ptr<gui::ChannelPrinting> channelPrinting_;
    std::unique_ptr<ProjectWindows> desktopProjectWindows_;
    ProjectWindows* projectWindows_ = nullptr;
    std::unique_ptr<Clipboard> desktopClipboard_;
    Clipboard* clipboard_ = nullptr;
    // The unit drawing's redraw number the designation was last built for;
    // an opened project keeps its status text until a change of the unit
    // (NameUstAfterRedraw).
    std::uint32_t designatedRedraws_ = 0;
    MainMenus menus_;
    bool showing_ = false; // the controls are being set from the model
    bool placing_ = false; // the areas are being placed: a resize they cause is part of it
    bool opened_ = false;  // the window has been shown and fitted to its unit
    QSize givenSize_;      // the size the last fitting gave the window; another one is the user's
    QMargins givenFrame_;  // the frame margins the last fitting knew
    bool fitting_ = false; // the window is being fitted: the moves and resizes are the fitting's own
    bool fitWaits_ = false; // a fitting waits for the window to be on the screen
    // Until then, a size the window system reports is the window manager's
    // answer to the last fitting, not the user's.
    QDeadlineTimer answerAwaited_;
    // The redraw number of each drawing surface when it was last asked to paint.
    std::map<std::string, std::uint32_t> paintedRedraws_;
    bool ended_ = false;
    // The variant table and the key last pressed in it, until that key is released.
    std::pair<QObject*, int> variantKeyDown_{};
    // The scale of the unit drawing as last painted (none before), through
    // which a click on it is read in mm of the unit.
    std::optional<UserScale> picture1Scale_;
};

} // namespace qo
