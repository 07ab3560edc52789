// A water heater added with F7 and saved at once, before the properties
// window or a run has shown it, reopens with its design conditions on its
// page and runs, as the same unit never saved does.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "LoadedMainWindow.h"
#include "OpenProperties.h"
#include "ScriptedDialogs.h"
#include "SectionCatalogueWindow.h"
#include "core/support/TempFolder.h"

namespace qo {
namespace {

struct ReopenedHeaterTest : test::LoadedMainWindow {
    test::ScriptedDialogs dialogs{window};
    test::TempFolder folder;

    void SetUp() override
    {
        LoadedMainWindow::SetUp();
        window.UseProjectWindows(dialogs);
        m.view.info.Text3.clear(); // no note: the open asks nothing
    }

    // F7, the water heater "N1" marked in the lower tier's tree, "Да".
    void AddWaterHeater()
    {
        bool reached = false;
        QTimer::singleShot(0, [&] {
            auto* catalogue = qobject_cast<SectionCatalogueWindow*>(QApplication::activeModalWidget());
            reached = catalogue != nullptr;
            if (catalogue == nullptr) return;
            QTreeWidget* lower = catalogue->Tree(CatalogueTreeId::Lower);
            QTreeWidgetItem* leaf = lower->findItems(QString::fromUtf8("N1 Нагреватель водяной"), Qt::MatchRecursive).value(0);
            if (leaf != nullptr) emit lower->itemDoubleClicked(leaf, 0);
            catalogue->findChild<QPushButton*>("Command1")->click();
        });
        window.RunCommand("mnuAdd");
        ASSERT_TRUE(reached);
    }

    // F3 on the heater's section: the air and water temperatures its page shows.
    QStringList HeaterPage()
    {
        for (int i = 1; i <= m.sections.NSec; ++i)
            if (m.sections.SecType[i] == 12) m.sections.CurSec = static_cast<std::uint8_t>(i);
        window.ShowModel();
        QStringList shown;
        test::OpenProperties(window, [&](gui::PropertiesWindow& w) {
            for (const char* box : {"Text2_0", "Text2_1", "Text5_0", "Text5_1"})
                shown << w.findChild<QLineEdit*>(QLatin1String(box))->text();
        });
        return shown;
    }
};

TEST_F(ReopenedHeaterTest, AHeaterSavedBeforeItsPageWasShownReopensWithItsDesignConditionsAndRuns)
{
    AddWaterHeater();
    ASSERT_EQ(m.sections.NSec, 2);
    dialogs.saveAs = folder.File("heater");
    window.RunCommand("mnuSave");

    Model neverSaved = m;
    window.mnuU_Click(0); // another unit in the window
    dialogs.openPath = folder.File("heater.qop");
    window.RunCommand("mnuOpen");
    ASSERT_EQ(m.sections.NSec, 2);

    const SettingsStore& s = m.view.settings;
    EXPECT_EQ(HeaterPage(), (QStringList{QString::fromStdString(s.Text2), QString::fromStdString(s.Text5),
                                         QString::fromStdString(s.Text7), QString::fromStdString(s.Text6)}));
    prompt.shown.clear();
    window.RunCommand("mnuRun");
    EXPECT_EQ(m.run.CalcOk(), 1) << testing::PrintToString(prompt.texts());

    // The unit never saved runs to the same status.
    m = neverSaved;
    window.ShowModel();
    const std::vector<std::string> opened = prompt.texts();
    prompt.shown.clear();
    window.RunCommand("mnuRun");
    EXPECT_EQ(m.run.CalcOk(), 1);
    EXPECT_EQ(prompt.texts(), opened);
}

} // namespace
} // namespace qo
