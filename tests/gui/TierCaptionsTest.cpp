// The captions of the two streams on the main window ("Приток" over the
// supply results, "Прит. нижн." and "Выт. верх." beside the service-side
// lists) show only where the unit has the tiers they name, as the model says.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>
#include <string>

#include "LoadedMainWindow.h"
#include "SettingsWindow.h"
#include "core/run/SampleUnits.h"

namespace qo {
namespace {

using TierCaptions = test::LoadedMainWindow;

struct TierCase {
    bool twoTier;
    int language;
    const char* supply; // the caption over the supply results
};

TEST_F(TierCaptions, ShowOnlyForTwoTierUnits)
{
    window.show();
    // As started: the upper tier's caption is hidden, as the model has it.
    window.ShowModel();
    EXPECT_FALSE(m.view.main.Label20.Visible);
    EXPECT_FALSE(window.findChild<QLabel*>("Label20")->isVisible());
    const TierCase cases[] = {{false, 0, "Приток"}, {true, 0, "Приток"}, {false, 1, "Supply"}, {true, 1, "Supply"},
                              {false, 0, "Приток"}};
    for (const TierCase& c : cases) {
        SCOPED_TRACE(std::string(c.twoTier ? "two-tier" : "one-tier") + (c.language == 1 ? "-en" : "-ru"));
        window.frmNastr().findChild<QComboBox*>("Combo3")->setCurrentIndex(c.language);
        test::ApplyWizardUnit(m, prompt, "10000", "300");
        if (c.twoTier) test::AddExhaustTier(m, "10000", "300");
        prompt.shown.clear();
        window.RunCommand("mnuRun");
        ASSERT_TRUE(prompt.shown.empty());
        QApplication::processEvents();
        const std::pair<const char*, const LabelState*> captions[] = {
            {"Label18", &m.view.main.Label18}, {"Label1", &m.view.main.Label1}, {"Label20", &m.view.main.Label20}};
        for (const auto& [name, state] : captions) {
            SCOPED_TRACE(name);
            EXPECT_EQ(window.findChild<QLabel*>(name)->isVisible(), state->Visible);
        }
        const auto* supply = window.findChild<QLabel*>("Label18");
        EXPECT_EQ(supply->isVisible(), c.twoTier);
        EXPECT_EQ(window.findChild<QLabel*>("Label1")->isVisible(), c.twoTier);
        EXPECT_EQ(supply->text().toStdString(), c.supply);
    }
}

} // namespace
} // namespace qo
