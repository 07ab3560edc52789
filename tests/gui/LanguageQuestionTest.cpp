// The question that follows OK of the settings window after a change of the
// language (whether the duct line is to replace a unit with unsaved changes)
// is asked over the main window as it was: the calculated unit's status and
// results stay on view until the user answers.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "MainWindow.h"
#include "NoDesktop.h"
#include "OpenSettings.h"
#include "core/run/SampleUnits.h"
#include "core/support/TempFolder.h"
#include "model/RunResults.h"

namespace qo {
namespace {

// Answers as told, and looks at the main window while each box is open.
struct WatchedPrompt : ScriptedPrompt {
    PromptAnswer Ask(const PromptMessage& message) override
    {
        if (whileAsked) whileAsked(message);
        return ScriptedPrompt::Ask(message);
    }
    std::function<void(const PromptMessage&)> whileAsked;
};

struct LanguageQuestion : ::testing::Test {
    Model m;
    WatchedPrompt prompt;
    test::NoDesktop desktop;
    MainWindow window{m, prompt, desktop, desktop};
    test::TempFolder folder; // OK writes the settings file there

    void SetUp() override
    {
        window.EndProgram = [] {};
        window.Beep = [] {};
        ASSERT_EQ(window.Form_Load(QO_CATALOGUE_DIR), StartUpResult::Ready);
        for (const auto& entry : std::filesystem::directory_iterator(m.unit.AppPath))
            if (entry.path().extension() == ".db" || entry.path().filename() == "Qo.ini")
                std::filesystem::copy_file(entry.path(), folder.File(entry.path().filename().string()));
        m.unit.AppPath = folder.path();
        window.show();
    }
};

TEST_F(LanguageQuestion, TheMainWindowKeepsItsResultsWhileTheQuestionIsOpen)
{
    test::ApplyHeaterUnit(m, prompt);
    window.RunCommand("mnuRun");
    QApplication::processEvents();
    ASSERT_TRUE(ResultsValid(m));
    auto* status = window.findChild<QLabel*>("Label4");
    auto* power = window.findChild<QLineEdit*>("Text3_0");
    ASSERT_EQ(status->text(), QString::fromUtf8("Расчёт выполнен успешно!"));
    const QString result = power->text();
    ASSERT_FALSE(result.isEmpty());

    int asked = 0;
    prompt.answers = {PromptAnswer::No}; // the unit stays
    prompt.whileAsked = [&](const PromptMessage& question) {
        ++asked;
        SCOPED_TRACE(question.text);
        QApplication::processEvents();
        EXPECT_TRUE(ResultsValid(m));
        EXPECT_EQ(status->text(), QStringLiteral("Success!")) << "the run, in the language chosen";
        EXPECT_EQ(power->text(), result) << "the results stay until the answer";
    };
    ASSERT_TRUE(test::WhileSettingsOpen(window, [](QDialog& settings) {
        settings.findChild<QComboBox*>("Combo3")->setCurrentIndex(1);
        settings.findChild<QPushButton*>("Command1")->click();
    }));
    prompt.whileAsked = nullptr;
    QApplication::processEvents();
    ASSERT_EQ(asked, 1) << "OK asks whether the duct line replaces the unit";
    EXPECT_EQ(m.unit.LangEng, 1);
    EXPECT_TRUE(ResultsValid(m)) << "the run is shown again in English";
    EXPECT_EQ(status->text(), QStringLiteral("Success!"));
    EXPECT_EQ(power->text(), result);
}

} // namespace
} // namespace qo
