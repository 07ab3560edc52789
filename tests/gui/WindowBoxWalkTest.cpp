// Every entry box of every window with entry boxes, walked from the window as
// Qt has it, in Russian and English: the boxes are the line edits findChildren
// finds in the window (enabled, not read-only), the ways out are the keys
// (Tab, Enter, Escape; F5 in the main window, whose menus' keys do not reach a
// modal window), the close box (Alt+F4 closes the same way), every push
// button, every other tab of a tab bar and the mouse wheel over every list
// found there (in the settings window one of them switches the language), and
// the values typed are one the box takes, one above the range its hint gives
// (clamped or refused, as the box has it) and a text that is no number. A
// window of many boxes of one check has every other box walked in each
// language, and its boxes spread over several cases. A box no leave rule
// watches fails the walk. Each value is typed and not left with Tab before the
// way out is taken; then:
// - a way out that Tab's refusal would have kept the user from keeps the
//   window open, tells the user with a message and gives the box the focus;
// - every other way applies what Tab then that way would have applied;
// - Escape, and the close box where it means Cancel, leave the program as
//   the window found it, unsaved work included.
#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BoxLeaveRule.h"
#include "ModalSteps.h"
#include "SettingsWindow.h"
#include "TypedKeys.h"
#include "WalkedWindow.h"
#include "channel/DuctComposition.h"
#include "channel/ElementPicker.h"
#include "core/channel/ChannelFixture.h"
#include "numbers/Numbers.h"
#include "project/ProjectCapture.h"
#include "settings/SettingsFields.h"
#include "texts/EntryTexts.h"
#include "unit/Drawing.h"
#include "unit/Layout.h"
#include "unit/PositionRoles.h"
#include "unit/UnsavedChanges.h"
#include "treatment/ElementNumbering.h"

namespace qo {
namespace {

enum class BoxWindow { Main, SectionProperties, ElementWindow, Settings, Information, Wizard };
enum class Typed { Accepted, AboveRange, NoNumber };

struct WalkedBoxWindow {
    BoxWindow kind;
    const char* name;  // the window's objectName
    bool closeCancels; // the close box discards the visit as Escape does
    int parts;         // the window's boxes are walked in this many cases, so that ctest spreads them
    bool alternate;    // a window of many boxes of one check has every other box walked in each language
};

const WalkedBoxWindow kBoxWindows[] = {
    {BoxWindow::Main, "frmQO", false, 1, false},
    {BoxWindow::SectionProperties, "frmProp", false, 3, true},
    {BoxWindow::ElementWindow, "frmPropVOV", false, 2, true},
    {BoxWindow::Settings, "frmNastr", true, 4, true},
    {BoxWindow::Information, "frmInfo", false, 1, true},
    {BoxWindow::Wizard, "frmNew", true, 1, false},
};

// The fan limits of the section properties window mark the element edited at
// every change: Escape puts their text back, and the mark stays.
bool MarksAtEveryChange(BoxWindow kind, const QString& box)
{
    return kind == BoxWindow::SectionProperties && (box == "Text18" || box == "Text19" || box == "Text20");
}

// A way out, found in the window.
struct Way {
    enum Act { Tab, Enter, Escape, CloseBox, F5, Click, Wheel, OtherTab, BackIntoTheBox } act;
    QString control; // the button, list or tab bar
    int tab = 0;     // the tab clicked
    std::string Name() const
    {
        static const char* const kNames[] = {"Tab",         "Enter",           "Escape",
                                             "the close box", "F5",            "a click on ",
                                             "the wheel over ", "a click on a tab of ", "a click back into the box"};
        return kNames[act] + control.toStdString();
    }
};

// What one visit left.
struct Visit {
    std::string applied; // what the program keeps: the project, the settings and the unsaved mark
    std::string kept;    // the texts the settings and the section properties window keep
    std::vector<std::string> told;
    bool stayed = false;    // the window was still open after the way out
    bool focusBack = false; // the focus was back in the box, with the typed text (or the bound its check wrote over it)
};

// Whether a box refused shows what was typed, or the bound of its range that
// its check wrote over a number beyond it before it refused the pair of
// boxes the box is one of (a coil's air temperatures).
bool ShowsTypedOrItsBound(const QLineEdit* box, const QString& typed)
{
    if (box->text() == typed) return true;
    const NumberBounds range = BoundsInHint(box->toolTip().toStdString());
    const std::optional<double> number = ParseNumber(typed.toStdString()), shown = ParseNumber(box->text().toStdString());
    const std::optional<double> lower = ParseNumber(range.lower.value_or("")), upper = ParseNumber(range.upper.value_or(""));
    if (!number || !shown) return false;
    return (upper && *number > *upper && *shown == *upper) || (lower && *number < *lower && *shown == *lower);
}

// The boxes of a window a user can type into.
std::vector<QLineEdit*> EntryBoxes(QWidget* window)
{
    std::vector<QLineEdit*> boxes;
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        if (box->isEnabled() && !box->isReadOnly() && !qobject_cast<QComboBox*>(box->parentWidget())) boxes.push_back(box);
    return boxes;
}

std::string BoxWalkName(const ::testing::TestParamInfo<struct BoxWalkCase>& info);

// The window, English, the values typed (numbers, or a text that is no
// number), and the part of the window's boxes.
struct BoxWalkCase {
    WalkedBoxWindow walked;
    int english;
    bool numbers;
    int part;
    friend void PrintTo(const BoxWalkCase& c, std::ostream* out) { *out << BoxWalkName({c, 0}); }
};

class WindowBoxWalk : public ::testing::TestWithParam<BoxWalkCase> {
protected:
    void SetUp() override
    {
        if (english) {
            w.m.view.settings.Combo3 = 1;
            w.window.frmNastr().Combo3_Click();
        }
        if (walked.kind == BoxWindow::ElementWindow) w.ComposeDuctLine();
        if (walked.kind == BoxWindow::SectionProperties) {
            // A section of every element page; the recuperator first, so
            // that the layout keeps the others in the order given, right of it.
            SectionList& s = w.m.sections;
            s.NSec = 0;
            for (int code : {42, 18, 13, 62, 32}) s.SecType[++s.NSec] = static_cast<std::uint8_t>(code);
            s.SecTier = {};
            s.LayoutOk = 0;
            ElmtNamCalc(w.m);
            chkRecup(w.m);
            ReLayout(w.m);
            Drawing(w.m);
            w.window.ShowModel();
        }
        w.window.Form_Resize();
        start = w.m;
        w.KeepSettingsFiles();
    }

    std::string KeptTexts() const
    {
        std::string texts;
        for (std::string_view name : SettingsTextControls()) texts += *SettingsText(w.m.view.settings, name) + '\n';
        for (const std::string* text : {&w.m.view.props.Text18, &w.m.view.props.Text19, &w.m.view.props.Text20}) texts += *text + '\n';
        return texts;
    }

    std::string Applied()
    {
        ProjectData project = CaptureProject(w.m);
        project.Date = 0;
        return EncodeProject(project, 0) + KeptTexts() + (UnitChanged(w.m) ? "changed" : "unchanged") + (w.m.view.main.mnuSaveEnabled ? ", Save offered" : "");
    }

    // The window opened on the unit and settings of the start, and `act` run
    // in it; a modal window is left by `act` or the call does not return.
    void Open(int opening, const std::function<void(QWidget*)>& act)
    {
        w.m = start;
        w.window.ShowModel();
        w.PutBackSettingsFiles();
        if (walked.kind == BoxWindow::Main) {
            act(&w.window);
            return;
        }
        bool reached = false;
        auto actOnce = [&](QWidget* window) {
            reached = true;
            act(window);
        };
        std::vector<std::pair<QString, test::ModalSteps::Act>> windows;
        // New shows the information window before the wizard.
        if (walked.kind == BoxWindow::Wizard)
            windows.emplace_back(QStringLiteral("frmInfo"), [](QWidget* info) { QTest::mouseClick(Button(info, "Command1"), Qt::LeftButton); });
        windows.emplace_back(QString::fromLatin1(walked.name), actOnce);
        test::ModalSteps steps(windows);
        switch (walked.kind) {
        case BoxWindow::SectionProperties:
        case BoxWindow::ElementWindow:
            w.Click(w.Drawing(), w.ElementPoints().at(static_cast<std::size_t>(opening)));
            w.Key(Qt::Key_F3);
            break;
        case BoxWindow::Settings: w.Key(Qt::Key_F2); break;
        case BoxWindow::Information: w.Key(Qt::Key_I, Qt::ControlModifier); break;
        case BoxWindow::Wizard: w.window.RunCommand("mnuNew"); break;
        case BoxWindow::Main: break;
        }
        ASSERT_TRUE(reached) << walked.name << " did not open";
    }

    int Openings() const
    {
        return walked.kind == BoxWindow::SectionProperties || walked.kind == BoxWindow::ElementWindow ? static_cast<int>(w.ElementPoints().size()) : 1;
    }

    static QPushButton* Button(QWidget* window, const char* name) { return window->findChild<QPushButton*>(name); }

    // The entry boxes Qt finds in the window; the wizard's stand on its pages.
    std::vector<QLineEdit*> Boxes(QWidget* window) const
    {
        std::vector<QLineEdit*> boxes;
        for (QLineEdit* box : EntryBoxes(window))
            if (walked.kind == BoxWindow::Wizard || box->isVisibleTo(window)) boxes.push_back(box);
        return boxes;
    }

    // The wizard shows the page of the box; the other windows show every box at once.
    void ShowPageOf(QWidget* window, QLineEdit* box) const
    {
        if (walked.kind != BoxWindow::Wizard) return;
        while (Button(window, "Command7")->isEnabled()) Button(window, "Command7")->click();
        while (!box->isVisible() && Button(window, "Command8")->isEnabled()) Button(window, "Command8")->click();
    }

    // The ways out Qt finds in the window as it shows the box.
    std::vector<Way> Ways(QWidget* window) const
    {
        // F5 runs the calculation from the main window; the menus' keys do
        // not reach a modal window, and Enter leaves no box of the main window.
        std::vector<Way> ways{walked.kind == BoxWindow::Main ? Way{Way::F5, {}} : Way{Way::Enter, {}}};
        if (walked.kind != BoxWindow::Main) {
            ways.push_back({Way::CloseBox, {}});
            ways.push_back({Way::Escape, {}});
            for (QPushButton* button : window->findChildren<QPushButton*>())
                if (button->isVisible() && button->isEnabled()) ways.push_back({Way::Click, button->objectName()});
            for (QTabBar* tabs : window->findChildren<QTabBar*>())
                if (tabs->isVisible() && tabs->count() > 1) ways.push_back({Way::OtherTab, tabs->objectName(), tabs->currentIndex() == 0 ? 1 : 0});
        }
        for (QComboBox* list : window->findChildren<QComboBox*>())
            if (list->isVisible() && list->isEnabled() && list->count() > 1) ways.push_back({Way::Wheel, list->objectName()});
        return ways;
    }

    // The value of the kind the walk types into a box showing `shown` with `hint`; empty when the box has none.
    static QString ValueFor(Typed typed, const QString& shown, const QString& hint, bool lower)
    {
        const NumberBounds bounds = BoundsInHint(hint.toStdString());
        const auto bound = [](const std::optional<std::string>& b) { return ParseNumber(b.value_or("")); };
        switch (typed) {
        case Typed::Accepted:
            if (bound(bounds.lower) && bound(bounds.upper)) {
                const double middle = std::round((*bound(bounds.lower) + *bound(bounds.upper)) / 2);
                return QString::number(QString::number(middle) == shown ? middle + 1 : middle);
            }
            if (const auto number = ParseNumber(shown.toStdString())) return QString::number(*number + (lower ? -1 : 1));
            return shown.left(40) + QStringLiteral("7");
        case Typed::AboveRange:
            if (const auto upper = bound(bounds.upper)) return QString::number(*upper + 50);
            return {};
        case Typed::NoNumber: return QStringLiteral("abc");
        }
        return {};
    }

    static void Wheel(QWidget* list)
    {
        const QPointF at = QPointF(list->rect().center());
        QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &wheel);
    }

    void Take(QWidget* window, QLineEdit* box, const Way& way)
    {
        switch (way.act) {
        case Way::Tab: test::Key(box, Qt::Key_Tab); break;
        case Way::Enter: test::UserKey(w.window, Qt::Key_Return); break;
        case Way::Escape: test::UserKey(w.window, Qt::Key_Escape); break;
        case Way::CloseBox: window->close(); break;
        case Way::F5: test::UserKey(w.window, Qt::Key_F5); break;
        case Way::Click: QTest::mouseClick(window->findChild<QAbstractButton*>(way.control), Qt::LeftButton); break;
        case Way::Wheel: Wheel(window->findChild<QComboBox*>(way.control)); break;
        case Way::OtherTab: {
            auto* tabs = window->findChild<QTabBar*>(way.control);
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(way.tab).center());
            break;
        }
        case Way::BackIntoTheBox: box->setFocus(Qt::MouseFocusReason); break;
        }
        QApplication::processEvents();
    }

    // OK: the wizard's stands on its last page; the main window has none.
    void Confirm(QWidget* window) const
    {
        if (walked.kind == BoxWindow::Main) return;
        if (walked.kind == BoxWindow::Wizard)
            while (!Button(window, "Command1")->isEnabled() && Button(window, "Command8")->isEnabled()) Button(window, "Command8")->click();
        QTest::mouseClick(Button(window, "Command1"), Qt::LeftButton);
        QApplication::processEvents();
    }

    // Types `value` into the box without leaving it and takes the ways out in turn.
    Visit Walk(int opening, const QString& name, const QString& value, const std::vector<Way>& ways)
    {
        Visit visit;
        Open(opening, [&](QWidget* window) {
            // A window a way opens (the method description, the results) is closed again.
            QTimer others;
            QObject::connect(&others, &QTimer::timeout, [window] {
                QWidget* front = QApplication::activeModalWidget();
                if (front != nullptr && front != window && !qobject_cast<QMessageBox*>(front) && front->isVisible()) front->close();
            });
            others.start(20);
            auto* box = window->findChild<QLineEdit*>(name);
            ShowPageOf(window, box);
            box->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            w.boxes.texts.clear();
            test::ReplaceText(box, value);
            for (const Way& way : ways) Take(window, box, way);
            visit.told = w.boxes.texts;
            visit.stayed = window->isVisible();
            visit.focusBack = visit.stayed && window->focusWidget() == box && ShowsTypedOrItsBound(box, value);
            // A window still open is confirmed, and left without it when OK is refused.
            if (visit.stayed) Confirm(window);
            if (walked.kind != BoxWindow::Main && window->isVisible()) test::UserKey(w.window, Qt::Key_Escape);
        });
        QApplication::processEvents();
        visit.applied = Applied();
        visit.kept = KeptTexts();
        return visit;
    }

    bool Discards(const Way& way) const { return way.act == Way::Escape || (way.act == Way::CloseBox && walked.closeCancels); }

    const WalkedBoxWindow& walked = GetParam().walked;
    const int english = GetParam().english;
    // The kinds of value the case types.
    const std::vector<Typed> values = GetParam().numbers ? std::vector<Typed>{Typed::Accepted, Typed::AboveRange} : std::vector<Typed>{Typed::NoNumber};
    test::WalkedWindow w;
    Model start;
};

TEST_P(WindowBoxWalk, EveryWayOutAppliesTheValueAsTabDoesOrTellsWhyItStays)
{
    int walkedBoxes = 0;
    std::set<QString> seen;
    for (int opening = 0; opening < Openings(); ++opening) {
        struct Found {
            QString name, shown, hint;
            std::vector<Way> ways;
        };
        std::vector<Found> found;
        std::string before, keptBefore;
        Open(opening, [&](QWidget* window) {
            const auto* rule = window->findChild<gui::BoxLeaveRule*>(QString(), Qt::FindDirectChildrenOnly);
            for (QLineEdit* box : Boxes(window)) {
                EXPECT_TRUE(rule != nullptr && rule->Watches(box)) << walked.name << ": no leave rule watches " << box->objectName().toStdString();
                if (!seen.insert(box->objectName()).second) continue;
                ShowPageOf(window, box);
                found.push_back({box->objectName(), box->text(), box->toolTip(), Ways(window)});
            }
            if (walked.kind != BoxWindow::Main) test::UserKey(w.window, Qt::Key_Escape);
        });
        before = Applied();
        keptBefore = KeptTexts();
        int index = 0;
        for (const Found& box : found) {
            const int at = index++;
            if (walked.alternate && at % 2 != english) continue;
            if (at / 2 % walked.parts != GetParam().part) continue;
            for (Typed typed : values) {
                QString value = ValueFor(typed, box.shown, box.hint, false);
                if (value.isEmpty()) continue;
                SCOPED_TRACE(std::string(walked.name) + ", opening " + std::to_string(opening) + ", " + box.name.toStdString() + " typed " + value.toStdString());
                Visit tab = Walk(opening, box.name, value, {{Way::Tab, {}}});
                if (typed == Typed::Accepted && tab.focusBack) {
                    // One up is above the box's range: one down is inside it.
                    value = ValueFor(typed, box.shown, box.hint, true);
                    tab = Walk(opening, box.name, value, {{Way::Tab, {}}});
                }
                EXPECT_TRUE(tab.told.empty() || tab.focusBack || !tab.stayed) << "Tab announced the value but went on";
                ++walkedBoxes;
                for (const Way& way : box.ways) {
                    SCOPED_TRACE("left by " + way.Name());
                    const Visit visit = Walk(opening, box.name, value, {way});
                    if (Discards(way)) {
                        if (MarksAtEveryChange(walked.kind, box.name)) EXPECT_EQ(visit.kept, keptBefore);
                        else EXPECT_TRUE(visit.applied == before) << "the visit left something behind";
                        continue;
                    }
                    if (tab.focusBack) {
                        // Tab refused the value: the way out is refused and told.
                        EXPECT_TRUE(visit.stayed && visit.focusBack) << "the window did not stay at the box";
                        EXPECT_FALSE(visit.told.empty()) << "the refusal was not told";
                        EXPECT_TRUE(visit.applied == tab.applied) << "the refused way out applied something Tab did not";
                        continue;
                    }
                    // Tab, then the way out from the box, as the user takes it from there.
                    const Visit expected = Walk(opening, box.name, value, {{Way::Tab, {}}, {Way::BackIntoTheBox, {}}, way});
                    EXPECT_TRUE(visit.applied == expected.applied) << "not applied as Tab applies it";
                    EXPECT_EQ(visit.told, expected.told);
                }
            }
        }
    }
    EXPECT_GE(walkedBoxes, 1);
}

// Every command of the menus and the toolbar, on a sectional unit and on a
// duct line with its first element selected: every window one of them opens
// with an entry box is walked above (the sheet windows' page box by
// SheetWindowTest), and a leave rule watches each of its boxes.
TEST(WindowsWithEntryBoxes, EveryOneTheMenusAndToolbarOpenIsWalked)
{
    std::set<QString> walkedWindows = {QStringLiteral("frmPrint"), QStringLiteral("frmPrintV")};
    for (const WalkedBoxWindow& kind : kBoxWindows) walkedWindows.insert(QString::fromLatin1(kind.name));
    std::set<QString> opened;
    for (bool ductLine : {false, true}) {
        test::WalkedWindow w;
        if (ductLine) w.ComposeDuctLine();
        w.window.Form_Resize();
        const Model start = w.m;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            QWidget* front = QApplication::activeModalWidget();
            if (front == nullptr || qobject_cast<QMessageBox*>(front) || !front->isVisible()) return;
            if (!EntryBoxes(front).empty()) {
                opened.insert(front->objectName());
                const auto* rule = front->findChild<gui::BoxLeaveRule*>(QString(), Qt::FindDirectChildrenOnly);
                for (QLineEdit* box : EntryBoxes(front))
                    EXPECT_TRUE(rule != nullptr && rule->Watches(box)) << front->objectName().toStdString() << ": no leave rule watches "
                                                                       << box->objectName().toStdString();
            }
            front->close();
        });
        closer.start(20);
        const QList<QAction*> actions = w.window.findChildren<QAction*>();
        for (QAction* action : actions) {
            if (action->menu() != nullptr || action->isSeparator() || !action->isEnabled() || action->objectName() == "mnuExit") continue;
            SCOPED_TRACE(action->objectName().toStdString());
            w.m = start;
            w.window.ShowModel();
            w.window.Form_Resize();
            if (!w.ElementPoints().empty()) w.Click(w.Drawing(), w.ElementPoints().front());
            action->trigger();
            QApplication::processEvents();
        }
    }
    for (const QString& name : opened) EXPECT_TRUE(walkedWindows.contains(name)) << name.toStdString() << " is not walked";
    EXPECT_GE(opened.size(), 5u);
}

// A refused value in a box of the duct-line element window, and the close
// box: the message names the box by its frame and caption, and gives the
// range its check holds, in the language (the cooler's, whose hints give
// none, too), narrowed by the coil's other air temperature: a heater's
// outlet from its inlet up, a cooler's outlet up to its inlet; one message
// each time.
TEST(RefusedWayOut, TheMessageNamesTheBoxAndItsRangeInTheLanguage)
{
    struct Case {
        int element;        // the element's point in the drawing: 2 the heater, 3 the cooler
        int heaterOption;   // the heater's kind: -1 as it is, 1 electric
        const char* box;
        const char* partner; // typed first into the other air box of the coil
        const char* typed;
        const char* expected[2];
    };
    const Case cases[] = {
        {2, -1, "Text2_0", "30", "abc",
         {"Значение поля \"Воздух: tвх\" должно быть числом в пределах -50...20!", "The value of \"Air: tin\" must be a number within -50...20!"}},
        {3, -1, "Text7_0", "10", "abc",
         {"Значение поля \"Воздух: tвх\" должно быть числом в пределах 15...35!", "The value of \"Air: tin\" must be a number within 15...35!"}},
        {3, -1, "Text7_1", "25", "abc",
         {"Значение поля \"Воздух: tвых\" должно быть числом в пределах 8...25!", "The value of \"Air: tout\" must be a number within 8...25!"}},
        // A heater that would cool the air is told by its check's own message alone.
        {2, 1, "Text2_1", "10", "-31",
         {"Ошибка в параметрах нагревателя! (Check heater!) Допустимые значения: 10...40.",
          "Ошибка в параметрах нагревателя! (Check heater!) Allowed values: 10...40."}},
    };
    for (const Case& c : cases) {
        for (int english : {0, 1}) {
            SCOPED_TRACE(std::string(c.box) + " " + c.typed + (english ? " English" : " Russian"));
            test::WalkedWindow w;
            w.m.view.settings.Combo3 = english;
            w.window.frmNastr().Combo3_Click();
            w.ComposeDuctLine();
            bool stayed = false;
            test::ModalSteps steps({{QStringLiteral("frmPropVOV"), [&](QWidget* window) {
                                         if (c.heaterOption >= 0)
                                             window->findChild<QAbstractButton*>(QStringLiteral("Option3_%1").arg(c.heaterOption))->click();
                                         QString other = QString::fromLatin1(c.box);
                                         other.back() = other.back() == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
                                         auto* partner = window->findChild<QLineEdit*>(other);
                                         partner->setFocus(Qt::MouseFocusReason);
                                         test::ReplaceText(partner, QString::fromUtf8(c.partner));
                                         auto* box = window->findChild<QLineEdit*>(c.box);
                                         box->setFocus(Qt::MouseFocusReason);
                                         test::ReplaceText(box, QString::fromUtf8(c.typed));
                                         w.boxes.texts.clear();
                                         window->close();
                                         QApplication::processEvents();
                                         stayed = window->isVisible() && window->focusWidget() == box;
                                         test::UserKey(w.window, Qt::Key_Escape);
                                     }}});
            w.Click(w.Drawing(), w.ElementPoints().at(static_cast<std::size_t>(c.element)));
            w.Key(Qt::Key_F3);
            ASSERT_TRUE(steps.AllTaken());
            EXPECT_TRUE(stayed);
            EXPECT_EQ(w.boxes.texts, std::vector<std::string>{c.expected[english]}) << "one leave, one message";
        }
    }
}

std::vector<BoxWalkCase> BoxWalkCases()
{
    std::vector<BoxWalkCase> cases;
    for (const WalkedBoxWindow& walked : kBoxWindows)
        for (int english : {0, 1})
            for (bool numbers : {true, false})
                for (int part = 0; part < walked.parts; ++part) cases.push_back({walked, english, numbers, part});
    return cases;
}

std::string BoxWalkName(const ::testing::TestParamInfo<BoxWalkCase>& info)
{
    static const std::map<BoxWindow, std::string> kinds = {{BoxWindow::Main, "MainWindow"},
                                                      {BoxWindow::SectionProperties, "SectionProperties"},
                                                      {BoxWindow::ElementWindow, "ElementWindow"},
                                                      {BoxWindow::Settings, "Settings"},
                                                      {BoxWindow::Information, "ProjectInformation"},
                                                      {BoxWindow::Wizard, "NewUnitWizard"}};
    const BoxWalkCase& c = info.param;
    std::string name = kinds.at(c.walked.kind) + (c.english ? "English" : "Russian") + (c.numbers ? "Numbers" : "NoNumber");
    return c.walked.parts > 1 ? name + "Part" + std::to_string(c.part + 1) : name;
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowBoxWalk, ::testing::ValuesIn(BoxWalkCases()), BoxWalkName);

} // namespace
} // namespace qo
