// Save and the unsaved work are two states. Save is offered from the start,
// by every run and invalidation, every family switch and the project
// information window's OK, and withdrawn by a save and by Open until one of
// those comes: a user can always save the unit just calculated. The unsaved
// work asks the questions: Exit asks nothing about a default unit, calculated
// or not, and asks once a value is typed. Walked through the real main window
// with keys and menus, in Russian and in English.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ModalSteps.h"
#include "TypedKeys.h"
#include "WalkedWindow.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

const QString kRunSucceeded[] = {QString::fromUtf8("Расчёт выполнен успешно!"), QStringLiteral("Success!")};
const std::string kExitQuestion[] = {"Выйти из программы?", "Exit?"};

class SaveOffered : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(w.window.isVisible());
        w.window.EndProgram = [this] { ended = true; };
        if (english) {
            test::ModalSteps settings({{QStringLiteral("frmNastr"), [](QWidget* window) {
                                            window->findChild<QComboBox*>("Combo3")->setCurrentIndex(1);
                                            window->findChild<QPushButton*>("Command1")->click();
                                        }}});
            w.Key(Qt::Key_F2);
            ASSERT_TRUE(settings.AllTaken());
        }
        ASSERT_EQ(w.m.unit.LangEng, english);
        w.files.saveAs = w.files.openPath = w.ProjectFile();
    }

    bool Enabled(const char* command) const { return w.window.findChild<QAction*>(command)->isEnabled(); }
    QString Status() const { return w.window.findChild<QWidget*>("Label4")->property("text").toString(); }

    void Run()
    {
        w.Key(Qt::Key_F5);
        ASSERT_EQ(Status(), kRunSucceeded[english]);
    }
    // Ctrl+S writes the unit to the project file.
    void Save()
    {
        std::filesystem::remove(w.ProjectFile());
        w.Key(Qt::Key_S, Qt::ControlModifier);
        ASSERT_TRUE(std::filesystem::exists(w.ProjectFile()));
    }
    void InformationOk()
    {
        test::ModalSteps info({{QStringLiteral("frmInfo"), [](QWidget* window) {
                                    window->findChild<QPushButton*>("Command1")->click();
                                }}});
        w.Key(Qt::Key_I, Qt::ControlModifier);
        ASSERT_TRUE(info.AllTaken());
    }

    const int english = GetParam();
    bool ended = false;
    test::WalkedWindow w;
};

TEST_P(SaveOffered, SaveFollowsItsStepsAndTheQuestionsTheUnsavedWork)
{
    const struct {
        const char* name;
        std::function<void()> step;
        bool offered; // Save, in the menu and on the toolbar
        bool unsaved;
    } steps[] = {
        {"start", [] {}, true, false},
        {"F5", [&] { Run(); }, true, false},
        {"Ctrl+S", [&] { Save(); }, false, false},
        {"information window's OK", [&] { InformationOk(); }, true, false},
        {"Ctrl+S after the OK", [&] { Save(); }, false, false},
        {"Open", [&] { w.Key(Qt::Key_O, Qt::ControlModifier); }, false, false},
        {"F5 after Open", [&] { Run(); }, true, false},
        {"Open again", [&] { w.Key(Qt::Key_O, Qt::ControlModifier); }, false, false},
        {"the duct line's default unit", [&] { w.window.findChild<QAction*>("mnuU_3")->trigger(); }, true, false},
        {"its run", [&] { Run(); }, true, false},
        {"the roof fan's default unit", [&] { w.window.findChild<QAction*>("mnuU_4")->trigger(); }, true, false},
        {"its run", [&] { Run(); }, true, false},
        {"the compact unit's default unit", [&] { w.window.findChild<QAction*>("mnuU_8")->trigger(); }, true, false},
        {"its run", [&] { Run(); }, true, false},
        {"its save", [&] { Save(); }, false, false},
        {"an air flow typed", [&] {
             auto* flow = w.window.findChild<QLineEdit*>("Text4_0");
             test::ReplaceText(flow, QString::number(flow->text().toInt() + 100));
         }, true, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.step();
        EXPECT_EQ(Enabled("mnuSave"), s.offered);
        EXPECT_EQ(Enabled("Toolbar1_Button3"), s.offered);
        EXPECT_EQ(UnitChanged(w.m), s.unsaved);
        // Exit asks only about unsaved work, whether Save is offered or not;
        // No keeps the program.
        w.boxes.texts.clear();
        w.window.findChild<QAction*>("mnuExit")->trigger();
        EXPECT_EQ(w.boxes.texts, s.unsaved ? std::vector<std::string>{kExitQuestion[english]} : std::vector<std::string>{});
        EXPECT_EQ(ended, !s.unsaved);
        ended = false;
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, SaveOffered, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) { return info.param ? "English" : "Russian"; });

} // namespace
} // namespace qo
