// A walk through the real main window of every family after a Run, in Russian
// and in English, driven with keys and clicks as a user drives it. First the
// actions that change nothing: the properties of each element of the drawing
// opened with F3 and with a double click and left with Escape and with the
// close box, the acoustic and element results windows, the section catalogue
// (also with its two-level box ticked) or element picker left without adding,
// the print window cancelled, the information window and the settings left
// with Escape, Save and then Open of that file. After each the window shows
// what it showed before (result boxes, tables, variant list, every line the
// drawing paints, fan chart), and so does a run after it, the results are as
// valid as they were, the unit has unsaved changes only if it had them, Save
// is offered only if it was, and no message came that the action does not
// ask. Every run offers Save. Then the OKs: an element's properties confirmed
// take the results and wait to be saved; the settings confirmed while there is
// unsaved work ask first, and declined change nothing, calculation included;
// another edition confirmed with nothing unsaved asks nothing. Last a unit
// the new-unit wizard built: the family menu and the settings' OK ask before
// they replace it.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ModalSteps.h"
#include "TypedKeys.h"
#include "ShownState.h"
#include "WalkedWindow.h"
#include "core/run/CompactUnits.h"
#include "core/run/SampleUnits.h"
#include "model/RunResults.h"
#include "model/UnitFamily.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

const std::string kOpenedNote = "В открытом файле есть примечание. Информация может быть важной! (This file have "
                                "note!)\rПоказать примечание? (Click 'Yes' for reading this note )";
// The status after a run and after an invalidation, by language.
const QString kCalculated[] = {QString::fromUtf8("Расчёт выполнен успешно!"), QStringLiteral("Success!")};
const QString kNotCalculated[] = {QString::fromUtf8("Расчёт не был проведён!"), QStringLiteral("Stop!")};
const std::string kFamilyQuestion[] = {"Создать новую установку? Несохранённые изменения текущей установки будут потеряны.",
                                       "Create a new unit? Unsaved changes of the current unit will be lost."};
const std::string kDuctLineQuestion[] = {
    "Перейти к канальной линии? Несохранённые изменения текущей установки будут потеряны.",
    "Switch to the duct line? Unsaved changes of the current unit will be lost."};

// A change the properties window of one element offers, made in that window.
using PropertiesChange = std::function<void(QWidget*)>;

// The heater's outlet air typed, and the box left with Tab, which takes the value.
void HeaterOutlet(QWidget* window)
{
    auto* box = window->findChild<QLineEdit*>("Text2_1");
    box->setFocus(Qt::OtherFocusReason);
    test::ReplaceText(box, QStringLiteral("22"));
    test::Key(box, Qt::Key_Tab);
}
void NoFlexibleInserts(QWidget* window) { window->findChild<QComboBox*>("Combo7")->setCurrentIndex(0); }
void OtherDriveMethod(QWidget* window) { window->findChild<QComboBox*>("Combo2")->setCurrentIndex(1); }
// The round line's element offers nothing to change: its OK applies
// nothing, and the calculation stays.
void NothingChanged(QWidget*) {}

struct WalkedFamily {
    const char* name;
    int menuEntry; // the entry of the unit-family menu
    int ductShape; // the settings' duct shape
    std::function<void(Model&)> compose; // the unit made in the family's default one, if any
    bool acoustics = false;      // the acoustic calculation is offered after the run
    bool elementResults = false; // the element results are offered for the last element clicked
    int changedElement = -1;     // the element whose properties are confirmed (-1: the unit has none)
    PropertiesChange change = nullptr; // what is changed there before OK
    // What the user did earlier in the session, before the family's unit was made.
    std::function<void(test::WalkedWindow&)> earlier = nullptr;
    bool applies = true; // the properties' OK applies the change
};

// A two-stream unit made in the section catalogue: the two-level box
// ticked, an upper-tier fan section marked, and "Да".
void TwoStreamsMade(test::WalkedWindow& w)
{
    test::ModalSteps steps({{QStringLiteral("frmAdd"), [](QWidget* window) {
                                 window->findChild<QCheckBox*>("Check1")->click();
                                 auto* upper = window->findChild<QTreeWidget*>("TreeView3");
                                 const QList<QTreeWidgetItem*> fans = upper->findItems(QStringLiteral("V1"), Qt::MatchStartsWith | Qt::MatchRecursive);
                                 ASSERT_FALSE(fans.isEmpty());
                                 emit upper->itemClicked(fans.front(), 0);
                                 emit upper->itemDoubleClicked(fans.front(), 0);
                                 window->findChild<QPushButton*>("Command1")->click();
                             }}});
    w.Key(Qt::Key_F7);
    ASSERT_TRUE(steps.AllTaken());
    ASSERT_EQ(w.m.sections.TwoTier, 1);
}

void SectionalUnit(Model& m)
{
    ScriptedPrompt prompt;
    test::ApplyWizardUnit(m, prompt, "10000", "300");
}

const WalkedFamily kFamilies[] = {
    {"SectionalOneTier", 0, 0, SectionalUnit, false, false, 2, OtherDriveMethod},
    {"SectionalTwoTiers", 0, 0, [](Model& m) {
         SectionalUnit(m);
         test::AddExhaustTier(m, "10000", "300");
     }, false, false, 4, OtherDriveMethod},
    {"RectangularDuctLine", 3, 0, nullptr, true, false, 0, NoFlexibleInserts},
    {"RoundDuctLine", 3, 1, nullptr, true, false, 0, NothingChanged, nullptr, false},
    {"Monoblock", 1, 0, nullptr, true, true, 0, HeaterOutlet},
    {"MiniSupplyUnit", 2, 0, nullptr, false, false, 0, HeaterOutlet},
    {"CompactOneStream", 8, 0, [](Model& m) { test::ComposeCompact(m, {{3, 0, 0}, {12, 0, 1}, {13, 0, 2}}); },
     false, false, 1, HeaterOutlet},
    {"CompactTwoStreams", 8, 0, [](Model& m) {
         test::ComposeCompact(m, {{3, 0, 0}, {42, 2, 1}, {12, 0, 2}, {13, 0, 3}, {3, 1, 0}, {13, 1, 2}});
     }, false, false, 2, HeaterOutlet},
    {"RoofFan", 4, 0, nullptr, false, false, -1, nullptr},
    // The family's unit of one section keeps the catalogue's two-level box
    // as the two-stream unit made before it left it.
    {"CompactAfterTwoStreams", 8, 0, nullptr, false, false, -1, nullptr, TwoStreamsMade},
};

void PrintTo(const WalkedFamily& family, std::ostream* os) { *os << family.name; }

// F2, `act` in the settings window, OK; the messages that come are kept,
// those before dropped.
void ConfirmSettings(test::WalkedWindow& w, const test::ModalSteps::Act& act)
{
    w.boxes.texts.clear();
    test::ModalSteps steps({{QStringLiteral("frmNastr"), [&](QWidget* window) {
                                 act(window);
                                 window->findChild<QPushButton*>("Command1")->click();
                             }}});
    w.Key(Qt::Key_F2);
    EXPECT_TRUE(steps.AllTaken());
}

bool CommandEnabled(const test::WalkedWindow& w, const char* command)
{
    return w.window.findChild<QAction*>(command)->isEnabled();
}

// The family walked and the language of the program (1 English).
using WalkedCase = std::tuple<WalkedFamily, int>;

// How a window opened by an action is left: by the user's key or the close
// box, or by what is done in it.
enum class Leave { Escape, CloseBox, InWindow };

class NoChangeWalk : public ::testing::TestWithParam<WalkedCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(w.window.isVisible());
        // The language and the duct shape are chosen in the settings, which OK keeps.
        ConfirmSettings([this](QWidget* window) {
            window->findChild<QComboBox*>("Combo3")->setCurrentIndex(english);
            window->findChild<QComboBox*>("Combo1")->setCurrentIndex(family.ductShape);
        });
        ASSERT_EQ(w.m.unit.LangEng, english);
        QAction* familyEntry = w.window.findChild<QAction*>(QStringLiteral("mnuU_%1").arg(family.menuEntry));
        familyEntry->trigger();
        if (family.earlier) {
            family.earlier(w);
            w.boxes.yesAnswers = 1; // the unit made earlier may go
            familyEntry->trigger();
        }
        if (family.compose) family.compose(w.m);
        w.window.Form_Resize();
        Run();
        // The project carries a note, typed in its information window, so
        // that Open asks about it.
        test::ModalSteps info({{QStringLiteral("frmInfo"), [](QWidget* window) {
                                    test::Type(window->findChild<QLineEdit*>("Text3"), QString::fromUtf8("Примечание"));
                                    window->findChild<QPushButton*>("Command1")->click();
                                }}});
        w.window.findChild<QAction*>("mnuInfo")->trigger();
        ASSERT_TRUE(info.AllTaken());
        w.files.saveAs = w.files.openPath = w.ProjectFile();
        Command(Qt::Key_S, Qt::ControlModifier);
        ASSERT_FALSE(UnitChanged(w.m));
        w.boxes.texts.clear();
    }

    // F5, and for a two-stream compact unit the first supply variant picked.
    // Only a sectional unit's run leaves its Run command disabled until the
    // next change, in the menu and on the toolbar alike. The calculated unit
    // can be saved.
    void Run()
    {
        w.Key(Qt::Key_F5);
        picked = w.m.unit.SupplyPick == 255;
        if (picked) {
            ASSERT_TRUE(w.ClickChosenVariant());
        }
        ASSERT_EQ(Status(), kCalculated[english]) << ::testing::PrintToString(w.boxes.texts);
        EXPECT_EQ(Enabled("mnuRun"), Family(w.m) != UnitFamily::Sectional);
        EXPECT_EQ(Enabled("Toolbar1_Button16"), Enabled("mnuRun"));
        ExpectSaveOffered(true);
    }

    void Command(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { w.Key(key, modifiers); }

    // Leaves the window in front.
    static void LeaveWindow(QWidget* window, Leave how, QWidget& mainWindow)
    {
        if (how == Leave::Escape) test::UserKey(mainWindow, Qt::Key_Escape);
        else if (how == Leave::CloseBox) window->close();
    }

    // Takes `act`, which opens one window, where `look` is done, and which is
    // left `how`; the window must show the unit as it was (its drawing to the
    // last line), with no message and no new unsaved change, and a run after
    // it shows what the run before it showed.
    void ExpectNoChange(const std::string& what, const std::function<void()>& act, Leave how,
                        const test::ModalSteps::Act& look = nullptr)
    {
        SCOPED_TRACE(what);
        const test::ShownState before = test::Shown(w.window, w.m);
        const bool changed = UnitChanged(w.m);
        const bool saveOffered = Enabled("mnuSave");
        const bool valid = ResultsValid(w.m);
        w.boxes.texts.clear();
        test::ModalSteps steps({{QString(), [&](QWidget* window) {
                                     if (look) look(window);
                                     LeaveWindow(window, how, w.window);
                                 }}});
        act();
        EXPECT_TRUE(steps.AllTaken()) << "no window opened";
        EXPECT_EQ(test::Differences(before, test::Shown(w.window, w.m)), "");
        EXPECT_EQ(ResultsValid(w.m), valid);
        EXPECT_EQ(UnitChanged(w.m), changed);
        ExpectSaveOffered(saveOffered);
        EXPECT_EQ(w.boxes.texts, std::vector<std::string>{});
        if (!Enabled("mnuRun")) return;
        SCOPED_TRACE("F5 after it");
        Run();
        EXPECT_EQ(test::Differences(before, test::Shown(w.window, w.m)), "");
        // The supply variant picked is the user's pick, which the unit keeps:
        // saved again over the file (a key in the variant table would pick
        // it once more).
        if (picked && !changed) {
            w.boxes.yesAnswers = 1;
            w.window.findChild<QAction*>("mnuSave")->trigger();
        }
        EXPECT_EQ(UnitChanged(w.m), changed);
    }

    // The window shows no result of the run: the status says so, the variant
    // list and the fan chart are empty.
    void ExpectResultsGone()
    {
        EXPECT_EQ(Status(), kNotCalculated[english]);
        EXPECT_TRUE(Enabled("mnuRun"));
        EXPECT_TRUE(Enabled("Toolbar1_Button16"));
        const test::ShownState shown = test::Shown(w.window, w.m);
        for (const auto& [name, text] : shown.texts)
            if (name.startsWith(QLatin1String("List2("))) ADD_FAILURE() << "variant still listed: " << text.toStdString();
        EXPECT_FALSE(w.m.view.main.Picture3Chart.shown);
    }

    // F3 on the element the family changes, its change made and confirmed:
    // the results go; an element with nothing to change confirmed keeps them. A sectional unit's other drive method is described in
    // a window of its own in Russian, left with Escape. A unit without
    // elements opens no window and changes nothing.
    void ConfirmProperties()
    {
        SCOPED_TRACE("properties confirmed");
        const std::vector<QPoint> points = w.ElementPoints();
        const test::ShownState before = test::Shown(w.window, w.m);
        std::vector<std::pair<QString, test::ModalSteps::Act>> windows{{QString(), [&](QWidget* window) {
            family.change(window);
            window->findChild<QPushButton*>("Command1")->click();
        }}};
        if (Family(w.m) == UnitFamily::Sectional && !english)
            windows.emplace_back(QStringLiteral("frmVibor"), [&](QWidget*) { w.Key(Qt::Key_Escape); });
        test::ModalSteps steps(windows);
        if (family.changedElement >= 0) {
            ASSERT_LT(family.changedElement, static_cast<int>(points.size()));
            w.Click(w.Drawing(), points[static_cast<std::size_t>(family.changedElement)]);
        }
        Command(Qt::Key_F3);
        EXPECT_EQ(steps.AllTaken(), family.changedElement >= 0);
        EXPECT_EQ(w.boxes.texts, std::vector<std::string>{});
        if (family.changedElement < 0 || !family.applies) {
            EXPECT_EQ(test::Differences(before, test::Shown(w.window, w.m)), "");
            EXPECT_FALSE(UnitChanged(w.m));
            return;
        }
        ExpectResultsGone();
        EXPECT_TRUE(UnitChanged(w.m));
        ExpectSaveOffered(true);
        Run();
    }

    QString Status() const { return w.window.findChild<QWidget*>("Label4")->property("text").toString(); }
    bool Enabled(const char* command) const { return CommandEnabled(w, command); }
    // The settings confirmed: declined, they keep the calculated unit, which
    // can be saved; taken, they load another unit or invalidate, which
    // offers Save too.
    void ConfirmSettings(const test::ModalSteps::Act& act)
    {
        qo::ConfirmSettings(w, act);
        ExpectSaveOffered(true);
    }
    // Save in the menu and on the toolbar alike.
    void ExpectSaveOffered(bool offered) const
    {
        EXPECT_EQ(Enabled("mnuSave"), offered);
        EXPECT_EQ(Enabled("Toolbar1_Button3"), offered);
    }

    const WalkedFamily& family = std::get<0>(GetParam());
    const int english = std::get<1>(GetParam());
    test::WalkedWindow w;
    bool picked = false; // the last run waited for the supply pick
};

TEST_P(NoChangeWalk, ActionsThatChangeNothingKeepTheCalculation)
{
    const std::vector<QPoint> points = w.ElementPoints();
    for (std::size_t k = 0; k < points.size(); ++k) {
        w.Click(w.Drawing(), points[k]);
        for (Leave how : {Leave::Escape, Leave::CloseBox}) {
            const std::string left = how == Leave::Escape ? " left with Escape" : " left with the close box";
            ExpectNoChange("F3 on element " + std::to_string(k + 1) + left, [&] { Command(Qt::Key_F3); }, how);
            ExpectNoChange("double click on element " + std::to_string(k + 1) + left,
                           [&] { w.DoubleClick(w.Drawing(), points[k]); }, how);
        }
    }
    ASSERT_EQ(Enabled("mnuAcoustic"), family.acoustics);
    if (family.acoustics)
        ExpectNoChange("acoustic window", [&] { w.window.findChild<QAction*>("mnuAcoustic")->trigger(); }, Leave::Escape);
    // The mini supply unit keeps the element results command shown or hidden
    // as the family before it left it (the settings' OK loads a family).
    const bool elementResults = Enabled("mnuRasch");
    if (Family(w.m) != UnitFamily::MiniSupply) {
        ASSERT_EQ(elementResults, family.elementResults);
    }
    if (elementResults)
        ExpectNoChange("element results", [&] { w.window.findChild<QAction*>("mnuRasch")->trigger(); }, Leave::Escape);
    {
        SCOPED_TRACE("click and arrow key on the chosen variant");
        const test::ShownState before = test::Shown(w.window, w.m);
        if (w.ClickChosenVariant()) w.Key(Qt::Key_Up); // the first row: the key moves nowhere
        EXPECT_EQ(test::Differences(before, test::Shown(w.window, w.m)), "");
        EXPECT_FALSE(UnitChanged(w.m));
    }
    // The section catalogue or the duct-line element picker, left without adding.
    if (Enabled("mnuAdd")) {
        ExpectNoChange("add command left with Escape", [&] { Command(Qt::Key_F7); }, Leave::Escape);
        ExpectNoChange("add command left with the close box", [&] { Command(Qt::Key_F7); }, Leave::CloseBox);
    }
    // The section catalogue with its two-level box ticked, left without
    // adding: by Escape, the close box, "Нет", and "Да" with nothing marked.
    if (Enabled("mnuAdd") && Traits(w.m).sectionList) {
        const auto tick = [](QWidget* window) { window->findChild<QCheckBox*>("Check1")->click(); };
        const auto tickAnd = [&](const char* button) {
            return [=](QWidget* window) {
                tick(window);
                window->findChild<QPushButton*>(button)->click();
            };
        };
        ExpectNoChange("two-level box ticked, Escape", [&] { Command(Qt::Key_F7); }, Leave::Escape, tick);
        ExpectNoChange("two-level box ticked, the close box", [&] { Command(Qt::Key_F7); }, Leave::CloseBox, tick);
        ExpectNoChange("two-level box ticked, No", [&] { Command(Qt::Key_F7); }, Leave::InWindow, tickAnd("Command2"));
        ExpectNoChange("two-level box ticked, Yes with nothing marked", [&] { Command(Qt::Key_F7); }, Leave::InWindow,
                       tickAnd("Command1"));
    }
    ExpectNoChange("print window", [&] { Command(Qt::Key_P, Qt::ControlModifier); }, Leave::Escape);
    for (Leave how : {Leave::Escape, Leave::CloseBox})
        ExpectNoChange("information window", [&] { Command(Qt::Key_I, Qt::ControlModifier); }, how);
    ExpectNoChange("settings", [&] { Command(Qt::Key_F2); }, Leave::Escape);

    // Save, then Open of that file, from the variant table where there is
    // one; Open's question about the note is left with Escape. The opened
    // unit is calculated again with its saved variant, a sectional unit is
    // opened uncalculated; the status names the opened unit.
    SCOPED_TRACE("save and open");
    const test::ShownState before = test::Shown(w.window, w.m);
    w.ClickChosenVariant();
    Command(Qt::Key_S, Qt::ControlModifier);
    w.boxes.texts.clear();
    Command(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(w.boxes.texts, std::vector<std::string>{kOpenedNote});
    if (Family(w.m) == UnitFamily::Sectional) EXPECT_EQ(Status(), kNotCalculated[english]);
    else EXPECT_EQ(test::Differences(before, test::Shown(w.window, w.m), {QStringLiteral("StatusBar1_Panel1")}), "");
    EXPECT_FALSE(UnitChanged(w.m));
    EXPECT_FALSE(Enabled("mnuSave"));
}

// The OKs. The properties of an element confirmed, changed where its
// window offers a change: the results go exactly when something was
// applied. Then the settings confirmed while the unit has unsaved changes:
// the question declined keeps the unit and its calculation as they were,
// answered Yes it loads the duct line. Last another edition confirmed with
// nothing unsaved: no question, and the results go.
TEST_P(NoChangeWalk, AnOkThatChangesTheUnitTakesTheResults)
{
    // A unit made after another is walked for what changes nothing; its
    // family's OKs are walked with the family's own unit.
    if (family.earlier) return;
    ConfirmProperties();
    if (!UnitChanged(w.m)) {
        // Unsaved work for the settings' question: a flow typed, calculated.
        auto* flow = w.window.findChild<QLineEdit*>("Text4_0");
        test::ReplaceText(flow, QString::number(flow->text().toInt() + 100));
        ASSERT_TRUE(UnitChanged(w.m));
        Run();
    }
    const std::vector<std::string> question{kDuctLineQuestion[english]};
    {
        SCOPED_TRACE("settings confirmed, the question declined");
        const test::ShownState before = test::Shown(w.window, w.m);
        ConfirmSettings([](QWidget*) {});
        EXPECT_EQ(w.boxes.texts, question);
        EXPECT_EQ(test::Differences(before, test::Shown(w.window, w.m)), "");
        EXPECT_TRUE(UnitChanged(w.m));
    }
    {
        SCOPED_TRACE("settings confirmed, the question answered Yes");
        w.boxes.yesAnswers = 1;
        ConfirmSettings([](QWidget*) {});
        EXPECT_EQ(w.boxes.texts, question);
        EXPECT_TRUE(Traits(w.m).ductLine);
        EXPECT_FALSE(UnitChanged(w.m));
        ExpectResultsGone();
    }
    Run();
    SCOPED_TRACE("settings confirmed with another edition");
    ConfirmSettings([this](QWidget* window) {
        test::UserKey(w.window, Qt::Key_A, Qt::ControlModifier); // one more office
        window->findChild<QComboBox*>("Combo2")->setCurrentIndex(3);
    });
    EXPECT_EQ(w.m.view.main.Image1Logo, 3);
    EXPECT_EQ(w.boxes.texts, std::vector<std::string>{});
    EXPECT_FALSE(UnitChanged(w.m));
    ExpectResultsGone();
}

// A unit the new-unit wizard builds is the user's work: Save is offered,
// and the family menu and the settings' OK ask before they replace it;
// declined, they change nothing, and Yes replaces it with a unit that has
// no unsaved work, which Save offers all the same.
class WizardUnitWalk : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(w.window.isVisible());
        if (english) ConfirmSettings(w, [](QWidget* window) { window->findChild<QComboBox*>("Combo3")->setCurrentIndex(1); });
        ASSERT_EQ(w.m.unit.LangEng, english);
    }

    bool Enabled(const char* command) const { return CommandEnabled(w, command); }

    const int english = GetParam();
    test::WalkedWindow w;
};

TEST_P(WizardUnitWalk, TheBuiltUnitIsAskedForBeforeItIsReplaced)
{
    const auto click = [](QWidget* window, const char* button) { window->findChild<QPushButton*>(button)->click(); };
    test::ModalSteps steps({{QStringLiteral("frmInfo"), [&](QWidget* window) { click(window, "Command1"); }},
                            {QStringLiteral("frmNew"), [&](QWidget* window) {
                                 for (int page = 0; page < 4; ++page) click(window, "Command8");
                                 click(window, "Command1");
                             }}});
    w.window.findChild<QAction*>("mnuNew")->trigger();
    ASSERT_TRUE(steps.AllTaken());
    ASSERT_EQ(Family(w.m), UnitFamily::Sectional);
    EXPECT_TRUE(UnitChanged(w.m));
    EXPECT_TRUE(Enabled("mnuSave"));
    EXPECT_TRUE(Enabled("Toolbar1_Button3"));

    const test::ShownState built = test::Shown(w.window, w.m);
    const struct {
        const char* name;
        std::function<void()> act;
        const std::string& question;
    } declined[] = {
        {"family menu", [&] { w.window.findChild<QAction*>("mnuU_3")->trigger(); }, kFamilyQuestion[english]},
        {"settings confirmed", [&] { ConfirmSettings(w, [](QWidget*) {}); }, kDuctLineQuestion[english]},
    };
    for (const auto& step : declined) {
        SCOPED_TRACE(step.name);
        w.boxes.texts.clear();
        step.act();
        EXPECT_EQ(w.boxes.texts, std::vector<std::string>{step.question});
        EXPECT_EQ(test::Differences(built, test::Shown(w.window, w.m)), "");
        EXPECT_TRUE(UnitChanged(w.m));
        EXPECT_TRUE(w.window.findChild<QAction*>("mnuU_0")->isChecked());
    }
    SCOPED_TRACE("family menu answered Yes");
    w.boxes.texts.clear();
    w.boxes.yesAnswers = 1;
    w.window.findChild<QAction*>("mnuU_3")->trigger();
    EXPECT_EQ(w.boxes.texts, std::vector<std::string>{kFamilyQuestion[english]});
    EXPECT_EQ(Family(w.m), UnitFamily::RectangularLine);
    EXPECT_FALSE(UnitChanged(w.m));
    EXPECT_TRUE(Enabled("mnuSave"));
    EXPECT_TRUE(Enabled("Toolbar1_Button3"));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, WizardUnitWalk, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) { return info.param ? "English" : "Russian"; });

std::string CaseName(const ::testing::TestParamInfo<WalkedCase>& info)
{
    return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "English" : "Russian");
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, NoChangeWalk, ::testing::Combine(::testing::ValuesIn(kFamilies), ::testing::Values(0, 1)),
                         CaseName);

} // namespace
} // namespace qo
