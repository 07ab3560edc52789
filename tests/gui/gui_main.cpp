// Entry point of the window tests: one application for the whole run, with
// the program's guard around every event.
#include <gtest/gtest.h>

#include "EventGuard.h"
#include "FocusFrames.h"
#include "FrameColour.h"

int main(int argc, char** argv)
{
    // Window tests never need a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qo::GuardedApplication app(argc, argv);
    qo::UseLegibleDisabledTexts();
    qo::UseLegibleSelections();
    qo::ShowKeyboardFocusAlways();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
