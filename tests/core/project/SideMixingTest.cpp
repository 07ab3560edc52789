// The side mixing section SM1 of a sectional unit is a mixing section: its
// page's recirculation share is kept through the element calculation, an
// invalidation and a save and open, and the mixed air is worked out from it.
#include <gtest/gtest.h>

#include <string>

#include "core/project/ProjectSteps.h"
#include "core/support/CatalogueAdding.h"
#include "numbers/Numbers.h"
#include "properties/FieldEditors.h"
#include "properties/PropCalculate.h"
#include "properties/PropertiesHost.h"
#include "properties/SectionTabs.h"
#include "unit/AirFlowEntry.h"
#include "unit/DataCh.h"

namespace qo {
namespace {

struct QuietHost : PropertiesHost {
    void FanChart() override {}
    void SelectUnitSize(int) override {}
    void ShowMethodDescription() override {}
    void SectionDrops() override {}
    void NameUst() override {}
};

class SideMixing : public ::testing::Test, protected test::ProjectSteps {
protected:
    // The sectional unit as the program starts, SM1 added from the
    // catalogue, 8000 m3/h.
    void SetUp() override
    {
        m.unit.AppPath = QO_CATALOGUE_DIR;
        StartProg(m);
        ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
        ASSERT_TRUE(test::AddFromCatalogue(m, {{CatalogueTreeId::Lower, test::CatalogueKey(53)}}));
        for (int i = 1; i <= m.sections.NSec; ++i)
            if (m.sections.SecType[static_cast<std::size_t>(i)] == 53) position = i;
        ASSERT_NE(position, 0);
        EnterAirFlow(m, 0, "8000");
    }

    // The page of SM1 as the user fills it: outdoor and recirculated air,
    // the share; then "Расчёт элементов".
    void CalculateWith(const std::string& outdoor, const std::string& recirculated, const std::string& share)
    {
        SelectTab(m, prompt, position - 1);
        ASSERT_EQ(m.view.props.Frame1[kMixPage].Visible, true);
        for (const auto& [box, text] : {std::pair{"Text6", outdoor}, {"Text10", recirculated}, {"Text11", share}}) {
            *PropBoxText(m, box) = text;
            PropTextChange(m, box);
            PropTextLostFocus(m, prompt, box);
        }
        QuietHost host;
        PropCalculate(m, prompt, host);
    }

    std::uint8_t Element() const { return m.sections.ElmNo[static_cast<std::size_t>(position)][1]; }

    Model m;
    ScriptedPrompt prompt;
    int position = 0;
};

TEST_F(SideMixing, KeepsTheShareAndMixesTheAirAtIt)
{
    const struct {
        const char* share;
        const char* mixed; // -25 * (1 - r) + 21 * r
    } cases[] = {{"30", "-11.2"}, {"70", "7.2"}, {"0", "-25"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        CalculateWith("-25", "21", c.share);
        EXPECT_EQ(m.elements.ElmRows[Element()], std::stoi(c.share));
        EXPECT_EQ(SingleText(m.elements.ElmTw1[Element()]), c.mixed);
        EXPECT_EQ(m.view.props.Text11.Shown(), c.share);
        EXPECT_EQ(m.view.props.Label36.Shown(), c.mixed);
    }
}

TEST_F(SideMixing, TheShareOutlivesAnInvalidationAndASaveAndOpen)
{
    CalculateWith("-25", "21", "30");
    DataCh(m, Invalidation::UserChange);
    EXPECT_EQ(m.elements.ElmRows[Element()], 30);
    Save(m, "sm1");
    Model opened = OpenedInto(Model{m}, "sm1");
    EXPECT_EQ(opened.elements.ElmRows[Element()], 30);
    EXPECT_FLOAT_EQ(opened.elements.ElmT1[Element()], -25);
    EXPECT_FLOAT_EQ(opened.elements.ElmT2[Element()], 21);
}

} // namespace
} // namespace qo
