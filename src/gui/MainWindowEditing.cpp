// The main window's edit commands: adding sections through the section
// catalogue, a new unit through the wizard, deleting, clearing and moving
// sections, and selecting a section in the section table or by key on the
// unit drawing.
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTableWidget>

#include "ElementPickerWindow.h"
#include "ElementPropertiesWindow.h"
#include "MainWindow.h"
#include "NewUnitWizard.h"
#include "SectionCatalogueWindow.h"
#include "SectionGrids.h"
#include "SettingsWindow.h"
#include "channel/DuctComposition.h"
#include "unit/Drawing.h"
#include "unit/Selection.h"

namespace qo {
namespace {

bool SectionalFamily(const Model& m) { return m.unit.UnitType == 0 || m.unit.UnitType == 8; }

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

} // namespace

void MainWindow::languageSwitch() { frmNastr().Combo3_Click(); }

void MainWindow::formResize() { Form_Resize(); }

void MainWindow::mnuAdd_Click()
{
    m_.run.CalcOk = 0;
    if (SectionalFamily(m_)) {
        ShowSectionCatalogue(this, m_, prompt_, *this);
        SelectCurrentRow();
    } else if (IsDuctLine(m_.unit.UnitType)) {
        AddDuctElem(m_, prompt_, *this);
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

void MainWindow::mnuNew_Click()
{
    ShowNewUnitWizard(this, m_, prompt_, WizardHost{[this](int family) { mnuU_Click(family); }});
    if (ended_) return;
    Drawing(m_);
    SelectCurrentRow();
}

void MainWindow::EditDone(EditResult result)
{
    if (result == EditResult::Beep) {
        if (Beep) Beep();
        else QApplication::beep();
    }
    if (result == EditResult::Done) SelectCurrentRow();
}

// The section table shows position i in its row i (the grid's row i - 1
// below the header).
void MainWindow::SelectCurrentRow()
{
    auto* grid = Ctl<QTableWidget>(QStringLiteral("MSFlexGrid1"));
    gui::FillSectionGrids(m_.sections.Tables, *grid, *Ctl<QTableWidget>(QStringLiteral("MSFlexGrid2")));
    if (m_.sections.CurSec >= 1 && m_.sections.CurSec <= grid->rowCount()) grid->setCurrentCell(m_.sections.CurSec - 1, 0);
}

void MainWindow::MSFlexGrid1_MouseDown(QMouseEvent* event)
{
    auto* grid = Ctl<QTableWidget>(QStringLiteral("MSFlexGrid1"));
    int row = grid->rowAt(event->position().toPoint().y());
    if (row < 0) row = grid->currentRow();
    if (row >= 0) MSFlexGrid1_Select(m_, row + 1);
    if (event->button() == Qt::RightButton) menus_.menus.at("mnuEdit")->popup(event->globalPosition().toPoint());
}

// The unit drawing: its keys, the edit pop-up menu on the right button and
// the properties on a double click. Selecting by a left click waits for the
// drawing's scale, which the drawing of the unit sets.
bool MainWindow::Picture1_Event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: Picture1_KeyDown(static_cast<QKeyEvent*>(event)); return true;
    case QEvent::MouseButtonDblClick: RunCommand("mnuProp"); return true;
    case QEvent::MouseButtonPress: {
        auto* click = static_cast<QMouseEvent*>(event);
        if (!SectionalFamily(m_) || click->button() != Qt::RightButton) return false;
        menus_.menus.at("mnuEdit")->popup(click->globalPosition().toPoint());
        return true;
    }
    default: return false;
    }
}

// The duct-line drawing: Delete removes the selected element, the arrows
// move it; a double click opens its properties.
bool MainWindow::Picture2_Event(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        ShowChannelElementProperties();
        return true;
    }
    if (event->type() != QEvent::KeyPress) return false;
    switch (KeyCode(*static_cast<QKeyEvent*>(event))) {
    case kKeyDelete: RunCommand("mnuDel"); return true;
    case kKeyLeft: RunCommand("mnuMoveL"); return true;
    case kKeyRight: RunCommand("mnuMoveR"); return true;
    default: return false;
    }
}

void MainWindow::Picture1_KeyDown(QKeyEvent* event)
{
    EditDone(qo::Picture1_KeyDown(m_, prompt_, KeyCode(*event), ShiftState(event->modifiers())));
    ShowModel();
}

} // namespace qo
