/*
 * Drives the main window as a user does for walks through the GUI. Each WalkedWindow copies the
 * catalogue databases and settings into its own temporary folder, or takes the settings from
 * another walked window's folder. It then loads the window there, shows it and waits until it is
 * active. Keys go to whichever widget has focus in the front window. Message-box questions get Yes
 * for a counted number of times and Escape after that. Points for clicking elements come either
 * from painting the unit off screen or from the duct line's scale. The settings files can be kept
 * and written back later.
 */
#include "WalkedWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string_view>

#include "channel/DuctComposition.h"
#include "channel/ElementPicker.h"
#include "core/channel/ChannelFixture.h"
#include "drawing/PaintUnit.h"
#include "model/UnitFamily.h"
#include "platform/RecordingCanvas.h"
#include "unit/DuctLineSelection.h"
#include "unit/Selection.h"

namespace qo::test {
namespace {

// The widget that takes the keys in the window in front. The main window is
// in front again once its modal windows have closed, as the window manager
// makes it; without one the focus can stay with a dialog that hid itself,
// so the main window asks for it directly.
QWidget* KeyTarget(QWidget& mainWindow)
{
    // A modal window in front takes the keys before the main window does.
    QWidget* front = QApplication::activeModalWidget();
    if (front == nullptr) {
        front = &mainWindow;
        // The wait is bounded, and its result is ignored, so the keys still go on if activation
        // never comes.
        if (QApplication::activeWindow() != front && front->windowHandle() != nullptr) {
            front->windowHandle()->requestActivate();
            (void)QTest::qWaitFor([front] { return QApplication::activeWindow() == front; });
        }
    }
    // With no focused widget, the window itself receives the key.
    QWidget* focus = front->focusWidget();
    return focus != nullptr ? focus : front;
}

// The files of a folder with one of the extensions, copied into `to`.
void CopyFiles(const std::filesystem::path& from, std::initializer_list<std::string_view> extensions, const TempFolder& to)
{
    // With default options, copy_file throws if the file already exists in `to`.
    for (const auto& file : std::filesystem::directory_iterator(from))
        if (std::find(extensions.begin(), extensions.end(), file.path().extension().string()) != extensions.end())
            std::filesystem::copy_file(file.path(), to.File(file.path().filename().string()));
}

} // namespace

void UserKey(QWidget& mainWindow, int key, Qt::KeyboardModifiers modifiers)
{
    // KeyTarget is looked up again for the release, so it reaches whatever has focus after the
    // press, for example once a press has closed a dialog.
    QTest::keyPress(KeyTarget(mainWindow), static_cast<Qt::Key>(key), modifiers);
    QTest::keyRelease(KeyTarget(mainWindow), static_cast<Qt::Key>(key), modifiers);
}

PromptAnswer EscapedBoxes::Ask(const PromptMessage& message)
{
    texts.push_back(message.text);
    // The answer is fixed when the question is asked. With yesAnswers at 2, the first two
    // questions get Yes and every later one gets Escape.
    const bool yes = yesAnswers > 0;
    if (yes) --yesAnswers;
    QTimer::singleShot(0, [this, yes] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // With no message box in front, or no main window set, the timer leaves the question for
        // someone else to answer.
        if (box == nullptr || mainWindow == nullptr) return;
        if (yes) box->button(QMessageBox::Yes)->click();
        else UserKey(*mainWindow, Qt::Key_Escape);
    });
    return boxes_.Ask(message);
}

WalkedWindow::WalkedWindow()
{
    CopyFiles(QO_CATALOGUE_DIR, {".db", ".ini"}, folder_);
    Start();
}

// The databases come from the catalogue, but the .ini files come from the other walked window's
// folder, so this window starts with whatever settings that one has written.
WalkedWindow::WalkedWindow(const WalkedWindow& settingsOf)
{
    CopyFiles(QO_CATALOGUE_DIR, {".db"}, folder_);
    CopyFiles(settingsOf.folder_.path(), {".ini"}, folder_);
    Start();
}

void WalkedWindow::Start()
{
    // The no-op handlers and the project windows are set before Form_Load. If the load is not
    // Ready, the window is left hidden.
    boxes.mainWindow = &window;
    window.EndProgram = [] {};
    window.Beep = [] {};
    window.UseProjectWindows(files);
    if (window.Form_Load(folder_.path()) != StartUpResult::Ready) return;
    window.resize(1400, 900);
    window.show();
    window.activateWindow();
    (void)QTest::qWaitForWindowActive(&window);
}

QWidget* WalkedWindow::Drawing() const
{
    return window.findChild<QWidget*>(Traits(m).drawing == FamilyDrawing::Unit ? "Picture1" : "Picture2");
}

std::vector<QPoint> WalkedWindow::ElementPoints() const
{
    std::vector<QPoint> points;
    const QWidget* drawing = Drawing();
    const SectionList& s = m.sections;
    const int width = drawing->width(), height = drawing->height();
    // For unit drawings the paint is repeated on a recording canvas of the widget's size. Its
    // scale maps model coordinates to pixels: with scale.left 0, scale.width 2800 and a width of
    // 1400 pixels, x 1000 lands at pixel 500.
    if (Traits(m).drawing == FamilyDrawing::Unit) {
        RecordingCanvas c(width, height);
        if (!PaintUnit(m, c)) return points;
        const UserScale& scale = c.CurrentScale();
        for (int i = 1; i <= s.NSec; ++i) {
            const float x = (s.SecX1[i] + s.SecX2[i]) / 2, y = (s.SecY1[i] + s.SecY2[i]) / 2;
            // The section's middle is kept only if SectionAt picks that same section there.
            if (SectionAt(m, x, y) != i) continue; // covered by a section before it
            points.emplace_back(static_cast<int>((x - scale.left) * width / scale.width),
                                static_cast<int>((y - scale.top) * height / scale.height));
        }
        return points;
    }
    if (Traits(m).drawing == FamilyDrawing::None) return points;
    // The mini supply unit is one fixed picture whose element keeps no
    // extents: a click anywhere on it selects its one element.
    if (Family(m) == UnitFamily::MiniSupply) return {QPoint(width / 2, height / 2)};
    // For duct lines, Picture2ScaleWidth model units span the widget's width, and max(width, 1)
    // keeps the division away from zero. With 700 units over 1400 pixels, perPixel is 0.5. An
    // element running from 100 to 300 gives x 200, which lands at pixel 400 at half the height.
    const double perPixel = m.view.main.Picture2ScaleWidth / std::max(width, 1);
    for (int i = 1; i <= s.NSec; ++i) {
        // Each element starts where the previous one ends, except the first, which starts at its
        // own SecX1.
        const float left = i == 1 ? s.SecX1[1] : s.SecX2[i - 1];
        const float x = (left + s.SecX2[i]) / 2;
        if (DuctElementAt(m, x) == i) points.emplace_back(static_cast<int>(x / perPixel), height / 2);
    }
    return points;
}

void WalkedWindow::Click(QWidget* widget, QPoint at) { QTest::mouseClick(widget, Qt::LeftButton, {}, at); }

void WalkedWindow::DoubleClick(QWidget* widget, QPoint at)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

void WalkedWindow::ComposeDuctLine()
{
    // Settings Combo1 is set to 0 before family menu item 3 is chosen. The picker then checks a
    // filter, heater, cooler and recuperator, AddDuctElem adds them to the line, and Form_Resize
    // runs after the line changes.
    m.view.settings.Combo1 = 0;
    window.mnuU_Click(3);
    ScriptedPrompt prompt;
    FakeChannelWindows picker(m, prompt);
    picker.pick = [](Model& unit) {
        for (int kind : {kFilterKind, kHeaterKind, kCoolerKind, kRecuperatorKind}) frmElem_SetCheck1(unit, kind, 1, true);
    };
    AddDuctElem(m, prompt, picker);
    window.Form_Resize();
}

void WalkedWindow::KeepSettingsFiles()
{
    // Earlier copies are dropped. Each .ini file is read whole, in binary, into the map keyed by
    // its path.
    settingsFiles_.clear();
    for (const auto& file : std::filesystem::directory_iterator(folder_.path())) {
        if (file.path().extension() != ".ini") continue;
        std::ifstream in(file.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        settingsFiles_[file.path()] = bytes.str();
    }
}

void WalkedWindow::PutBackSettingsFiles() const
{
    // Every kept file is overwritten byte for byte. Files created since KeepSettingsFiles are left
    // as they are.
    for (const auto& [path, bytes] : settingsFiles_) std::ofstream(path, std::ios::binary) << bytes;
}

bool WalkedWindow::ClickChosenVariant()
{
    // MSFlexGrid3_0 is tried before MSFlexGrid3_1, and the first one that is enabled, visible and
    // has rows gets the click. The click lands at the centre of column 0 in the current row, or
    // row 0 when currentRow is -1. The result is false when neither table qualifies.
    for (int side = 0; side < 2; ++side) {
        auto* table = window.findChild<QTableWidget*>(QStringLiteral("MSFlexGrid3_%1").arg(side));
        if (table == nullptr || !table->isEnabled() || !table->isVisible() || table->rowCount() == 0) continue;
        Click(table->viewport(), table->visualItemRect(table->item(std::max(table->currentRow(), 0), 0)).center());
        return true;
    }
    return false;
}

} // namespace qo::test
