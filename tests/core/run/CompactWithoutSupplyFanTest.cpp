// A two-stream compact unit whose two fans both stand on the upper tier
// has no supply fan: the run is refused with the message that names the
// missing fan, and nothing of a selection is shown (no supply pick, no
// variant without a name).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/support/CatalogueAdding.h"
#include "run/RunDriver.h"
#include "shell/FamilySwitch.h"
#include "shell/StartProg.h"
#include "unit/SectionEditing.h"

namespace qo {
namespace {

constexpr int kPlugFanGIZ = 57, kLongEmptyP2 = 60, kInnerSilencerH1 = 15, kBagFilterF5 = 50;
constexpr int kCompactEntry = 8; // the unit-family menu entry of the insulated compact units

TEST(CompactWithoutSupplyFan, TheRunIsRefusedNamingTheMissingFan)
{
    Model m;
    m.unit.AppPath = QO_CATALOGUE_DIR;
    StartProg(m);
    ScriptedPrompt prompt;
    ASSERT_EQ(mnuU_Click(m, prompt, kCompactEntry), LoadResult::Ok);
    const auto add = [&m](CatalogueTreeId tree, int code) {
        ASSERT_TRUE(test::AddFromCatalogue(m, {{tree, test::CatalogueKey(code)}})) << code;
    };
    add(CatalogueTreeId::Lower, kPlugFanGIZ);
    add(CatalogueTreeId::Lower, kLongEmptyP2);
    m.sections.CurSec = 1;
    ASSERT_EQ(mnuDel_Click(m, prompt), EditResult::Done);
    add(CatalogueTreeId::Upper, kPlugFanGIZ);
    add(CatalogueTreeId::Lower, kInnerSilencerH1);
    add(CatalogueTreeId::Lower, kBagFilterF5);
    add(CatalogueTreeId::Upper, kLongEmptyP2); // the long section the first fan needs behind it
    add(CatalogueTreeId::Upper, kPlugFanGIZ);
    int lowerFans = 0, upperFans = 0;
    for (int i = 1; i <= m.sections.NSec; ++i)
        if (m.sections.SecType[i] == kPlugFanGIZ) ++(m.sections.SecTier[i] == 0 ? lowerFans : upperFans);
    ASSERT_EQ(lowerFans, 0);
    ASSERT_EQ(upperFans, 2);

    ScriptedPrompt run;
    EXPECT_EQ(mnuRun_Click(m, run), RunOutcome::Stopped);
    EXPECT_EQ(run.texts(), std::vector<std::string>{"В установке отсутствует второй вентилятор. Расчёт остановлен!"});
    EXPECT_FALSE(m.run.CalcOk());
    EXPECT_NE(m.view.main.Label4, "Расчёт выполнен успешно!");
    EXPECT_LE(m.sections.Tables.MSFlexGrid3[0].Rows(), 1) << "no supply variant listed";
}

} // namespace
} // namespace qo
