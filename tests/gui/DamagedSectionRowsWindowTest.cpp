// The main window on a main catalogue whose section rows are damaged, before
// the start or between two runs: the window names the file, the table, the
// row and the field, and its section and end-element tables, its length and
// mass boxes and its unit drawing show nothing of the file.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "InkCount.h"
#include "MainWindow.h"
#include "NoDesktop.h"
#include "TypedKeys.h"
#include "WalkedWindow.h"
#include "core/run/SampleUnits.h"
#include "core/support/CatalogueCopy.h"

namespace qo {
namespace {

struct DamagedSectionRowsWindow : ::testing::Test {
    test::CatalogueCopy copy{QO_CATALOGUE_DIR};
    Model m;
    ScriptedPrompt prompt;
    test::NoDesktop desktop;
    MainWindow window{m, prompt, desktop, desktop};

    void SetUp() override
    {
        // The settings the window starts with, beside the catalogue.
        std::filesystem::copy_file(QO_CATALOGUE_DIR "/Qo.ini", copy.File("Qo.ini"));
        window.EndProgram = [] {};
        window.Beep = [] {};
        window.resize(1300, 900);
    }

    int DrawingInk() const { return test::InkCountOf(window.findChild<QWidget*>(QStringLiteral("Picture1"))->grab().toImage()).dark; }
    int Rows(const char* grid) const { return window.findChild<QTableWidget*>(QString::fromLatin1(grid))->rowCount(); }
    QString Box(const char* name) const { return window.findChild<QLineEdit*>(QString::fromLatin1(name))->text(); }

    // The one message names the file, the table, a row and the field.
    void ExpectNamed(const std::string& field) const
    {
        ASSERT_EQ(prompt.shown.size(), 1u);
        const std::string& text = prompt.shown[0].text;
        EXPECT_NE(text.find("Qo.db"), std::string::npos) << text;
        EXPECT_NE(text.find("\"Секции\", строка "), std::string::npos) << text;
        EXPECT_NE(text.find(", поле " + field), std::string::npos) << text;
    }

    void ExpectNothingOfTheFileShown() const
    {
        EXPECT_EQ(Rows("MSFlexGrid1"), 0);
        EXPECT_EQ(Rows("MSFlexGrid2"), 0);
        EXPECT_EQ(Box("Text5"), "");
        EXPECT_EQ(Box("Text11"), "");
        EXPECT_EQ(window.findChild<QLabel*>("StatusBar1_Panel1")->text(), "") << "the designation";
        EXPECT_LT(DrawingInk(), 100);
        EXPECT_NE(window.findChild<QLabel*>("Label4")->text(), QString::fromUtf8("Расчёт выполнен успешно!"));
    }
};

TEST_F(DamagedSectionRowsWindow, AtStartUpAreNamedAndNotShown)
{
    ASSERT_EQ(copy.Damage("Qo.db", "UPDATE \"Секции\" SET f4 = 1e300;"), "");
    ASSERT_EQ(window.Form_Load(copy.path()), StartUpResult::Ready);
    window.show();
    ExpectNamed("f4");
    EXPECT_EQ(prompt.shown[0].text.find("Расчёт"), std::string::npos) << "no calculation has run yet";
    ExpectNothingOfTheFileShown();
    prompt = ScriptedPrompt();
    window.RunCommand("mnuRun");
    ExpectNamed("f4");
    ExpectNothingOfTheFileShown();
}

// The unit ran and shows its masses; the fan section's mass damaged, the run
// is refused and the table keeps no mass, neither the run's nor the file's.
TEST_F(DamagedSectionRowsWindow, AfterARefusedRunAreNotShown)
{
    ASSERT_EQ(window.Form_Load(copy.path()), StartUpResult::Ready);
    window.show();
    test::ApplyWizardUnit(m, prompt, "10000", "300");
    prompt = ScriptedPrompt();
    window.RunCommand("mnuRun");
    ASSERT_TRUE(prompt.shown.empty()) << prompt.shown[0].text;
    ASSERT_GT(Rows("MSFlexGrid1"), 0);
    ASSERT_NE(Box("Text11"), "");
    ASSERT_GT(DrawingInk(), 1000);

    // The file is damaged while the unit is shown; the user changes the flow and runs again.
    ASSERT_EQ(copy.Damage("Qo.db", "UPDATE \"Секции\" SET f7 = 1e300 WHERE f2 = 'V1';"), "");
    auto* flow = window.findChild<QLineEdit*>(QStringLiteral("Text4_0"));
    flow->setFocus();
    test::ReplaceText(flow, QStringLiteral("9000"));
    test::UserKey(window, Qt::Key_Tab);
    QApplication::processEvents();
    window.RunCommand("mnuRun");
    ExpectNamed("f7");
    ExpectNothingOfTheFileShown();
}

} // namespace
} // namespace qo
