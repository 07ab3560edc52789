/*
 * Tests of the settings window on its own, without the main window, reading and writing a settings
 * file in a temporary folder. The fixture writes the default file and installs hooks that only
 * count or record the calls the window makes back into the program, so each test can check which
 * calls happened. Most tests first call Combo3_Click, which loads the window from the file. The
 * tests then edit controls, press keys or buttons, and check the model, the prompts shown, the
 * hook counters and the file's bytes. Visit drives a visit that runs while the window is shown.
 */
#include "SettingsWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "TypedKeys.h"
#include "core/settings/SettingsRangeCases.h"
#include "core/shell/SettingsTestSupport.h"
#include "core/support/TempFolder.h"
#include "platform/AtomicFile.h"

namespace qo::gui {
namespace {

using test::Key;
using test::ReplaceText;
using test::Type;

// The message expected when the settings file cannot be read or a line in it is refused; the tests
// below expect it twice, before the window shows and as it shows.
const char* const kReadFailed =
    "Проверьте ваши параметры по умолчанию в настройках программы! И перезапустите программу!";

// Leaving a box is imitated by sending the focus-out event straight to it, so its check on leaving
// runs without another widget taking the focus or the window being active.
void LeaveBox(QLineEdit* box)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
    // Lets the reactions to the focus-out finish before the caller checks the selection and the
    // focus.
    QApplication::processEvents();
}

// Each test gets a fresh model, prompt, window and settings file; the counters start at zero and
// tell how often the window called back into the program.
class SettingsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window reads and writes Qo.ini under this path, so each test works on its own copy
        // in the temporary folder.
        m.unit.AppPath = folder.path();
        // The file is written in CP1251, and the tests read it back the same way with
        // Cp1251ToUtf8.
        test::WriteBytes(folder.File("Qo.ini"), Utf8ToCp1251(test::DefaultSettingsText()));
        SettingsWindow::Hooks h;
        h.StartProg = [this] { ++startProg; };
        // Records each family number the window asks for; the OK test expects exactly {7}, and the
        // refusal tests expect nothing.
        h.mnuU_Click = [this](std::int16_t f) { families.push_back(f); };
        h.PropShowFanNumber = [this] { ++fanNumberShown; };
        h.EndProgram = [this] { ++ended; };
        window.setHooks(h);
    }
    // Returns null when no child of that name and type exists, so a renamed control fails at its
    // first use.
    template <typename W = QLineEdit>
    W* control(const char* name) { return window.findChild<W*>(QString::fromLatin1(name)); }
    // The settings command's visit of the window, worked with `inside`
    // while it is shown; `inside` leaves it.
    void Visit(const std::function<void()>& inside)
    {
        // The zero-delay timer fires only once an event loop runs, so `inside` acts while Visit
        // has the window shown; if `inside` leaves the window open, the test fails and closes it,
        // so Visit can return.
        QTimer::singleShot(0, [&] {
            QApplication::processEvents();
            inside();
            if (window.isVisible()) {
                ADD_FAILURE() << "the settings window stayed open";
                window.close();
            }
        });
        window.Visit();
    }
    std::string fileBytes()
    {
        std::string bytes;
        ReadWholeFile(folder.File("Qo.ini"), bytes);
        return bytes;
    }

    // Declared first, so it is constructed before and destroyed after every other member, the
    // window included.
    test::SeparatorScope dot{'.'};
    test::TempFolder folder;
    Model m;
    ScriptedPrompt prompt;
    // Members are constructed in declaration order, so m and prompt exist before the window takes
    // them.
    SettingsWindow window{m, prompt};
    int startProg = 0, fanNumberShown = 0, ended = 0;
    std::vector<int> families;
};

TEST_F(SettingsWindowTest, FirstUseLoadsTheWindowWithTheFileAndRussianCaptions)
{
    // On a window never loaded, the language list's click loads it from the file first.
    window.Combo3_Click();
    EXPECT_TRUE(window.isLoaded());
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(control("Text2")->text(), "-28");
    EXPECT_EQ(control("Text11")->text(), "28.5");
    EXPECT_EQ(control<QComboBox>("Combo1")->currentText(), "Одновременно");
    EXPECT_EQ(control<QComboBox>("Combo2")->currentText(), "Москва");
    EXPECT_EQ(control<QComboBox>("Combo3")->currentText(), "Русский");
    EXPECT_EQ(window.windowTitle(), "Настройка");
    EXPECT_EQ(control<QPushButton>("Command2")->text(), "Параметры по умолчанию");
    EXPECT_EQ(control<QGroupBox>("Frame9")->title(), "Воздух");
    EXPECT_TRUE(control<QPushButton>("Command1")->isDefault());
    // The tooltip names the upper bound that the OK refusals below enforce for Text17 and Text18.
    EXPECT_EQ(control("Text17")->toolTip(), "Не более 400Па");
    EXPECT_FALSE(control("Text15")->isEnabled());
    EXPECT_FALSE(control("Text8")->isEnabled());
    EXPECT_EQ(control("Text1_0")->maxLength(), 50);
    // Loading calls StartProg at least once, so the counter is already above zero when later tests
    // compare it.
    EXPECT_GE(startProg, 1);
}

TEST_F(SettingsWindowTest, EnglishChangesEveryLoadedWindowAndKeepsTheDuctShape)
{
    // A bare main window with objects named frmQO, mnuHelp, Frame7_0 and Label18, so the language
    // change has controls outside the settings window to caption.
    QMainWindow main;
    main.setObjectName("frmQO");
    auto* help = main.menuBar()->addAction("Помощь");
    help->setObjectName("mnuHelp");
    auto* supply = new QGroupBox("Приток", &main);
    supply->setObjectName("Frame7_0");
    auto* label18 = new QLabel(&main);
    label18->setObjectName("Label18");

    window.Combo3_Click();
    // The duct shape is chosen before the language so the test can check that the change of
    // language leaves it at 1.
    control<QComboBox>("Combo1")->setCurrentIndex(1);
    EXPECT_EQ(m.unit.ChanMode, 1);
    control<QComboBox>("Combo3")->setCurrentIndex(1);
    EXPECT_EQ(m.unit.LangEng, 1);
    EXPECT_EQ(window.windowTitle(), "Settings");
    EXPECT_EQ(control<QGroupBox>("Frame11")->title(), "Allowable Pressure Loss, Pa");
    EXPECT_EQ(control<QComboBox>("Combo1")->currentText(), "Round");
    EXPECT_EQ(m.unit.ChanMode, 1);
    EXPECT_EQ(help->text(), "?");
    EXPECT_EQ(supply->title(), "Supply");
    EXPECT_EQ(label18->text(), "Supply");
    // A second run leaves everything as it is.
    window.Combo3_Click();
    EXPECT_EQ(control<QComboBox>("Combo1")->currentIndex(), 1);
    EXPECT_EQ(label18->text(), "Supply");
}

TEST_F(SettingsWindowTest, OkRefusalsKeepTheWindowOpenAndTheFileUnchanged)
{
    window.Combo3_Click();
    window.show();
    QApplication::processEvents();
    const std::string before = fileBytes();
    // Each case makes one box bad: above 400 for the two pressure boxes, an inlet temperature not
    // below the outlet, and an empty percentage box.
    struct Case { const char* control; const char* text; const char* message; } cases[] = {
        {"Text17", "400.5", "Дорегулирование должно быть в пределах 0...400!"},
        {"Text18", "401", "Дорегулирование должно быть в пределах 0...400!"},
        {"Text2", "19", "Температура воздуха на входе в нагреватель должна быть меньше температуры выхода!"},
        {"Text19", "", "Значение поля \"Доп. откл. от тр. параметров, %: Малые изолированные установки, max\" должно "
                       "быть числом в пределах 0...100!"},
    };
    for (const Case& c : cases) {
        // The defaults are put back before each case, so the only bad value is the one the case
        // types and the earlier case's bad value is gone.
        control<QPushButton>("Command2")->click();
        prompt.shown.clear();
        ReplaceText(control(c.control), QString::fromUtf8(c.text));
        control<QPushButton>("Command1")->click();
        // Exactly one message, the case's own; the window stays open and the file keeps its bytes.
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{c.message}) << c.control;
        EXPECT_TRUE(window.isVisible()) << c.control;
        EXPECT_EQ(fileBytes(), before) << c.control;
    }
    EXPECT_TRUE(families.empty());
}

// Every box that can be typed into (the direct-drive deviations after
// Ctrl+Z), just beyond either end of its range that has a bound, and with a
// text that is no number, in both languages: OK names
// the box, keeps the window open with the focus in the box and writes nothing.
TEST_F(SettingsWindowTest, OkRefusesEveryBoxBeyondItsRangeNamingTheBox)
{
    window.Combo3_Click();
    window.show();
    QApplication::processEvents();
    // Ctrl+Z on the language list enables Text15 and Text16, the direct-drive deviations, which
    // are otherwise disabled and would be skipped.
    Key(control<QComboBox>("Combo3"), Qt::Key_Z, Qt::ControlModifier);
    const std::string before = fileBytes();
    int typed = 0;
    for (int lang : {0, 1}) {
        control<QComboBox>("Combo3")->setCurrentIndex(lang);
        for (const test::RangeCase& c : test::kRangeCases) {
            QLineEdit* box = control(c.control);
            // A disabled box cannot be typed into, so it is not counted.
            if (!box->isEnabled()) continue; // filled only from the file or by the defaults
            ++typed;
            const QString kept = box->text();
            // Three texts for each box: just below its range, just above it, and one that is no
            // number.
            for (const char* outside : {c.below, c.above, "abc"}) {
                prompt.shown.clear();
                ReplaceText(box, QString::fromUtf8(outside));
                control<QPushButton>("Command1")->click();
                ASSERT_EQ(prompt.texts().size(), 1u) << c.control << "=" << outside;
                // The message must contain the box's caption in the language now chosen.
                EXPECT_NE(prompt.texts()[0].find(lang ? c.en : c.ru), std::string::npos) << prompt.texts()[0];
                EXPECT_TRUE(window.isVisible());
                EXPECT_EQ(window.focusWidget(), box) << c.control;
            }
            // The box gets its valid text back, so the next box's refusal is caused by that box
            // alone.
            ReplaceText(box, kept);
        }
    }
    // 16 enabled boxes per language, two languages; a box that becomes disabled or a new range
    // case changes this count.
    EXPECT_EQ(typed, 2 * 16);
    EXPECT_EQ(fileBytes(), before);
    EXPECT_TRUE(families.empty());
}

TEST_F(SettingsWindowTest, OkWritesTheTypedValuesAndHides)
{
    window.Combo3_Click();
    window.show();
    QApplication::processEvents();
    ReplaceText(control("Text1_0"), "ООО \"Вент\"");
    // The quote characters are dropped as they are typed, so the file's quoted field never holds
    // one.
    EXPECT_EQ(control("Text1_0")->text(), "ООО Вент"); // the quote is refused on entry
    ReplaceText(control("Text17"), "350");
    control<QComboBox>("Combo1")->setCurrentIndex(1);
    control<QPushButton>("Command1")->click();
    EXPECT_FALSE(window.isVisible());
    // OK reports family 7 through the hook once, and only when the window accepted everything.
    EXPECT_EQ(families, std::vector<int>{7});
    // The file lines are quoted pairs ending in CR LF, except the duct-shape line, whose value is
    // unquoted.
    const std::string text = Cp1251ToUtf8(fileBytes());
    EXPECT_NE(text.find("\"Организация\",\"ООО Вент\"\r\n"), std::string::npos);
    EXPECT_NE(text.find("\"дросселирование\",\"350\"\r\n"), std::string::npos);
    EXPECT_NE(text.find("\"Одновременный расчёт канальных=\",1\r\n"), std::string::npos);
}

TEST_F(SettingsWindowTest, ValidatorsCheckWhenTheBoxIsLeft)
{
    window.Combo3_Click();
    auto* t6 = control("Text6");
    // Typed digit by digit, a value is not judged before it is complete.
    ReplaceText(t6, "75");
    EXPECT_EQ(t6->text(), "75");
    EXPECT_FALSE(t6->hasSelectedText());
    LeaveBox(t6);
    EXPECT_FALSE(t6->hasSelectedText());
    // Leaving a bad value takes the focus back with the whole text selected.
    ReplaceText(t6, "7");
    LeaveBox(t6);
    EXPECT_EQ(t6->selectedText(), "7");
    EXPECT_EQ(window.focusWidget(), t6);
    auto* t3 = control("Text3");
    // An empty Text3 also takes the focus back, and leaving a box never shows a message; messages
    // come only from OK.
    ReplaceText(t3, "");
    LeaveBox(t3);
    EXPECT_EQ(window.focusWidget(), t3);
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(SettingsWindowTest, HiddenKeysAppendOfficesAndEnableTheDirectDriveDeviations)
{
    window.Combo3_Click();
    // Three Ctrl+A presses in Text1_2 take the office list from three entries to six.
    for (int i = 0; i < 3; ++i) Key(control("Text1_2"), Qt::Key_A, Qt::ControlModifier);
    auto* offices = control<QComboBox>("Combo2");
    ASSERT_EQ(offices->count(), 6);
    for (int i = 3; i < 6; ++i) EXPECT_EQ(offices->itemText(i), "SALMIK");
    offices->setCurrentIndex(4);
    EXPECT_EQ(m.unit.OfficeIdx, 4);
    // Ctrl+Z calls PropShowFanNumber once and leaves four entries in the properties window's
    // Combo2 list.
    Key(control<QComboBox>("Combo3"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(fanNumberShown, 1);
    EXPECT_EQ(m.view.props.Combo2.List.size(), 4u);
    EXPECT_TRUE(control("Text15")->isEnabled());
    EXPECT_TRUE(control("Text16")->isEnabled());
}

TEST_F(SettingsWindowTest, CloseBoxDiscardsTheEditsAndTheAppendedOffices)
{
    window.Combo3_Click();
    Visit([&] {
        Key(control("Text2"), Qt::Key_A, Qt::ControlModifier);
        ReplaceText(control("Text2"), "-40");
        // An edit reaches the model at once, before OK, which is why closing must put it back.
        EXPECT_EQ(m.view.settings.Text2, "-40");
        window.close();
    });
    EXPECT_FALSE(window.isVisible());
    // The close box undoes the edit and drops the appended offices, and it neither reports a
    // family nor ends the program.
    EXPECT_EQ(m.view.settings.Text2, "-28");
    EXPECT_EQ(control<QComboBox>("Combo2")->count(), 3);
    EXPECT_TRUE(families.empty());
    EXPECT_EQ(ended, 0);
}

TEST_F(SettingsWindowTest, EscapeClosesWithoutWritingAndPutsEverySettingBack)
{
    window.Combo3_Click();
    // A copy of the settings as loaded, compared field by field after Escape.
    const SettingsStore opened = m.view.settings;
    std::string file;
    int startProgBefore = 0;
    Visit([&] {
        file = fileBytes();
        startProgBefore = startProg;
        ReplaceText(control("Text2"), "-40");
        Key(control("Text2"), Qt::Key_A, Qt::ControlModifier);
        control<QComboBox>("Combo2")->setCurrentIndex(3);
        control<QComboBox>("Combo1")->setCurrentIndex(1);
        control<QComboBox>("Combo3")->setCurrentIndex(1);
        EXPECT_EQ(window.windowTitle(), "Settings");
        Key(control("Text2"), Qt::Key_Escape);
    });
    // Escape hides the window, leaves the file's bytes alone and puts back the language, office
    // and duct shape both in the settings and in the model.
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(fileBytes(), file);
    EXPECT_EQ(m.view.settings.Text2, "-28");
    EXPECT_EQ(m.view.settings.Combo2, opened.Combo2);
    EXPECT_EQ(m.view.settings.Combo2List, opened.Combo2List);
    EXPECT_EQ(m.view.settings.Combo1, opened.Combo1);
    EXPECT_EQ(m.view.settings.Combo3, opened.Combo3);
    EXPECT_EQ(m.unit.LangEng, 0);
    EXPECT_EQ(m.unit.OfficeIdx, 0);
    EXPECT_EQ(m.unit.ChanMode, 2);
    EXPECT_EQ(window.windowTitle(), "Настройка");
    EXPECT_TRUE(families.empty());
    EXPECT_GT(startProg, startProgBefore); // the office chosen on the way applied its edition at once
    // Shown again, the window shows the settings in force.
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(control("Text2")->text(), "-28");
    EXPECT_EQ(control<QComboBox>("Combo2")->count(), 3);
    window.close();
}

TEST(SettingsWindowSize, ALanguageChangeKeepsTheWindowsSizeAndItsOkButtonInPlace)
{
    for (int first : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "opened in language " << first);
        test::SeparatorScope dot{'.'};
        test::TempFolder folder;
        std::string text = test::DefaultSettingsText();
        const std::string russian = "\"Язык=\",0";
        text.replace(text.find(russian), russian.size(), "\"Язык=\"," + std::to_string(first));
        test::WriteBytes(folder.File("Qo.ini"), Utf8ToCp1251(text));
        Model m;
        m.unit.AppPath = folder.path();
        ScriptedPrompt prompt;
        SettingsWindow window{m, prompt};
        // No EndProgram hook is set here; only the two the window calls while loading and changing
        // language.
        SettingsWindow::Hooks h;
        h.StartProg = [] {};
        h.mnuU_Click = [](std::int16_t) {};
        window.setHooks(h);
        window.Combo3_Click();
        ASSERT_EQ(m.unit.LangEng, first);
        window.show();
        QApplication::processEvents();
        const QSize size = window.size();
        auto* ok = window.findChild<QPushButton*>("Command1");
        // The OK button's place is taken in the window's own coordinates, so moving the window
        // does not change it.
        const QPoint okAt = ok->mapTo(&window, QPoint(0, 0));
        // Away from the first language, back to it, and away again, checking the size and the OK
        // button's place after each change.
        for (int language : {1 - first, first, 1 - first}) {
            window.findChild<QComboBox*>("Combo3")->setCurrentIndex(language);
            QApplication::processEvents();
            EXPECT_EQ(window.size(), size) << "language " << language;
            EXPECT_EQ(ok->mapTo(&window, QPoint(0, 0)), okAt) << "language " << language;
        }
        window.close();
    }
}

TEST_F(SettingsWindowTest, MissingFileShowsTheMessageTwiceAndEndsTheProgramWhenClosed)
{
    std::filesystem::remove(folder.File("Qo.ini"));
    // With no file the loading shows the window and does not return until it is closed, so a timer
    // closes it after 100 ms.
    QTimer::singleShot(100, &window, [this] { window.close(); });
    window.Combo3_Click();
    EXPECT_EQ(prompt.texts(), (std::vector<std::string>{kReadFailed, kReadFailed}));
    // Closing after a failed read ends the program once through the hook.
    EXPECT_EQ(ended, 1);
    // The window showed the contents as built, with the language in force
    // selected, so that OK writes no list without an entry.
    EXPECT_EQ(control("Text2")->text(), "-26");
    EXPECT_EQ(control<QComboBox>("Combo3")->currentIndex(), 0);
}

// Every value the window's own checks take reads back at the next start: a
// deviation of 150 % for the direct drive with English chosen starts in
// English with the file's values.
TEST_F(SettingsWindowTest, ADirectDriveDeviationTheWindowTakesStartsInTheFilesLanguage)
{
    std::string text = test::DefaultSettingsText();
    // Three replacements: a deviation of 150 that the window's own check takes, English, and a
    // zero frost temperature.
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"\"Отклонение мин (цк)=\",\"5\"", "\"Отклонение мин (цк)=\",\"150\""},
                                   {"\"Язык=\",0", "\"Язык=\",1"}, {"\"tфр\",\"5\"", "\"tфр\",\"0\""}})
        text.replace(text.find(from), from.size(), to);
    test::WriteBytes(folder.File("Qo.ini"), Utf8ToCp1251(text));
    window.Combo3_Click();
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(control("Text16")->text(), "150");
    EXPECT_EQ(control("Text12")->text(), "0");
    EXPECT_EQ(control<QComboBox>("Combo3")->currentText(), "English");
    EXPECT_EQ(m.unit.LangEng, 1);
}

// A line the reader cannot take costs that line alone: the message names it
// with its value (twice: before the window shows and as it shows), the
// window shows every other line's value, and its OK writes them with the
// file's language, never a list without an entry.
TEST_F(SettingsWindowTest, ABadLineIsNamedAndTheOtherLinesKeepTheirValues)
{
    std::string text = test::DefaultSettingsText();
    // The deviation gets a text that is no number, while the language and the outlet temperature
    // get values the reader takes.
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"\"Отклонение мин (цк)=\",\"5\"", "\"Отклонение мин (цк)=\",\"много\""},
                                   {"\"Язык=\",0", "\"Язык=\",1"}, {"\"tвых\",\"18\"", "\"tвых\",\"22\""}})
        text.replace(text.find(from), from.size(), to);
    test::WriteBytes(folder.File("Qo.ini"), Utf8ToCp1251(text));
    // The timer presses OK while the loading waits for the window, so the written file can be
    // checked.
    QTimer::singleShot(100, &window, [this] { control<QPushButton>("Command1")->click(); });
    window.Combo3_Click();
    // The message names the refused line by its number in the file, its key and the text it held.
    const std::string named = std::string(kReadFailed) + "\nLine 13 \"Отклонение мин (цк)=\": the value \"много\" is not taken.";
    EXPECT_EQ(prompt.texts(), (std::vector<std::string>{named, named}));
    EXPECT_EQ(ended, 1);
    const std::string written = Cp1251ToUtf8(fileBytes());
    // The refused line is written with the value the window holds as built, not the file's text.
    EXPECT_NE(written.find("\"Отклонение мин (цк)=\",\"10\"\r\n"), std::string::npos); // as built
    EXPECT_NE(written.find("\"tвых\",\"22\"\r\n"), std::string::npos);
    EXPECT_NE(written.find("\"Язык=\",1\r\n"), std::string::npos);
    // No line is written with -1, the index a list has when no entry is selected.
    EXPECT_EQ(written.find(",-1\r\n"), std::string::npos);
}

TEST_F(SettingsWindowTest, KeepsItsSizeAndPlaceAndShowsItsListsWholeInBothLanguages)
{
    window.Combo3_Click();
    window.show();
    QApplication::processEvents();
    // The geometry is taken once, while the window is shown in the first language; every later
    // show must match it.
    const QRect first = window.geometry();
    for (int language : {1, 0, 1}) {
        control<QComboBox>("Combo3")->setCurrentIndex(language);
        // OK hides the window, so it is shown again before its geometry is checked.
        control<QPushButton>("Command1")->click(); // OK hides the window
        window.show();
        QApplication::processEvents();
        EXPECT_EQ(window.geometry(), first) << "language " << language;
        for (const char* name : {"Combo1", "Combo2", "Combo3"}) {
            auto* list = control<QComboBox>(name);
            // Each entry's text must be narrower than its list, so no entry is cut off in either
            // language.
            for (int i = 0; i < list->count(); ++i)
                EXPECT_LT(list->fontMetrics().horizontalAdvance(list->itemText(i)), list->width())
                    << name << " " << list->itemText(i).toStdString();
        }
    }
}

} // namespace
} // namespace qo::gui
