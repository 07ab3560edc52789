// A calculated duct line whose element is moved loses its results, as after
// every edit, and calculated again shows them per element in the order
// drawn: the rows of the element table, the dimension legend of the drawing
// (which reads the lengths from that table), the element pressure drops and
// the coil results, each the moved element's at its new place.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "channel/DuctComposition.h"
#include "core/channel/ChannelFixture.h"
#include "core/shell/LoaderFixture.h"
#include "drawing/DuctFrame.h"
#include "drawing/DuctLineDrawing.h"
#include "platform/RecordingCanvas.h"
#include "run/RunDriver.h"
#include "shell/MainLayout.h"
#include "shell/StartProg.h"
#include "unit/ChannelLine.h"
#include "unit/SectionEditing.h"

namespace qo {
namespace {

using test::LoaderTest;

using Row = std::vector<std::string>;

// The legend's values in the order of its letters, as the surface shows
// them after its last pass: "А = 200" gives "200".
std::vector<std::string> LegendValues(const Model& m)
{
    RecordingCanvas canvas(800, 500);
    PaintDuctSurface(m, canvas, KeptDuctScale(m));
    std::vector<std::string> values(static_cast<std::size_t>(m.sections.NSec));
    for (int k = 1; k <= m.sections.NSec; ++k) {
        const std::string lead = ElmtLetter(k) + " = ";
        for (const std::string& text : canvas.Texts())
            if (text.rfind(lead, 0) == 0) values[static_cast<std::size_t>(k - 1)] = text.substr(lead.size());
    }
    return values;
}

int PositionOf(const Model& m, int code)
{
    for (int i = 1; i <= m.sections.NSec; ++i)
        if (m.sections.SecType[static_cast<std::size_t>(i)] == code) return i;
    return 0;
}

TEST_F(LoaderTest, AMovedDuctLineElementCalculatedAgainHasItsRowItsLegendAndItsResultsAtItsPlace)
{
    StartProg(m);
    for (int family : {1, 3, 6, 7}) {
        SCOPED_TRACE(testing::Message() << "family " << family);
        m.view.settings.Combo1 = family == 7 ? 1 : 0;
        ASSERT_EQ(mnuU_Click(m, prompt, family), LoadResult::Ok);
        RedrawFamily(m, 0);
        test::FakeChannelWindows windows(m, prompt);
        windows.pick = [](Model& mm) {
            for (int kind : {kFilterKind, kHeaterKind}) frmElem_SetCheck1(mm, kind, 1, true);
        };
        AddDuctElem(m, prompt, windows);
        ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
        ASSERT_EQ(m.run.CalcOk(), 1);
        RedrawFamily(m, 0);

        const int heater = PositionOf(m, duct::kHeater);
        ASSERT_GT(heater, 1);
        const GridContents before = m.sections.Tables.MSFlexGrid1;
        const std::vector<std::string> legendBefore = LegendValues(m);
        ASSERT_TRUE(std::none_of(legendBefore.begin(), legendBefore.end(), [](const std::string& v) { return v.empty(); }));
        const float heaterDrop = m.sections.SecDP[static_cast<std::size_t>(heater)];
        const float heaterPower = m.elements.CoilQ[static_cast<std::size_t>(heater)];
        ASSERT_GT(heaterDrop, 0);

        m.sections.CurSec = static_cast<std::uint8_t>(heater);
        ASSERT_EQ(mnuMoveL_Click(m), EditResult::Done);
        RedrawFamily(m, 0);
        const int moved = heater - 1;
        ASSERT_EQ(m.sections.SecType[static_cast<std::size_t>(moved)], duct::kHeater);
        EXPECT_EQ(m.run.CalcOk(), 0); // the move is an edit: its results go
        EXPECT_EQ(m.sections.Tables.MSFlexGrid1.Rows(), 1);
        ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
        ASSERT_EQ(m.run.CalcOk(), 1);
        RedrawFamily(m, 0);

        // Each row of the table is the row of the element drawn at its
        // place, numbered by the place.
        const GridContents& after = m.sections.Tables.MSFlexGrid1;
        ASSERT_EQ(after.Rows(), before.Rows());
        for (int row = 1; row < after.Rows(); ++row) {
            const int from = row == moved ? heater : row == heater ? moved : row;
            Row expected = before.Cells.at(static_cast<std::size_t>(from));
            expected.at(0) = std::to_string(row);
            EXPECT_EQ(after.Cells.at(static_cast<std::size_t>(row)), expected) << "row " << row;
        }
        // The legend's letters follow the boxes they mark.
        std::vector<std::string> legend = legendBefore;
        std::swap(legend.at(static_cast<std::size_t>(moved - 1)), legend.at(static_cast<std::size_t>(heater - 1)));
        EXPECT_EQ(LegendValues(m), legend);
        // The heater's drop and power go with it.
        EXPECT_EQ(m.sections.SecDP[static_cast<std::size_t>(moved)], heaterDrop);
        EXPECT_EQ(m.elements.CoilQ[static_cast<std::size_t>(moved)], heaterPower);
    }
}

} // namespace
} // namespace qo
