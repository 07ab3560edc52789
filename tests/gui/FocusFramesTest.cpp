// The focused control shows that it has the focus in every edition's
// colours: the default button a window opens with looks otherwise when it
// has the focus than when it has not.
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ElementPickerWindow.h"
#include "FrameColour.h"
#include "InfoWindow.h"
#include "LoadedMainWindow.h"
#include "SettingsWindow.h"
#include "SheetWindow.h"
#include "program/Editions.h"

namespace qo {
namespace {

// The pixels two pictures of one control differ in, and the greatest
// contrast one of them has against the control's face in the first.
struct Difference {
    int pixels = 0;
    double contrast = 1;
};

Difference Compare(const QImage& with, const QImage& without, const QColor& face)
{
    Difference d;
    for (int y = 0; y < with.height() && y < without.height(); ++y)
        for (int x = 0; x < with.width() && x < without.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) {
                ++d.pixels;
                d.contrast = std::max(d.contrast, ContrastRatio(with.pixelColor(x, y), face));
            }
    return d;
}

QPushButton* DefaultButton(QWidget& window)
{
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->isDefault() && button->isVisible()) return button;
    return nullptr;
}

// The focus on `control` as a window gives it when it opens, its picture;
// then the focus elsewhere, its picture again.
Difference FocusShown(QWidget& control)
{
    control.setFocus(Qt::ActiveWindowFocusReason);
    EXPECT_TRUE(control.hasFocus());
    const QImage focused = control.grab().toImage();
    control.clearFocus();
    EXPECT_FALSE(control.hasFocus());
    const QImage unfocused = control.grab().toImage();
    return Compare(focused, unfocused, control.palette().color(control.backgroundRole()));
}

struct WindowCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>(test::LoadedMainWindow&)> make;
};

struct FocusCase {
    WindowCase window;
    int edition;
};

class FocusFrames : public test::LoadedMainWindow, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusFrames, TheFocusedDefaultButtonShowsItsFocus)
{
    std::unique_ptr<QWidget> shown = GetParam().window.make(*this);
    shown->show();
    shown->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown.get()));
    ApplyFrameCol(EditionOf(GetParam().edition).Colour);
    QPushButton* button = DefaultButton(*shown);
    ASSERT_NE(button, nullptr);
    const Difference d = FocusShown(*button);
    // A frame round the label: at least a fifth of the button's perimeter,
    // in a colour that stands out on its face.
    EXPECT_GE(d.pixels, (button->width() + button->height()) * 2 / 5) << "the focused button looks as an unfocused one";
    EXPECT_GE(d.contrast, 3.0);
    // A check box on the edition's colour shows its focus likewise.
    for (QCheckBox* box : shown->findChildren<QCheckBox*>()) {
        if (!box->isVisible() || !box->isEnabled()) continue;
        const Difference c = FocusShown(*box);
        EXPECT_GE(c.pixels, box->height()) << box->objectName().toStdString();
        EXPECT_GE(c.contrast, 3.0) << box->objectName().toStdString();
        break;
    }
}

const WindowCase kWindows[] = {
    {"Information", [](test::LoadedMainWindow& t) { return std::unique_ptr<QWidget>(new gui::InfoWindow(t.m)); }},
    {"Settings", [](test::LoadedMainWindow& t) { return std::unique_ptr<QWidget>(new gui::SettingsWindow(t.m, t.prompt)); }},
    {"ElementPicker",
     [](test::LoadedMainWindow& t) {
         t.window.mnuU_Click(3);
         return std::unique_ptr<QWidget>(new ElementPickerWindow(t.m, t.prompt));
     }},
    {"DataSheet",
     [](test::LoadedMainWindow& t) {
         t.window.RunCommand("mnuRun");
         return std::unique_ptr<QWidget>(new SheetWindow(t.m, t.prompt, SheetKind::OnePage));
     }},
};

std::vector<FocusCase> Cases()
{
    std::vector<FocusCase> cases;
    for (const WindowCase& w : kWindows)
        for (int edition : {0, 5}) cases.push_back({w, edition});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Windows, FocusFrames, ::testing::ValuesIn(Cases()), [](const auto& info) {
    return std::string(info.param.window.name) + "Edition" + std::to_string(info.param.edition);
});

} // namespace
} // namespace qo
