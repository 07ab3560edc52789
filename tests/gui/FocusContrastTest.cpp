// Every stop of the keyboard's walk shows that it has the focus: grabbed
// with the focus and again once Tab has moved on, the stop's own pixels
// change somewhere by at least 3:1 (the contrast a mark that is no text
// needs against what surrounds it), in the default edition's colours and the
// grey edition's. A stop that shows nothing (an empty table or list) is no
// stop.
#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FocusWalk.h"
#include "FrameColour.h"
#include "LoadedMainWindow.h"
#include "PropertiesWindow.h"
#include "SectionCatalogueWindow.h"
#include "SettingsWindow.h"
#include "core/run/FamilyRuns.h"
#include "shell/StartProg.h"

namespace qo {
namespace {

// The section catalogue asks nothing of the main window on the walk.
struct CatalogueWalkHost : CatalogueHost {
    void languageSwitch() override {}
    void formResize() override {}
};

struct FocusWalkCase {
    const char* name;
    int family;
    int edition;
};

class FocusContrast : public test::LoadedMainWindow, public ::testing::WithParamInterface<FocusWalkCase> {
protected:
    void SetUp() override
    {
        LoadedMainWindow::SetUp();
        const FocusWalkCase& c = GetParam();
        m.view.settings.Combo2 = c.edition;
        StartProg(m);
        FrameCol(m);
        window.mnuU_Click(static_cast<std::int16_t>(c.family));
        if (c.family == 3) test::AddDuctElements(m, prompt);
        window.ShowModel();
        window.RunCommand("mnuRun");
        window.resize(1366, 768);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The text caret shows steadily, as it shows between its blinks.
        QApplication::setCursorFlashTime(0);
    }
    void TearDown() override { QApplication::setCursorFlashTime(1000); }
};

TEST_P(FocusContrast, EveryStopOfTheMainWindowShowsItsFocus)
{
    test::ExpectEveryStopShowsItsFocus(window.findChild<QWidget*>("Text4_0"));
}

// The family's own windows: the section properties window and the section
// catalogue of a sectional or compact unit, the settings window of every
// family.
TEST_P(FocusContrast, EveryStopOfItsWindowsShowsItsFocus)
{
    CatalogueWalkHost host;
    SectionCatalogueWindow catalogue(m, prompt, host, &window);
    std::vector<QWidget*> windows{&window.frmNastr()};
    if (GetParam().family == 0 || GetParam().family == 8) windows.insert(windows.end(), {&window.frmProp(), &catalogue});
    for (QWidget* shown : windows) {
        SCOPED_TRACE(shown->objectName().toStdString());
        shown->show();
        shown->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
        QApplication::processEvents();
        QWidget* start = shown->focusWidget() != nullptr ? shown->focusWidget() : shown->nextInFocusChain();
        test::ExpectEveryStopShowsItsFocus(start);
        shown->hide();
    }
}

// The drawing takes the keys on a click (Delete and the arrows act on the
// section it frames): it then shows a focus frame.
TEST_P(FocusContrast, TheDrawingShowsItsFocus)
{
    if (GetParam().family == 4) GTEST_SKIP() << "a roof fan's picture takes no keys";
    const bool sectionList = GetParam().family == 0 || GetParam().family == 8;
    QWidget* drawing = window.findChild<QWidget*>(sectionList ? "Picture1" : "Picture2");
    ASSERT_TRUE(drawing->isVisible());
    drawing->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(drawing->hasFocus());
    const QImage focused = drawing->grab().toImage();
    window.findChild<QWidget*>("Text4_0")->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_GE(test::MarkedPixels(focused, drawing->grab().toImage()), drawing->width());
}

INSTANTIATE_TEST_SUITE_P(Families, FocusContrast,
                         ::testing::Values(FocusWalkCase{"SectionalDefault", 0, 0}, FocusWalkCase{"SectionalGrey", 0, 5},
                                           FocusWalkCase{"CompactDefault", 8, 0}, FocusWalkCase{"CompactGrey", 8, 5},
                                           FocusWalkCase{"DuctLineDefault", 3, 0}, FocusWalkCase{"DuctLineGrey", 3, 5},
                                           FocusWalkCase{"RoofFanDefault", 4, 0}, FocusWalkCase{"RoofFanGrey", 4, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qo
