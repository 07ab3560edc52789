/*
 * Tests of the main window: menu, toolbar and shortcut names, shortcuts that text boxes must not
 * swallow, the start-up outcomes, inputs reaching the model, the exit question, the layout after a
 * resize, family switching, edition colours, help and print. Each test builds its own Fixture,
 * which ties the window to a model, a scripted prompt that records every message, and a desktop
 * that records the URLs and help files asked for. Most tests first call Form_Load on the catalogue
 * directory and require Ready before they touch any control.
 */
#include "MainWindow.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "FrameColour.h"
#include "QtDesktop.h"
#include "SettingsWindow.h"
#include "shell/StartProg.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

// Serves the window as both its shell and its help; each request is recorded in call order and
// reported as done, so nothing is actually opened.
class HelpRecordingDesktop : public Shell, public Help {
public:
    bool OpenUrl(const std::string& url) override
    {
        urls.push_back(url);
        return true;
    }
    bool ShowHelp(const std::string& path) override
    {
        helps.push_back(path);
        return true;
    }
    std::vector<std::string> urls, helps;
};

// Members are built in declaration order, so the window is built after the model, prompt and
// desktop it takes by reference; moving the window above them would hand it unbuilt objects.
struct Fixture {
    Model m;
    ScriptedPrompt prompt;
    HelpRecordingDesktop desktop;
    MainWindow window{m, prompt, desktop, desktop};
    int ends = 0;
    // EndProgram is replaced so that ending the program only counts calls in ends; tests read that
    // count instead of the process quitting.
    Fixture() { window.EndProgram = [this] { ++ends; }; }
};

// Sends one KeyPress per character straight to the box, with key code 0 and the character as its
// text, so no focus is needed. The box's own input rules decide what stays: "5x0" leaves "50" in
// InputsReachTheModel.
void PressKeys(QWidget* box, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

TEST(MainWindow, MenuTreeAndToolbarCarryTheirNames)
{
    Fixture f;
    for (const char* name : {"mnuNew", "mnuOpen", "mnuSave", "mnuInfo", "mnuCopyG", "mnuPrint", "mnuMsg", "mnuExit",
                             "mnuAdd", "mnuDel", "mnuDelAll", "mnuMoveR", "mnuMoveL", "mnuProp", "mnuRasch",
                             "mnuAcoustic", "mnuRun", "mnuNastr", "mnuSpravka", "mnuAbout"})
        EXPECT_NE(f.window.findChild<QAction*>(QString::fromLatin1(name)), nullptr) << name;
    for (const char* name : {"mnuProject", "mnuNewU", "mnuEdit", "mnuDel0", "mnuMove0", "mnuR", "mnuOptions", "mnuHelp"})
        EXPECT_NE(f.window.findChild<QMenu*>(QString::fromLatin1(name)), nullptr) << name;
    // The family menu has nine entries, mnuU_0 to mnuU_8.
    for (int i = 0; i < 9; ++i) EXPECT_NE(f.window.findChild<QAction*>(QStringLiteral("mnuU_%1").arg(i)), nullptr);
    EXPECT_EQ(f.window.findChild<QAction*>("mnuRun")->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(f.window.findChild<QAction*>("mnuDelAll")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    EXPECT_FALSE(f.window.findChild<QAction*>("mnuSpravka")->isVisible());
    EXPECT_FALSE(f.window.findChild<QAction*>("mnuNew")->isVisible());
    EXPECT_EQ(f.window.findChild<QAction*>("Toolbar1_Button16")->text(), QStringLiteral("Расчёт"));
    // ToolbarCommand maps a button index to a menu command name: 16 is Run, while index 4 and
    // index 17 map to the empty name.
    EXPECT_EQ(ToolbarCommand(16), "mnuRun");
    EXPECT_EQ(ToolbarCommand(4), "");
    EXPECT_EQ(ToolbarCommand(17), "");
    // Clicking a button whose command is empty must neither fail nor show a prompt.
    f.window.Toolbar1_ButtonClick(4); // a separator does nothing
    EXPECT_TRUE(f.prompt.shown.empty());
}

// A text box claims a key for itself through the shortcut override; a menu
// shortcut it claimed would never reach the menu.
bool BoxClaims(QWidget* box, const QKeySequence& keys)
{
    // Only the first key of the sequence is tried. The event is ignored before sending, so
    // isAccepted afterwards is true only if the box accepted it.
    QKeyEvent override(QEvent::ShortcutOverride, keys[0].key(), keys[0].keyboardModifiers());
    override.ignore();
    QApplication::sendEvent(box, &override);
    return override.isAccepted();
}

TEST(MainWindow, MenuShortcutsWorkWhereverTheFocusIs)
{
    Fixture f;
    ASSERT_EQ(f.window.Form_Load(QO_CATALOGUE_DIR), StartUpResult::Ready);
    int shortcuts = 0;
    // Both the flow box and the pressure box are checked against every action that has a shortcut.
    for (const char* name : {"Text4_0", "Text13_0"}) {
        auto* box = f.window.findChild<QLineEdit*>(QString::fromLatin1(name));
        for (QAction* action : f.window.findChildren<QAction*>()) {
            if (action->shortcut().isEmpty()) continue;
            ++shortcuts;
            EXPECT_FALSE(BoxClaims(box, action->shortcut())) << name << " " << action->objectName().toStdString();
        }
        // The box keeps its own keys.
        EXPECT_TRUE(BoxClaims(box, QKeySequence(Qt::CTRL | Qt::Key_A))) << name;
    }
    // The count grows once per shortcut for each of the two boxes, so at least ten shortcut
    // actions must exist; this stops the loop from passing by finding none.
    EXPECT_GE(shortcuts, 2 * 10);
}

TEST(MainWindow, StartUpWithoutCatalogueEndsBeforeShowing)
{
    Fixture f;
    // The temporary directory holds only the copied settings file and is removed when the test
    // ends.
    QTemporaryDir dir; // the settings file but no catalogue
    ASSERT_TRUE(QFile::copy(QStringLiteral(QO_CATALOGUE_DIR "/Qo.ini"), dir.filePath(QStringLiteral("Qo.ini"))));
    EXPECT_EQ(f.window.Form_Load(dir.path().toStdString()), StartUpResult::DatabaseFailed);
    // Exactly one message is shown, naming the missing database file.
    EXPECT_EQ(f.prompt.texts(), std::vector<std::string>{
                                    "Файл(ы) базы данных не обнаружен(ы) или испорчен(ы)! Переустановите программу.\nФайл Qo.db."});
    EXPECT_FALSE(f.window.isVisible());
}

TEST(MainWindow, SecondInstanceIsRefused)
{
    Fixture f;
    // The second argument reports whether another instance is running; returning true must give
    // AlreadyRunning and the one message.
    EXPECT_EQ(f.window.Form_Load(QO_CATALOGUE_DIR, [] { return true; }), StartUpResult::AlreadyRunning);
    EXPECT_EQ(f.prompt.texts(), std::vector<std::string>{"Программа уже запущена!"});
}

TEST(MainWindow, StartUpShowsANewProject)
{
    Fixture f;
    ASSERT_EQ(f.window.Form_Load(QO_CATALOGUE_DIR), StartUpResult::Ready);
    EXPECT_TRUE(f.window.windowTitle().endsWith(QStringLiteral("Установки DOZ _ Новый проект")));
    auto* sizes = f.window.findChild<QComboBox*>("Combo2");
    EXPECT_EQ(sizes->count(), 8);
    EXPECT_EQ(sizes->currentText(), QStringLiteral("DOZ6"));
    EXPECT_TRUE(f.window.findChild<QAction*>("mnuU_0")->isChecked());
    // Help is asked three ways: the Spravka command, F1 in a text box, and F1 in the settings
    // window. All three open the same help file in the catalogue directory.
    f.window.RunCommand("mnuSpravka");
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(f.window.findChild<QWidget*>("Text13_0"), &f1);
    QApplication::sendEvent(&f.window.frmNastr(), &f1);
    const std::string help = std::string(QO_CATALOGUE_DIR) + "/QO.HLP";
    EXPECT_EQ(f.desktop.helps, (std::vector<std::string>{help, help, help}));
}

TEST(MainWindow, InputsReachTheModel)
{
    Fixture f;
    ASSERT_EQ(f.window.Form_Load(QO_CATALOGUE_DIR), StartUpResult::Ready);
    auto* flow = f.window.findChild<QLineEdit*>("Text4_0");
    flow->setFocus();
    flow->selectAll();
    // The letter is dropped, and the accepted text reaches AirFlowIn at once; the edit also leaves
    // CalcOk at 0.
    PressKeys(flow, QStringLiteral("5x0"));
    EXPECT_EQ(flow->text(), QStringLiteral("50"));
    EXPECT_EQ(f.m.circuits.AirFlowIn[0], 50);
    EXPECT_EQ(f.m.run.CalcOk(), 0);
    auto* pressure = f.window.findChild<QLineEdit*>("Text13_1");
    pressure->setFocus();
    pressure->selectAll();
    // The minus sign is dropped in the same way, and the value lands in the second circuit's
    // FreeP.
    PressKeys(pressure, QStringLiteral("2-5"));
    EXPECT_EQ(pressure->text(), QStringLiteral("25"));
    EXPECT_EQ(f.m.circuits.FreeP[1], 25);
    f.window.findChild<QComboBox*>("Combo2")->setCurrentIndex(3);
    // The combo index is not the size number: index 3 gives SizeNo 12.
    EXPECT_EQ(f.m.unit.SizeNo, 12);
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // A left press on a side's frame makes that side current, here side 1.
    QApplication::sendEvent(f.window.findChild<QWidget*>("Frame7_1"), &click);
    EXPECT_EQ(f.m.circuits.CurSide, 1);
}

// The close box asks only when the unit has unsaved changes; Save enabled
// alone (as a run leaves it) is no reason to ask.
TEST(MainWindow, ExitQuestionOnlyWithUnsavedChanges)
{
    // Each case gives whether the unit has unsaved changes, the scripted answer, the questions
    // expected and the ends expected. An unchanged unit ends with no question; a changed one asks
    // once and ends only on Yes.
    const struct {
        bool changed;
        PromptAnswer answer;
        int asked, ends;
    } cases[] = {{false, PromptAnswer::No, 0, 1}, {true, PromptAnswer::No, 1, 0}, {true, PromptAnswer::Yes, 1, 1}};
    for (const auto& c : cases) {
        Fixture f;
        ASSERT_EQ(f.window.Form_Load(QO_CATALOGUE_DIR), StartUpResult::Ready);
        f.window.show();
        // MarkUnitChanged sets the unsaved state directly, without any edit.
        if (c.changed) MarkUnitChanged(f.m);
        f.prompt.answers = {c.answer};
        f.window.close();
        ASSERT_EQ(static_cast<int>(f.prompt.shown.size()), c.asked);
        EXPECT_EQ(f.ends, c.ends);
        // The window stays visible exactly when the program did not end.
        EXPECT_EQ(f.window.isVisible(), c.ends == 0);
        if (c.asked == 1) {
            EXPECT_EQ(f.prompt.shown[0].text, "Выйти из программы?");
        }
    }
}

TEST(MainWindow, ResizeFitsTheAreas)
{
    Fixture f;
    ASSERT_EQ(f.window.Form_Load(QO_CATALOGUE_DIR), StartUpResult::Ready);
    f.window.show();
    // A window larger than its layout: the client area fills it, the drawing its lower half.
    f.window.resize(1600, 1000);
    QApplication::processEvents();
    QWidget* client = f.window.findChild<QWidget*>("frmQO_Client");
    auto* scroll = f.window.findChild<QAbstractScrollArea*>(QStringLiteral("frmQO_Scroll"));
    ASSERT_NE(scroll, nullptr);
    // The client area matches the scroll viewport, so no scrolling is needed when the window is
    // larger than the layout.
    EXPECT_EQ(client->size(), scroll->viewport()->size());
    QWidget* drawing = f.window.findChild<QWidget*>("Picture1");
    EXPECT_EQ(drawing->y(), client->height() / 2);
    EXPECT_EQ(drawing->width(), client->width());
    QWidget* logo = f.window.findChild<QWidget*>("Image1");
    // The logo's right edge meets the client area's right edge.
    EXPECT_EQ(logo->x() + logo->width(), client->width());
}

TEST(MainWindow, ResizeTakesTheVariantOfTheSelectedCompactRow)
{
    // The table's first row below the header is variant 0.
    Fixture f;
    // No Form_Load: the family and the variant table's rows are set on the model by hand and then
    // shown.
    SetFamily(f.m, UnitFamily::Compact);
    // The table shows the model's rows: a header and three variants.
    GridContents& listed = f.m.sections.Tables.MSFlexGrid3[0];
    // Three columns, with alignment marks in the header text; SetRows(4) gives the header and
    // three variant rows.
    listed.SetHeader("<Наименование |>N, кВт|<L, dB(A)", 3);
    listed.SetRows(4);
    f.window.ShowModel();
    auto* variants = f.window.findChild<QTableWidget*>("MSFlexGrid3_0");
    for (int row : {0, 2}) {
        variants->setCurrentCell(row, 0);
        // Form_Resize reads the table's current row into VariantIdx; rows 0 and 2 give 0 and 2.
        f.window.Form_Resize();
        EXPECT_EQ(f.m.view.main.VariantIdx, row);
    }
}

TEST(MainWindow, FamilyMenuSwitchesTheWindow)
{
    Fixture f;
    ASSERT_EQ(f.window.Form_Load(QO_CATALOGUE_DIR), StartUpResult::Ready);
    f.window.findChild<QAction*>("mnuU_3")->trigger();
    EXPECT_TRUE(f.window.findChild<QAction*>("mnuU_3")->isChecked());
    EXPECT_FALSE(f.window.findChild<QAction*>("mnuU_0")->isChecked());
    EXPECT_TRUE(f.window.windowTitle().contains(QStringLiteral("канальные")));
    // The duct line family brings its own default flow into the flow box.
    EXPECT_EQ(f.window.findChild<QLineEdit*>("Text4_0")->text(), QStringLiteral("1000"));
    EXPECT_FALSE(f.window.findChild<QWidget*>("Picture3")->isHidden());
    EXPECT_FALSE(f.m.view.main.Picture3Chart.shown); // no result before a run
    // After a run the chart of the listed variant shows on white.
    f.window.RunCommand("mnuRun");
    // A run turns the chart area white and marks the chart as shown.
    EXPECT_EQ(f.window.findChild<QWidget*>("Picture3")->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(f.m.view.main.Picture3Chart.shown);
    f.window.RunCommand("mnuAbout");
    ASSERT_EQ(f.prompt.shown.size(), 1u);
    EXPECT_EQ(f.prompt.shown[0].icon, PromptIcon::Information);
    f.window.findChild<QWidget*>("Image1")->setVisible(true);
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.window.findChild<QWidget*>("Image1"), &click);
    // A left press on the logo opens exactly one URL through the desktop.
    EXPECT_EQ(f.desktop.urls.size(), 1u);
}

TEST(MainWindow, EveryFamilyOpensFromTheMenuUnderEveryDuctShape)
{
    Fixture f;
    ASSERT_EQ(f.window.Form_Load(QO_CATALOGUE_DIR), StartUpResult::Ready);
    f.window.resize(1200, 800);
    for (int shape = 0; shape < 3; ++shape) {
        // The duct shape is set both in the unit and in the settings combo, so each family opens
        // under each of three shapes.
        f.m.unit.ChanMode = static_cast<std::uint8_t>(shape);
        f.m.view.settings.Combo1 = shape;
        for (int entry = 0; entry <= 8; ++entry) {
            auto* action = f.window.findChild<QAction*>(QStringLiteral("mnuU_%1").arg(entry));
            ASSERT_NE(action, nullptr) << entry;
            action->trigger();
            EXPECT_FALSE(f.window.windowTitle().isEmpty()) << shape << " " << entry;
            // Family entry 5 may open with no sections; every other entry has at least one.
            EXPECT_GE(f.m.sections.NSec, entry == 5 ? 0 : 1) << shape << " " << entry;
        }
    }
    // No entry may end the program or show a message.
    EXPECT_EQ(f.ends, 0);
    EXPECT_TRUE(f.prompt.shown.empty());
}

TEST(MainWindow, EditionColoursLabelsAndFramesOnly)
{
    Fixture f;
    ASSERT_EQ(f.window.Form_Load(QO_CATALOGUE_DIR), StartUpResult::Ready);
    const QColor flow = f.window.findChild<QLineEdit*>("Text4_0")->palette().color(QPalette::Base);
    // The office edition values 5 and 4 paint labels, frames and the client area grey and navy.
    // StartProg applies the edition, and ShowModel then repaints the window.
    for (const auto& [office, colour] : {std::pair{5, QColor(159, 165, 161)}, std::pair{4, QColor(0, 0, 128)}}) {
        f.m.view.settings.Combo2 = office;
        StartProg(f.m);
        f.window.ShowModel();
        for (const char* name : {"Label2", "Frame2", "Frame7_0", "frmQO_Client"})
            EXPECT_EQ(f.window.findChild<QWidget*>(name)->palette().color(QPalette::Window), colour) << name;
        // Text boxes keep the base colour they had before any edition was applied.
        EXPECT_EQ(f.window.findChild<QLineEdit*>("Text4_0")->palette().color(QPalette::Base), flow);
    }
}

TEST(MainWindow, TheGreyEditionsStatusSideCaptionsAndEmptyChartAreLegible)
{
    Fixture f;
    ASSERT_EQ(f.window.Form_Load(QO_CATALOGUE_DIR), StartUpResult::Ready);
    f.window.findChild<QAction*>("mnuU_3")->trigger(); // a duct line: the chart area is on show
    const QColor grey(159, 165, 161);
    f.m.view.settings.Combo2 = 5;
    StartProg(f.m);
    // Both status colours, the white caption of the unchosen side and the red caption of the
    // chosen side must each have a contrast of at least 4.5 against the grey.
    for (QbColor status : {QbColor::LightGreen, QbColor::LightRed}) {
        f.m.view.main.Label4Color = status;
        f.m.view.main.Frame7[0].ForeColor = QbColor::White;
        f.m.view.main.Frame7[1].ForeColor = QbColor::LightRed;
        f.window.ShowModel();
        for (const char* name : {"Label4", "Frame7_0", "Frame7_1"}) {
            const QColor text = f.window.findChild<QWidget*>(name)->palette().color(QPalette::WindowText);
            EXPECT_GE(ContrastRatio(text, grey), 4.5) << name;
        }
        // The side that is not chosen, white on navy, is black on grey as the other texts, not a dark grey.
        EXPECT_EQ(f.window.findChild<QWidget*>("Frame7_0")->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
    // Before a run the chart area shows the edition's colour, not the default edition's navy.
    EXPECT_FALSE(f.m.view.main.Picture3Chart.shown);
    // Before any run the chart area takes the grey edition's colour.
    EXPECT_EQ(f.window.findChild<QWidget*>("Picture3")->palette().color(QPalette::Window), grey);
}

TEST(MainWindow, MissingHelpFileIsReported)
{
    ScriptedPrompt prompt;
    QtHelp help(prompt);
    // A help file that does not exist makes ShowHelp return false and show one message containing
    // the path.
    EXPECT_FALSE(help.ShowHelp("/nonexistent/QO.HLP"));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.shown[0].text.find("/nonexistent/QO.HLP"), std::string::npos);
}

// Print is offered in every family: the sectional sheets print the
// sectional and compact units, the channel-unit sheet the duct lines and
// roof fans.
TEST(MainWindow, PrintIsOfferedInEveryFamily)
{
    Fixture f;
    ASSERT_EQ(f.window.Form_Load(QO_CATALOGUE_DIR), StartUpResult::Ready);
    // Family entries 0, 3, 4 and 8 cover the sectional units, the duct lines, the roof fans and
    // the compact units.
    for (int family : {0, 3, 4, 8}) {
        SCOPED_TRACE(family);
        f.window.mnuU_Click(family);
        EXPECT_TRUE(f.window.findChild<QAction*>("mnuPrint")->isEnabled());
    }
}

} // namespace
} // namespace qo
