// A copy of the whole model is put back once, and only when it was taken.
#include <gtest/gtest.h>

#include "model/ModelSnapshot.h"
#include "shell/SettingsVisit.h"

namespace qo {
namespace {

TEST(ModelSnapshot, PutsTheModelBackOnce)
{
    Model m;
    m.view.settings.Combo2 = 1;
    m.view.main.Text4[0].Text = "1000";
    ModelSnapshot before(m);
    m.view.settings.Combo2 = 4;
    m.view.main.Text4[0].Text = "2000";
    ASSERT_TRUE(before.Restore(m));
    EXPECT_EQ(m.view.settings.Combo2, 1);
    EXPECT_EQ(m.view.main.Text4[0].Text, "1000");
    // A second restore finds no copy and leaves the later change alone.
    m.view.settings.Combo2 = 3;
    EXPECT_FALSE(before.Restore(m));
    EXPECT_EQ(m.view.settings.Combo2, 3);
}

TEST(ModelSnapshot, ADroppedCopyKeepsTheChanges)
{
    Model m;
    ModelSnapshot before;
    EXPECT_FALSE(before.Taken());
    before.Take(m);
    m.unit.LangEng = 1;
    before.Drop();
    EXPECT_FALSE(before.Restore(m));
    EXPECT_EQ(m.unit.LangEng, 1);
}

// The settings visit: begun once as the window opens, ended once; a visit
// begun again (the window shown again) would keep the changed model instead.
TEST(SettingsVisit, LeavingWithoutOkPutsBackTheModelAsTheVisitBegan)
{
    Model m;
    m.view.settings.Combo2 = 0;
    SettingsVisit visit;
    visit.Begin(m);
    m.view.settings.Combo2 = 4;
    m.unit.LangEng = 1;
    ASSERT_TRUE(visit.Cancel(m));
    EXPECT_EQ(m.view.settings.Combo2, 0);
    EXPECT_EQ(m.unit.LangEng, 0);
    EXPECT_FALSE(visit.Cancel(m));

    visit.Begin(m);
    m.view.settings.Combo2 = 3;
    visit.Accept();
    EXPECT_FALSE(visit.Cancel(m));
    EXPECT_EQ(m.view.settings.Combo2, 3);
}

} // namespace
} // namespace qo
