// The windows with entry boxes beside the section properties window walked
// from their own lists of boxes, in Russian and English, through the real
// main window: the duct-line element window (every element of a line, the
// boxes of its page), the settings window (the store's list of text boxes),
// the project information window (its fields) and the new-unit wizard (its
// number boxes). An accepted value is typed into each box and not left with
// Tab; the window is then left by each way out it has (OK, Enter, the close
// box or Alt+F4, the wizard's other pages, Escape). Every way out applies the
// entry as Tab does, or announces it with a message and keeps the window,
// apart from the ways out that discard the whole visit: Escape, the settings
// window's close box (its Cancel) and the wizard's (the wizard is left
// without building).
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "ModalSteps.h"
#include "TypedKeys.h"
#include "WalkedWindow.h"
#include "channel/DuctComposition.h"
#include "WaysOut.h"
#include "channel/ElementPicker.h"
#include "core/channel/ChannelFixture.h"
#include "numbers/Numbers.h"
#include "project/ProjectCapture.h"
#include "settings/SettingsChecks.h"
#include "settings/SettingsFields.h"

namespace qo {
namespace {

enum class Kind { ElementWindow, Settings, Information, Wizard };
// What a window does with a typed entry when it is left that way.
enum class EntryFate { AsTab, Discards };

struct WalkedKind {
    Kind kind;
    const char* name; // the window's objectName
    std::vector<test::Way> ways;
    std::function<EntryFate(test::Way)> expected;
};

// Escape discards everywhere it is a way out.
EntryFate EscapeDiscards(test::Way way) { return way == test::Way::Escape ? EntryFate::Discards : EntryFate::AsTab; }

const WalkedKind kKinds[] = {
    {Kind::ElementWindow, "frmPropVOV", {test::Way::Ok, test::Way::Enter, test::Way::CloseBox, test::Way::Escape}, EscapeDiscards},
    // The close box is the settings window's Cancel: the whole visit is put back.
    {Kind::Settings, "frmNastr", {test::Way::Ok, test::Way::Enter, test::Way::CloseBox, test::Way::Escape},
     [](test::Way way) { return way == test::Way::CloseBox || way == test::Way::Escape ? EntryFate::Discards : EntryFate::AsTab; }},
    // The window's boxes are the project's texts, taken at OK and at the
    // close box; Escape takes none.
    {Kind::Information, "frmInfo", {test::Way::Ok, test::Way::Enter, test::Way::CloseBox, test::Way::Escape}, EscapeDiscards},
    // The wizard builds the unit at its OK only: its close box leaves it
    // without building, as Escape does.
    {Kind::Wizard, "frmNew", {test::Way::Enter, test::Way::CloseBox, test::Way::NextPage, test::Way::PreviousPage, test::Way::Escape},
     [](test::Way way) { return way == test::Way::CloseBox || way == test::Way::Escape ? EntryFate::Discards : EntryFate::AsTab; }},
};

QPushButton* NamedButton(QWidget* window, const char* name) { return window->findChild<QPushButton*>(name); }

// A button clicked with the mouse, as the user clicks it: the click takes the
// focus, so the box being typed in is left first.
void MouseClick(QWidget* window, const char* name) { QTest::mouseClick(NamedButton(window, name), Qt::LeftButton); }

// What one visit left.
struct LeftVisit {
    std::string applied; // what the program keeps of the window's boxes
    bool announced = false;
    bool stayed = false;
};

using EntryWalkCase = std::tuple<WalkedKind, int>; // window, English

class EntryWindowWalk : public ::testing::TestWithParam<EntryWalkCase> {
protected:
    void SetUp() override
    {
        if (english) {
            test::ModalSteps steps({{QStringLiteral("frmNastr"), [](QWidget* window) {
                                         window->findChild<QComboBox*>("Combo3")->setCurrentIndex(1);
                                         NamedButton(window, "Command1")->click();
                                     }}});
            w.Key(Qt::Key_F2);
            ASSERT_TRUE(steps.AllTaken());
        }
        if (walked.kind == Kind::ElementWindow) w.ComposeDuctLine();
        start = w.m;
        w.KeepSettingsFiles();
    }

    // What the program keeps of the window's boxes: the settings store's
    // texts, or the project a save would write.
    std::string Applied()
    {
        if (walked.kind == Kind::Settings) {
            std::string texts;
            for (std::string_view name : SettingsTextControls()) texts += *SettingsText(w.m.view.settings, name) + '\n';
            return texts;
        }
        ProjectData project = CaptureProject(w.m);
        project.Date = 0;
        return EncodeProject(project, 0);
    }

    // The window opened on the unit and settings of the start, and `act` run
    // in it; `act` leaves it or the call does not return.
    void Open(int opening, const std::function<void(QWidget*)>& act)
    {
        w.m = start;
        w.window.ShowModel();
        w.PutBackSettingsFiles();
        bool reached = false;
        auto actOnce = [&](QWidget* window) {
            reached = true;
            act(window);
        };
        std::vector<std::pair<QString, test::ModalSteps::Act>> windows;
        // New shows the information window before the wizard.
        if (walked.kind == Kind::Wizard) windows.emplace_back(QStringLiteral("frmInfo"), [](QWidget* info) { MouseClick(info, "Command1"); });
        windows.emplace_back(QString::fromLatin1(walked.name), actOnce);
        test::ModalSteps steps(windows);
        switch (walked.kind) {
        case Kind::ElementWindow:
            w.Click(w.Drawing(), w.ElementPoints().at(static_cast<std::size_t>(opening)));
            w.Key(Qt::Key_F3);
            break;
        case Kind::Settings: w.Key(Qt::Key_F2); break;
        case Kind::Information: w.window.RunCommand("mnuInfo"); break;
        case Kind::Wizard: w.window.RunCommand("mnuNew"); break;
        }
        ASSERT_TRUE(reached) << walked.name << " did not open";
        w.boxes.texts.clear();
    }

    // The openings of the window: each element of the line, else the window once.
    int Openings() const { return walked.kind == Kind::ElementWindow ? static_cast<int>(w.ElementPoints().size()) : 1; }

    // The entry boxes the window offers, by its own list.
    std::vector<QString> OfferedBoxes(QWidget* window) const
    {
        std::vector<QString> names;
        auto offer = [&](QLineEdit* box) {
            if (box != nullptr && box->isEnabled() && !box->isReadOnly() && (walked.kind == Kind::Wizard || box->isVisibleTo(window)))
                names.push_back(box->objectName());
        };
        if (walked.kind == Kind::Settings) {
            for (std::string_view name : SettingsTextControls()) offer(window->findChild<QLineEdit*>(QString::fromUtf8(name.data(), static_cast<int>(name.size()))));
        } else {
            for (QLineEdit* box : window->findChildren<QLineEdit*>()) offer(box);
        }
        return names;
    }

    // The wizard shows the page of the box; the other windows show every box at once.
    void ShowPageOf(QWidget* window, QLineEdit* box)
    {
        if (walked.kind != Kind::Wizard) return;
        while (NamedButton(window, "Command7")->isEnabled()) NamedButton(window, "Command7")->click();
        while (!box->isVisible() && NamedButton(window, "Command8")->isEnabled()) NamedButton(window, "Command8")->click();
    }

    // OK, which the wizard offers on its last page.
    void Confirm(QWidget* window)
    {
        if (walked.kind == Kind::Wizard)
            while (!NamedButton(window, "Command1")->isEnabled() && NamedButton(window, "Command8")->isEnabled()) NamedButton(window, "Command8")->click();
        MouseClick(window, "Command1");
    }

    // A value the box takes: its number one up (or down), else its text with a digit more.
    QString Accepted(const QString& name, const QString& shown) const
    {
        const std::string control = name.toStdString();
        const auto takes = [&](const QString& text) {
            return walked.kind != Kind::Settings || !HasFieldValidator(control) || FieldValueGood(control, text.toStdString());
        };
        if (const auto number = ParseNumber(shown.toStdString())) {
            for (double step : {1.0, -1.0})
                if (const QString text = QString::number(*number + step); takes(text)) return text;
        }
        return shown.left(40) + QStringLiteral("7");
    }

    // Types `typed` into the box without leaving it and takes the way out.
    LeftVisit Walk(int opening, const QString& name, const QString& typed, test::Way way)
    {
        LeftVisit visit;
        Open(opening, [&](QWidget* window) {
            auto* box = window->findChild<QLineEdit*>(name);
            ShowPageOf(window, box);
            box->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            w.boxes.texts.clear();
            test::ReplaceText(box, typed);
            switch (way) {
            case test::Way::Tab: test::Key(box, Qt::Key_Tab); break;
            case test::Way::Ok: Confirm(window); break;
            case test::Way::Enter: test::UserKey(w.window, Qt::Key_Return); break;
            case test::Way::CloseBox: window->close(); break;
            case test::Way::NextPage: MouseClick(window, "Command8"); break;
            case test::Way::PreviousPage: MouseClick(window, "Command7"); break;
            case test::Way::Escape: test::UserKey(w.window, Qt::Key_Escape); break;
            default: break; // the windows have no tabs, and show one element each
            }
            QApplication::processEvents();
            visit.announced = !w.boxes.texts.empty();
            visit.stayed = window->isVisible();
            // A window still open after the way out is confirmed, unless it announced a refusal.
            if (visit.stayed) {
                if (visit.announced) test::UserKey(w.window, Qt::Key_Escape);
                else Confirm(window);
            }
        });
        QApplication::processEvents();
        visit.applied = Applied();
        return visit;
    }

    const WalkedKind& walked = std::get<0>(GetParam());
    const int english = std::get<1>(GetParam());
    test::WalkedWindow w;
    Model start;
};

TEST_P(EntryWindowWalk, EveryWayOutAppliesTheEntryAsTabDoesOrAnnouncesIt)
{
    int walkedBoxes = 0;
    for (int opening = 0; opening < Openings(); ++opening) {
        std::vector<std::pair<QString, QString>> boxes; // name, shown text
        Open(opening, [&](QWidget* window) {
            for (const QString& name : OfferedBoxes(window)) boxes.emplace_back(name, window->findChild<QLineEdit*>(name)->text());
            test::UserKey(w.window, Qt::Key_Escape);
        });
        const std::string before = Applied();
        for (const auto& [name, shown] : boxes) {
            const QString typed = Accepted(name, shown);
            SCOPED_TRACE(std::string(walked.name) + ", opening " + std::to_string(opening) + ", " + name.toStdString() + " typed " +
                         typed.toStdString());
            const LeftVisit tab = Walk(opening, name, typed, test::Way::Tab);
            ASSERT_FALSE(tab.announced) << "the value typed is no accepted value";
            EXPECT_TRUE(tab.applied != before) << "Tab and OK did not apply the value typed";
            ++walkedBoxes;
            for (test::Way way : walked.ways) {
                SCOPED_TRACE(std::string("left by ") + test::WayName(way));
                const LeftVisit visit = Walk(opening, name, typed, way);
                if (walked.expected(way) == EntryFate::Discards) {
                    EXPECT_TRUE(visit.applied == before) << "the entry was applied";
                    continue;
                }
                // Applied as Tab applies it, or announced with the window kept.
                if (visit.announced) EXPECT_TRUE(visit.stayed) << "announced, but the window was left";
                else EXPECT_TRUE(visit.applied == tab.applied) << (visit.applied == before ? "nothing was applied" : "not applied as Tab applies it");
            }
        }
    }
    EXPECT_GE(walkedBoxes, 2);
}

std::string EntryWalkName(const ::testing::TestParamInfo<EntryWalkCase>& info)
{
    static const std::map<Kind, std::string> names = {{Kind::ElementWindow, "ElementWindow"},
                                                      {Kind::Settings, "Settings"},
                                                      {Kind::Information, "ProjectInformation"},
                                                      {Kind::Wizard, "NewUnitWizard"}};
    return names.at(std::get<0>(info.param).kind) + (std::get<1>(info.param) ? "English" : "Russian");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, EntryWindowWalk, ::testing::Combine(::testing::ValuesIn(kKinds), ::testing::Values(0, 1)), EntryWalkName);

} // namespace
} // namespace qo
