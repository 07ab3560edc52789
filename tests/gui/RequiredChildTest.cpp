// A window that lacks a control it is built with reports the fault, naming
// the window and the control, instead of following a null pointer or
// skipping the control; the event guard passes the report on.
#include "RequiredChild.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "ElementResultsWindow.h"
#include "EventGuard.h"

namespace qo {
namespace {

// The text of what a lookup throws, "" when it finds its control.
template <typename T> std::string Fault(const QObject* parent, const char* name)
{
    try {
        gui::RequiredChild<T>(parent, name);
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return {};
}

TEST(RequiredChild, AMissingControlNamesItsWindowAndItself)
{
    Model m;
    ElementResultsWindow window(m);
    auto* frame = gui::RequiredChild<QGroupBox>(&window, "Frame2");
    EXPECT_EQ(Fault<QLabel>(&window, "Label17"), "");
    EXPECT_EQ(Fault<QLabel>(frame, "Label13"), "");
    struct Case {
        const QObject* parent;
        const char* name;
        bool label; // looked for as a label, else as a button
        const char* what;
    };
    const Case cases[] = {
        {&window, "Label99", true, "window frmRasch has no control Label99 of the kind it needs"},
        {&window, "Label17", false, "window frmRasch has no control Label17 of the kind it needs"}, // a label, not a button
        {frame, "Label8", true, "window frmRasch/Frame2 has no control Label8 of the kind it needs"}, // in another frame
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.label ? Fault<QLabel>(c.parent, c.name) : Fault<QPushButton>(c.parent, c.name), c.what) << c.name;
}

TEST(RequiredChild, AWindowShownWithoutAControlIsReportedByTheGuard)
{
    auto* app = dynamic_cast<GuardedApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    std::vector<std::string> reports;
    app->SetReport([&](const std::string&, const std::string& what) { reports.push_back(what); });
    Model m;
    ElementResultsWindow window(m);
    gui::RequiredChild<QLabel>(&window, "Label17")->setObjectName(QStringLiteral("Renamed"));
    window.show();
    window.hide();
    app->SetReport({});
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0], "window frmRasch has no control Label17 of the kind it needs");
}

} // namespace
} // namespace qo
