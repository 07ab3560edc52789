// The main window's project commands: save and open through the file
// dialogs, the project information window, the new-project order, copy and
// mail.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>

#include "InfoWindow.h"
#include "MainWindow.h"
#include "QtProjectWindows.h"
#include "ScriptedDialogs.h"
#include "core/run/CompactUnits.h"
#include "core/support/TempFolder.h"
#include "platform/AtomicFile.h"
#include "project/Exchange.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

class ClipboardRecordingDesktop : public Shell, public Help, public Clipboard {
public:
    bool OpenUrl(const std::string& url) override
    {
        urls.push_back(url);
        return true;
    }
    bool ShowHelp(const std::string&) override { return true; }
    void SetText(const std::string&) override {}
    void Clear() override { copied.push_back("clear"); }
    bool SetDrawing(const std::string& surface) override
    {
        copied.push_back(surface);
        return true;
    }
    std::vector<std::string> urls, copied;
};

using test::ScriptedDialogs;

class ProjectCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(window.Form_Load(QO_CATALOGUE_DIR), StartUpResult::Ready);
        window.UseProjectWindows(dialogs);
        window.UseClipboard(desktop);
    }

    Model m;
    ScriptedPrompt prompt;
    ClipboardRecordingDesktop desktop;
    MainWindow window{m, prompt, desktop, desktop};
    ScriptedDialogs dialogs{window};
    test::TempFolder folder;
};

TEST_F(ProjectCommandsTest, CommandsAreEnabledWithThePrintOfTheSectionalSheet)
{
    for (const char* name : {"mnuOpen", "mnuInfo", "mnuCopyG", "mnuMsg", "mnuPrint"})
        EXPECT_TRUE(window.findChild<QAction*>(QString::fromLatin1(name))->isEnabled()) << name;
}

TEST_F(ProjectCommandsTest, SaveStartAnewAndOpenShowTheSameUnit)
{
    m.view.info.Text1[0] = "Школа";
    m.view.info.Text3 = "";
    auto* flow = window.findChild<QLineEdit*>("Text4_0");
    flow->setText(QStringLiteral("12345"));
    emit flow->textEdited(QStringLiteral("12345"));
    dialogs.saveAs = folder.File("plan");
    window.RunCommand("mnuSave");
    ASSERT_TRUE(std::filesystem::exists(folder.File("plan.qop")));

    window.mnuU_Click(0); // a new default unit
    EXPECT_NE(m.circuits.AirFlowIn[0], 12345);
    prompt.answers = {PromptAnswer::Yes}; // unsaved changes may go
    dialogs.openPath = folder.File("plan.qop");
    window.RunCommand("mnuOpen");
    EXPECT_EQ(m.circuits.AirFlowIn[0], 12345);
    EXPECT_EQ(flow->text(), QStringLiteral("12345"));
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral(" _ Школа")));
    EXPECT_FALSE(window.findChild<QAction*>("mnuSave")->isEnabled());
    EXPECT_FALSE(window.findChild<QAction*>("Toolbar1_Button3")->isEnabled());
    EXPECT_TRUE(window.findChild<QLabel*>("StatusBar1_Panel1")->text().startsWith(QStringLiteral("Открыта установка: ")));
    EXPECT_EQ(dialogs.openedShown, 1);
}

// A project's file damaged as files are: the family byte, the unit name.
std::string Damaged(const std::string& file, std::size_t at, const std::string& bytes)
{
    std::string content;
    EXPECT_TRUE(ReadWholeFile(file, content));
    content.replace(at, bytes.size(), bytes);
    EXPECT_TRUE(WriteFileAtomically(file, content).ok);
    return file;
}

// After Open the status bar and the caption name the unit that is open: a
// roof fan's file whose family byte is damaged to the axial fans' names the
// axial fans, one whose unit name is blank names the roof fans; a duct line's
// file damaged to a family the edition does not offer is refused naming the
// unit type, and the window keeps what it showed.
TEST_F(ProjectCommandsTest, OpenNamesTheUnitOpenInTheStatusAndCaption)
{
    constexpr std::size_t kFamilyByte = 474, kUnitName = 541;
    auto* status = window.findChild<QLabel*>("StatusBar1_Panel1");
    const auto open = [&](const std::string& file) {
        window.mnuU_Click(0);
        prompt.answers = {PromptAnswer::Yes};
        prompt.shown.clear();
        dialogs.openPath = file;
        window.RunCommand("mnuOpen");
    };
    const auto saved = [&](int family, const std::string& name) {
        window.mnuU_Click(family);
        m.view.info.Text3 = "";
        dialogs.saveAs = folder.File(name);
        window.RunCommand("mnuSave");
        return folder.File(name + ".qop");
    };
    const std::string roof = saved(4, "roof"), line = saved(3, "line");
    std::filesystem::copy_file(roof, folder.File("blank.qop"));

    open(Damaged(roof, kFamilyByte, "\x05"));
    EXPECT_EQ(status->text(), QStringLiteral("Открыта установка: вентиляторы ZQ"));
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral(" Осевые вентиляторы ZQ _ Новый проект"))) << window.windowTitle().toStdString();

    open(Damaged(folder.File("blank.qop"), kUnitName, std::string(50, ' ')));
    EXPECT_EQ(status->text(), QStringLiteral("Открыта установка: вентиляторы DY"));
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral(" Крышные  вентиляторы DY _ Новый проект"))) << window.windowTitle().toStdString();
    EXPECT_TRUE(prompt.shown.empty());

    open(Damaged(line, kFamilyByte, "\x06"));
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Ошибка при загрузке файла. (File error)\n"
                                                       "Поле \"Тип установки\", не принято: 6"});
    EXPECT_EQ(m.unit.UnitType, 0);
    EXPECT_FALSE(status->text().startsWith(QStringLiteral("Открыта установка: ")));
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral(" Установки DOZ _ Новый проект"))) << window.windowTitle().toStdString();
}

// The section table and the drawing select one section: the one the model
// holds, before a save and after the open of the saved unit alike.
TEST_F(ProjectCommandsTest, OpenSelectsOneSectionInTheTableAndOnTheDrawing)
{
    window.mnuU_Click(8);
    test::ComposeCompact(m, {{3, 0, 0}, {42, 2, 1}, {12, 0, 2}, {13, 0, 3}, {3, 1, 0}, {13, 1, 2}});
    window.Form_Resize();
    auto* table = window.findChild<QTableWidget*>("MSFlexGrid1");
    table->show();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(2, 1)).center());
    ASSERT_EQ(m.sections.CurSec, 3);
    ASSERT_EQ(table->currentRow(), 2);
    dialogs.saveAs = folder.File("compact");
    window.RunCommand("mnuSave");

    prompt.answers = {PromptAnswer::Yes};
    dialogs.openPath = folder.File("compact.qop");
    window.RunCommand("mnuOpen");
    EXPECT_EQ(table->currentRow(), m.sections.CurSec - 1) << "the drawing outlines section " << int{m.sections.CurSec};
}

TEST_F(ProjectCommandsTest, InformationWindowKeepsItsTextsAndOkNamesTheProject)
{
    QTimer::singleShot(0, [] {
        auto* info = qobject_cast<gui::InfoWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(info, nullptr);
        auto* name = info->findChild<QLineEdit*>("Text1_0");
        EXPECT_EQ(name->maxLength(), 50);
        name->setText(QStringLiteral("Объект А"));
        emit name->textEdited(name->text());
        info->findChild<QPushButton*>("Command1")->click();
    });
    ClearUnitChanged(m);
    window.RunCommand("mnuInfo");
    EXPECT_EQ(m.view.info.Text1[0], "Объект А");
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral(" _ Объект А")));
    EXPECT_TRUE(window.findChild<QAction*>("mnuSave")->isEnabled());

    // The close box hides the window: the texts stay, the caption too.
    QTimer::singleShot(0, [] {
        QWidget* info = QApplication::activeModalWidget();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->findChild<QLineEdit*>("Text1_0")->text(), QStringLiteral("Объект А"));
        info->close();
    });
    window.RunCommand("mnuInfo");
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral(" _ Объект А")));
    EXPECT_EQ(window.findChild<gui::InfoWindow*>("frmInfo"), &window.frmInfo());
}

TEST_F(ProjectCommandsTest, CopyAndMailGoToTheDesktop)
{
    window.RunCommand("mnuCopyG");
    EXPECT_EQ(desktop.copied, (std::vector<std::string>{"clear", "Picture1"}));
    window.RunCommand("mnuMsg");
    ASSERT_EQ(desktop.urls.size(), 1u);
    EXPECT_EQ(desktop.urls[0], MailRequest(m));
    EXPECT_TRUE(prompt.shown.empty());
}

// The desktop clipboard takes the drawing as it is printed: the surface of
// the family at its size, without the view list lying on it and without the
// selection mark of the chosen section or element.
struct CopiedDrawing {
    int family;
    const char* surface;
};

class DesktopClipboardCopy : public ProjectCommandsTest, public ::testing::WithParamInterface<CopiedDrawing> {};

TEST_P(DesktopClipboardCopy, TakesTheDrawingAsPrintedWithoutTheSelectionMark)
{
    const CopiedDrawing c = GetParam();
    window.mnuU_Click(c.family);
    window.resize(800, 600);
    window.show();
    QApplication::processEvents();
    window.Form_Resize();
    auto* drawing = window.findChild<QWidget*>(QString::fromLatin1(c.surface));
    ASSERT_NE(drawing, nullptr);
    ASSERT_TRUE(drawing->isVisible());
    // The drawing as the screen shows it, without the view list: with the
    // first section or element selected, and with nothing selected.
    auto* views = drawing->findChild<QWidget*>("Combo6");
    if (views != nullptr) views->hide();
    m.sections.CurSec = 1;
    const QImage marked = drawing->grab().toImage();
    m.sections.CurSec = 0;
    const QImage unmarked = drawing->grab().toImage();
    m.sections.CurSec = 1;
    if (views != nullptr) views->show();
    ASSERT_NE(marked, unmarked) << "the selection mark shows on the screen";

    gui::QtClipboard clipboard([this](const std::string& surface) { return window.PrintedDrawing(surface); });
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    window.UseClipboard(clipboard);
    window.RunCommand("mnuCopyG");
    const QImage picture = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), drawing->size() * window.devicePixelRatio());
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(picture.convertToFormat(unmarked.format()), unmarked);
    EXPECT_EQ(m.sections.CurSec, 1);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, DesktopClipboardCopy,
                         ::testing::Values(CopiedDrawing{0, "Picture1"}, CopiedDrawing{3, "Picture2"}),
                         [](const auto& info) { return std::string(info.param.surface); });

TEST(QtProjectWindows, FilterOfTheDialog)
{
    EXPECT_EQ(gui::DialogFilter("Файлы (TAVO_ZEFA) (*.qop)|*.qop|"), QStringLiteral("Файлы (TAVO_ZEFA) (*.qop)"));
}

} // namespace
} // namespace qo
