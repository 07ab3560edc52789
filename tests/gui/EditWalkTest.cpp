// Walks of edits through the real main window, in Russian and in English:
// in every family with the element properties window, a value typed and a
// choice made on an element's page after a Run, the window then closed by
// OK, by its close box and by Escape (a choice made twice comes back to where
// it was before Escape). OK and the close box apply the page:
// the results go and the unit waits to be saved; Escape applies nothing and
// keeps the results. After each, the page opened again shows what the
// element stores, and no message came.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "ModalSteps.h"
#include "TypedKeys.h"
#include "WalkedWindow.h"
#include "channel/DuctComposition.h"
#include "channel/ElementPicker.h"
#include "core/channel/ChannelFixture.h"
#include "core/run/CompactUnits.h"
#include "core/run/SampleUnits.h"
#include "model/SectionCodes.h"
#include "treatment/ElementNumbering.h"
#include "unit/ConfigMessages.h"
#include "unit/PositionRoles.h"
#include "unit/ChannelLine.h"
#include "numbers/Numbers.h"
#include "unit/UnsavedChanges.h"

namespace qo::edit_walk {
namespace {

const QString kCalculated[] = {QString::fromUtf8("Расчёт выполнен успешно!"), QStringLiteral("Success!")};

// An edit of one element's page: the element it is made on, the change the
// user makes in the shown window, and the value as the element stores it
// and as the page shows it.
struct Edit {
    const char* name;
    int code;
    std::function<void(QWidget*)> change;
    std::function<QString(const Model&, int)> stored;
    std::function<QString(QWidget*)> shown;
};

QLineEdit* Box(QWidget* window, const char* name) { return window->findChild<QLineEdit*>(name); }

// The heater's outlet air typed a degree lower; the field left with Tab or
// still being typed in when the window is left.
void TypeHeaterOutlet(QWidget* window, bool tab)
{
    QLineEdit* box = Box(window, "Text2_1");
    box->setFocus(Qt::OtherFocusReason);
    test::ReplaceText(box, QString::number(box->text().toDouble() - 1));
    if (tab) test::Key(box, Qt::Key_Tab);
}
QString StoredHeaterOutlet(const Model& m, int p) { return QString::fromStdString(SingleText(m.elements.ElmT2[p])); }
QString ShownHeaterOutlet(QWidget* window) { return Box(window, "Text2_1")->text(); }

const Edit kHeaterOutlet{"heater outlet typed", duct::kHeater, [](QWidget* window) { TypeHeaterOutlet(window, true); },
                         StoredHeaterOutlet, ShownHeaterOutlet};
const Edit kHeaterOutletInTyping{"heater outlet typed, not left", duct::kHeater,
                                 [](QWidget* window) { TypeHeaterOutlet(window, false); }, StoredHeaterOutlet,
                                 ShownHeaterOutlet};

// The other heater kind chosen.
const Edit kHeaterType{
    "heater kind chosen", duct::kHeater,
    [](QWidget* window) {
        for (const char* name : {"Option3_0", "Option3_1"}) {
            auto* option = window->findChild<QRadioButton*>(name);
            if (!option->isChecked()) {
                option->click();
                return;
            }
        }
    },
    [](const Model& m, int p) { return QString::number(m.elements.ElmOpt[p][0]); },
    [](QWidget* window) { return QString::number(window->findChild<QRadioButton*>("Option3_1")->isChecked() ? 1 : 0); }};

// The fan's flexible inserts changed.
const Edit kFanInserts{
    "fan inserts chosen", duct::kFan,
    [](QWidget* window) {
        auto* list = window->findChild<QComboBox*>("Combo7");
        list->setCurrentIndex((list->currentIndex() + 1) % list->count());
    },
    [](const Model& m, int p) { return QString::number(m.elements.ElmOpt[p][0]); },
    [](QWidget* window) { return QString::number(window->findChild<QComboBox*>("Combo7")->currentIndex()); }};

Edit OnCode(Edit edit, int code)
{
    edit.code = code;
    return edit;
}

struct EditedFamily {
    const char* name;
    int menuEntry;
    int ductShape;
    bool withHeater; // a heater put in front of the fan of a duct line
    std::vector<Edit> edits;
};

const EditedFamily kFamilies[] = {
    {"Monoblock", 1, 0, false, {OnCode(kHeaterOutlet, duct::kMonoblock)}},
    {"MiniSupplyUnit", 2, 0, false, {kHeaterOutlet, kHeaterOutletInTyping}},
    {"RectangularDuctLine", 3, 0, true, {kHeaterOutlet, kHeaterOutletInTyping, kHeaterType, kFanInserts}},
    {"RoundDuctLine", 3, 1, true, {kHeaterOutlet, kHeaterType}},
};

void PrintTo(const EditedFamily& family, std::ostream* os) { *os << family.name; }

enum class Leave { Ok, CloseBox, Escape };
const char* LeaveName(Leave how) { return how == Leave::Ok ? "OK" : how == Leave::CloseBox ? "close box" : "Escape"; }

using EditedCase = std::tuple<EditedFamily, int>;

// The program switched to English in the settings, which OK keeps.
void ChooseEnglish(test::WalkedWindow& w)
{
    test::ModalSteps steps({{QStringLiteral("frmNastr"), [](QWidget* window) {
                                 window->findChild<QComboBox*>("Combo3")->setCurrentIndex(1);
                                 window->findChild<QPushButton*>("Command1")->click();
                             }}});
    w.Key(Qt::Key_F2);
    ASSERT_TRUE(steps.AllTaken());
}

QString Status(const test::WalkedWindow& w) { return w.window.findChild<QWidget*>("Label4")->property("text").toString(); }

class EditWalk : public ::testing::TestWithParam<EditedCase> {
protected:
    void SetUp() override
    {
        if (english) ChooseEnglish(w);
        w.m.view.settings.Combo1 = family.ductShape;
        w.window.findChild<QAction*>(QStringLiteral("mnuU_%1").arg(family.menuEntry))->trigger();
        if (family.withHeater) {
            ScriptedPrompt prompt;
            test::FakeChannelWindows picker(w.m, prompt);
            picker.pick = [](Model& m) { frmElem_SetCheck1(m, kHeaterKind, 1, true); };
            AddDuctElem(w.m, prompt, picker);
        }
        w.window.Form_Resize();
    }

    // F5; whether the unit is calculated (an electric heater may lack the power).
    bool Run()
    {
        w.Key(Qt::Key_F5);
        w.boxes.texts.clear();
        return Status() == kCalculated[english];
    }

    // The window of the element at `p` opened with F3 and worked by `act`.
    void Open(int p, const std::function<void(QWidget*)>& act)
    {
        w.Click(w.Drawing(), w.ElementPoints().at(static_cast<std::size_t>(p - 1)));
        test::ModalSteps steps({{QStringLiteral("frmPropVOV"), act}});
        w.Key(Qt::Key_F3);
        EXPECT_TRUE(steps.AllTaken()) << "the element window did not open";
    }

    void LeaveWindow(QWidget* window, Leave how)
    {
        if (how == Leave::Ok) window->findChild<QPushButton*>("Command1")->click();
        if (how == Leave::CloseBox) window->close();
        if (how == Leave::Escape) test::UserKey(w.window, Qt::Key_Escape);
    }

    int Position(int code) const
    {
        for (int p = 1; p <= w.m.sections.NSec; ++p)
            if (w.m.sections.SecType[p] == code) return p;
        return 0;
    }

    QString Status() const { return edit_walk::Status(w); }

    const EditedFamily& family = std::get<0>(GetParam());
    const int english = std::get<1>(GetParam());
    test::WalkedWindow w;
};

TEST_P(EditWalk, OkAndTheCloseBoxApplyEscapeKeeps)
{
    for (const Edit& edit : family.edits) {
        const int p = Position(edit.code);
        ASSERT_NE(p, 0) << edit.name;
        for (Leave how : {Leave::Ok, Leave::CloseBox, Leave::Escape}) {
            SCOPED_TRACE(std::string(edit.name) + ", left with " + LeaveName(how));
            const bool calculated = Run();
            // Escape comes after the close box has put back what the OK before it changed.
            if (how == Leave::Escape) {
                ASSERT_TRUE(calculated);
            }
            ClearUnitChanged(w.m);
            const QString before = edit.stored(w.m, p);
            Open(p, [&](QWidget* window) {
                edit.change(window);
                LeaveWindow(window, how);
            });
            const bool applied = how != Leave::Escape;
            EXPECT_EQ(w.boxes.texts, std::vector<std::string>{});
            EXPECT_EQ(edit.stored(w.m, p) != before, applied);
            EXPECT_EQ(Status() == kCalculated[english], calculated && !applied);
            EXPECT_EQ(UnitChanged(w.m), applied);
            QString shown;
            Open(p, [&](QWidget* window) {
                shown = edit.shown(window);
                LeaveWindow(window, Leave::Escape);
            });
            EXPECT_EQ(shown, edit.stored(w.m, p));
            EXPECT_EQ(w.boxes.texts, std::vector<std::string>{});
        }
    }
}

// A sectional unit with a spray humidifier before its fan. The box
// "Автоматический процесс увлажнения" is ticked on the humidifier's page and
// the window left with OK from every page; the results go, the humidifier's
// page shows the box as the run takes it, and the run refuses a ticked box
// without its heatings. Left with Escape instead, the tick goes with the
// visit and the run stays.
class PropertiesWalk : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        if (english) ChooseEnglish(w);
    }

    // The properties window of section `p` opened with F3 and worked by `act` on its tab bar.
    void Open(int p, const std::function<void(QWidget*, QTabBar*)>& act)
    {
        w.Click(w.Drawing(), w.ElementPoints().at(static_cast<std::size_t>(p - 1)));
        test::ModalSteps steps({{QStringLiteral("frmProp"), [&](QWidget* window) { act(window, window->findChild<QTabBar*>("TabStrip1")); }}});
        w.Key(Qt::Key_F3);
        EXPECT_TRUE(steps.AllTaken()) << "the properties window did not open";
    }

    const int english = GetParam();
    test::WalkedWindow w;
};

class HumidifierBoxWalk : public PropertiesWalk {
protected:
    void SetUp() override
    {
        PropertiesWalk::SetUp();
        w.window.findChild<QAction*>(QStringLiteral("mnuU_0"))->trigger();
        ScriptedPrompt prompt;
        test::ApplyWizardUnit(w.m, prompt, "10000", "300");
        SectionList& s = w.m.sections;
        int fan = 1;
        while (fan < s.NSec && s.SecType[fan] != section::kFan) ++fan;
        for (int i = s.NSec; i >= fan; --i) {
            s.SecType[i + 1] = s.SecType[i];
            s.SecTier[i + 1] = s.SecTier[i];
        }
        s.SecType[fan] = section::kHumidifier;
        ++s.NSec;
        // The fan stands first, blowing through the unit, and the
        // humidifier last.
        s.SecX1[s.NSec] = s.SecX1[1] - 1;
        s.LayoutOk = 0;
        ElmtNamCalc(w.m);
        chkRecup(w.m);
        w.window.Form_Resize();
    }
};

TEST_P(HumidifierBoxWalk, ThePageShowsTheBoxTheRunTakes)
{
    const int humidifier = w.m.sections.PosHum;
    ASSERT_NE(humidifier, 0);
    w.Key(Qt::Key_F5);
    ASSERT_EQ(Status(w), kCalculated[english]) << ::testing::PrintToString(w.boxes.texts);
    for (int page = 1; page <= w.m.sections.NSec; ++page) {
        SCOPED_TRACE("ticked, then OK from the page of section " + std::to_string(page));
        const bool ticked = w.m.view.props.Check4 == 0;
        const bool calculated = Status(w) == kCalculated[english];
        const bool changed = UnitChanged(w.m);
        for (const bool ok : {false, true}) {
            Open(page, [&](QWidget* window, QTabBar* tabs) {
                tabs->setCurrentIndex(humidifier - 1);
                window->findChild<QCheckBox*>("Check4")->click();
                tabs->setCurrentIndex(page - 1);
                if (ok) window->findChild<QPushButton*>("Command1")->click();
                else test::UserKey(w.window, Qt::Key_Escape);
            });
            if (ok) break;
            SCOPED_TRACE("ticked, then Escape");
            EXPECT_EQ(w.m.view.props.Check4, ticked ? 0 : 1);
            EXPECT_EQ(Status(w) == kCalculated[english], calculated);
            EXPECT_EQ(UnitChanged(w.m), changed);
        }
        EXPECT_EQ(w.m.view.props.Check4, ticked ? 1 : 0);
        EXPECT_NE(Status(w), kCalculated[english]);
        EXPECT_TRUE(UnitChanged(w.m));
        bool shown = !ticked;
        Open(page, [&](QWidget* window, QTabBar* tabs) {
            tabs->setCurrentIndex(humidifier - 1);
            shown = window->findChild<QCheckBox*>("Check4")->isChecked();
            test::UserKey(w.window, Qt::Key_Escape);
        });
        EXPECT_EQ(shown, ticked);
        EXPECT_EQ(w.m.view.props.Check4, ticked ? 1 : 0);
        w.boxes.texts.clear();
        w.Key(Qt::Key_F5);
        EXPECT_EQ(Status(w) == kCalculated[english], !ticked) << ::testing::PrintToString(w.boxes.texts);
        const bool refused = std::find(w.boxes.texts.begin(), w.boxes.texts.end(), std::string(config_text::kHumidFirstHeating)) != w.boxes.texts.end();
        EXPECT_EQ(refused, ticked);
    }
}

// The humidifier's boxes hold the process's values themselves. One clicked
// into and left for a tab without typing keeps the run through OK; the same
// box typed in and left so takes the results.
TEST_P(HumidifierBoxWalk, ABoxLeftWithoutTypingKeepsTheRun)
{
    const int humidifier = w.m.sections.PosHum;
    w.Key(Qt::Key_F5);
    ASSERT_EQ(Status(w), kCalculated[english]) << ::testing::PrintToString(w.boxes.texts);
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "typed in" : "not typed in");
        Open(humidifier, [&](QWidget* window, QTabBar* tabs) {
            auto* box = window->findChild<QLineEdit*>("Text26");
            box->setFocus(Qt::OtherFocusReason);
            if (typed) test::ReplaceText(box, QString::number(box->text().toInt() + 1));
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
            window->findChild<QPushButton*>("Command1")->click();
        });
        EXPECT_EQ(Status(w) == kCalculated[english], !typed);
        EXPECT_EQ(w.boxes.texts, std::vector<std::string>{});
    }
}

// The box goes with the humidifier: moved, or with a section before it
// deleted, the humidifier's page shows the box the run takes; the
// humidifier deleted, the run no longer asks for its heatings.
TEST_P(HumidifierBoxWalk, TheBoxGoesWithTheHumidifier)
{
    const int humidifier = w.m.sections.PosHum;
    Open(humidifier, [&](QWidget* window, QTabBar*) {
        window->findChild<QCheckBox*>("Check4")->click();
        window->findChild<QPushButton*>("Command1")->click();
    });
    ASSERT_EQ(w.m.view.props.Check4, 1);
    // The humidifier moved left and back, then the section before it deleted.
    const std::pair<const char*, std::function<int()>> changes[] = {{"mnuMoveL", [&] { return w.m.sections.PosHum; }},
                                                                     {"mnuMoveR", [&] { return w.m.sections.PosHum; }},
                                                                     {"mnuDel", [&] { return w.m.sections.PosHum - 1; }}};
    for (const auto& [command, section] : changes) {
        SCOPED_TRACE(command);
        w.Click(w.Drawing(), w.ElementPoints().at(static_cast<std::size_t>(section() - 1)));
        const int humidifierBefore = w.m.sections.PosHum;

        w.window.findChild<QAction*>(command)->trigger();
        ASSERT_NE(w.m.sections.PosHum, humidifierBefore) << "the humidifier kept its place";
        const bool taken = w.m.view.props.Check4 == 1;
        w.boxes.texts.clear();
        w.Key(Qt::Key_F5);
        const bool refused = std::find(w.boxes.texts.begin(), w.boxes.texts.end(), std::string(config_text::kHumidFirstHeating)) != w.boxes.texts.end();
        EXPECT_EQ(refused, taken);
        bool shown = !taken;
        Open(w.m.sections.PosHum, [&](QWidget* window, QTabBar*) {
            shown = window->findChild<QCheckBox*>("Check4")->isChecked();
            test::UserKey(w.window, Qt::Key_Escape);
        });
        EXPECT_EQ(shown, taken);
        EXPECT_TRUE(shown) << "the tick was lost";
    }
    w.Click(w.Drawing(), w.ElementPoints().at(static_cast<std::size_t>(w.m.sections.PosHum - 1)));
    w.window.findChild<QAction*>("mnuDel")->trigger();
    ASSERT_EQ(w.m.sections.PosHum, 0);
    w.boxes.texts.clear();
    w.Key(Qt::Key_F5);
    EXPECT_EQ(Status(w), kCalculated[english]) << ::testing::PrintToString(w.boxes.texts);
}

// A one-stream compact unit with a DX cooler: its outlet typed above its
// inlet is refused when the box is left, whichever way the window is then
// left or run; the cooler keeps what it stored, the page shows it again, and
// a run calculates only that.
TEST_P(PropertiesWalk, ACompactCoolerThatWouldWarmTheAirIsRefused)
{
    const std::string refused = "Ошибка в параметрах охладителя!";
    w.window.findChild<QAction*>(QStringLiteral("mnuU_8"))->trigger();
    test::ComposeCompact(w.m, {{3, 0, 0}, {11, 0, 1}, {12, 0, 2}, {13, 0, 3}});
    w.window.Form_Resize();
    const int cooler = 2;
    const std::vector<std::pair<const char*, std::function<void(QWidget*)>>> leaves = {
        {"Escape", [&](QWidget*) { test::UserKey(w.window, Qt::Key_Escape); }},
        {"close box, which keeps the refused entry, then Escape", [&](QWidget* window) {
             window->close();
             EXPECT_TRUE(window->isVisible());
             test::UserKey(w.window, Qt::Key_Escape);
         }},
        {"OK", [](QWidget* window) { window->findChild<QPushButton*>("Command1")->click(); }},
        {"the window's Run", [&](QWidget* window) {
             QTest::mouseClick(window->findChild<QPushButton*>("Command3"), Qt::LeftButton);
             window->findChild<QPushButton*>("Command1")->click();
         }}};
    for (const auto& [name, leaveWindow] : leaves) {
        SCOPED_TRACE(std::string("outlet 35, then ") + name);
        const std::function<void(QWidget*)>& leave = leaveWindow;
        w.Key(Qt::Key_F5);
        ASSERT_EQ(Status(w), kCalculated[english]) << ::testing::PrintToString(w.boxes.texts);
        const std::uint8_t e = w.m.sections.ElmNo[cooler][1];
        const float outlet = w.m.elements.ElmT2[e];
        ASSERT_LT(outlet, w.m.elements.ElmT1[e]);
        // The outlet takes from its lower bound up to the inlet, told in
        // the message's one language.
        const std::string allowed = " Допустимые значения: 8..." + SingleText(w.m.elements.ElmT1[e]) + ".";
        w.boxes.texts.clear();
        Open(cooler, [&](QWidget* window, QTabBar*) {
            auto* box = window->findChild<QLineEdit*>("Text8_1");
            box->setFocus(Qt::OtherFocusReason);
            test::ReplaceText(box, QStringLiteral("35"));
            test::Key(box, Qt::Key_Tab);
            leave(window);
        });
        ASSERT_FALSE(w.boxes.texts.empty());
        EXPECT_EQ(w.boxes.texts.front(), refused + allowed);
        EXPECT_FLOAT_EQ(w.m.elements.ElmT2[e], outlet);
        EXPECT_EQ(Status(w), kCalculated[english]) << ::testing::PrintToString(w.boxes.texts);
        QString shown;
        Open(cooler, [&](QWidget* window, QTabBar*) {
            shown = window->findChild<QLineEdit*>("Text8_1")->text();
            test::UserKey(w.window, Qt::Key_Escape);
        });
        EXPECT_EQ(shown, QString::fromStdString(SingleText(outlet)));
    }
}

// A box whose entry its check refuses with a message of its own, left by a
// click on a way out of its window (OK, another tab, an option), tells that
// message alone, once per leave; the window stays where the entry is.
class RefusalToldOnce : public PropertiesWalk {
protected:
    // Each click on a way out leaves `box` once: one more message, the
    // check's `told`, and the box keeps the entry.
    void ClickEachWayOut(QLineEdit* box, const std::vector<std::pair<QWidget*, QPoint>>& wayOuts, const std::string& told)
    {
        const QString entry = box->text();
        for (const auto& [control, at] : wayOuts) {
            SCOPED_TRACE(control->objectName().toStdString());
            w.boxes.texts.clear();
            // The window is in front again once the message box has gone.
            box->window()->activateWindow();
            QApplication::processEvents();
            QTest::mouseClick(control, Qt::LeftButton, {}, at);
            QApplication::processEvents();
            EXPECT_EQ(w.boxes.texts, std::vector<std::string>{told});
            EXPECT_TRUE(box->window()->isVisible());
            EXPECT_EQ(box->text(), entry);
            EXPECT_EQ(box->window()->focusWidget(), box);
        }
    }

    static QPoint Middle(const QWidget* control) { return control->rect().center(); }
};

TEST_P(RefusalToldOnce, ACompactCoolerOutletAboveItsInlet)
{
    w.window.findChild<QAction*>(QStringLiteral("mnuU_8"))->trigger();
    test::ComposeCompact(w.m, {{3, 0, 0}, {11, 0, 1}, {12, 0, 2}, {13, 0, 3}});
    w.window.Form_Resize();
    w.Key(Qt::Key_F5);
    const int cooler = 2;
    const std::uint8_t e = w.m.sections.ElmNo[cooler][1];
    // The message exists in Russian only: its range follows it in Russian.
    const std::string told = "Ошибка в параметрах охладителя! Допустимые значения: 8..." + SingleText(w.m.elements.ElmT1[e]) + ".";
    Open(cooler, [&](QWidget* window, QTabBar* tabs) {
        auto* box = window->findChild<QLineEdit*>("Text8_1");
        box->setFocus(Qt::OtherFocusReason);
        test::ReplaceText(box, QStringLiteral("35"));
        QWidget* ok = window->findChild<QPushButton*>("Command1");
        ClickEachWayOut(box, {{ok, Middle(ok)}, {tabs, tabs->tabRect(0).center()}, {ok, Middle(ok)}}, told);
        EXPECT_EQ(tabs->currentIndex(), cooler - 1);
        test::UserKey(w.window, Qt::Key_Escape);
    });
}

TEST_P(RefusalToldOnce, ADuctLineHeaterOutletBelowItsInlet)
{
    w.window.findChild<QAction*>(QStringLiteral("mnuU_3"))->trigger();
    ScriptedPrompt prompt;
    test::FakeChannelWindows picker(w.m, prompt);
    picker.pick = [](Model& m) { frmElem_SetCheck1(m, kHeaterKind, 1, true); };
    AddDuctElem(w.m, prompt, picker);
    w.window.Form_Resize();
    int heater = 1;
    while (heater < w.m.sections.NSec && w.m.sections.SecType[heater] != duct::kHeater) ++heater;
    ASSERT_EQ(w.m.sections.SecType[heater], duct::kHeater);
    const std::string told = std::string("Ошибка в параметрах нагревателя! (Check heater!) ") +
                             (english ? "Allowed values: 20...50." : "Допустимые значения: 20...50.");
    w.Click(w.Drawing(), w.ElementPoints().at(static_cast<std::size_t>(heater - 1)));
    test::ModalSteps steps({{QStringLiteral("frmPropVOV"), [&](QWidget* window) {
                                 for (const auto& [name, text] : {std::pair{"Text2_1", "30"}, {"Text2_0", "20"}, {"Text2_1", "10"}}) {
                                     auto* box = window->findChild<QLineEdit*>(name);
                                     box->setFocus(Qt::OtherFocusReason);
                                     test::ReplaceText(box, QString::fromLatin1(text));
                                 }
                                 EXPECT_EQ(w.boxes.texts, std::vector<std::string>{});
                                 QWidget* ok = window->findChild<QPushButton*>("Command1");
                                 QWidget* electric = window->findChild<QRadioButton*>("Option3_1");
                                 ClickEachWayOut(window->findChild<QLineEdit*>("Text2_1"),
                                                 {{ok, Middle(ok)}, {electric, Middle(electric)}}, told);
                                 test::UserKey(w.window, Qt::Key_Escape);
                             }}});
    w.Key(Qt::Key_F3);
    EXPECT_TRUE(steps.AllTaken()) << "the element window did not open";
}

std::string LanguageName(const ::testing::TestParamInfo<int>& info) { return info.param ? "English" : "Russian"; }

INSTANTIATE_TEST_SUITE_P(BothLanguages, HumidifierBoxWalk, ::testing::Values(0, 1), LanguageName);
INSTANTIATE_TEST_SUITE_P(BothLanguages, PropertiesWalk, ::testing::Values(0, 1), LanguageName);
INSTANTIATE_TEST_SUITE_P(BothLanguages, RefusalToldOnce, ::testing::Values(0, 1), LanguageName);

std::string CaseName(const ::testing::TestParamInfo<EditedCase>& info)
{
    return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "English" : "Russian");
}

INSTANTIATE_TEST_SUITE_P(EveryFamilyWithTheElementWindow, EditWalk,
                         ::testing::Combine(::testing::ValuesIn(kFamilies), ::testing::Values(0, 1)), CaseName);

} // namespace
} // namespace qo::edit_walk
