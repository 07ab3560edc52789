// The section properties window on the sample catalogue: opened from the main
// window on the current section, its pages and boxes bound to the model, the
// captions of both languages, and closing that only hides it.
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

#include "CaptionApplier.h"
#include "MainWindow.h"
#include "PropertiesWindow.h"
#include "treatment/ElementNumbering.h"
#include "unit/Drawing.h"
#include "unit/Layout.h"

namespace qo {
namespace {

class NoDesktop : public Shell, public Help {
public:
    bool OpenUrl(const std::string&) override { return true; }
    bool ShowHelp(const std::string&) override { return true; }
};

struct PropertiesWindowTest : ::testing::Test {
    Model m;
    ScriptedPrompt prompt;
    NoDesktop desktop;
    MainWindow window{m, prompt, desktop, desktop};
    int beeps = 0;

    void SetUp() override
    {
        window.EndProgram = [] {};
        window.Beep = [this] { ++beeps; };
        ASSERT_EQ(window.Form_Load(QO_CATALOGUE_DIR), StartUpResult::Ready);
        prompt.shown.clear();
        m.sections.NSec = 0;
        for (int code : {1, 12, 10, 18}) m.sections.SecType[++m.sections.NSec] = static_cast<std::uint8_t>(code);
        m.sections.SecTier = {};
        m.sections.CurSec = 2;
        m.sections.LayoutOk = 0;
        ElmtNamCalc(m);
        ReLayout(m);
        Drawing(m);
        window.ShowModel();
    }
    // Runs Properties; `inside` works the window while it is open, then closes it.
    void OpenProperties(const std::function<void(gui::PropertiesWindow&)>& inside)
    {
        bool reached = false;
        QTimer::singleShot(0, [&] {
            auto* props = qobject_cast<gui::PropertiesWindow*>(QApplication::activeModalWidget());
            reached = props != nullptr;
            if (props == nullptr) return;
            inside(*props);
            props->findChild<QPushButton*>("Command1")->click();
        });
        window.RunCommand("mnuProp");
        EXPECT_TRUE(reached);
    }
    template <typename W> static W* Ctl(QWidget& w, const char* name) { return w.findChild<W*>(QLatin1String(name)); }
};

TEST_F(PropertiesWindowTest, OpensOnTheCurrentSectionWithItsElementPage)
{
    OpenProperties([&](gui::PropertiesWindow& w) {
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Свойства секции"));
        auto* tabs = Ctl<QTabBar>(w, "TabStrip1");
        ASSERT_EQ(tabs->count(), 4);
        EXPECT_EQ(tabs->tabText(3), QString::fromUtf8("Секц. 4"));
        EXPECT_EQ(tabs->currentIndex(), 1);
        EXPECT_EQ(Ctl<QComboBox>(w, "Combo7")->currentText(), QString::fromUtf8("Нагреватель"));
        auto* pages = Ctl<QStackedWidget>(w, "Frame1");
        EXPECT_EQ(pages->currentWidget()->objectName(), "Frame1_2");
        EXPECT_EQ(Ctl<QLineEdit>(w, "Text5_0")->text(), "95");

        // Another tab shows the mixing page of section 4.
        tabs->setCurrentIndex(3);
        EXPECT_EQ(m.sections.CurSec, 4);
        EXPECT_EQ(pages->currentWidget()->objectName(), "Frame1_5");
    });
    EXPECT_FALSE(m.view.props.Visible);
    EXPECT_EQ(m.sections.CurSec, 4);
}

TEST_F(PropertiesWindowTest, ABoxLeftOutOfRangeShowsTheBoundAndStoresIt)
{
    OpenProperties([&](gui::PropertiesWindow& w) {
        auto* inlet = Ctl<QLineEdit>(w, "Text2_0");
        inlet->setText("25");
        emit inlet->textEdited("25");
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(inlet, &leave);
        EXPECT_EQ(inlet->text(), "20");
        EXPECT_FLOAT_EQ(m.elements.ElmT1[m.sections.ElmNo[2][1]], 20.0f);
        EXPECT_EQ(m.sections.ElmUser[2][1], 1);
        EXPECT_TRUE(Ctl<QPushButton>(w, "Command2")->isEnabled());
    });
}

TEST_F(PropertiesWindowTest, ReopeningKeepsTheStateAndEnglishCaptionsApply)
{
    OpenProperties([&](gui::PropertiesWindow& w) {
        auto* noise = Ctl<QLineEdit>(w, "Text18");
        noise->setText("80");
        emit noise->textEdited("80");
    });
    m.unit.LangEng = 1;
    gui::ApplyCaptions(1);
    OpenProperties([&](gui::PropertiesWindow& w) {
        EXPECT_EQ(Ctl<QLineEdit>(w, "Text18")->text(), "80");
        EXPECT_EQ(Ctl<QPushButton>(w, "Command2")->text(), "Select Sect.");
        EXPECT_EQ(Ctl<QTabBar>(w, "TabStrip1")->tabText(0), "Sect. 1");
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Свойства секции"));
    });
}

TEST_F(PropertiesWindowTest, ASelectionOutsideTheListIsRefusedWithABeep)
{
    m.sections.CurSec = 7;
    window.RunCommand("mnuProp");
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace qo
