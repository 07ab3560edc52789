/*
 * Checks how a section is picked in the unit drawing and in its table. The tests cover hit-testing
 * and tooltips over a hand-built model of two overlapping sections, mouse clicks, the arrow and
 * Delete keys, and table row selection. Each test builds its own Model, either by hand or with
 * test::Compose using sections of codes 3, 12 and 13. Results are read from sections.CurSec,
 * SecType and NSec. A miss or an unhandled key is expected to leave the current selection as it
 * was.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/unit/UnitFixture.h"
#include "unit/Layout.h"
#include "unit/Selection.h"

namespace qo {
namespace {

// Two sections overlapping at x 800..1000: 1 at 0..1000, 2 at 800..1800,
// both from y 100 to 500.
Model Overlapping()
{
    Model m;
    SetFamily(m, UnitFamily::Sectional);
    // Section arrays are indexed by position from 1, so element 0 is a zero filler.
    m.sections.NSec = 2;
    m.sections.CurSec = 1;
    m.sections.SecX1 = {0, 0, 800};
    m.sections.SecX2 = {0, 1000, 1800};
    m.sections.SecY1 = {0, 100, 100};
    m.sections.SecY2 = {0, 500, 500};
    m.sections.SecName[1] = "N1";
    m.sections.SecName[2] = "V1";
    m.run.FormFill = 1; // no redraw
    return m;
}

TEST(Selection, HitTestIsStrictAndTheLowerPositionWins)
{
    struct Case {
        float x, y;
        int hit;
        const char* tip;
    };
    // Borders are misses: x 0 and y 100 or 500 hit nothing. x 1000 lies outside section 1 but
    // inside section 2, so it hits 2. Inside the overlap at x 900, SectionAt returns position 1.
    for (const Case& c : {Case{500, 300, 1, "N1"}, Case{900, 300, 1, "V1"}, Case{1500, 300, 2, "V1"},
                          Case{0, 300, 0, "Подбор вентиляционной установки"}, Case{1000, 300, 2, "V1"},
                          Case{500, 100, 0, "Подбор вентиляционной установки"}, Case{500, 500, 0, "Подбор вентиляционной установки"},
                          Case{2000, 300, 0, "Подбор вентиляционной установки"}}) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        // A fresh model for each case, so no case sees what an earlier one changed.
        const Model m = Overlapping();
        EXPECT_EQ(SectionAt(m, c.x, c.y), c.hit);
        EXPECT_EQ(Picture1_Tooltip(m, c.x, c.y), c.tip);
    }
}

TEST(Selection, ClickSelectsTheSectionHitAndAMissKeepsTheSelection)
{
    Model m = Overlapping();
    // x 1500 lies only in section 2, so section 2 becomes current and its position is returned.
    EXPECT_EQ(Picture1_LeftDown(m, 1500, 300), 2);
    EXPECT_EQ(m.sections.CurSec, 2);
    // x 5000 is past both sections: the call returns 0 and CurSec stays 2.
    EXPECT_EQ(Picture1_LeftDown(m, 5000, 300), 0);
    EXPECT_EQ(m.sections.CurSec, 2);
    // Under the rectangular duct-line family, a click returns 0 even inside section 1.
    SetFamily(m, UnitFamily::RectangularLine);
    EXPECT_EQ(Picture1_LeftDown(m, 500, 300), 0);
    EXPECT_EQ(m.sections.CurSec, 2) << "duct lines have their own drawing";
}

TEST(Selection, KeysStepThroughTheListAndWrap)
{
    struct Case {
        int key, shift, cur, after;
    };
    // Right from position 3 wraps to 1, and Left from 1 wraps to 3. Left with shift 1 or with
    // kShiftCtrl|1 both step from 2 to 1. Key 65 leaves the selection.
    for (const Case& c : {Case{kKeyRight, 0, 3, 1}, Case{kKeyLeft, 0, 1, 3}, Case{kKeyRight, 0, 1, 2},
                          Case{kKeyLeft, kShiftCtrl | 1, 2, 1}, Case{kKeyLeft, 1, 2, 1}, Case{65, 0, 2, 2}}) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " shift " << c.shift << " at " << c.cur);
        Model m;
        test::Compose(m, {{3, 0}, {12, 0}, {13, 0}});
        m.sections.CurSec = static_cast<std::uint8_t>(c.cur);
        ScriptedPrompt prompt;
        EXPECT_EQ(Picture1_KeyDown(m, prompt, c.key, c.shift), EditResult::Done);
        EXPECT_EQ(m.sections.CurSec, c.after);
        EXPECT_EQ(m.sections.SecType[1], 3) << "stepping moves no section";
    }
}

TEST(Selection, CtrlArrowsMoveAndDeleteDeletes)
{
    Model m;
    test::Compose(m, {{3, 0}, {12, 0}, {13, 0}});
    // Compose leaves the layout unbuilt, so ReLayout builds it before the move.
    ReLayout(m);
    m.sections.CurSec = 1;
    ScriptedPrompt prompt;
    // Ctrl+Right moves section 1 (code 3) one place right, and the selection follows it to
    // position 2.
    EXPECT_EQ(Picture1_KeyDown(m, prompt, kKeyRight, kShiftCtrl), EditResult::Done);
    EXPECT_EQ(m.sections.SecType[2], 3);
    EXPECT_EQ(m.sections.CurSec, 2);
    // Delete removes the current position, leaving two sections.
    EXPECT_EQ(Picture1_KeyDown(m, prompt, kKeyDelete, 0), EditResult::Done);
    EXPECT_EQ(m.sections.NSec, 2);
    m.sections.CurSec = 2;
    EXPECT_EQ(Picture1_KeyDown(m, prompt, kKeyDelete, 0), EditResult::Refused) << "the only fan stays";
    // The refusal shows exactly one message.
    EXPECT_EQ(prompt.shown.size(), 1u);
}

TEST(Selection, TableRowSelectsItsPosition)
{
    Model m;
    test::Compose(m, {{3, 0}, {12, 0}, {13, 0}});
    // The redraw count is taken before selecting, so the check sees the increase the selection
    // causes.
    const std::uint32_t redraws = m.view.main.Picture1Redraws;
    MSFlexGrid1_Select(m, 3);
    EXPECT_EQ(m.sections.CurSec, 3);
    EXPECT_GT(m.view.main.Picture1Redraws, redraws) << "the drawing frames the selected section";
    // Row 0 is the grid header: selecting it leaves CurSec at 3.
    MSFlexGrid1_Select(m, 0);
    EXPECT_EQ(m.sections.CurSec, 3) << "the header row is no section";
}

} // namespace
} // namespace qo
