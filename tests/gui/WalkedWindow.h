#pragma once
// The main window on its own copy of the sample catalogue, shown and worked
// as a user works it: keys pressed where the focus is and released where the
// focus is after the press, clicks and double clicks on the drawings, the
// program's own message boxes answered with Escape, files picked in the
// file dialogs.
#include <QPoint>
#include <QString>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MainWindow.h"
#include "MessageBoxPrompt.h"
#include "NoDesktop.h"
#include "ScriptedDialogs.h"
#include "core/support/TempFolder.h"

class QTableWidget;

namespace qo::test {

// The program's message boxes, each answered with Escape from the keyboard
// unless a Yes is asked for; the texts asked are kept.
class EscapedBoxes : public Prompt {
public:
    PromptAnswer Ask(const PromptMessage& message) override;
    std::vector<std::string> texts;
    QWidget* mainWindow = nullptr;
    int yesAnswers = 0; // the next this many boxes are answered with their Yes button

private:
    gui::MessageBoxPrompt boxes_;
};

// A key pressed and released: the press goes to the focus of the window in
// front (the modal one, else the main window), the release to the focus of
// the window in front once the press has been handled, as a keyboard
// delivers them.
void UserKey(QWidget& mainWindow, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

class WalkedWindow {
public:
    // A copy of the catalogue and its settings file in a fresh folder, so that
    // the settings window's OK writes there.
    WalkedWindow();
    // A fresh start of the program on the settings files another window's
    // settings window wrote.
    explicit WalkedWindow(const WalkedWindow& settingsOf);

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { UserKey(window, key, modifiers); }
    // The points of the drawing (Picture1 for the sectional and compact
    // units, Picture2 for the others) over each element of the unit, in order.
    std::vector<QPoint> ElementPoints() const;
    QWidget* Drawing() const;
    void Click(QWidget* widget, QPoint at);
    // A double click as the mouse gives it: press, release, double click, release.
    void DoubleClick(QWidget* widget, QPoint at);
    // A click on the current row of the first enabled variant table; false when none lists variants.
    bool ClickChosenVariant();
    std::string ProjectFile() const { return folder_.File("walk.qop"); }
    // A rectangular duct line with an element of every kind that has boxes:
    // a filter, a heater, a cooler and a recuperator.
    void ComposeDuctLine();
    // The settings files of the folder as they are now, and put back as they were kept.
    void KeepSettingsFiles();
    void PutBackSettingsFiles() const;

    Model m;
    EscapedBoxes boxes;
    NoDesktop desktop;
    MainWindow window{m, boxes, desktop, desktop};
    ScriptedDialogs files{window};

private:
    void Start();

    TempFolder folder_;
    std::map<std::filesystem::path, std::string> settingsFiles_;
};

} // namespace qo::test
