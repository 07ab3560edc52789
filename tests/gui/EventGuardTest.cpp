// The guard where the application dispatches events: an exception that
// escapes a handler is reported with the operation's name (or the control
// that received the event), the program goes on and the unit can be saved.
#include <QAction>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>

#include "EventGuard.h"
#include "LoadedMainWindow.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

// A control whose handler fails, plainly or inside a named operation.
class FailingControl : public QWidget {
public:
    bool named = false;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User) return QWidget::event(e);
        if (named) RunNamed("mnuRun", [] { throw std::out_of_range("array::at"); });
        throw std::runtime_error("broken handler");
    }
};

struct Reported {
    std::string operation, what;
};

TEST(EventGuard, CatchesWhatAHandlerThrowsAndNamesTheOperation)
{
    auto* app = dynamic_cast<GuardedApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    std::vector<Reported> reports;
    app->SetReport([&](const std::string& operation, const std::string& what) { reports.push_back({operation, what}); });
    FailingControl control;
    control.setObjectName("Text4_0");
    QEvent event(QEvent::User);
    EXPECT_NO_THROW(QCoreApplication::sendEvent(&control, &event));
    control.named = true;
    EXPECT_NO_THROW(QCoreApplication::sendEvent(&control, &event));
    app->SetReport({});
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].operation, "Text4_0");
    EXPECT_EQ(reports[0].what, "broken handler");
    EXPECT_EQ(reports[1].operation, "mnuRun");
    EXPECT_EQ(reports[1].what, "array::at");
}

struct EventGuardWindow : test::LoadedMainWindow {};

TEST_F(EventGuardWindow, AReportedFaultKeepsTheUnitAndEnablesSave)
{
    ClearUnitChanged(m);
    const auto sections = m.sections.SecType;
    for (int lang : {0, 1}) {
        m.unit.LangEng = static_cast<std::uint8_t>(lang);
        prompt.shown.clear();
        window.UnexpectedFault("mnuRun", "array::at");
        ASSERT_EQ(prompt.shown.size(), 1u);
        EXPECT_EQ(prompt.shown[0].text, lang == 0
            ? "Непредвиденная ошибка в операции \"mnuRun\": array::at\nУстановка сохранена в программе; сохраните проект в файл."
            : "Unexpected error in operation \"mnuRun\": array::at\nThe unit is kept; save the project to a file.");
        EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Critical);
    }
    EXPECT_TRUE(UnitChanged(m));
    EXPECT_TRUE(window.findChild<QAction*>("mnuSave")->isEnabled());
    EXPECT_TRUE(window.findChild<QAction*>("Toolbar1_Button3")->isEnabled());
    EXPECT_EQ(m.sections.SecType, sections);
}

} // namespace
} // namespace qo
