// Showing the model on the main window's controls, and its layout.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <QTableWidget>
#include <QToolBar>

#include "ClickableImage.h"
#include "EditionLogo.h"
#include "FrameColour.h"
#include "MainPanels.h"
#include "MainWindow.h"
#include "QtText.h"
#include "SectionGrids.h"
#include "shell/MainLayout.h"
#include "unit/SupplyPickWait.h"

namespace qo {
namespace {

constexpr std::size_t kSaveButton = 3; // the toolbar's Save, which runs mnuSave

void ShowState(QWidget* w, const ControlState& s)
{
    w->setVisible(s.Visible);
    w->setEnabled(s.Enabled);
}

void ShowState(QAction* a, const ControlState& s)
{
    a->setVisible(s.Visible);
    a->setEnabled(s.Enabled);
}

// The combo box is cleared and refilled only when its texts differ from the model's list. Clearing
// drops its current item and signals a change, so an unchanged list keeps the box as it is.
void ShowList(QComboBox* list, const ListState& s)
{
    QStringList items;
    for (const std::string& item : s.List) items << Q(item);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
    if (shown != items) {
        list->clear();
        list->addItems(items);
    }
    list->setCurrentIndex(s.ListIndex);
    ShowState(list, s);
}

void ShowText(QLineEdit* box, const TextBoxState& s)
{
    // setText clears the undo history and moves the caret to the end, so it is called only when
    // the text really differs. This keeps the caret where the user is typing.
    if (box->text() != Q(s.Text)) box->setText(Q(s.Text));
    ShowState(box, s);
    // The model's BackColor paints the Base role, the field behind the text. The palette is set on
    // every showing, even when the colour is unchanged.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, ToQColor(s.BackColor));
    box->setPalette(palette);
}

QColor FrameQColor(const Rgb& frame) { return {frame.r, frame.g, frame.b}; }

// Labels and frame titles draw their text in the WindowText role, so only that role is changed.
void SetForeground(QWidget* w, const QColor& colour)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::WindowText, colour);
    w->setPalette(palette);
}

} // namespace

// Pushes the model's view state onto every control of the main window. While it runs, showing_ is
// true, so ShowModelBeforeAMessage does not start a second showing from a message raised inside
// this one.
void MainWindow::ShowModel()
{
    showing_ = true;
    DesignateAfterRedraw();
    setWindowTitle(Q(m_.view.main.Caption));
    auto* status = Ctl<QLabel>(QStringLiteral("Label4"));
    status->setText(Q(m_.view.main.Label4));
    // The model's colour for the status text is adjusted by LegibleOn so it reads on the edition's
    // frame colour.
    SetForeground(status, LegibleOn(ToQColor(m_.view.main.Label4Color), FrameQColor(m_.view.main.FrameColour)));
    // The status bar repeats it beside the designation, legible on the bar.
    auto* outcome = Ctl<QLabel>(QStringLiteral("StatusBar1_Outcome"));
    outcome->setText(status->text());
    SetForeground(outcome, LegibleOn(ToQColor(m_.view.main.Label4Color), outcome->parentWidget()->palette().color(QPalette::Window)));

    menus_.items.at("mnuSave")->setEnabled(m_.view.main.mnuSaveEnabled.Offered());
    menus_.items.at("mnuRun")->setEnabled(m_.view.main.mnuRunEnabled);
    menus_.items.at("mnuAcoustic")->setEnabled(m_.view.main.mnuAcousticEnabled);
    menus_.items.at("mnuRasch")->setEnabled(m_.view.main.mnuRaschEnabled);
    menus_.items.at("mnuRasch")->setVisible(m_.view.main.mnuRaschVisible);
    const std::pair<const char*, const ControlState*> commands[] = {
        {"mnuAdd", &m_.view.main.mnuAdd}, {"mnuProp", &m_.view.main.mnuProp}, {"mnuPrint", &m_.view.main.mnuPrint}};
    for (const auto& [name, state] : commands) ShowState(menus_.items.at(name), *state);
    const std::pair<const char*, const ControlState*> menus[] = {
        {"mnuMove0", &m_.view.main.mnuMove0}, {"mnuDel0", &m_.view.main.mnuDel0}, {"mnuEdit", &m_.view.main.mnuEdit}, {"mnuR", &m_.view.main.mnuR},
        {"mnuOptions", &m_.view.main.mnuOptions}};
    // These entries are submenus, so their menuAction is shown. Hiding that action hides the whole
    // submenu in its parent.
    for (const auto& [name, state] : menus) ShowState(menus_.menus.at(name)->menuAction(), *state);
    // Index i addresses both menus_.mnuU and the model's mnuU, so the model must hold at least as
    // many entries as the menu has actions.
    for (std::size_t i = 0; i < menus_.mnuU.size(); ++i) {
        QAction* entry = menus_.mnuU[i];
        entry->setText(Q(m_.view.main.mnuU[i].Caption));
        entry->setChecked(m_.view.main.mnuU[i].Checked);
        ShowState(entry, m_.view.main.mnuU[i]);
    }
    toolbar_->setEnabled(m_.view.main.Toolbar1.Enabled);
    // Buttons are shown from index 1: button 0 is left as it is, and buttons[i] follows
    // Toolbar1Button[i].
    for (std::size_t i = 1; i < menus_.buttons.size(); ++i) ShowState(menus_.buttons[i], m_.view.main.Toolbar1Button[i]);
    // Set after the loop, so that Save's enabled state follows mnuSaveEnabled, as the menu's Save
    // does. Toolbar1Button[3] still decides whether Save is visible.
    menus_.buttons[kSaveButton]->setEnabled(m_.view.main.mnuSaveEnabled.Offered());
    auto* progress = Ctl<QProgressBar>(QStringLiteral("ProgressBar1"));
    // The maximum is never below the minimum: with Min 5 and Max 0 the range becomes 5..5.
    progress->setRange(m_.view.main.ProgressBar1.Min, std::max(m_.view.main.ProgressBar1.Min, m_.view.main.ProgressBar1.Max));
    progress->setValue(m_.view.main.ProgressBar1.Value);

    const std::pair<const char*, const ListState*> lists[] = {{"Combo1", &m_.view.main.Combo1}, {"Combo2", &m_.view.main.Combo2},
                                                               {"Combo3", &m_.view.main.Combo3}, {"Combo4", &m_.view.main.Combo4},
                                                               {"Combo5", &m_.view.main.Combo5}, {"Combo6", &m_.view.main.Combo6}};
    for (const auto& [name, state] : lists) ShowList(Ctl<QComboBox>(QString::fromLatin1(name)), *state);
    auto* variants = Ctl<QListWidget>(QStringLiteral("List2"));
    // Unlike the combo boxes, the variant list is rebuilt on every showing before its row is
    // selected.
    variants->clear();
    for (const std::string& item : m_.view.main.List2.List) variants->addItem(Q(item));
    variants->setCurrentRow(m_.view.main.List2.ListIndex);
    variants->setEnabled(m_.view.main.List2.Enabled);
    variants->setVisible(m_.view.main.List2.Visible);

    ForEachMainBox(m_.view.main, [&](const std::string& name, const TextBoxState& box, MainBox) {
        ShowText(Ctl<QLineEdit>(QString::fromStdString(name)), box);
    });

    const std::pair<const char*, const LabelState*> labels[] = {{"Label7", &m_.view.main.Label7},   {"Label8", &m_.view.main.Label8},
                                                                 {"Label14", &m_.view.main.Label14}, {"Label15", &m_.view.main.Label15},
                                                                 {"Label16", &m_.view.main.Label16}, {"Label19", &m_.view.main.Label19},
                                                                 {"Label1", &m_.view.main.Label1},   {"Label18", &m_.view.main.Label18},
                                                                 {"Label20", &m_.view.main.Label20}};
    for (const auto& [name, state] : labels) {
        auto* label = Ctl<QLabel>(QString::fromLatin1(name));
        // An empty caption leaves the label's current text, so an empty caption cannot blank a
        // label.
        if (!state->Caption.empty()) label->setText(Q(state->Caption));
        ShowState(label, *state);
    }
    const std::pair<const char*, const ControlState*> frames[] = {
        {"Frame2", &m_.view.main.Frame2},           {"Frame6", &m_.view.main.Frame6},           {"Frame8", &m_.view.main.Frame8},
        {"MSFlexGrid3_0", &m_.view.main.MSFlexGrid3[0]}, {"MSFlexGrid3_1", &m_.view.main.MSFlexGrid3[1]}, {"Picture1", &m_.view.main.Picture1},
        {"Picture2", &m_.view.main.Picture2},       {"Picture3", &m_.view.main.Picture3}};
    for (const auto& [name, state] : frames) ShowState(Ctl<QWidget>(QString::fromLatin1(name)), *state);
    for (int s = 0; s < 2; ++s) {
        auto* side = Ctl<QWidget>(QStringLiteral("Frame7_%1").arg(s));
        ShowState(side, m_.view.main.Frame7[static_cast<std::size_t>(s)]);
        // Each of the two Frame7 panels takes its text colour from the model, adjusted to be
        // legible on the frame colour.
        SetForeground(side, LegibleOn(ToQColor(m_.view.main.Frame7[static_cast<std::size_t>(s)].ForeColor), FrameQColor(m_.view.main.FrameColour)));
    }
    // The variant tables are filled first: their columns decide their width.
    for (std::size_t s = 0; s < 2; ++s) {
        auto* table = Ctl<QTableWidget>(QStringLiteral("MSFlexGrid3_%1").arg(s));
        gui::FillGrid(*table, m_.sections.Tables.MSFlexGrid3[s]);
        // The model counts rows from 1: Row 1 gives widget row 0, and Row 0 gives -1, which
        // selects no row by this branch.
        const int row = m_.sections.Tables.MSFlexGrid3Row[s] - 1;
        if (row >= 0 && row < table->rowCount()) table->setCurrentCell(row, 0);
        // While the run waits for the supply pick, the supply table's keys
        // stand on a row (the first variant, then where they moved it), so
        // that the table shows where they are.
        else if (s == 0 && SupplyPickAwaited(m_) && table->rowCount() > 0) table->setCurrentCell(std::max(table->currentRow(), 0), 0);
        else table->setCurrentCell(-1, -1);
    }
    AlignPanelRows(client_);
    // What the panel shows decides its columns' widths and the tables' place.
    if (!isMinimized()) PlaceAreas();
    // Panels are numbered from 1 and index StatusBar1Panel directly, so the array needs
    // kStatusPanels + 1 entries, and entry 0 is not shown.
    for (int panel = 1; panel <= kStatusPanels; ++panel)
        Ctl<QLabel>(QStringLiteral("StatusBar1_Panel%1").arg(panel))->setText(Q(m_.view.main.StatusBar1Panel[static_cast<std::size_t>(panel)]));

    SelectCurrentRow();
    auto* chart = Ctl<QWidget>(QStringLiteral("Picture3"));
    QPalette chartPalette = chart->palette();
    // The empty chart area shows the edition's colour, as the frames around it do.
    const bool blank = m_.view.main.Picture3BackColor == QbColor::Blue;
    chartPalette.setColor(QPalette::Window, blank ? FrameQColor(m_.view.main.FrameColour) : ToQColor(m_.view.main.Picture3BackColor));
    chart->setPalette(chartPalette);
    Ctl<ClickableImage>(QStringLiteral("Image1"))->SetPicture(EditionLogo(m_.view.main.Image1Logo));
    ApplyFrameCol(m_.view.main.FrameColour);
    if (m_.view.main.MousePointerBusy) setCursor(Qt::WaitCursor);
    else unsetCursor();
    // Runs after every control has been updated, so that the surfaces it repaints paint from the
    // state just shown.
    RepaintAskedDrawings();
    showing_ = false;
}

void MainWindow::ShowModelBeforeAMessage()
{
    // Skipped while a showing is already under way, or while the window is hidden.
    if (showing_ || !isVisible()) return;
    ShowModel();
}

// The model counts the redraws it asks for on each surface, and paintedRedraws_ keeps the count
// last acted on. A surface is updated only when the counts differ. For example, Picture2Redraws 7
// against a kept 6 repaints Picture2 and keeps 7, and the next showing with 7 repaints nothing.
// Because only equality is tested, a counter that wraps around still triggers a repaint.
void MainWindow::RepaintAskedDrawings()
{
    const std::pair<const char*, std::uint32_t> surfaces[] = {{"Picture1", m_.view.main.Picture1Redraws},
                                                              {"Picture2", m_.view.main.Picture2Redraws},
                                                              {"Picture3", m_.view.main.Picture3Redraws}};
    for (const auto& [name, redraws] : surfaces) {
        std::uint32_t& painted = paintedRedraws_[name];
        if (painted == redraws) continue;
        painted = redraws;
        Ctl<QWidget>(QString::fromLatin1(name))->update();
    }
}

QSize MainWindow::PlaceAreas()
{
    // placing_ stays true while the areas are placed. The rollback restores its earlier value on
    // every way out, including an exception.
    const QScopedValueRollback<bool> placing(placing_, true);
    // The status and progress bars stand below the client area (BuildWindowBody).
    WindowArea area;
    area.ToolbarHeight = toolbar_->sizeHint().height();
    area.LogoWidth = Ctl<QWidget>(QStringLiteral("Image3"))->width();
    const QSize panel = FitUpperPanel();
    area.LeastPanelHeight = panel.height();
    // A unit that needs more room than the window shows scrolls in it: the
    // window keeps its size (FitToEveryUnit).
    client_->setMinimumSize(panel.width(), static_cast<int>(std::ceil(LeastWindowHeight(area))));
    // The width and height are read after the minimum is set, so they include any growth it
    // caused.
    area.W = client_->width();
    area.H = client_->height();

    // The toolbar along the top edge of the client area.
    toolbar_->setGeometry(0, 0, client_->width(), static_cast<int>(area.ToolbarHeight));

    MainPlacement placed;
    // Each placed control's current geometry seeds the placement. FitMainWindow adjusts it for the
    // print mode, and the second pass writes it back.
    ForEachPlacedControl(placed, [this](const char* name, Rect& r) {
        const QRect g = Ctl<QWidget>(QString::fromLatin1(name))->geometry();
        r = Rect{double(g.x()), double(g.y()), double(g.width()), double(g.height())};
    });
    FitMainWindow(area, m_.run.PrnMode, placed);
    ForEachPlacedControl(placed, [this](const char* name, const Rect& r) {
        QWidget* w = Ctl<QWidget>(QString::fromLatin1(name));
        // Image1 keeps its own size and is only moved. It is raised above any control it overlaps.
        if (std::string_view(name) == "Image1") {
            w->move(static_cast<int>(r.Left), static_cast<int>(r.Top));
            w->raise();
        } else {
            w->setGeometry(static_cast<int>(r.Left), static_cast<int>(r.Top), static_cast<int>(r.Width), static_cast<int>(r.Height));
        }
    });
    // Returns the size fitted for the upper panel, which also set the least height above.
    return panel;
}

void MainWindow::Form_Resize()
{
    if (isMinimized()) return;
    PlaceAreas();
    // The variant table counts its rows below the header from 1; the
    // table widget counts them from 0 (-1: none selected).
    auto* variants = Ctl<QTableWidget>(QStringLiteral("MSFlexGrid3_0"));
    // currentRow is -1 when no row is selected, so RedrawFamily receives 0 then, and the 1-based
    // row otherwise.
    RedrawFamily(m_, variants->currentRow() + 1);
    // ShowModel places the areas again while the window is not minimized, after the family has
    // been redrawn.
    ShowModel();
}

} // namespace qo
