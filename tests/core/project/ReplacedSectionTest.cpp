// A section added in place of another holds its own elements, whatever it
// replaced: the silencer-and-fan sections HV1 and HV2 put in place of the
// filter-heater-fan sections A1 and A2 (which replaced the fan section V1)
// are looked up, dropped and calculated as when they are added to a fresh
// unit, before and after a save and open; and their silencer drops what the
// silencer section SH1 drops at the same size and flow.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "core/project/ProjectSteps.h"
#include "core/support/CatalogueAdding.h"
#include "model/SectionCodes.h"
#include "shell/SettingsOperations.h"
#include "unit/AirFlowEntry.h"

namespace qo {
namespace {

constexpr int kA1 = 1, kA2 = 2, kHV1 = 29, kHV2 = 30, kSH1 = 41;

class ReplacedSection : public ::testing::Test, protected test::ProjectSteps {
protected:
    // The sectional unit as the program starts, the sections added from
    // the catalogue's lower tree in turn (each fan section replacing the
    // fan section before it), 6000 m3/h.
    static Model Composed(std::initializer_list<int> codes)
    {
        Model m;
        m.unit.AppPath = QO_CATALOGUE_DIR;
        StartProg(m);
        ScriptedPrompt prompt;
        EXPECT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
        // The silencer-and-fan sections are offered with the belt drive
        // among the fan selection methods (F2, Ctrl+Z).
        NastrAddDriveMethods(m);
        for (int code : codes) EXPECT_TRUE(test::AddFromCatalogue(m, {{CatalogueTreeId::Lower, test::CatalogueKey(code)}})) << code;
        EnterAirFlow(m, 0, "6000");
        return m;
    }

    static int PositionOf(const Model& m, int code)
    {
        for (int i = 1; i <= m.sections.NSec; ++i)
            if (m.sections.SecType[static_cast<std::size_t>(i)] == code) return i;
        ADD_FAILURE() << "no section of code " << code;
        return 1;
    }
};

TEST_F(ReplacedSection, HoldsItsOwnElementsWhateverItReplaced)
{
    for (const auto& [replaced, replacing, fan] : {std::tuple{kA1, kHV1, "V1"}, std::tuple{kA2, kHV2, "V2"}}) {
        SCOPED_TRACE(replacing);
        Model direct = Composed({replacing});
        Model replacedFirst = Composed({replaced, replacing});
        ASSERT_EQ(direct.sections.NSec, replacedFirst.sections.NSec);
        const auto at = static_cast<std::size_t>(PositionOf(replacedFirst, replacing));
        EXPECT_EQ(replacedFirst.sections.SecNElm[at], 2);
        EXPECT_EQ(replacedFirst.sections.ElmName[at][1], "H1");
        EXPECT_EQ(replacedFirst.sections.ElmName[at][2], fan);

        const test::RunSignature fresh = test::RunOf(direct);
        ASSERT_TRUE(fresh.verdict.CalcOk()) << testing::PrintToString(fresh.messages);
        EXPECT_EQ(test::RunOf(replacedFirst), fresh);

        Save(replacedFirst, "replaced");
        Model opened = OpenedInto(Composed({}), "replaced");
        EXPECT_EQ(test::RunOf(opened), fresh);
    }
}

TEST_F(ReplacedSection, SilencerOfTheFanSectionDropsWhatTheSilencerSectionDrops)
{
    Model m = Composed({kA1, kHV1, kSH1});
    ASSERT_TRUE(test::RunOf(m).verdict.CalcOk());
    const auto fan = static_cast<std::size_t>(PositionOf(m, kHV1)), silencer = static_cast<std::size_t>(PositionOf(m, kSH1));
    EXPECT_GT(m.sections.SecDP2[silencer][1], 0);
    EXPECT_FLOAT_EQ(m.sections.SecDP2[fan][1], m.sections.SecDP2[silencer][1]);
}

} // namespace
} // namespace qo
