// The duct-line windows from the main window: the element picker behind
// Add, the element properties window behind the double click on the line,
// and the keys of the line drawing.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ElementPickerWindow.h"
#include "TypedKeys.h"
#include "channel/ElementPicker.h"
#include "core/channel/ChannelFixture.h"
#include "ElementPropertiesWindow.h"
#include "LoadedMainWindow.h"
#include "MainWindow.h"
#include "SettingsWindow.h"
#include "shell/StartProg.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

struct DuctWindowsTest : test::LoadedMainWindow {
    void SetUp() override
    {
        LoadedMainWindow::SetUp();
        window.mnuU_Click(3);
        prompt.shown.clear();
    }
    // F5 on the line, then its fan selected, as a click in the drawing selects it.
    void RunAndSelectTheFan()
    {
        window.ShowModel();
        window.RunCommand("mnuRun");
        ASSERT_EQ(m.run.CalcOk(), 1);
        for (int k = 1; k <= m.sections.NSec; ++k)
            if (m.sections.SecType[k] == 5) m.sections.CurSec = static_cast<std::uint8_t>(k);
        ASSERT_EQ(m.sections.SecType[m.sections.CurSec], 5);
    }
    // Runs `run`, which opens a modal window; `inside` works the window.
    void Modal(const std::function<void()>& run, const std::function<void(QWidget*)>& inside)
    {
        bool reached = false;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            reached = modal != nullptr;
            if (modal != nullptr) inside(modal);
        });
        run();
        EXPECT_TRUE(reached);
    }
    // Composes a line of `family` with one element of picker kind `kind`
    // and runs it; the element's position, 0 when the line has none.
    std::uint8_t RunLineWith(int family, int kind)
    {
        window.mnuU_Click(static_cast<std::uint8_t>(family));
        test::AddPickedKinds(m, prompt, {kind});
        std::uint8_t element = 0;
        for (int k = 1; k <= m.sections.NSec; ++k)
            if (m.sections.SecType[k] == PickerKindCode(kind)) element = static_cast<std::uint8_t>(k);
        window.ShowModel();
        prompt.shown.clear();
        window.RunCommand("mnuRun");
        return element;
    }
    // Closes an element window by OK when it offers it, which it does only
    // when something was typed, else by its close box.
    static void CloseOfferingOkOnlyWhenTyped(QWidget* modal, bool typing)
    {
        auto* ok = modal->findChild<QPushButton*>("Command1");
        EXPECT_EQ(ok->isVisible(), typing);
        if (ok->isVisible()) ok->click();
        else modal->close();
    }
    // A window closed unchanged keeps the run and its status, quietly; a
    // typed value takes the results.
    void ExpectTheRunKeptUnlessTyped(const std::string& status, bool typing) const
    {
        EXPECT_TRUE(prompt.shown.empty()) << prompt.shown.front().text;
        EXPECT_EQ(m.run.CalcOk(), typing ? 0 : 1);
        EXPECT_EQ(m.view.main.Label4 == status, !typing);
    }
    std::vector<int> Codes() const
    {
        std::vector<int> codes;
        for (int i = 1; i <= m.sections.NSec; ++i) codes.push_back(m.sections.SecType[i]);
        return codes;
    }
};

TEST_F(DuctWindowsTest, AddComposesTheLineFromThePicker)
{
    Modal([&] { window.RunCommand("mnuAdd"); }, [](QWidget* modal) {
        ASSERT_NE(qobject_cast<ElementPickerWindow*>(modal), nullptr);
        EXPECT_EQ(modal->windowTitle(), QString::fromUtf8("Элементы"));
        for (int k : {0, 1, 2, 4}) modal->findChild<QCheckBox*>(QStringLiteral("Check1_%1").arg(k))->click();
        EXPECT_EQ(modal->findChild<QCheckBox*>("Check2")->checkState(), Qt::PartiallyChecked);
        modal->findChild<QPushButton*>("Command1")->click();
    });
    EXPECT_EQ(Codes(), (std::vector<int>{1, 2, 3, 5, 6}));
    EXPECT_EQ(m.unit.UnitType, 3);
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(DuctWindowsTest, ARoundOnlyChoiceAsksAndMakesTheLineRound)
{
    Modal([&] { window.RunCommand("mnuAdd"); }, [](QWidget* modal) {
        modal->findChild<QTabBar*>("TabStrip1")->setCurrentIndex(1);
        modal->findChild<QRadioButton*>("Option1_7")->click();
        modal->findChild<QPushButton*>("Command1")->click();
    });
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Question);
    EXPECT_EQ(Codes(), (std::vector<int>{5, 13}));
    EXPECT_EQ(m.unit.UnitType, 7);
    // The line is the round line in what the window shows: its series list
    // names the round series.
    auto* series = window.findChild<QComboBox*>("Combo5");
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->count(), 1);
    EXPECT_EQ(series->itemText(0), QString::fromUtf8("Канальный VIR"));
}

// The line the picker turned round by its return valve, the valve then
// deleted by the edit menu or by the Delete key on the line, in either
// language: the window's series list names the series the line composed
// directly lists.
TEST_F(DuctWindowsTest, ALineLeftWithoutItsReturnValveListsTheSeriesOfTheSettingsShape)
{
    auto* series = window.findChild<QComboBox*>("Combo5");
    ASSERT_NE(series, nullptr);
    const auto listed = [series] {
        QStringList entries;
        for (int k = 0; k < series->count(); ++k) entries << series->itemText(k);
        return entries;
    };
    const std::pair<const char*, std::function<void()>> deletes[] = {
        {"the menu", [&] { window.RunCommand("mnuDel"); }},
        {"the Delete key", [&] {
             QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
             QApplication::sendEvent(window.findChild<QWidget*>("Picture2"), &del);
         }}};
    for (const int lang : {0, 1})
        for (const auto& [how, deleteIt] : deletes) {
            SCOPED_TRACE(std::string(how) + (lang == 1 ? ", English" : ", Russian"));
            m.view.settings.Combo3 = lang;
            window.frmNastr().Combo3_Click();
            window.mnuU_Click(3);
            window.ShowModel();
            const QStringList composed = listed();
            test::AddPickedKinds(m, prompt, {kFilterKind, kReturnValveKind});
            ASSERT_EQ(m.unit.UnitType, 7);
            window.ShowModel();
            ASSERT_NE(listed(), composed);
            m.sections.CurSec = m.sections.NSec;
            ASSERT_EQ(m.sections.SecType[m.sections.CurSec], 13);
            deleteIt();
            window.ShowModel();
            EXPECT_EQ(Codes(), (std::vector<int>{2, 5}));
            EXPECT_EQ(listed(), composed);
        }
}

TEST_F(DuctWindowsTest, DoubleClickOpensTheElementPage)
{
    m.sections.NSec = 2;
    m.sections.SecType[2] = 3;
    m.sections.ElmSetK[2] = 1;
    m.elements.ElmT1[2] = -26;
    m.elements.ElmT2[2] = 20;
    m.elements.ElmTw1[2] = 95;
    m.elements.ElmTw2[2] = 70;
    m.sections.CurSec = 2;
    Modal([&] { window.ShowChannelElementProperties(); }, [](QWidget* modal) {
        ASSERT_NE(qobject_cast<ElementPropertiesWindow*>(modal), nullptr);
        EXPECT_EQ(modal->windowTitle(), QString::fromUtf8("Свойства элементов"));
        EXPECT_FALSE(modal->findChild<QPushButton*>("Command1")->isVisible());
        auto* inlet = modal->findChild<QLineEdit*>("Text2_0");
        inlet->setText("-30");
        emit inlet->textEdited("-30");
        EXPECT_TRUE(modal->findChild<QPushButton*>("Command1")->isVisible());
        modal->findChild<QRadioButton*>("Option3_1")->click();
        modal->findChild<QPushButton*>("Command1")->click();
    });
    EXPECT_EQ(m.elements.ElmOpt[2][0], 1);
    EXPECT_FLOAT_EQ(m.elements.ElmT1[2], -30);
    EXPECT_EQ(m.run.CalcOk(), 0);
}

// The fan page of each duct family's line: a round line's fan shows its
// frame and the series alone, its flexible inserts being hidden; the
// rectangular and monoblock lines offer the inserts.
TEST_F(DuctWindowsTest, TheFanPageShowsWhatTheFamilyOffers)
{
    struct FanPage {
        int menuEntry, ductShape;
        const char* series;
        bool inserts;
    };
    for (const FanPage& page : {FanPage{3, 0, "VOV", true}, FanPage{3, 1, "VIR", false}, FanPage{1, 0, "VOV", true}}) {
        SCOPED_TRACE(page.series + std::string(page.inserts ? " with inserts" : ""));
        m.view.settings.Combo1 = page.ductShape;
        window.mnuU_Click(static_cast<std::uint8_t>(page.menuEntry));
        // A line of its fan alone, its properties applied once.
        m.sections.NSec = 1;
        m.sections.SecType[1] = 5;
        m.sections.ElmSetK[1] = 1;
        m.sections.CurSec = 1;
        Modal([&] { window.ShowChannelElementProperties(); }, [&](QWidget* modal) {
            EXPECT_EQ(modal->findChild<QGroupBox*>("Frame1_4")->title(), QString::fromUtf8("Вентилятор"));
            EXPECT_TRUE(modal->findChild<QGroupBox*>("Frame1_4")->isVisible());
            EXPECT_EQ(modal->findChild<QLineEdit*>("Text1")->text(), page.series);
            EXPECT_EQ(modal->findChild<QComboBox*>("Combo7")->isVisible(), page.inserts);
            EXPECT_EQ(modal->findChild<QLabel*>("Label16")->isVisible(), page.inserts);
            QTest::keyClick(modal, Qt::Key_Escape);
        });
    }
}

// A calculated round line's fan page has nothing to change: its OK takes the
// keys, so that Enter leaves the window as the close box does, the run kept.
TEST_F(DuctWindowsTest, ARoundLinesFanPageClosesByTheKeysOnItsOk)
{
    m.view.settings.Combo1 = 1;
    window.mnuU_Click(3);
    ASSERT_EQ(m.unit.UnitType, 7);
    RunAndSelectTheFan();
    if (HasFatalFailure()) return;
    const std::string status = m.view.main.Label4;
    prompt.shown.clear();
    bool closed = false;
    Modal([&] { window.ShowChannelElementProperties(); }, [&](QWidget* modal) {
        EXPECT_TRUE(modal->findChild<QGroupBox*>("Frame1_4")->isVisible());
        auto* ok = modal->findChild<QPushButton*>("Command1");
        EXPECT_TRUE(ok->isVisible());
        EXPECT_TRUE(ok->isEnabled());
        EXPECT_EQ(modal->focusWidget(), ok);
        if (modal->focusWidget() != nullptr) QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
        closed = !modal->isVisible();
        if (!closed) QTest::keyClick(modal, Qt::Key_Escape);
    });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(m.run.CalcOk(), 1);
    EXPECT_EQ(m.view.main.Label4, status);
    EXPECT_EQ(m.sections.ElmSetK[m.sections.CurSec], 1);
}

// The rectangular line run (F5), its fan clicked in the drawing, F3, OK at
// once: nothing on the page changed, so nothing is applied; the run, its
// variants and the unit's saved state stay.
TEST_F(DuctWindowsTest, OkOnAnUnchangedFanPageKeepsTheRun)
{
    RunAndSelectTheFan();
    if (HasFatalFailure()) return;
    const std::string status = m.view.main.Label4;
    const std::vector<std::string> variants = m.view.main.List2.List;
    ASSERT_FALSE(variants.empty());
    const bool changed = UnitChanged(m);
    prompt.shown.clear();
    bool pressed = false;
    Modal([&] { window.RunCommand("mnuProp"); }, [&](QWidget* modal) {
        auto* ok = modal->findChild<QPushButton*>("Command1");
        pressed = ok != nullptr && ok->isVisible() && ok->isEnabled();
        if (pressed) QTest::mouseClick(ok, Qt::LeftButton);
        if (modal->isVisible()) QTest::keyClick(modal, Qt::Key_Escape);
    });
    EXPECT_TRUE(pressed) << "the page offers OK";
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(m.run.CalcOk(), 1);
    EXPECT_EQ(m.view.main.Label4, status);
    EXPECT_EQ(m.view.main.List2.List, variants);
    EXPECT_EQ(UnitChanged(m), changed);
}

// The filter page of a duct line: a round line's filter has one kind and
// one class, so its page shows neither the filter types nor a class to
// choose, also when the line became round by the pick of a round variant;
// the rectangular line offers both.
TEST_F(DuctWindowsTest, TheFilterPageShowsWhatTheLinesShapeOffers)
{
    const auto expectFilterPage = [this](bool choices) {
        std::uint8_t filter = 0;
        for (int k = 1; k <= m.sections.NSec; ++k)
            if (m.sections.SecType[k] == PickerKindCode(kFilterKind)) filter = static_cast<std::uint8_t>(k);
        ASSERT_NE(filter, 0);
        m.sections.CurSec = filter;
        window.ShowModel();
        Modal([&] { window.RunCommand("mnuProp"); }, [&](QWidget* modal) {
            for (int i = 0; i < 3; ++i) {
                auto* option = modal->findChild<QRadioButton*>(QStringLiteral("Option2_%1").arg(i));
                ASSERT_TRUE(option);
                EXPECT_EQ(option->isVisible(), choices) << i;
            }
            EXPECT_EQ(modal->findChild<QComboBox*>("Combo2")->isEnabled(), choices);
            QTest::keyClick(modal, Qt::Key_Escape);
        });
    };
    for (int shape : {0, 1}) {
        SCOPED_TRACE(shape);
        m.view.settings.Combo1 = shape;
        window.mnuU_Click(3);
        test::AddPickedKinds(m, prompt, {kFilterKind});
        expectFilterPage(shape == 0);
    }
    // Both shapes listed: the pick of a round variant makes the line round.
    m.view.settings.Combo1 = 2;
    window.mnuU_Click(3);
    test::AddPickedKinds(m, prompt, {kFilterKind});
    window.ShowModel();
    window.RunCommand("mnuRun");
    auto* variants = window.findChild<QListWidget*>("List2");
    bool round = false;
    for (int row = 0; row < variants->count() && !round; ++row) {
        variants->setCurrentRow(row);
        round = m.unit.UnitType == 7;
    }
    ASSERT_TRUE(round) << "a round variant is listed";
    expectFilterPage(false);
}

TEST_F(DuctWindowsTest, DeleteKeyOnTheLineRemovesTheElement)
{
    m.sections.NSec = 2;
    m.sections.SecType[1] = 6;
    m.sections.SecType[2] = 5;
    m.sections.CurSec = 1;
    auto* line = window.findChild<QWidget*>("Picture2");
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(line, &del);
    EXPECT_EQ(Codes(), std::vector<int>{5});
    QApplication::sendEvent(line, &del);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Вентилятор удалять нельзя!"});
}

// A calculated line's heater or cooler window walked through with Tab: a
// box left as it was offers no OK and the window closes keeping the run; a
// value typed in a box and left is applied by OK and takes the results.
TEST_F(DuctWindowsTest, BoxesPassedThroughKeepTheRunAndATypedValueTakesIt)
{
    struct Coil {
        int kind;
        const char* first;
        const char* typed;
    };
    for (const Coil& coil : {Coil{kHeaterKind, "Text2_0", "-20"}, Coil{kCoolerKind, "Text7_0", "27"}}) {
        SCOPED_TRACE(coil.first);
        const std::uint8_t element = RunLineWith(3, coil.kind);
        ASSERT_NE(element, 0);
        ASSERT_EQ(m.run.CalcOk(), 1) << m.view.main.Label4;
        const std::string status = m.view.main.Label4;
        for (const bool typing : {false, true}) {
            SCOPED_TRACE(typing ? "a value typed" : "boxes passed through");
            m.sections.CurSec = element;
            Modal([&] { window.ShowChannelElementProperties(); }, [&](QWidget* modal) {
                modal->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(modal));
                auto* box = modal->findChild<QLineEdit*>(coil.first);
                box->setFocus(Qt::TabFocusReason);
                QApplication::processEvents();
                if (typing) test::ReplaceText(box, coil.typed);
                for (int tab = 0; tab < 6 && modal->focusWidget() != nullptr; ++tab) test::Key(modal->focusWidget(), Qt::Key_Tab);
                CloseOfferingOkOnlyWhenTyped(modal, typing);
            });
            ExpectTheRunKeptUnlessTyped(status, typing);
        }
        EXPECT_EQ(std::to_string(static_cast<int>(m.elements.ElmT1[element])), coil.typed);
    }
}

// A calculated line's heater made electric: the designation box shows the
// heater's designation, the series' prefix before the power, whole and from
// its start.
TEST_F(DuctWindowsTest, TheDesignationReadsWhole)
{
    const std::uint8_t element = RunLineWith(3, kHeaterKind);
    ASSERT_NE(element, 0);
    ASSERT_EQ(m.run.CalcOk(), 1) << m.view.main.Label4;
    m.sections.CurSec = element;
    QString shown;
    int textWidth = 0, room = 0, caret = -1;
    Modal([&] { window.ShowChannelElementProperties(); }, [&](QWidget* modal) {
        modal->findChild<QRadioButton*>("Option3_1")->click();
        QApplication::processEvents();
        auto* designation = modal->findChild<QLineEdit*>("Text1");
        shown = designation->text();
        // The room the box gives its text, as it paints it: within its frame,
        // less the line edit's margin of 2 on either side.
        QStyleOptionFrame frame;
        frame.initFrom(designation);
        frame.lineWidth = designation->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, designation);
        const QMargins margins = designation->textMargins();
        room = designation->style()->subElementRect(QStyle::SE_LineEditContents, &frame, designation).width() - 4 -
               margins.left() - margins.right();
        textWidth = designation->fontMetrics().horizontalAdvance(shown);
        caret = designation->cursorPosition();
        modal->close();
    });
    // The series' prefix leads the power: "NEA /15.57".
    EXPECT_FALSE(shown.startsWith(QLatin1Char(' '))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral(" /"))) << shown.toStdString();
    EXPECT_LE(textWidth, room) << shown.toStdString();
    EXPECT_EQ(caret, 0);
}

// Every page with boxes of a calculated line's element window (the
// rectangular line's pages, and the monoblock line's, its mixing page with
// two air temperatures among them) passed through box by box with Tab:
// nothing left as it was offers OK, and the window closes keeping the run,
// whatever coil layout the run chose. A temperature typed on the mixing
// page offers it.
TEST_F(DuctWindowsTest, EveryPagePassedThroughKeepsTheRun)
{
    struct Page {
        int family, kind;
    };
    const Page pages[] = {{3, kFilterKind}, {3, kHeaterKind}, {3, kCoolerKind}, {3, kSilencerKind}, {3, kRecuperatorKind},
                          {1, kFilterKind}, {1, kHeaterKind}, {1, kCoolerKind}, {1, kSilencerKind}, {1, kMixingKind}};
    std::set<std::string> passed;
    for (const auto& [family, kind] : pages) {
        SCOPED_TRACE("family " + std::to_string(family) + ", picker kind " + std::to_string(kind));
        const std::uint8_t element = RunLineWith(family, kind);
        ASSERT_NE(element, 0);
        ASSERT_EQ(m.run.CalcOk(), 1) << m.view.main.Label4;
        const std::string status = m.view.main.Label4;
        for (const bool typing : {false, true}) {
            if (typing && kind != kMixingKind) continue;
            SCOPED_TRACE(typing ? "an outdoor temperature typed" : "boxes passed through");
            m.sections.CurSec = element;
            Modal([&] { window.ShowChannelElementProperties(); }, [&](QWidget* modal) {
                modal->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(modal));
                for (QLineEdit* box : modal->findChildren<QLineEdit*>()) {
                    if (!box->isVisible() || !box->isEnabled() || box->isReadOnly()) continue;
                    box->setFocus(Qt::TabFocusReason);
                    QApplication::processEvents();
                    if (typing && box->objectName() == "Text14") test::ReplaceText(box, box->text() == "-20" ? "-21" : "-20");
                    test::Key(box, Qt::Key_Tab);
                    passed.insert(box->objectName().toStdString());
                }
                CloseOfferingOkOnlyWhenTyped(modal, typing);
            });
            ExpectTheRunKeptUnlessTyped(status, typing);
        }
    }
    for (const char* mixing : {"Text14", "Text9"}) EXPECT_EQ(passed.count(mixing), 1u) << mixing << " was not passed through";
}

// The picker and a heater's page in the edition-4 colours, in both
// languages, saved into the build tree for a look.
TEST_F(DuctWindowsTest, RendersThePickerAndAnElementPageInEditionFour)
{
    m.view.settings.Combo2 = 4;
    StartProg(m);
    window.mnuU_Click(3);
    m.sections.NSec = 2;
    m.sections.SecType[2] = 3;
    m.sections.CurSec = 2;
    for (int lang : {0, 1}) {
        m.view.settings.Combo3 = lang;
        window.frmNastr().Combo3_Click();
        const QString tail = QLatin1String(lang ? "En" : "Ru");
        Modal([&] { window.RunCommand("mnuAdd"); }, [&](QWidget* modal) {
            EXPECT_TRUE(modal->grab().save(QStringLiteral(QO_TEST_OUTPUT_DIR "/DuctPicker4%1.png").arg(tail)));
            modal->close();
        });
        Modal([&] { window.ShowChannelElementProperties(); }, [&](QWidget* modal) {
            EXPECT_TRUE(modal->grab().save(QStringLiteral(QO_TEST_OUTPUT_DIR "/DuctHeater4%1.png").arg(tail)));
            modal->close();
        });
    }
}

} // namespace
} // namespace qo
