// A duct-line electric heater whose need no stage of the size covers has no
// stage: the element results, its row and the data sheet name none, even
// where an earlier run of the same unit, or another variant shown before,
// gave it one. Every family whose picker adds an electric heater to a duct
// line.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "channel/ElementPicker.h"
#include "channel/RaschTeplo.h"
#include "channel/VariantList.h"
#include "core/channel/ChannelFixture.h"
#include "core/sheets/PrintedTexts.h"
#include "core/shell/LoaderFixture.h"
#include "inputs/MainInputs.h"
#include "model/ElementResultsState.h"
#include "model/RunResults.h"
#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "run/RunDriver.h"
#include "shell/StartProg.h"
#include "unit/AirFlowEntry.h"
#include "unit/ChannelLine.h"

namespace qo {
namespace {

// A line warming t1 to a covered outlet, then to one no stage of its size
// covers, at one flow and pressure.
struct StagelessCase {
    UnitFamily family;
    const char* flow;
    const char* pressure;
    float t1, covered, uncovered;
};

// What the heater shows on every surface of the unit in view.
struct HeaterShown {
    std::string results; // the element results window's designation
    std::string row;     // its row of the composition
    float power;
    int variant;
    bool operator==(const HeaterShown&) const = default;
    friend void PrintTo(const HeaterShown& h, std::ostream* os)
    {
        *os << "{\"" << h.results << "\", \"" << h.row << "\", " << h.power << " kW, variant " << h.variant << "}";
    }
};

class StagelessHeater : public test::LoaderTest, public ::testing::WithParamInterface<StagelessCase> {
protected:
    // The family's line with an electric heater added; its position.
    std::size_t Compose(UnitFamily family)
    {
        m.view.settings.Combo1 = family == UnitFamily::RoundLine ? 1 : 0;
        StartProg(m);
        EXPECT_EQ(mnuU_Click(m, prompt, static_cast<int>(family)), LoadResult::Ok);
        test::AddPickedKinds(m, prompt, {kHeaterKind});
        std::size_t position = 0;
        for (int p = 1; p <= m.sections.NSec; ++p)
            if (m.sections.SecType[static_cast<std::size_t>(p)] == duct::kHeater) position = static_cast<std::size_t>(p);
        EXPECT_NE(position, 0u);
        m.elements.ElmOpt[position][0] = 1;
        return position;
    }

    // F5 with the heater warming t1 to t2.
    void Run(std::size_t e, const StagelessCase& c, float t2)
    {
        m.elements.ElmT1[e] = c.t1, m.elements.ElmT2[e] = t2;
        EnterAirFlow(m, 0, c.flow);
        EnterFreePressure(m, 0, c.pressure);
        prompt.shown.clear();
        ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    }

    // "Расчёты › Расчёт элемента" on the heater, and its row.
    HeaterShown Shown(std::size_t e)
    {
        m.sections.CurSec = static_cast<std::uint8_t>(e);
        RaschTeplo(m, prompt);
        return {frmRasch(m).Label18.Caption, m.sections.Tables.MSFlexGrid1.At(static_cast<int>(e), 1), m.elements.ElmEff[e],
                m.elements.ElmRows[e]};
    }

    void Pick(int line)
    {
        m.view.main.List2.ListIndex = line;
        List2_Click(m, prompt);
    }
};

TEST_P(StagelessHeater, NamesNoStageOnAnySurface)
{
    const StagelessCase& c = GetParam();
    const std::size_t e = Compose(c.family);
    Run(e, c, c.covered);
    ASSERT_EQ(m.view.main.Label4, "Расчёт выполнен успешно!") << ::testing::PrintToString(prompt.texts());
    const HeaterShown staged = Shown(e);
    ASSERT_NE(staged.results, "");
    ASSERT_GT(staged.power, 0);

    Run(e, c, c.uncovered);
    ASSERT_EQ(m.view.main.Label4, "Проблема с элементом!") << ::testing::PrintToString(prompt.texts());
    const HeaterShown none = Shown(e);
    EXPECT_EQ(none, (HeaterShown{"", "", 0, 0}));
    EXPECT_NE(frmRasch(m).Label16.Caption, ""); // the need stays on show
    const std::vector<std::string> sheet = test::SheetTexts(m).texts;
    for (std::size_t k = 0; k < sheet.size(); ++k) {
        EXPECT_EQ(sheet[k].find(staged.results), std::string::npos) << sheet[k];
        // The stage's power is printed by no number either.
        if (sheet[k].starts_with("Мощн. калорифера") && k + 1 < sheet.size()) {
            EXPECT_FALSE(ParseNumber(sheet[k + 1])) << sheet[k] << sheet[k + 1];
        }
    }

    // Another variant shown and the first again: the heater is as the
    // first showed it, whatever the other gave it.
    ASSERT_GE(m.view.main.List2.List.size(), 2u) << ::testing::PrintToString(m.view.main.List2.List);
    Pick(1);
    Pick(0);
    EXPECT_EQ(Shown(e), none);
}

// The rectangular lines: some 8 kW at 2500 m3/h warmed by 10 K, some 36 kW
// warmed by 45 K; the monoblock, whose sizes offer up to 60 kW, some 10 and
// 74 kW at 3000 m3/h; the round line some 3 and 15 kW at 1000 m3/h.
const StagelessCase kStagelessCases[] = {
    {UnitFamily::Monoblock, "3000", "150", -30, -20, 50},
    {UnitFamily::RectangularLine, "2500", "100", -5, 5, 40},
    {UnitFamily::SecondRectangularLine, "2500", "100", -5, 5, 40},
    {UnitFamily::RoundLine, "1000", "300", -28, -18, 18},
};

INSTANTIATE_TEST_SUITE_P(Families, StagelessHeater, ::testing::ValuesIn(kStagelessCases),
                         [](const ::testing::TestParamInfo<StagelessCase>& info) {
                             return "Family" + std::to_string(static_cast<int>(info.param.family));
                         });

} // namespace
} // namespace qo
