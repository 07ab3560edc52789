// A two-tier unit whose lower tier has lost its last section (the upper
// fan added, the lower one deleted) is no unit the program can calculate:
// the run is refused with a message before it calculates anything, in
// either language, and shows no result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/CatalogueAdding.h"
#include "run/RunDriver.h"
#include "shell/FamilySwitch.h"
#include "shell/StartProg.h"
#include "unit/SectionEditing.h"

namespace qo {
namespace {

struct EmptyLowerTier {
    const char* name;
    int family; // the unit-family menu entry: 0 sectional, 8 insulated compact
    std::uint8_t lang;
    const char* refusal;
};

class RunOfAUnit : public ::testing::TestWithParam<EmptyLowerTier> {};

TEST_P(RunOfAUnit, WithNothingOnItsLowerTierIsRefused)
{
    const EmptyLowerTier& c = GetParam();
    Model m;
    m.unit.AppPath = QO_CATALOGUE_DIR;
    StartProg(m);
    ScriptedPrompt prompt;
    ASSERT_EQ(mnuU_Click(m, prompt, static_cast<std::int16_t>(c.family)), LoadResult::Ok);
    m.unit.LangEng = c.lang;
    ASSERT_TRUE(test::AddFromCatalogue(m, {{CatalogueTreeId::Upper, test::CatalogueKey(section::kFan)}}));
    int lowerFan = 0;
    for (int i = 1; i <= m.sections.NSec; ++i)
        if (m.sections.SecType[i] == section::kFan && m.sections.SecTier[i] == 0) lowerFan = i;
    ASSERT_NE(lowerFan, 0);
    m.sections.CurSec = static_cast<std::uint8_t>(lowerFan);
    ASSERT_EQ(mnuDel_Click(m, prompt), EditResult::Done) << "the upper fan remains";
    for (int i = 1; i <= m.sections.NSec; ++i) ASSERT_EQ(m.sections.SecTier[i], 1) << "nothing on the lower tier";

    ScriptedPrompt run;
    EXPECT_EQ(mnuRun_Click(m, run), RunOutcome::Stopped);
    EXPECT_EQ(run.texts(), std::vector<std::string>{c.refusal});
    EXPECT_FALSE(m.run.CalcOk());
    EXPECT_NE(m.view.main.Label4, "Расчёт выполнен успешно!");
    EXPECT_EQ(m.view.main.StatusBar1Panel[1].find(".R-"), std::string::npos) << "no selection named";
}

constexpr const char* kRefusal = "На нижнем ярусе установки нет ни одной секции! Расчёт остановлен!";
constexpr const char* kRefusalEnglish = "The lower tier of the unit holds no section! Calculation is stop!";

const EmptyLowerTier kEmptyLowerTiers[] = {
    {"Sectional", 0, 0, kRefusal},
    {"SectionalInEnglish", 0, 1, kRefusalEnglish},
    {"Compact", 8, 0, kRefusal},
};

INSTANTIATE_TEST_SUITE_P(EmptyLowerTier, RunOfAUnit, ::testing::ValuesIn(kEmptyLowerTiers),
                         [](const ::testing::TestParamInfo<EmptyLowerTier>& info) { return std::string(info.param.name); });

// A section spanning both tiers stands on the lower tier too: with the
// lower fan deleted beside a heat recovery (or a two-tier mixing) and the
// upper fan, the lower tier still holds a section, and the run is refused
// for the fan its supply lacks, not for an empty lower tier.
class RunOfATwoTierUnit : public ::testing::TestWithParam<int> {};

TEST_P(RunOfATwoTierUnit, WhoseLowerTierHoldsOnlyTheSectionSpanningBothIsRefusedForItsMissingFan)
{
    Model m;
    m.unit.AppPath = QO_CATALOGUE_DIR;
    StartProg(m);
    ScriptedPrompt prompt;
    ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    ASSERT_TRUE(test::AddFromCatalogue(
        m, {{CatalogueTreeId::Both, test::CatalogueKey(GetParam())}, {CatalogueTreeId::Upper, test::CatalogueKey(section::kFan)}}));
    int lowerFan = 0;
    for (int i = 1; i <= m.sections.NSec; ++i)
        if (m.sections.SecType[i] == section::kFan && m.sections.SecTier[i] == 0) lowerFan = i;
    ASSERT_NE(lowerFan, 0);
    m.sections.CurSec = static_cast<std::uint8_t>(lowerFan);
    ASSERT_EQ(mnuDel_Click(m, prompt), EditResult::Done);
    for (int i = 1; i <= m.sections.NSec; ++i) ASSERT_NE(m.sections.SecTier[i], 0) << "no section of the lower tier alone";

    ScriptedPrompt run;
    EXPECT_EQ(mnuRun_Click(m, run), RunOutcome::Stopped);
    EXPECT_EQ(run.texts(), std::vector<std::string>{"В установке отсутствует второй вентилятор. Расчёт остановлен!"});
    EXPECT_FALSE(m.run.CalcOk());
}

INSTANTIATE_TEST_SUITE_P(SectionsSpanningBothTiers, RunOfATwoTierUnit, ::testing::Values(42, 43, 44, 45, 54, 55, 56),
                         [](const ::testing::TestParamInfo<int>& info) { return "Code" + std::to_string(info.param); });

} // namespace
} // namespace qo
