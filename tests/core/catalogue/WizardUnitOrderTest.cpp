// The wizard's unit keeps the order it was built in through the layouts that
// follow: the one after the wizard, a catalogue OK and a later relayout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/NewUnitWizard.h"
#include "catalogue/SectionAdding.h"
#include "core/shell/LoaderFixture.h"
#include "unit/Drawing.h"
#include "unit/Layout.h"

namespace qo {
namespace {

class WizardUnitOrder : public test::LoaderTest {
protected:
    std::vector<int> Codes() const
    {
        std::vector<int> codes;
        for (int i = 1; i <= m.sections.NSec; ++i) codes.push_back(m.sections.SecType[i]);
        return codes;
    }

    // The sections in list order, each starting where the one before ends.
    void ExpectInOrderEndToEnd(const std::vector<int>& codes, const std::string& step) const
    {
        EXPECT_EQ(Codes(), codes) << step;
        for (int i = 1; i < m.sections.NSec; ++i) {
            EXPECT_GT(m.sections.SecX2[i], m.sections.SecX1[i]) << step << ", position " << i;
            EXPECT_FLOAT_EQ(m.sections.SecX2[i], m.sections.SecX1[i + 1]) << step << ", position " << i;
        }
    }
};

TEST_F(WizardUnitOrder, SectionsKeepTheirOrderAndTouchEndToEnd)
{
    ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    // Positions a previous unit left behind, falling from left to right: the
    // new list must not be laid out by them.
    for (int i = 1; i <= 8; ++i) {
        m.sections.SecX1[i] = static_cast<float>((9 - i) * 1000);
        m.sections.SecX2[i] = m.sections.SecX1[i] + 900;
    }

    WizardInputs in;
    in.flow = "10000";
    in.pressure = "300";
    in.choices.mixing = true;
    in.choices.filter = true;
    in.choices.heater = true;
    in.choices.cooler = true;
    in.choices.silencer = true;
    prompt.answers = {PromptAnswer::No}; // separate sections
    ApplyNewUnit(m, prompt, in);
    const std::vector<int> built = {18, 3, 12, 10, 13, 15};
    EXPECT_EQ(Codes(), built);
    EXPECT_EQ(m.sections.LayoutOk, 0);

    Drawing(m); // the main window's New redraws the unit after the wizard
    ExpectInOrderEndToEnd(built, "after the wizard");

    struct : CatalogueHost {
        void languageSwitch() override {}
        void formResize() override {}
    } host;
    SectionCatalogue nothingMarked;
    AddMarkedSections(m, prompt, nothingMarked, host);
    ExpectInOrderEndToEnd(built, "after a catalogue OK");

    ReLayout(m);
    ExpectInOrderEndToEnd(built, "after a layout");
}

} // namespace
} // namespace qo
