/*
 * Checks that the caption applier finds windows and their controls by object name and sets their
 * texts. Language 1 gives the English captions and language 0 the Russian ones. Entries the test
 * leaves unchanged keep the text they were built with.
 */
#include "CaptionApplier.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QToolBar>
#include <gtest/gtest.h>

namespace qo::gui {
namespace {

// Sets the object name and returns the same pointer, so a widget can be created and named in one
// expression; the applier finds controls by these names.
template <typename W>
W* Named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

TEST(CaptionApplier, CaptionsReachMenusToolbarButtonsTabsAndCopies)
{
    QMainWindow main;
    main.setObjectName("frmQO");
    QMenu* project = Named(main.menuBar()->addMenu("x"), "mnuProject");
    QAction* run = Named(project->addAction("x"), "mnuRun");
    QToolBar* toolbar = main.addToolBar("Toolbar1");
    QAction* create = Named(toolbar->addAction("Создать"), "Toolbar1_Button1");
    QAction* open = Named(toolbar->addAction("x"), "Toolbar1_Button2");

    QDialog catalogue;
    catalogue.setObjectName("frmAdd");
    auto* tabs = Named(new QTabBar(&catalogue), "TabStrip1");
    tabs->addTab("x");
    tabs->addTab("Верхняя");
    auto* damper = Named(new QCheckBox(&catalogue), "Check2_6");

    // No window is passed in: the main window and the catalogue are both reached because they
    // exist when this runs.
    ApplyCaptions(1);
    EXPECT_EQ(project->title(), "Project/Unit");
    EXPECT_EQ(run->text(), "Run");
    EXPECT_EQ(open->text(), "Open");
    // The first toolbar button and the second tab are expected to keep their built texts.
    EXPECT_EQ(create->text(), "Создать");
    EXPECT_EQ(catalogue.windowTitle(), "Adding section");
    EXPECT_EQ(tabs->tabText(0), "Lower");
    EXPECT_EQ(tabs->tabText(1), "Верхняя");
    EXPECT_EQ(damper->text(), "Damper");

    // A window built later captions itself.
    QDialog info;
    info.setObjectName("frmInfo");
    auto* name = Named(new QLabel(&info), "Label8_2");
    // This window was built after the call above, so it is captioned only by this explicit call.
    ApplyCaptionsTo(&info, 0);
    EXPECT_EQ(name->text(), "ФИО");
}

} // namespace
} // namespace qo::gui
