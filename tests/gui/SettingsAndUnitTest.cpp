// The settings window opened over a calculated unit (F2), left by Escape, by
// its close box or by OK with another edition: the main window goes on
// showing the unit it calculates.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QShowEvent>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "LoadedMainWindow.h"
#include "OpenProperties.h"
#include "PropertiesWindow.h"
#include "SettingsWindow.h"
#include "TypedKeys.h"
#include "catalogue/NewUnitWizard.h"
#include "core/shell/SettingsTestSupport.h"
#include "core/support/TempFolder.h"
#include "model/RunResults.h"
#include "model/SectionCodes.h"
#include "model/UnitFamily.h"
#include "platform/AtomicFile.h"

namespace qo {
namespace {

using test::Key;

const char* const kSuccess[] = {"Расчёт выполнен успешно!", "Success!"};

// The program started from a folder of its own: the sample catalogue and a
// settings file of the given language, office and duct shape.
struct Program {
    Program(int lang, int office, int ductShape = 2)
    {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(QO_CATALOGUE_DIR))
            if (entry.path().extension() == ".db") fs::create_symlink(entry.path(), folder.File(entry.path().filename().string()));
        std::string text = test::DefaultSettingsText();
        auto put = [&text](const std::string& line, int value) { text.replace(text.find(line) + line.size(), 1, std::to_string(value)); };
        put("\"Город=\",", office);
        put("\"Язык=\",", lang);
        put("\"Одновременный расчёт канальных=\",", ductShape);
        test::WriteBytes(folder.File("Qo.ini"), Utf8ToCp1251(text));
        window.EndProgram = [] {};
        started = window.Form_Load(folder.path()) == StartUpResult::Ready;
    }

    // A filter, heater and cooler unit of size 12 with its right-hand service
    // side, calculated.
    bool calculatedUnit()
    {
        WizardInputs in;
        in.flow = "10000";
        in.pressure = "300";
        in.sizeIndex = 3;
        in.serviceSide = 1;
        in.choices.filter = in.choices.heater = in.choices.cooler = true;
        ApplyNewUnit(m, prompt, in);
        window.RunCommand("mnuRun");
        prompt.shown.clear();
        return m.run.CalcOk() == 1;
    }

    // F2, then `inside` on the settings window while it is shown.
    void withSettings(const std::function<void(QWidget&)>& inside)
    {
        QTimer::singleShot(0, [&] {
            QApplication::processEvents(); // the window reads its file when it becomes active
            QWidget* settings = QApplication::activeModalWidget();
            ASSERT_NE(settings, nullptr);
            inside(*settings);
            if (settings->isVisible()) {
                ADD_FAILURE() << "the settings window stayed open";
                settings->close();
            }
        });
        window.RunCommand("mnuNastr");
    }

    QComboBox* mainList(const char* name) { return window.findChild<QComboBox*>(QString::fromLatin1(name)); }
    std::string status() const { return m.view.main.StatusBar1Panel[1]; }
    std::string fileBytes() const
    {
        std::string bytes;
        ReadWholeFile(folder.File("Qo.ini"), bytes);
        return bytes;
    }

    test::TempFolder folder;
    Model m;
    ScriptedPrompt prompt;
    test::NoDesktop desktop;
    MainWindow window{m, prompt, desktop, desktop};
    bool started = false;
};

template <typename W = QWidget> W* In(QWidget& w, const char* name) { return w.findChild<W*>(QString::fromLatin1(name)); }

TEST(SettingsAndUnit, EscapeAndTheCloseBoxLeaveTheCalculatedUnitAsItWas)
{
    enum class Leave { Escape, CloseBox };
    for (Leave leave : {Leave::Escape, Leave::CloseBox})
    for (bool edits : {false, true})
    for (int lang : {0, 1}) {
        SCOPED_TRACE(testing::Message() << (leave == Leave::Escape ? "Escape" : "close box") << (edits ? ", edits" : "")
                                        << ", language " << lang);
        Program p(lang, 0);
        ASSERT_TRUE(p.started);
        ASSERT_TRUE(p.calculatedUnit());
        const std::string designation = p.status();
        ASSERT_EQ(designation.rfind("DOZ12P", 0), 0u) << designation;
        const std::string file = p.fileBytes();
        const QString result = p.window.findChild<QLineEdit*>("Text3_0")->text();
        p.withSettings([&](QWidget& settings) {
            if (edits) {
                test::ReplaceText(In<QLineEdit>(settings, "Text2"), "-40");
                for (int i = 0; i < 3; ++i) Key(In(settings, "Text1_0"), Qt::Key_A, Qt::ControlModifier);
                In<QComboBox>(settings, "Combo2")->setCurrentIndex(4); // another edition, applied at once
                In<QComboBox>(settings, "Combo3")->setCurrentIndex(1 - lang);
            }
            if (leave == Leave::Escape) Key(In(settings, "Text2"), Qt::Key_Escape);
            else settings.close();
        });
        EXPECT_EQ(p.fileBytes(), file);
        EXPECT_EQ(p.m.view.settings.Text2, "-28");
        EXPECT_EQ(p.m.unit.LangEng, lang);
        EXPECT_EQ(p.m.view.main.Image1Logo, 0);
        EXPECT_EQ(p.mainList("Combo2")->currentText(), "DOZ12");
        EXPECT_EQ(p.window.findChild<QComboBox*>("Combo3")->currentIndex(), 1);
        EXPECT_EQ(p.m.unit.SizeNo, 12);
        EXPECT_EQ(p.status(), designation);
        EXPECT_EQ(p.m.run.CalcOk(), 1);
        EXPECT_EQ(p.window.findChild<QLineEdit*>("Text3_0")->text(), result);
        // The next run calculates the same unit.
        p.window.RunCommand("mnuRun");
        EXPECT_TRUE(p.prompt.texts().empty());
        EXPECT_EQ(p.m.view.main.Label4, kSuccess[lang]);
        EXPECT_EQ(p.status(), designation);
    }
}

TEST(SettingsAndUnit, OkWithAnotherEditionKeepsTheUnitInTheNewEditionsSizeList)
{
    const struct Case {
        int from, to;
        const char* size;
    } cases[] = {{0, 3, "ORVATA-K12"}, {0, 5, "OB12"}, {5, 0, "DOZ12"}};
    for (const Case& c : cases)
    for (int lang : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "office " << c.from << " to " << c.to << ", language " << lang);
        Program p(lang, c.from);
        ASSERT_TRUE(p.started);
        ASSERT_TRUE(p.calculatedUnit());
        p.prompt.answers = {PromptAnswer::No}; // keep the unit
        p.withSettings([&](QWidget& settings) {
            for (int i = 0; i < 3; ++i) Key(In(settings, "Text1_0"), Qt::Key_A, Qt::ControlModifier);
            In<QComboBox>(settings, "Combo2")->setCurrentIndex(c.to);
            In<QPushButton>(settings, "Command1")->click();
        });
        EXPECT_EQ(p.m.unit.UnitType, 0);
        EXPECT_EQ(p.mainList("Combo2")->currentText(), c.size);
        EXPECT_EQ(p.window.findChild<QComboBox*>("Combo3")->currentIndex(), 1);
        EXPECT_EQ(p.m.unit.SizeNo, 12);
        EXPECT_EQ(p.status().rfind(std::string(c.size) + "P", 0), 0u) << p.status();
        // The results were those of the previous edition's tables.
        EXPECT_EQ(p.m.run.CalcOk(), 0);
        p.prompt.shown.clear();
        p.window.RunCommand("mnuRun");
        EXPECT_TRUE(p.prompt.texts().empty());
        EXPECT_EQ(p.m.run.CalcOk(), 1);
        EXPECT_EQ(p.m.view.main.Label4, c.to == 5 ? "Подбор проведён!" : kSuccess[lang]);
        EXPECT_EQ(p.status().rfind(std::string(c.size) + "P", 0), 0u) << p.status();
    }
}

// OK with a duct shape loads its duct line in place of the sectional unit:
// its section table names the duct line's columns at once, before a run.
TEST(SettingsAndUnit, OkWithADuctShapeShowsTheDuctLinesSectionTable)
{
    for (int lang : {0, 1}) {
        SCOPED_TRACE(lang);
        Program p(lang, 0);
        ASSERT_TRUE(p.started);
        ASSERT_TRUE(p.calculatedUnit());
        p.prompt.answers = {PromptAnswer::Yes}; // the unit may go
        p.withSettings([&](QWidget& settings) {
            In<QComboBox>(settings, "Combo1")->setCurrentIndex(0); // rectangular
            In<QPushButton>(settings, "Command1")->click();
        });
        ASSERT_EQ(Family(p.m), UnitFamily::RectangularLine);
        const auto* table = p.window.findChild<QTableWidget*>("MSFlexGrid1");
        EXPECT_EQ(table->horizontalHeaderItem(1)->text(), lang == 0 ? QString::fromUtf8("Обозначение секций") : QString::fromUtf8("Short Name"));
    }
}

// A minimised settings window restored is shown again, which is no new
// visit: Escape still puts back the office chosen before the window opened.
// The cells of the section table as shown.
std::vector<QString> TableCells(const QTableWidget& table)
{
    std::vector<QString> cells;
    for (int row = 0; row < table.rowCount(); ++row)
        for (int col = 0; col < table.columnCount(); ++col) cells.push_back(table.item(row, col) ? table.item(row, col)->text() : QString());
    return cells;
}

// OK with a duct shape over a unit with unsaved changes asks whether the
// duct line may replace it; No keeps the unit, its section table with its
// drops, and its results, after a success as after a problem in an element.
TEST(SettingsAndUnit, NoToTheDuctLineKeepsTheUnitItsTableAndItsResults)
{
    for (bool problem : {false, true})
    for (int lang : {0, 1}) {
        SCOPED_TRACE(testing::Message() << (problem ? "problem in an element" : "success") << ", language " << lang);
        Program p(lang, 0, 0); // rectangular duct lines
        ASSERT_TRUE(p.started);
        WizardInputs in;
        in.flow = "10000";
        in.pressure = "300";
        in.choices.filter = in.choices.heater = in.choices.cooler = true;
        ApplyNewUnit(p.m, p.prompt, in);
        p.window.RunCommand("mnuRun");
        ASSERT_EQ(p.m.run.CalcOk(), 1);
        if (problem) {
            // The heater's outlet entered above what it can heat to in the
            // properties window, then its Calculate.
            test::OpenProperties(p.window, [&](gui::PropertiesWindow& props) {
                const SectionList& s = p.m.sections;
                int coils = 1;
                while (coils < s.NSec && s.SecType[static_cast<std::size_t>(coils)] != section::kHeaterWaterCooler) ++coils;
                ASSERT_EQ(s.SecType[static_cast<std::size_t>(coils)], section::kHeaterWaterCooler);
                props.findChild<QTabBar*>("TabStrip1")->setCurrentIndex(coils - 1);
                props.findChild<QComboBox*>("Combo7")->setCurrentIndex(0); // the heater
                auto* outlet = props.findChild<QLineEdit*>("Text2_1");
                ASSERT_TRUE(outlet->isVisible());
                outlet->setText(QStringLiteral("90"));
                emit outlet->textEdited(QStringLiteral("90"));
                QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
                QApplication::sendEvent(outlet, &left);
                props.findChild<QPushButton*>("Command3")->click();
            });
            ASSERT_EQ(p.m.view.main.Label4, lang == 0 ? "Проблема с элементом!" : "Problem in element!");
        }
        const auto* table = p.window.findChild<QTableWidget*>("MSFlexGrid1");
        const std::vector<QString> cells = TableCells(*table);
        ASSERT_FALSE(table->item(0, 7)->text().isEmpty()) << "the first section's drop";
        const QString status = p.window.findChild<QLabel*>("Label4")->text();
        const QString loss = p.window.findChild<QLineEdit*>("Text9_0")->text();
        ASSERT_FALSE(loss.isEmpty());
        const auto verdict = p.m.run.CalcOk();
        p.prompt.shown.clear();
        p.prompt.answers = {PromptAnswer::No}; // keep the unit
        p.withSettings([&](QWidget& settings) {
            QTest::qWait(50); // the window reads its file once it is on the screen
            QTest::keyClick(&settings, Qt::Key_Return); // OK, nothing changed
        });
        ASSERT_EQ(p.prompt.shown.size(), 1u) << "the question whether the duct line may replace the unit";
        EXPECT_EQ(Family(p.m), UnitFamily::Sectional);
        EXPECT_EQ(TableCells(*table), cells) << "the section table with its drops";
        EXPECT_EQ(p.window.findChild<QLabel*>("Label4")->text(), status);
        EXPECT_EQ(p.window.findChild<QLineEdit*>("Text9_0")->text(), loss);
        EXPECT_EQ(p.m.run.CalcOk(), verdict);
    }
}

TEST(SettingsAndUnit, EscapeAfterARestoreFromMinimisedPutsBackTheOffice)
{
    Program p(0, 0);
    ASSERT_TRUE(p.started);
    ASSERT_TRUE(p.calculatedUnit());
    const std::string designation = p.status();
    p.withSettings([&](QWidget& settings) {
        In<QComboBox>(settings, "Combo2")->setCurrentIndex(2); // another office
        ASSERT_EQ(p.m.view.settings.Combo2, 2);
        settings.showMinimized();
        settings.showNormal();
        QShowEvent shown; // what the window system sends with the restore
        QApplication::sendEvent(&settings, &shown);
        QApplication::processEvents();
        Key(In(settings, "Text2"), Qt::Key_Escape);
    });
    EXPECT_EQ(p.m.view.settings.Combo2, 0);
    EXPECT_EQ(p.m.view.main.Image1Logo, 0);
    EXPECT_EQ(p.status(), designation);
    EXPECT_EQ(p.m.run.CalcOk(), 1);
}

std::vector<std::string> Entries(const QComboBox* list)
{
    std::vector<std::string> entries;
    for (int i = 0; i < list->count(); ++i) entries.push_back(list->itemText(i).toStdString());
    return entries;
}

// The properties window's size list names the sizes as the main window's
// does, in every edition (offices 3, 4, 5 and the default edition's), after
// OK and after a later visit left by Escape.
TEST(SettingsAndUnit, ThePropertiesWindowNamesTheSizesAsTheMainWindowDoes)
{
    Program p(0, 0);
    ASSERT_TRUE(p.started);
    ASSERT_TRUE(p.calculatedUnit());
    const auto expectSameSizes = [&](const char* when) {
        SCOPED_TRACE(when);
        const QComboBox* sizes = p.mainList("Combo2");
        test::OpenProperties(p.window, [&](gui::PropertiesWindow& props) {
            const auto* shown = props.findChild<QComboBox*>("Combo4");
            EXPECT_EQ(Entries(shown), Entries(sizes));
            EXPECT_EQ(shown->currentText().toStdString(), sizes->currentText().toStdString());
        });
    };
    for (int office : {4, 3, 5, 0}) {
        SCOPED_TRACE(testing::Message() << "office " << office);
        p.prompt.answers = {PromptAnswer::No}; // keep the unit
        p.withSettings([&](QWidget& settings) {
            for (int i = 0; i < 3; ++i) Key(In(settings, "Text1_0"), Qt::Key_A, Qt::ControlModifier);
            In<QComboBox>(settings, "Combo2")->setCurrentIndex(office);
            In<QPushButton>(settings, "Command1")->click();
        });
        ASSERT_EQ(p.m.view.settings.Combo2, office);
        expectSameSizes("after OK");
        p.withSettings([&](QWidget& settings) { Key(In(settings, "Text2"), Qt::Key_Escape); });
        expectSameSizes("after Escape");
    }
}

// The family menu's entries as shown: the caption of each entry offered.
std::vector<std::string> FamilyMenu(MainWindow& window);

// The second rectangular line of edition 4 calculated, then F2: the default
// edition's office and English chosen, OK, and the answer to the switch to
// the duct line. Kept ("Нет"), the line keeps its edition and shows its run
// in English, with the menu of its edition; replaced ("Да"), the duct line
// of the default edition shows no run. Neither is told the results went.
TEST(SettingsAndUnit, TheLanguageChosenWithAnOfficeTheUnitLacksKeepsItsRun)
{
    for (const PromptAnswer answer : {PromptAnswer::No, PromptAnswer::Yes}) {
        SCOPED_TRACE(answer == PromptAnswer::No ? "kept" : "replaced");
        Program p(0, 4);
        ASSERT_TRUE(p.started);
        p.window.findChild<QAction*>(QStringLiteral("mnuU_6"))->trigger();
        auto* flow = p.window.findChild<QLineEdit*>("Text4_0");
        flow->setText(QStringLiteral("3000"));
        emit flow->textEdited(flow->text());
        p.window.RunCommand("mnuRun");
        ASSERT_EQ(p.m.run.CalcOk(), 1);
        ASSERT_EQ(p.m.unit.UnitType, 6);
        const QString power = p.window.findChild<QLineEdit*>("Text3_0")->text();
        ASSERT_FALSE(power.isEmpty());
        p.prompt.shown.clear();
        p.prompt.answers = {answer};
        p.withSettings([&](QWidget& settings) {
            In<QComboBox>(settings, "Combo2")->setCurrentIndex(0);
            In<QComboBox>(settings, "Combo3")->setCurrentIndex(1);
            In<QPushButton>(settings, "Command1")->click();
        });
        QApplication::processEvents();
        EXPECT_EQ(p.m.unit.LangEng, 1);
        for (const PromptMessage& said : p.prompt.shown) EXPECT_EQ(said.text.find("results are cleared"), std::string::npos) << said.text;
        if (answer == PromptAnswer::Yes) {
            EXPECT_NE(p.m.unit.UnitType, 6);
            EXPECT_EQ(p.m.view.settings.Combo2, 0);
            EXPECT_FALSE(SelectionShown(p.m));
            EXPECT_TRUE(p.window.findChild<QLineEdit*>("Text3_0")->text().isEmpty());
            continue;
        }
        EXPECT_EQ(p.m.unit.UnitType, 6);
        EXPECT_EQ(p.m.view.settings.Combo2, 4);
        EXPECT_EQ(p.m.run.CalcOk(), 1);
        EXPECT_EQ(p.window.findChild<QLineEdit*>("Text3_0")->text(), power);
        EXPECT_EQ(p.m.view.main.Label4, kSuccess[1]);
        EXPECT_EQ(FamilyMenu(p.window)[6], "Channel units DIJ (rect.), XOG (round)");
    }
}

// Every list of the main window, by name, with its entries.
std::map<std::string, std::vector<std::string>> MainWindowLists(MainWindow& window)
{
    std::map<std::string, std::vector<std::string>> lists;
    for (const QComboBox* list : window.findChildren<QComboBox*>())
        if (list->window() == &window) lists[list->objectName().toStdString()] = Entries(list);
    for (const QListWidget* list : window.findChildren<QListWidget*>()) {
        if (list->window() != &window) continue;
        std::vector<std::string>& entries = lists[list->objectName().toStdString()];
        for (int i = 0; i < list->count(); ++i) entries.push_back(list->item(i)->text().toStdString());
    }
    return lists;
}

// The family menu's entries as shown: the caption of each entry offered.
std::vector<std::string> FamilyMenu(MainWindow& window)
{
    std::vector<std::string> entries;
    for (int i = 0; i < 9; ++i) {
        const auto* entry = window.findChild<QAction*>(QStringLiteral("mnuU_%1").arg(i));
        entries.push_back(entry->isVisible() ? entry->text().toStdString() : std::string());
    }
    return entries;
}

struct EditionKeptCase {
    int family, from, to;
    int ductShape = 0; // rectangular: the run keeps a duct line in its family
    const char* flow = "1900";
};

class EditionKept : public ::testing::TestWithParam<EditionKeptCase> {};

// A unit with unsaved changes kept through the settings window's OK with
// another edition (No to the question), the user told that its run is
// cleared, shows every list, the family menu, the logo and the caption as
// the program started in that edition shows the same unit, and its next run
// gives what that program's run gives.
TEST_P(EditionKept, EverySurfaceBelongsToTheNewEdition)
{
    const EditionKeptCase c = GetParam();
    for (int lang : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "language " << lang);
        const auto typeFlow = [&c](Program& p) {
            auto* flow = p.window.findChild<QLineEdit*>("Text4_0");
            flow->setText(QString::fromLatin1(c.flow));
            emit flow->textEdited(flow->text());
        };
        // The family, a flow typed (unsaved work, which the run keeps) and a
        // run, which may move a duct line to the shape of its variant.
        const auto calculatedUnit = [&](Program& p) {
            p.window.findChild<QAction*>(QStringLiteral("mnuU_%1").arg(c.family))->trigger();
            typeFlow(p);
            p.window.RunCommand("mnuRun");
            p.prompt.shown.clear();
        };
        Program kept(lang, c.from, c.ductShape), fresh(lang, c.to, c.ductShape);
        ASSERT_TRUE(kept.started && fresh.started);
        calculatedUnit(kept);
        calculatedUnit(fresh);
        typeFlow(fresh); // not calculated, as the kept unit is in its new edition
        ASSERT_EQ(Family(kept.m), Family(fresh.m));
        if (c.ductShape == 2) {
            ASSERT_EQ(Family(kept.m), UnitFamily::RoundLine) << "the run chose a round variant";
        }
        kept.prompt.answers = {PromptAnswer::No}; // keep the unit
        const bool ranBefore = SelectionShown(kept.m);
        kept.withSettings([&](QWidget& settings) {
            for (int i = 0; i < 3; ++i) Key(In(settings, "Text1_0"), Qt::Key_A, Qt::ControlModifier);
            In<QComboBox>(settings, "Combo2")->setCurrentIndex(c.to);
            In<QPushButton>(settings, "Command1")->click();
        });
        // The question about the unsaved unit, then what became of its run.
        ASSERT_EQ(kept.prompt.shown.size(), ranBefore ? 2u : 1u);
        if (ranBefore) {
            EXPECT_EQ(kept.prompt.shown[1].text, lang == 0 ? "Настройки изменены: результаты расчёта сброшены. Выполните расчёт снова."
                                                           : "The settings have changed: the results are cleared. Run the calculation again.");
        }
        ASSERT_EQ(Family(kept.m), Family(fresh.m)) << "the unit stays";
        for (bool run : {false, true}) {
            SCOPED_TRACE(run ? "after a run" : "before a run");
            if (run) {
                kept.window.RunCommand("mnuRun");
                fresh.window.RunCommand("mnuRun");
            }
            EXPECT_EQ(MainWindowLists(kept.window), MainWindowLists(fresh.window));
            EXPECT_EQ(FamilyMenu(kept.window), FamilyMenu(fresh.window));
            EXPECT_EQ(kept.m.view.main.Image1Logo, fresh.m.view.main.Image1Logo);
            EXPECT_EQ(kept.window.windowTitle(), fresh.window.windowTitle());
            EXPECT_EQ(kept.status(), fresh.status());
            EXPECT_EQ(kept.m.view.main.Label4, fresh.m.view.main.Label4);
        }
    }
}

// The rectangular and round duct lines (also a line of both shapes whose run
// chose a round variant, which keeps the option list of the rectangular
// line), the sectional, roof-fan and compact
// units and the second duct line, between the default edition and each other
// edition.
INSTANTIATE_TEST_SUITE_P(Families, EditionKept,
                         ::testing::Values(EditionKeptCase{3, 3, 0}, EditionKeptCase{3, 0, 4}, EditionKeptCase{3, 4, 5},
                                           EditionKeptCase{3, 5, 3}, EditionKeptCase{3, 3, 0, 1},
                                           EditionKeptCase{3, 3, 0, 2, "1000"}, EditionKeptCase{0, 3, 0}, EditionKeptCase{4, 0, 5},
                                           EditionKeptCase{8, 5, 0}, EditionKeptCase{8, 0, 3}, EditionKeptCase{6, 4, 5}),
                         [](const auto& info) {
                             return "Family" + std::to_string(info.param.family) + "Edition" + std::to_string(info.param.from) + "To" +
                                    std::to_string(info.param.to) + "Shape" + std::to_string(info.param.ductShape);
                         });

} // namespace
} // namespace qo
