// Entry point of the window tests: one application for the whole run, with
// the program's guard around every event.
#include <QThreadPool>
#include <gtest/gtest.h>

#include "EventGuard.h"
#include "FocusFrames.h"
#include "FrameColour.h"

int main(int argc, char** argv)
{
    // Window tests never need a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qo::GuardedApplication app(argc, argv);
    // Qt hands each large fill of a painting to the threads of the global
    // pool, one part each; under the sanitizers waking and switching between
    // them costs more than the parts they share. One thread paints as well.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    qo::UseLegibleDisabledTexts();
    qo::UseLegibleSelections();
    qo::ShowKeyboardFocusAlways();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
