#include "MainWindow.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QTableWidget>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QWindow>
#include <map>

#include "AcousticWindow.h"
#include "BoxLeaveRule.h"
#include "CanvasPicture.h"
#include "ChannelPrinting.h"
#include "ClickableImage.h"
#include "ElementResultsWindow.h"
#include "EventGuard.h"
#include "InfoWindow.h"
#include "MainPanels.h"
#include "FilledStops.h"
#include "KeysBack.h"
#include "PropertiesWindow.h"
#include "QtProjectWindows.h"
#include "SettingsWindow.h"
#include "TextCaret.h"
#include "acoustics/Acoustic.h"
#include "channel/RaschTeplo.h"
#include "channel/StartingUnit.h"
#include "channel/VariantList.h"
#include "charts/FanChartPainter.h"
#include "charts/RoofFanPicturePainter.h"
#include "inputs/MainInputs.h"
#include "model/UnitFamily.h"
#include "program/EditionCommands.h"
#include "program/Editions.h"
#include "project/Exchange.h"
#include "project/NameUst.h"
#include "project/ProjectSave.h"
#include "properties/FanPage.h"
#include "run/RunDriver.h"
#include "run/VariantChoice.h"
#include "shell/EditionChange.h"
#include "shell/FamilySwitch.h"
#include "shell/LoaderTexts.h"
#include "shell/ProjectOpen.h"
#include "shell/SectionDeleted.h"
#include "shell/SectionsCleared.h"
#include "texts/FaultText.h"
#include "unit/DrawU2.h"
#include "unit/OpenedUnitName.h"
#include "unit/Selection.h"
#include "unit/SupplyPickWait.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

// The widget is the cell area of the named table.
bool IsViewportOf(const QWidget* widget, const char* table)
{
    const auto* view = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
    return view != nullptr && view->viewport() == widget && view->objectName() == QLatin1String(table);
}

// A key that only modifies others: it moves no row of a table.
bool IsModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

// A key that picks the row a table's keys reached.
bool IsPickKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space; }

// A compact unit's table of supply or exhaust variants.
bool IsVariantTable(const QTableWidget& table) { return table.objectName().startsWith(QLatin1String("MSFlexGrid3_")); }

} // namespace

MainWindow::MainWindow(Model& m, Prompt& prompt, Shell& shell, Help& help, QWidget* parent)
    : QMainWindow(parent), m_(m), prompt_(prompt, [this] { ShowModelBeforeAMessage(); }), shell_(shell), help_(help)
{
    setObjectName(QStringLiteral("frmQO"));
    // The client area is at least as large as its layout needs; a smaller
    // window scrolls to what it cannot show.
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("frmQO_Scroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    // The scroll area is no stop of Tab, which would seem to lose the focus
    // there; it still scrolls the control Tab reaches into view.
    scroll_->setFocusPolicy(Qt::NoFocus);
    for (QWidget* bar : {static_cast<QWidget*>(scroll_->horizontalScrollBar()), static_cast<QWidget*>(scroll_->verticalScrollBar())})
        KeepDesktopColours(bar);
    client_ = new QWidget;
    client_->setObjectName(QStringLiteral("frmQO_Client"));

    toolbar_ = new QToolBar(client_);
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar_->setMovable(false);
    KeepDesktopColours(toolbar_);
    menus_ = BuildMainMenus(
        menuBar(), toolbar_, [this](const std::string& c) { RunCommand(c); }, [this](int i) { FamilyMenu_Click(i); });
    BuildMainPanels(client_);
    scroll_->setWidget(client_);
    setCentralWidget(BuildWindowBody(scroll_));
    Ctl<CanvasPicture>(QStringLiteral("Picture3"))
        ->SetPainter([this](Canvas& c) { PaintFanChartArea(c, m_.view.main); },
                     [this](const std::string& name) { return PastedPicture(name); });
    // The duct-line drawing pastes the pictograms of the tile style, the
    // roof-fan picture its own pictures.
    Ctl<CanvasPicture>(QStringLiteral("Picture2"))
        ->SetPainter([this](Canvas& c) { Picture2_Paint(c); },
                     [this](const std::string& name) { return PastedPicture(name); });
    ConnectInputs();
    ConnectVariantTables();
    // The drawing takes the keys once clicked; the keys and the clicks in the
    // section table reach the application-wide event filter.
    Ctl<QWidget>(QStringLiteral("Picture1"))->setFocusPolicy(Qt::ClickFocus);
    Ctl<QWidget>(QStringLiteral("Picture2"))->setFocusPolicy(Qt::ClickFocus);
    // The end-element table and the variant list are stops only while they list something.
    gui::StopOnlyWhenFilled(Ctl<QAbstractItemView>(QStringLiteral("MSFlexGrid2")));
    gui::StopOnlyWhenFilled(Ctl<QAbstractItemView>(QStringLiteral("List2")));

    // One application-wide filter: F1 opens the help file in every window of
    // the program, and the main window's own boxes, frames, tables and
    // drawing reach their handlers through it (a second, per-widget filter
    // would run each handler twice).
    qApp->installEventFilter(this);
    connect(Ctl<ClickableImage>(QStringLiteral("Image1")), &ClickableImage::clicked, this,
            [this] { Image1_Click(m_, shell_); });
    desktopProjectWindows_ = std::make_unique<gui::QtProjectWindows>(
        this, [this] { mnuInfo_Click(); }, [this] { ShowOpenedUnit(); });
    projectWindows_ = desktopProjectWindows_.get();
    desktopClipboard_ = std::make_unique<gui::QtClipboard>([this](const std::string& surface) { return PrintedDrawing(surface); });
    clipboard_ = desktopClipboard_.get();
    resize(screen()->availableGeometry().size() * 0.9);
}

MainWindow::~MainWindow() = default;

gui::PropertiesWindow& MainWindow::frmProp()
{
    if (!props_) props_ = std::make_unique<gui::PropertiesWindow>(m_, prompt_, this);
    return *props_;
}

gui::SettingsWindow& MainWindow::frmNastr()
{
    if (!settings_) {
        settings_ = std::make_unique<gui::SettingsWindow>(m_, prompt_, this);
        gui::SettingsWindow::Hooks hooks;
        hooks.StartProg = [this] {
            ApplyEditionToTheUnit(m_);
            ShowModel();
        };
        hooks.mnuU_Click = [this](std::int16_t index) { mnuU_Click(index); };
        hooks.EndProgram = [this] { End(); };
        hooks.LanguageSwitched = [this] { ShowModel(); };
        hooks.PropShowFanNumber = [this] {
            PropShowFanNumber(m_);
            frmProp().ShowModel();
        };
        settings_->setHooks(std::move(hooks));
    }
    return *settings_;
}

gui::InfoWindow& MainWindow::frmInfo()
{
    if (!info_) info_ = std::make_unique<gui::InfoWindow>(m_, this);
    return *info_;
}

void MainWindow::mnuInfo_Click()
{
    frmInfo().exec();
    ShowModel();
}

void MainWindow::ShowOpenedUnit() { Form_Resize(); }

void MainWindow::DesignateAfterRedraw()
{
    if (designatedRedraws_ == m_.view.main.Picture1Redraws) return;
    designatedRedraws_ = m_.view.main.Picture1Redraws;
    if (Traits(m_).sectionList) NameUstAfterRedraw(m_);
}

void MainWindow::mnuNastr_Click()
{
    frmNastr().Visit();
    ShowModel();
}

StartUpResult MainWindow::Form_Load(const std::string& appPath, std::function<bool()> anotherInstanceRunning)
{
    // What start-up asks of the main window and the desktop.
    class Windows : public StartUpWindows {
    public:
        Windows(MainWindow& w, std::function<bool()> another) : w_(w), another_(std::move(another)) {}
        bool AnotherInstanceRunning() override { return another_ && another_(); }
        void SetHelpFile(const std::string& file) override { w_.helpFile_ = file; }
        bool LanguageSwitch() override
        {
            w_.frmNastr().Combo3_Click();
            return !w_.ended_;
        }
        bool mnuU_Click(int index) override { return qo::mnuU_Click(w_.m_, w_.prompt_, index) == LoadResult::Ok; }

    private:
        MainWindow& w_;
        std::function<bool()> another_;
    } windows(*this, std::move(anotherInstanceRunning));
    const StartUpResult result = qo::Form_Load(m_, prompt_, appPath, windows);
    if (result == StartUpResult::Ready) {
        frmInfo(); // the project information window exists from start-up
        ShowModel();
    }
    return result;
}

void MainWindow::mnuU_Click(int index)
{
    LoadResult loaded = LoadResult::Ok;
    RunNamed("mnuU_" + std::to_string(index), [&] { loaded = qo::mnuU_Click(m_, prompt_, index); });
    if (loaded == LoadResult::Fatal) {
        prompt_.Show(MainCatalogueFailure(m_), PromptIcon::Critical);
        End();
        return;
    }
    ShowModel();
    Form_Resize();
}

void MainWindow::FamilyMenu_Click(int index)
{
    boxes_->LeaveTypedBox();
    const gui::KeysBack keys(this);
    if (MayReplaceUnit(m_, prompt_, UnitReplacement::FamilyMenu)) mnuU_Click(index);
    else ShowModel(); // the menu's check mark goes back to the unit's family
    if (!ended_) keys.Restore();
}

void MainWindow::RunCommand(const std::string& command)
{
    const std::map<std::string, std::function<void()>> handlers{
        {"mnuExit", [this] { mnuExit_Click(); }},
        {"mnuAbout", [this] { mnuAbout_Click(m_, prompt_); }},
        {"mnuSpravka", [this] { ShowHelp(); }},
        {"mnuNastr", [this] { mnuNastr_Click(); }},
        {"mnuNew", [this] { mnuNew_Click(); }},
        {"mnuOpen", [this] { mnuOpen_Click(m_, prompt_, *projectWindows_); }},
        {"mnuSave", [this] { mnuSave_Click(m_, prompt_, *projectWindows_); }},
        {"mnuInfo", [this] { mnuInfo_Click(); }},
        {"mnuCopyG", [this] { mnuCopyG_Click(m_, *clipboard_, prompt_); }},
        {"mnuMsg", [this] { mnuMsg_Click(m_, shell_, prompt_); }},
        {"mnuPrint", [this] { mnuPrint_Click(m_, *this); }},
        {"mnuAdd", [this] { mnuAdd_Click(); }},
        {"mnuDel", [this] { EditDone(DeleteSection(m_, prompt_)); }},
        {"mnuDelAll", [this] { DeleteAllSections(m_, prompt_); }},
        {"mnuMoveL", [this] { EditDone(mnuMoveL_Click(m_)); }},
        {"mnuMoveR", [this] { EditDone(mnuMoveR_Click(m_)); }},
        {"mnuProp", [this] { mnuProp_Click(); }},
        {"mnuRun", [this] { mnuRun_Click(); }},
        {"mnuAcoustic", [this] { mnuAcoustic_Click(); }},
        {"mnuRasch", [this] { mnuRasch_Click(); }},
    };
    // A command its menu does not offer runs by no route. The box being
    // typed in is left first, as a click elsewhere leaves it.
    const auto handler = handlers.find(command);
    const gui::KeysBack keys(this);
    if (handler != handlers.end() && Offers(menus_, command) && boxes_->LeaveTypedBox()) RunNamed(command, handler->second);
    ShowModel();
    // The command's windows and questions have closed: the keys come back here.
    if (!ended_) keys.Restore();
}

void MainWindow::UnexpectedFault(const std::string& operation, const std::string& what)
{
    m_.view.main.MousePointerBusy = false;
    MarkUnitChanged(m_);
    prompt_.Show(UnexpectedFaultText(m_.unit.LangEng, operation, what), PromptIcon::Critical);
    ShowModel();
}

void MainWindow::mnuAcoustic_Click()
{
    if (qo::mnuAcoustic_Click(m_)) ShowAcousticWindow(this, m_);
}

// The run; a variant it lists and shows is laid out with its chart. A run
// that waits for the supply pick gives the keys to the supply table, where
// the pick is made.
void MainWindow::mnuRun_Click()
{
    if (qo::mnuRun_Click(m_, prompt_) == RunOutcome::AwaitingSupplyPick) {
        ShowModel();
        auto* supply = Ctl<QTableWidget>(QStringLiteral("MSFlexGrid3_0"));
        if (supply->rowCount() > 0) supply->setCurrentCell(0, 0); // the keys start on the first variant
        KeysToVariantTable(*supply);
        return;
    }
    if (m_.view.main.List2.ListIndex < 0) return;
    ShowModel();
    Form_Resize();
}

void MainWindow::ShowHelp() { help_.ShowHelp(helpFile_); }

// The element results: the selected element is calculated, then its results
// are shown (also after a failure message, with what was written before it).
void MainWindow::mnuRasch_Click()
{
    RaschTeplo(m_, prompt_);
    ShowModel();
    ShowElementResults(this, m_);
}

void MainWindow::mnuExit_Click()
{
    if (Form_Unload(m_, prompt_)) End();
}

void MainWindow::End()
{
    ended_ = true;
    if (EndProgram) EndProgram();
    else QCoreApplication::exit(0);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (ended_ || Form_Unload(m_, prompt_)) {
        event->accept();
        End();
    } else {
        event->ignore();
    }
}

void MainWindow::ConnectInputs()
{
    boxes_ = new gui::BoxLeaveRule(this, [this](QLineEdit* box) {
        const QString name = box->objectName();
        if (name.startsWith(QLatin1String("Text4_"))) {
            Text4_LostFocus(m_, name.endsWith(QLatin1String("_1")) ? 1 : 0);
            ShowModel();
        }
        return BoxLeave::Accepted;
    });
    for (const char* list : {"Combo1", "Combo2", "Combo3", "Combo4", "Combo5", "Combo6"}) ConnectList(list);
    for (int side = 0; side < 2; ++side) ConnectSideBoxes(side);
    ConnectVariantList();
    ConnectSectionTable();
}

// The section table's keys (arrows, Page Up/Down, Home, End) move its row as
// a click does: the row they reach becomes the current section, which the
// drawing frames and the edit commands act on.
void MainWindow::ConnectSectionTable()
{
    connect(Ctl<QTableWidget>(QStringLiteral("MSFlexGrid1")), &QTableWidget::currentCellChanged, this, [this](int row) {
        if (showing_ || row < 0 || row + 1 == m_.sections.CurSec) return;
        MSFlexGrid1_Select(m_, row + 1);
        ShowModel();
    });
}

// A pick in the variant list shows that variant; the window then lays
// itself out again, which draws the variant's chart.
void MainWindow::ConnectVariantList()
{
    connect(Ctl<QListWidget>(QStringLiteral("List2")), &QListWidget::currentRowChanged, this, [this](int row) {
        if (showing_ || row < 0) return;
        const VariantShown shown = PickListedVariant(m_, prompt_, row);
        ShowModel();
        if (shown == VariantShown::Shown) Form_Resize();
    });
}

// A list's handler runs when the user picks an entry other than the one it
// shows: the selection is written to the model, whose setter runs the
// handler only on a real change.
void MainWindow::ConnectList(const char* name)
{
    auto* list = Ctl<QComboBox>(QString::fromLatin1(name));
    const std::string listName = name;
    connect(list, &QComboBox::currentIndexChanged, this, [this, listName](int index) {
        if (showing_) return;
        boxes_->LeaveTypedBox(); // the wheel turns a list without taking the focus
        SetListIndex(m_, listName, index);
        ShowModel();
    });
}

// The flow and pressure boxes of a side: the typed text goes to the model,
// the box's change handler filters it, and the caret stays where the filter
// left it. Leaving a flow box runs its LostFocus handler; the filter lets
// through no text a box could refuse.
void MainWindow::ConnectSideBoxes(int side)
{
    struct SideBox {
        const char* name;
        std::array<TextBoxState, 2> MainWindowState::*boxes;
        int (*change)(Model&, int, int);
    };
    static const SideBox kBoxes[] = {{"Text4", &MainWindowState::Text4, Text4_Change},
                                     {"Text13", &MainWindowState::Text13, Text13_Change}};
    for (const SideBox& b : kBoxes) {
        auto* box = Ctl<QLineEdit>(QStringLiteral("%1_%2").arg(QLatin1String(b.name)).arg(side));
        boxes_->Watch(box);
        connect(box, &QLineEdit::textEdited, this, [this, box, side, &b](const QString& text) {
            TextBoxState& state = (m_.view.main.*b.boxes)[static_cast<std::size_t>(side)];
            state.Text = text.toStdString();
            const int caret = b.change(m_, side, CaretToBytes(text, box->cursorPosition()));
            ShowModel();
            box->setCursorPosition(CaretFromBytes(state.Text, caret));
        });
    }
}

void MainWindow::ConnectVariantTables()
{
    for (int side = 0; side < 2; ++side) {
        auto* table = Ctl<QTableWidget>(QStringLiteral("MSFlexGrid3_%1").arg(side));
        connect(table, &QTableWidget::cellClicked, this, [this, side](int row, int) { MSFlexGrid3_Pick(side, row); });
        // A row the keys move to comes into view, as far as it needs.
        connect(table, &QTableWidget::currentCellChanged, this, [this, table] {
            if (table->hasFocus()) ScrollToCurrentRow(*table);
        });
    }
}

void MainWindow::MSFlexGrid3_Pick(int side, int row)
{
    if (showing_ || row < 0) return;
    auto* picked = Ctl<QTableWidget>(QStringLiteral("MSFlexGrid3_%1").arg(side));
    const bool hadKeys = picked->hasFocus();
    PickVariantRow(m_, prompt_, side, row + 1);
    ShowModel();
    // The supply's pick closes its table: its keys go on to the exhaust's
    // table, not to whatever control follows it.
    auto* other = Ctl<QTableWidget>(QStringLiteral("MSFlexGrid3_%1").arg(1 - side));
    if (hadKeys && !picked->isEnabled() && other->isVisible() && other->isEnabled()) KeysToVariantTable(*other);
}

void MainWindow::KeysToVariantTable(QTableWidget& table)
{
    table.setFocus(Qt::OtherFocusReason);
    // The view moves from the panel's start only as far as the row the keys
    // stand on needs: the inputs stay in view.
    scroll_->horizontalScrollBar()->setValue(0);
    scroll_->verticalScrollBar()->setValue(0);
    ScrollToCurrentRow(table);
}

void MainWindow::ScrollToCurrentRow(const QTableWidget& table)
{
    const int current = table.currentRow();
    QRect row = table.viewport()->rect();
    if (current >= 0 && table.columnCount() > 0) {
        const QRect cells = table.visualRect(table.model()->index(current, 0))
                                .united(table.visualRect(table.model()->index(current, table.columnCount() - 1)));
        row = cells.intersected(row);
    }
    const QRect keys(table.viewport()->mapTo(client_, row.topLeft()), row.size());
    scroll_->ensureVisible(keys.center().x(), keys.center().y(), keys.width() / 2 + 1, keys.height() / 2 + 1);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A key in a variant table repeats the choice for the row it selects,
    // once the table has moved its row. Only a key that went down in the
    // table counts: the release of a key that answered a message box or ran
    // a menu shortcut comes to the table without its press. While the run
    // waits for the supply pick, which ends the run, the keys move the row
    // and only Return, Enter or Space picks it.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        for (int side = 0; side < 2; ++side) {
            auto* table = Ctl<QTableWidget>(QStringLiteral("MSFlexGrid3_%1").arg(side));
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (watched != table || IsModifierKey(key)) continue;
            if (event->type() == QEvent::KeyPress) {
                variantKeyDown_ = {table, key};
                continue;
            }
            const bool pressedHere = variantKeyDown_ == std::pair<QObject*, int>{table, key};
            variantKeyDown_ = {};
            if (pressedHere && table->isEnabled() && (!SupplyPickAwaited(m_) || IsPickKey(key)))
                MSFlexGrid3_Pick(side, table->currentRow());
        }
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        ShowHelp();
        return true;
    }
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        QTimer::singleShot(0, this, [this] { WindowExposed(); });
        return false;
    }
    if (watched == client_ && event->type() == QEvent::Resize && !placing_) {
        Form_Resize();
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || !isAncestorOf(widget)) return QMainWindow::eventFilter(watched, event);
    // Whatever the keys give the focus is scrolled into view, whole where it
    // fits; a click leaves the view where the user has it.
    // A variant table the program gives the keys to, wider than its rows,
    // shows the row the keys stand on; Tab and Shift+Tab show it whole.
    const Qt::FocusReason reason = event->type() == QEvent::FocusIn ? static_cast<QFocusEvent*>(event)->reason() : Qt::OtherFocusReason;
    if (event->type() == QEvent::FocusIn && client_->isAncestorOf(widget) && reason != Qt::MouseFocusReason) {
        const bool byTab = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        if (const auto* table = qobject_cast<const QTableWidget*>(widget); table != nullptr && IsVariantTable(*table) && !byTab) {
            ScrollToCurrentRow(*table);
        } else {
            const QRect stop(widget->mapTo(client_, QPoint(0, 0)), widget->size());
            scroll_->ensureVisible(stop.center().x(), stop.center().y(), stop.width() / 2 + 1, stop.height() / 2 + 1);
        }
    }
    // A text box would keep a menu shortcut for its own editing keys (Ctrl+E,
    // Shift+Del): the menu command runs wherever the focus is.
    if (event->type() == QEvent::ShortcutOverride && IsMenuShortcut(menus_, *static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    const QString name = watched->objectName();
    const int side = name.endsWith(QLatin1String("_1")) ? 1 : 0;
    if (event->type() == QEvent::MouseButtonPress && name.startsWith(QLatin1String("Frame7_"))) {
        Frame7_Click(m_, side);
        ShowModel();
    } else if (event->type() == QEvent::MouseButtonPress && IsViewportOf(widget, "MSFlexGrid1")) {
        MSFlexGrid1_MouseDown(static_cast<QMouseEvent*>(event)); // the table then selects the row itself
    } else if (name == QLatin1String("Picture1")) {
        return Picture1_Event(event) || QMainWindow::eventFilter(watched, event);
    } else if (name == QLatin1String("Picture2")) {
        return Picture2_Event(event) || QMainWindow::eventFilter(watched, event);
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace qo
