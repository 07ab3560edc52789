// The main window's edit commands: adding sections through the section
// catalogue, a new unit through the wizard, deleting, clearing and moving
// sections, and selecting a section in the section table or by key on the
// unit drawing.
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTableWidget>

#include <functional>

#include "InfoWindow.h"
#include "ElementPickerWindow.h"
#include "CanvasPicture.h"
#include "ElementPropertiesWindow.h"
#include "MainWindow.h"
#include "NewUnitWizard.h"
#include "SectionCatalogueWindow.h"
#include "SectionGrids.h"
#include "PropertiesWindow.h"
#include "SettingsWindow.h"
#include "channel/DuctComposition.h"
#include "shell/DuctElementsAdded.h"
#include "shell/NewProject.h"
#include "shell/SectionDeleted.h"
#include "unit/DrawU2.h"
#include "unit/Selection.h"
#include "unit/SelectionRange.h"

namespace qo {
namespace {

// The key code of the drawing's keys (Delete, Left, Right); 0 for any other key.
int KeyCode(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Delete: return kKeyDelete;
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Right: return kKeyRight;
    default: return 0;
    }
}

// The shift state as a sum of Shift 1, Ctrl 2 and Alt 4.
int ShiftState(Qt::KeyboardModifiers modifiers)
{
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) + (modifiers.testFlag(Qt::ControlModifier) ? kShiftCtrl : 0) +
           (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

// Tab and Shift+Tab (without Ctrl or Alt) go on to the next and the previous
// control, from a drawing as from every other control; the drawing's own
// keys are the others.
bool MovesTheFocus(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    return event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
}

} // namespace

void MainWindow::languageSwitch() { frmNastr().Combo3_Click(); }

void MainWindow::formResize() { Form_Resize(); }

// Adding invalidates the calculation through the edit that adds; a window
// left without adding keeps it.
void MainWindow::mnuAdd_Click()
{
    if (Traits(m_).sectionList) {
        ShowSectionCatalogue(this, m_, prompt_, *this);
        SelectCurrentRow();
    } else if (Traits(m_).ductLine) {
        AddDuctElements(m_, prompt_, *this);
    }
}

void MainWindow::ShowElementPicker()
{
    ElementPickerWindow picker(m_, prompt_, this);
    picker.exec();
}

void MainWindow::ShowElementProperties()
{
    ElementPropertiesWindow window(m_, prompt_, this);
    window.exec();
}

void MainWindow::ShowChannelElementProperties()
{
    qo::ShowChannelElementProperties(m_, *this);
    ShowModel();
}

// The wizard switches the family as its series are chosen: the unit as it
// was before New comes back when the wizard is left without OK, or when its
// OK is answered No to keep the unsaved changes.
namespace {

// New's windows: the project information and the wizard, as the main window shows them.
class NewProjectSteps : public NewProjectWindows {
public:
    NewProjectSteps(std::function<void()> info, std::function<bool()> wizard) : info_(std::move(info)), wizard_(std::move(wizard)) {}
    void ShowProjectInfo() override { info_(); }
    bool BuildNewUnit() override { return wizard_(); }

private:
    std::function<void()> info_;
    std::function<bool()> wizard_;
};

} // namespace

void MainWindow::mnuNew_Click()
{
    NewProjectSteps steps([this] { frmInfo().exec(); },
                          [this] { return ShowNewUnitWizard(this, m_, prompt_, WizardHost{[this](int family) { mnuU_Click(family); }}); });
    // The wizard hides itself, which leaves no window in front: the command
    // gives the main window the keys back where they were.
    const bool built = qo::mnuNew_Click(m_, prompt_, steps);
    if (ended_) return;
    if (!built) {
        ShowModel();
        Form_Resize();
        return;
    }
    SelectCurrentRow();
}

void MainWindow::EditDone(EditResult result)
{
    if (result == EditResult::Beep) BeepOnce();
    if (result == EditResult::Done) SelectCurrentRow();
}

void MainWindow::BeepOnce()
{
    if (Beep) Beep();
    else QApplication::beep();
}

// Properties: the section properties window for sectional and compact units
// with sections, shown modally on the current section; the drawing is
// redrawn after it. A selection outside the list is refused with a beep.
void MainWindow::mnuProp_Click()
{
    if (!Traits(m_).sectionList) {
        ShowChannelElementProperties();
        return;
    }
    if (m_.sections.NSec > 0) {
        if (!SelectionInList(m_)) {
            BeepOnce();
            return;
        }
        frmProp().exec();
    }
    DrawU2(m_);
}

// The section table shows position i in its row i (the grid's row i - 1
// below the header).
void MainWindow::SelectCurrentRow()
{
    auto* grid = Ctl<QTableWidget>(QStringLiteral("MSFlexGrid1"));
    gui::FillSectionGrids(m_.sections.Tables, *grid, *Ctl<QTableWidget>(QStringLiteral("MSFlexGrid2")));
    // The table highlights the section the drawing outlines and the commands
    // act on; without one it highlights no row.
    const int row = m_.sections.CurSec - 1;
    if (row >= 0 && row < grid->rowCount()) grid->setCurrentCell(row, 0);
    else grid->setCurrentCell(-1, -1);
}

void MainWindow::MSFlexGrid1_MouseDown(QMouseEvent* event)
{
    auto* grid = Ctl<QTableWidget>(QStringLiteral("MSFlexGrid1"));
    int row = grid->rowAt(event->position().toPoint().y());
    if (row < 0) row = grid->currentRow();
    if (row >= 0) {
        MSFlexGrid1_Select(m_, row + 1);
        ShowModel(); // the commands the selected section offers, its mark on the drawing
    }
    if (event->button() == Qt::RightButton) PopUp("mnuEdit", event->globalPosition());
}

void MainWindow::PopUp(const char* name, QPointF at)
{
    if (Offers(menus_, name)) menus_.menus.at(name)->popup(at.toPoint());
}

bool MainWindow::DrawingKeyHeld(const QKeyEvent& event) const
{
    const char* command = DrawingKeyCommand(KeyCode(event), ShiftState(event.modifiers()));
    return command != nullptr && !Offers(menus_, command);
}

// The unit drawing: its painting, its keys, selection by a left click, the
// edit pop-up menu on the right button and the properties on a double click;
// the pop-up, the keys' edits and the properties only while the menu bar
// offers them.
bool MainWindow::Picture1_Event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Paint:
        Picture1_Paint();
        Ctl<CanvasPicture>(QStringLiteral("Picture1"))->PaintFocusFrame();
        return true;
    case QEvent::ToolTip: Picture1_ToolTip(static_cast<QHelpEvent*>(event)); return true;
    case QEvent::KeyPress:
        if (MovesTheFocus(*static_cast<QKeyEvent*>(event))) return false;
        Picture1_KeyDown(static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::MouseButtonDblClick: RunCommand("mnuProp"); return true;
    case QEvent::MouseButtonPress: {
        auto* click = static_cast<QMouseEvent*>(event);
        if (!Traits(m_).sectionList) return false;
        if (click->button() == Qt::LeftButton) {
            Picture1_LeftDown(click);
            return true;
        }
        if (click->button() != Qt::RightButton) return false;
        PopUp("mnuEdit", click->globalPosition());
        return true;
    }
    default: return false;
    }
}

// The duct-line drawing: its keys, selection by click, the calculations
// pop-up menu on the right button, the kind of element as its tooltip and
// the element's properties (the Properties command) on a double click.
bool MainWindow::Picture2_Event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonDblClick: RunCommand("mnuProp"); return true;
    case QEvent::MouseButtonPress: Picture2_MouseDown(static_cast<QMouseEvent*>(event)); return true;
    case QEvent::ToolTip: Picture2_ToolTip(static_cast<QHelpEvent*>(event)); return true;
    case QEvent::KeyPress:
        if (MovesTheFocus(*static_cast<QKeyEvent*>(event))) return false;
        Picture2_KeyDown(static_cast<QKeyEvent*>(event));
        return true;
    default: return false;
    }
}

void MainWindow::Picture2_KeyDown(QKeyEvent* event)
{
    if (DrawingKeyHeld(*event)) return;
    EditDone(DuctLineKeyDown(m_, prompt_, KeyCode(*event), ShiftState(event->modifiers())));
    ShowModel();
}

void MainWindow::Picture1_KeyDown(QKeyEvent* event)
{
    if (DrawingKeyHeld(*event)) return;
    EditDone(qo::Picture1_KeyDown(m_, prompt_, KeyCode(*event), ShiftState(event->modifiers())));
    ShowModel();
}

} // namespace qo
