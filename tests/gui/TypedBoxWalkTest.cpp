// The section properties window walked from its own list of entry boxes, in
// Russian and English, on a sectional and a two-stream compact unit: on every
// page of every section, a value is typed into each box the page offers and
// not left with Tab; the window is then left by each way out the user has (OK,
// Enter, the close box or Alt+F4, another section's tab, another element of
// the section, Escape). Every way out but Escape applies the entry as Tab
// applies it: the elements, the boxes, the messages and the validity of the
// results end as after Tab, and a refused entry keeps the window, the section
// and the typed text where they were, and is told with a message that Tab
// does not give. Escape applies nothing. Every box of every page (the
// humidifier's with its switch either way), left by the close box with a text
// that is no number, is refused with a message that names the range the box's
// check holds, as the check shows it: both bounds are taken as typed, one
// beyond either is not.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "LoadedMainWindow.h"
#include "PropertiesWindow.h"
#include "SettingsWindow.h"
#include "TypedKeys.h"
#include "WaysOut.h"
#include "core/run/CompactUnits.h"
#include "model/PropWindowState.h"
#include "numbers/Numbers.h"
#include "properties/FieldEditors.h"
#include "treatment/ElementNumbering.h"
#include "unit/Drawing.h"
#include "unit/Layout.h"
#include "unit/PositionRoles.h"

namespace qo {
namespace {

// What a walk leaves: what the elements store, the texts the window keeps,
// the messages and where the window stands.
struct Outcome {
    ElementData before; // what the elements stored before the typing
    ElementData elements;
    std::array<std::string, 7> texts; // the fan limits and the humidifier's boxes
    std::set<std::string> messages;
    std::uint8_t calcOk = 0;
    bool shown = false;
    int section = 0;
    int element = 0;
    bool refused = false; // the window stays at the box, which holds the typed text
    QString boxAfter;     // what the box shows once left
};

bool SameElements(const ElementData& a, const ElementData& b)
{
    return a.ElmT1 == b.ElmT1 && a.ElmT2 == b.ElmT2 && a.ElmTw1 == b.ElmTw1 && a.ElmTw2 == b.ElmTw2 && a.ElmRH1 == b.ElmRH1 &&
           a.ElmRH2 == b.ElmRH2 && a.ElmRows == b.ElmRows;
}

std::array<std::string, 7> KeptTexts(const PropWindowState& p)
{
    return {p.Text18, p.Text19, p.Text20, p.Text24, p.Text25, p.Text26, p.Text27};
}

using WalkCase = std::tuple<int, int>; // unit family, English

class TypedBoxWalk : public test::LoadedMainWindow, public ::testing::WithParamInterface<WalkCase> {
protected:
    void SetUp() override
    {
        LoadedMainWindow::SetUp();
        if (english) {
            m.view.settings.Combo3 = 1;
            window.frmNastr().Combo3_Click();
        }
        if (family == 8) {
            window.mnuU_Click(8);
            test::ComposeCompact(m, {{3, 0, 0}, {42, 2, 1}, {12, 0, 2}, {11, 0, 3}, {13, 0, 4}, {3, 1, 0}, {13, 1, 4}});
        } else {
            SectionList& s = m.sections;
            s.NSec = 0;
            for (int code : {32, 18, 62, 42, 13, 48}) s.SecType[++s.NSec] = static_cast<std::uint8_t>(code);
            s.SecTier = {};
            s.LayoutOk = 0;
            ElmtNamCalc(m);
            chkRecup(m);
        }
        ReLayout(m);
        Drawing(m);
        window.ShowModel();
        m.run.Set(Verdict::Valid);
        start = m;
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        props = &window.frmProp();
    }
    void TearDown() override
    {
        props->hide();
        window.hide();
    }

    template <typename W> W* Ctl(const char* name) const { return props->findChild<W*>(QLatin1String(name)); }

    // The window shown on element `element` of section `section`, from the start.
    void ShowAt(int section, int element)
    {
        // Hidden, the window leaves no box of the walk before.
        props->hide();
        m = start;
        m.sections.CurSec = static_cast<std::uint8_t>(section);
        m.sections.SecChg[static_cast<std::size_t>(section)] = static_cast<std::uint8_t>(element);
        props->show();
        props->activateWindow();
        QApplication::processEvents();
        if (QApplication::activeWindow() != props) {
            QApplication::setActiveWindow(props);
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == props; }, 500));
        }
        prompt.shown.clear();
    }

    // The entry boxes the page shown offers, by the window's own list.
    std::vector<std::string> OfferedBoxes() const
    {
        std::vector<std::string> names;
        auto offered = [&](const std::string& name) {
            auto* box = props->findChild<QLineEdit*>(QString::fromStdString(name));
            if (box != nullptr && box->isVisibleTo(props) && box->isEnabled() && !box->isReadOnly()) names.push_back(name);
        };
        ForEachPropControl(m.view.props, [&](const std::string& name, const PropControl&, PropRole role) {
            if (role == PropRole::Page) offered(name);
        });
        for (const char* name : {"Text18", "Text19", "Text20", "Text24", "Text25", "Text26", "Text27"}) offered(name);
        return names;
    }

    // Types `typed` into the box without leaving it and takes the way out.
    Outcome Walk(int section, int element, const std::string& name, const QString& typed, test::Way way)
    {
        ShowAt(section, element);
        auto* box = props->findChild<QLineEdit*>(QString::fromStdString(name));
        // The user clicks into the box: the box the window gave the focus to is left on the way.
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        m.run.Set(Verdict::Valid);
        prompt.shown.clear();
        Outcome o;
        o.before = m.elements;
        test::ReplaceText(box, typed);
        auto* tabs = Ctl<QTabBar>("TabStrip1");
        auto* list = Ctl<QComboBox>("Combo7");
        switch (way) {
        case test::Way::Tab: test::Key(box, Qt::Key_Tab); break;
        case test::Way::Ok: QTest::mouseClick(Ctl<QPushButton>("Command1"), Qt::LeftButton); break;
        case test::Way::Enter: test::Key(box, Qt::Key_Return); break;
        case test::Way::CloseBox: props->close(); break;
        case test::Way::OtherTab: {
            const int other = section % tabs->count();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(other).center());
            break;
        }
        case test::Way::OtherElement:
            // The list opens when its press is taken; the user then picks the other element.
            QTest::mousePress(list, Qt::LeftButton);
            if (list->view()->isVisible()) {
                list->hidePopup();
                list->setCurrentIndex((element + 1) % list->count());
            }
            break;
        case test::Way::Escape: test::Key(box, Qt::Key_Escape); break;
        default: break; // the window has no pages
        }
        QApplication::processEvents();
        o.elements = m.elements;
        o.texts = KeptTexts(m.view.props);
        for (const std::string& text : prompt.texts()) o.messages.insert(text);
        o.calcOk = m.run.CalcOk();
        o.shown = props->isVisible();
        o.section = m.sections.CurSec;
        o.element = list->currentIndex();
        o.refused = o.shown && o.section == section && o.element == element && box->text() == typed &&
                    QApplication::focusWidget() == box;
        if (way == test::Way::OtherTab && o.shown && !o.refused) {
            // Back on the section, the page shows what the box was left with.
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(section - 1).center());
            list->setCurrentIndex(element);
        }
        if (way == test::Way::OtherElement && o.shown && !o.refused) list->setCurrentIndex(element);
        if (way == test::Way::Tab || way == test::Way::OtherTab || way == test::Way::OtherElement) o.boxAfter = box->text();
        return o;
    }

    const int family = std::get<0>(GetParam());
    const int english = std::get<1>(GetParam());
    Model start;
    gui::PropertiesWindow* props = nullptr;
};

TEST_P(TypedBoxWalk, EveryWayOutButEscapeAppliesTheEntryAsTabDoes)
{
    std::set<std::string> walked;
    for (int section = 1; section <= start.sections.NSec; ++section) {
        ShowAt(section, 0);
        const int elements = Ctl<QComboBox>("Combo7")->count();
        for (int element = 0; element < elements; ++element) {
            ShowAt(section, element);
            for (const std::string& name : OfferedBoxes()) {
                // Each box of the window once, on the first page that offers it.
                if (!walked.insert(name).second) continue;
                const QString shown = props->findChild<QLineEdit*>(QString::fromStdString(name))->text();
                // A number the box takes, and a text it refuses.
                for (const QString& typed : {QString::number(shown.toDouble() + 1), QStringLiteral("x")}) {
                    SCOPED_TRACE("section " + std::to_string(section) + ", element " + std::to_string(element) + ", " + name +
                                 " typed " + typed.toStdString());
                    const Outcome tab = Walk(section, element, name, typed, test::Way::Tab);
                    for (test::Way way : {test::Way::Ok, test::Way::Enter, test::Way::CloseBox, test::Way::OtherTab, test::Way::OtherElement, test::Way::Escape}) {
                        if (way == test::Way::OtherElement && elements < 2) continue;
                        if (way == test::Way::OtherTab && start.sections.NSec < 2) continue;
                        SCOPED_TRACE(std::string("left by ") + test::WayName(way));
                        const Outcome o = Walk(section, element, name, typed, way);
                        if (way == test::Way::Escape) {
                            EXPECT_TRUE(SameElements(o.elements, o.before));
                            EXPECT_EQ(o.texts, KeptTexts(start.view.props));
                            EXPECT_FALSE(o.shown);
                            continue;
                        }
                        EXPECT_TRUE(SameElements(o.elements, tab.elements));
                        EXPECT_EQ(o.texts, tab.texts);
                        // A way out that Tab's refusal keeps the user from tells why.
                        if (tab.refused) EXPECT_EQ(o.messages.size(), tab.messages.size() + 1) << "the refusal was not told";
                        else EXPECT_EQ(o.messages, tab.messages);
                        EXPECT_EQ(o.calcOk, tab.calcOk);
                        // Enter leaves the window open whatever the check found.
                        if (way == test::Way::Enter) EXPECT_TRUE(o.shown || !tab.refused);
                        else EXPECT_EQ(o.refused, tab.refused);
                        if (!tab.boxAfter.isEmpty() && !o.boxAfter.isEmpty()) {
                            EXPECT_EQ(o.boxAfter, tab.boxAfter);
                        }
                    }
                }
            }
        }
    }
    EXPECT_GE(walked.size(), family == 8 ? 8u : 18u);
}

// True when the box's check takes `value` as typed: accepted, neither
// clamped nor refused, with the window's other boxes as they stand.
bool CheckHolds(const Model& shown, const std::string& box, double value)
{
    Model m = shown;
    ScriptedPrompt prompt;
    const std::string typed = QString::number(value).toStdString();
    *PropBoxText(m, box) = typed;
    return PropTextLostFocus(m, prompt, box) == BoxLeave::Accepted && *PropBoxText(m, box) == typed;
}

TEST_P(TypedBoxWalk, EveryRefusalNamesTheRangeTheCheckHolds)
{
    // "... -60...20!", "... 8...35!"; "... at most 100!" and "... не более 100!" without a lower bound.
    static const std::regex kRange(R"((?:(-?[\d.]+)\.\.\.|(?:of at most|не более) )(-?[\d.]+)!$)");
    int told = 0;
    // The page of the element, with the humidifier's switch turned when
    // `turned` (its process boxes show while it is on); false when the page
    // has no switch.
    const auto show = [&](int section, int element, bool turned) {
        ShowAt(section, element);
        if (!turned) return true;
        auto* automatic = Ctl<QCheckBox>("Check4");
        if (!automatic->isVisible()) return false;
        QTest::mouseClick(automatic, Qt::LeftButton);
        QApplication::processEvents();
        return true;
    };
    for (int section = 1; section <= start.sections.NSec; ++section) {
        ShowAt(section, 0);
        const int elements = Ctl<QComboBox>("Combo7")->count();
        for (int element = 0; element < elements; ++element) {
            for (bool turned : {false, true}) {
                if (!show(section, element, turned)) continue;
                for (const std::string& name : OfferedBoxes()) {
                    SCOPED_TRACE("section " + std::to_string(section) + ", element " + std::to_string(element) +
                                 (turned ? ", the switch turned, " : ", ") + name);
                    show(section, element, turned);
                    const Model shown = m;
                    auto* box = props->findChild<QLineEdit*>(QString::fromStdString(name));
                    box->setFocus(Qt::MouseFocusReason);
                    QApplication::processEvents();
                    prompt.shown.clear();
                    test::ReplaceText(box, QStringLiteral("x"));
                    props->close();
                    QApplication::processEvents();
                    if (!props->isVisible()) continue; // a box that takes any text: nothing to tell
                    ASSERT_FALSE(prompt.texts().empty()) << "the refusal was not told";
                    const std::string message = prompt.texts().back();
                    std::smatch range;
                    ASSERT_TRUE(std::regex_search(message, range, kRange)) << message << ": no range named";
                    ++told;
                    const double upper = *ParseNumber(range[2].str());
                    EXPECT_TRUE(CheckHolds(shown, name, upper)) << message << ": the upper bound is not taken";
                    EXPECT_FALSE(CheckHolds(shown, name, upper + 1)) << message << ": the check takes more";
                    if (range[1].matched) {
                        const double lower = *ParseNumber(range[1].str());
                        EXPECT_TRUE(CheckHolds(shown, name, lower)) << message << ": the lower bound is not taken";
                        EXPECT_FALSE(CheckHolds(shown, name, lower - 1)) << message << ": the check takes less";
                    } else {
                        EXPECT_TRUE(CheckHolds(shown, name, upper - 1000)) << message << ": the check has a lower bound";
                    }
                }
            }
        }
    }
    EXPECT_GE(told, family == 8 ? 8 : 18);
}

std::string WalkName(const ::testing::TestParamInfo<WalkCase>& info)
{
    return std::string(std::get<0>(info.param) == 8 ? "CompactUnit" : "SectionalUnit") + (std::get<1>(info.param) ? "English" : "Russian");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TypedBoxWalk, ::testing::Combine(::testing::Values(0, 8), ::testing::Values(0, 1)), WalkName);

} // namespace
} // namespace qo
