// Every command that puts another unit in place of the current one asks
// first while the unit has unsaved changes, and only then: the family menu,
// New (before its first window, whether the wizard is then left without OK
// or with it), the settings window's OK and Open, each from a fresh start, a just opened project, a just saved
// unit and an edited unit, answered Yes, No or Escape in the real message box.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MainWindow.h"
#include "MessageBoxPrompt.h"
#include "ModalSteps.h"
#include "NoDesktop.h"
#include "core/support/FakeProjectWindows.h"
#include "core/support/TempFolder.h"
#include "model/UnitFamily.h"

namespace qo {
namespace {

constexpr const char* kLossWarning = "Несохранённые изменения текущей установки будут потеряны.";

enum class Answer { Yes, No, Escape };

void PressEscape(QWidget* window)
{
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(window, &escape);
}

// The question about unsaved changes comes up in the program's message box
// and is answered there; any other message is answered with its first button.
class AnsweringPrompt : public Prompt {
public:
    PromptAnswer Ask(const PromptMessage& message) override
    {
        if (message.text.find(kLossWarning) == std::string::npos)
            return message.buttons == PromptButtons::YesNo ? PromptAnswer::Yes : PromptAnswer::Ok;
        questions.push_back(message.text);
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            switch (answer) {
            case Answer::Yes: box->button(QMessageBox::Yes)->click(); break;
            case Answer::No: box->button(QMessageBox::No)->click(); break;
            case Answer::Escape: PressEscape(box); break;
            }
        });
        return boxes.Ask(message);
    }

    Answer answer = Answer::Yes;
    std::vector<std::string> questions;

private:
    gui::MessageBoxPrompt boxes;
};

using test::ModalSteps;

void Click(QWidget* window, const char* name) { window->findChild<QAbstractButton*>(QLatin1String(name))->click(); }

using test::NoDesktop;

enum class Path { FamilyMenu, NewLeftWithEscape, WizardOk, SettingsOk, Open };
enum class Before { FreshStart, JustOpened, JustSaved, Edited };

// Names of the cases, in the order of the enumerations.
const char* const kPathNames[] = {"FamilyMenu", "NewLeftWithEscape", "WizardOk", "SettingsOk", "Open"};
const char* const kBeforeNames[] = {"FreshStart", "JustOpened", "JustSaved", "Edited"};
const char* const kAnswerNames[] = {"Yes", "No", "Escape"};

struct Case {
    Path path;
    Before before;
    Answer answer;
};

std::vector<Case> AllCases()
{
    std::vector<Case> cases;
    for (Path path : {Path::FamilyMenu, Path::NewLeftWithEscape, Path::WizardOk, Path::SettingsOk, Path::Open}) {
        for (Before before : {Before::FreshStart, Before::JustOpened, Before::JustSaved})
            cases.push_back({path, before, Answer::Yes});
        for (Answer answer : {Answer::Yes, Answer::No, Answer::Escape}) cases.push_back({path, Before::Edited, answer});
    }
    return cases;
}

class ReplacingTheUnit : public ::testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite()
    {
        folder_ = std::make_unique<test::TempFolder>();
        for (const auto& file : std::filesystem::directory_iterator(QO_CATALOGUE_DIR)) {
            const std::string extension = file.path().extension().string();
            if (extension == ".db" || extension == ".ini")
                std::filesystem::copy_file(file.path(), folder_->File(file.path().filename().string()));
        }
        // Two projects of flows that no default unit has.
        Model m;
        ScriptedPrompt prompt;
        NoDesktop desktop;
        MainWindow maker(m, prompt, desktop, desktop);
        maker.EndProgram = [] {};
        ASSERT_EQ(maker.Form_Load(folder_->path()), StartUpResult::Ready);
        test::FakeProjectWindows dialogs;
        maker.UseProjectWindows(dialogs);
        for (const auto& [flow, file] : {std::pair{"12345", "first"}, std::pair{"23456", "second"}}) {
            TypeFlow(maker, flow);
            dialogs.saveAs = folder_->File(file);
            maker.RunCommand("mnuSave");
            ASSERT_TRUE(std::filesystem::exists(folder_->File(std::string(file) + ".qop")));
        }
    }
    static void TearDownTestSuite() { folder_.reset(); }

    void SetUp() override
    {
        window.EndProgram = [] {};
        ASSERT_EQ(window.Form_Load(folder_->path()), StartUpResult::Ready);
        window.UseProjectWindows(dialogs);
    }

    static void TypeFlow(MainWindow& w, const char* flow)
    {
        auto* box = w.findChild<QLineEdit*>("Text4_0");
        box->setText(QString::fromLatin1(flow));
        emit box->textEdited(box->text());
    }

    void Prepare(Before before)
    {
        switch (before) {
        case Before::FreshStart: break;
        case Before::JustOpened:
            dialogs.openPath = folder_->File("first.qop");
            window.RunCommand("mnuOpen");
            ASSERT_EQ(m.circuits.AirFlowIn[0], 12345);
            break;
        case Before::JustSaved:
            TypeFlow(window, "9000");
            dialogs.saveAs = folder_->File("edited");
            window.RunCommand("mnuSave");
            break;
        case Before::Edited: TypeFlow(window, "9000"); break;
        }
    }

    // Runs the command as a user does; true when it ended with another unit.
    // New shows its windows only when the unit may go (`mayGo`).
    bool Run(Path path, bool mayGo)
    {
        const auto ok = [](const char* button) { return [button](QWidget* w) { Click(w, button); }; };
        std::unique_ptr<ModalSteps> steps;
        switch (path) {
        case Path::FamilyMenu:
            window.findChild<QAction*>("mnuU_4")->trigger();
            return Family(m) == UnitFamily::RoofFan;
        case Path::NewLeftWithEscape:
            steps = std::make_unique<ModalSteps>(std::vector<std::pair<QString, ModalSteps::Act>>{
                {"frmInfo", PressEscape}, {"frmNew", [](QWidget* w) {
                     Click(w, "Option10_4"); // the series switches the family at once
                     PressEscape(w);
                 }}});
            window.RunCommand("mnuNew");
            EXPECT_EQ(steps->AllTaken(), mayGo);
            return Family(m) != UnitFamily::Sectional;
        case Path::WizardOk:
            steps = std::make_unique<ModalSteps>(std::vector<std::pair<QString, ModalSteps::Act>>{
                {"frmInfo", ok("Command1")}, {"frmNew", [](QWidget* w) {
                     Click(w, "Option10_4");
                     Click(w, "Command1");
                 }}});
            window.RunCommand("mnuNew");
            EXPECT_EQ(steps->AllTaken(), mayGo);
            return Family(m) == UnitFamily::RoofFan;
        case Path::SettingsOk:
            steps = std::make_unique<ModalSteps>(std::vector<std::pair<QString, ModalSteps::Act>>{{"frmNastr", ok("Command1")}});
            window.RunCommand("mnuNastr");
            EXPECT_TRUE(steps->AllTaken());
            return Traits(m).ductLine;
        case Path::Open:
            dialogs.openPath = folder_->File("second.qop");
            window.RunCommand("mnuOpen");
            return m.circuits.AirFlowIn[0] == 23456;
        }
        return false;
    }

    static std::unique_ptr<test::TempFolder> folder_;
    Model m;
    AnsweringPrompt prompt;
    NoDesktop desktop;
    MainWindow window{m, prompt, desktop, desktop};
    test::FakeProjectWindows dialogs;
};

std::unique_ptr<test::TempFolder> ReplacingTheUnit::folder_;

TEST_P(ReplacingTheUnit, AsksOnlyWhenChangesWouldBeLostAndKeepsTheUnitUnlessTheAnswerIsYes)
{
    const Case c = GetParam();
    Prepare(c.before);
    prompt.answer = c.answer;
    const bool changed = c.before == Before::Edited;
    const bool mayGo = !changed || c.answer == Answer::Yes;
    const bool replaced = Run(c.path, mayGo);

    const bool replacing = c.path != Path::NewLeftWithEscape;
    EXPECT_EQ(prompt.questions.size(), changed ? 1u : 0u);
    EXPECT_EQ(replaced, replacing && mayGo);
    if (replaced) return;
    // The unit stays as it was, with its family checked and its flow shown,
    // and its changes are still unsaved.
    EXPECT_EQ(Family(m), UnitFamily::Sectional);
    EXPECT_TRUE(window.findChild<QAction*>("mnuU_0")->isChecked());
    EXPECT_FALSE(window.findChild<QAction*>("mnuU_4")->isChecked());
    if (!changed) return;
    EXPECT_EQ(m.circuits.AirFlowIn[0], 9000);
    EXPECT_EQ(window.findChild<QLineEdit*>("Text4_0")->text(), QStringLiteral("9000"));
    prompt.questions.clear();
    window.findChild<QAction*>("mnuU_4")->trigger(); // the next replacement asks again
    EXPECT_EQ(prompt.questions.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(EveryPath, ReplacingTheUnit, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(kPathNames[static_cast<int>(info.param.path)]) + "_" +
                                    kBeforeNames[static_cast<int>(info.param.before)] + "_" +
                                    kAnswerNames[static_cast<int>(info.param.answer)];
                         });

} // namespace
} // namespace qo
