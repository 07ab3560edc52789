// The family option list keeps the family whose entries it holds through
// the family switch, so the language and edition switches name that
// family's entries whatever unit is in hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/shell/LoaderFixture.h"
#include "core/shell/SettingsTestSupport.h"
#include "shell/EditionChange.h"
#include "shell/LanguageSwitch.h"

namespace qo {
namespace {

using test::LoaderTest;
using Strings = std::vector<std::string>;

// A compact unit's Russian mounting, the same texts as a monoblock's, stays
// in the list behind a sectional unit and turns English with the language.
TEST_F(LoaderTest, TheListBehindAnotherFamilyFollowsTheLanguage)
{
    ASSERT_EQ(mnuU_Click(m, prompt, 8), LoadResult::Ok);
    ASSERT_EQ(m.view.main.Combo5.List, (Strings{"Напольный", "Подвесной"}));
    ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    test::NoWindows windows;
    m.view.settings.Combo3 = 1;
    NastrCombo3Click(m, windows);
    EXPECT_EQ(m.view.main.Combo5.List, (Strings{"Floor", "Ceiling"}));
    ASSERT_EQ(mnuU_Click(m, prompt, 1), LoadResult::Ok);
    m.view.settings.Combo3 = 0;
    NastrCombo3Click(m, windows);
    m.view.settings.Combo3 = 1;
    NastrCombo3Click(m, windows);
    EXPECT_EQ(m.view.main.Combo5.List, (Strings{"Напольный", "Подвесной"}));
}

} // namespace
} // namespace qo
