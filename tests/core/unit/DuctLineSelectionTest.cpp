/*
 * Tests how the duct-line picture (Picture2) maps pointer positions and keys onto the line's
 * elements. LaidOutLine lays a line out with DrawU2vir for family 7 and DrawU2vov otherwise, which
 * sets the SecX1 and SecX2 extents that the hit test, key, mouse and tooltip handlers read. CurSec
 * holds the selected element and Picture2Redraws counts redraws.
 */
#include <gtest/gtest.h>

#include "core/channel/ChannelFixture.h"
#include "core/support/SectionCodesOf.h"
#include "unit/DrawU2.h"
#include "unit/DuctLineSelection.h"
#include "unit/Selection.h"

namespace qo {
namespace {

using test::Codes;

// A laid-out line: damper 550..800, cooler 800..1300, fan 1300..2300,
// heater 2300..2800 (cell 500 by 600).
Model LaidOutLine(int family = 3, std::initializer_list<int> codes = {1, 4, 5, 3})
{
    Model m = test::DuctLine(family, codes);
    // The layout reads the cell size, so it must be set before DrawU2vov or DrawU2vir runs.
    m.unit.CellW = 500;
    m.unit.CellH = 600;
    if (family == 7) DrawU2vir(m);
    else DrawU2vov(m);
    return m;
}

TEST(DuctLineSelection, HitTestIsStrictAndWithoutGaps)
{
    const Model m = LaidOutLine();
    struct Case {
        float x;
        int element;
    };
    // Both bounds are exclusive: 550 and 800 hit nothing, while 801 already lies in the cooler;
    // points outside the line give 0.
    const Case cases[] = {{551, 1}, {799, 1}, {801, 2}, {1500, 3}, {2799, 4},
                          {550, 0}, {800, 0}, {100, 0}, {2800, 0}, {5000, 0}};
    for (const Case& c : cases) EXPECT_EQ(DuctElementAt(m, c.x), c.element) << c.x;
}

TEST(DuctLineSelection, ArrowsWrapAroundAndRedraw)
{
    Model m = LaidOutLine();
    ScriptedPrompt prompt;
    m.sections.CurSec = 1;
    const auto redraws = m.view.main.Picture2Redraws;
    // Left from the first element wraps to the last one (4) and redraws once.
    Picture2_KeyDown(m, prompt, kKeyLeft, 0);
    EXPECT_EQ(m.sections.CurSec, 4);
    EXPECT_EQ(m.view.main.Picture2Redraws, redraws + 1);
    Picture2_KeyDown(m, prompt, kKeyRight, 0);
    EXPECT_EQ(m.sections.CurSec, 1);
    // kShiftCtrl combined with another bit steps the selection, whereas kShiftCtrl alone moves the
    // element.
    Picture2_KeyDown(m, prompt, kKeyLeft, kShiftCtrl | 1); // Ctrl+Shift steps too
    EXPECT_EQ(m.sections.CurSec, 4);
    Picture2_KeyDown(m, prompt, 65, 0); // any key redraws
    // Four redraws: three arrow presses plus key 65.
    EXPECT_EQ(m.view.main.Picture2Redraws, redraws + 4);
}

TEST(DuctLineSelection, CtrlArrowsMoveTheElementAndDeleteIgnoresCtrl)
{
    Model m = LaidOutLine();
    ScriptedPrompt prompt;
    m.sections.CurSec = 2;
    // The cooler swaps with the damper and the selection follows it to place 1.
    Picture2_KeyDown(m, prompt, kKeyLeft, kShiftCtrl);
    EXPECT_EQ(Codes(m), (std::vector<int>{4, 1, 5, 3}));
    EXPECT_EQ(m.sections.CurSec, 1);
    // Delete removes the selected element (the cooler at place 1) whatever the modifier.
    Picture2_KeyDown(m, prompt, kKeyDelete, kShiftCtrl);
    EXPECT_EQ(Codes(m), (std::vector<int>{1, 5, 3}));
    // The extents follow the shorter line.
    EXPECT_FLOAT_EQ(m.sections.SecX2[1], 800);
}

TEST(DuctLineSelection, KeysDoNothingForOtherFamilies)
{
    // Family 2 ignores keys: the selection stays and no redraw is counted.
    Model m = LaidOutLine(2, {3, 5});
    ScriptedPrompt prompt;
    m.sections.CurSec = 1;
    const auto redraws = m.view.main.Picture2Redraws;
    Picture2_KeyDown(m, prompt, kKeyLeft, 0);
    EXPECT_EQ(m.sections.CurSec, 1);
    EXPECT_EQ(m.view.main.Picture2Redraws, redraws);
}

TEST(DuctLineSelection, AClickSelectsTheElementUnderThePointerElseTheFirst)
{
    Model m = LaidOutLine();
    struct Case {
        float x;
        int selected;
    };
    // A point outside the line, or exactly on a boundary such as 800, falls back to element 1.
    const Case cases[] = {{1000, 2}, {2500, 4}, {100, 1}, {3000, 1}, {800, 1}};
    for (const Case& c : cases) {
        m.sections.CurSec = 3;
        // The return value tells whether the calculations menu should open: false for the left
        // button, true for the right.
        EXPECT_FALSE(Picture2_MouseDown(m, kLeftButton, c.x));
        EXPECT_EQ(m.sections.CurSec, c.selected) << c.x;
    }
    // The right button selects first, then asks for the calculations menu.
    EXPECT_TRUE(Picture2_MouseDown(m, kRightButton, 2000));
    // 2000 lies in the fan, 1300..2300, so element 3 is selected.
    EXPECT_EQ(m.sections.CurSec, 3);
    // The middle button selects nothing.
    m.sections.CurSec = 2;
    EXPECT_FALSE(Picture2_MouseDown(m, 4, 2000));
    EXPECT_EQ(m.sections.CurSec, 2);
}

TEST(DuctLineSelection, ElementResultsOnlyForCalculatedCoils)
{
    Model m = LaidOutLine();
    m.view.main.mnuRaschEnabled = true;
    // The element-results menu is enabled only after a valid run and only when a coil is selected;
    // a damper disables it.
    Picture2_MouseDown(m, kLeftButton, 1000); // cooler, not calculated
    EXPECT_FALSE(m.view.main.mnuRaschEnabled);
    m.run.Set(Verdict::Valid);
    Picture2_MouseDown(m, kLeftButton, 1000);
    EXPECT_TRUE(m.view.main.mnuRaschEnabled);
    Picture2_MouseDown(m, kLeftButton, 600); // damper
    EXPECT_FALSE(m.view.main.mnuRaschEnabled);
}

TEST(DuctLineSelection, TooltipsNameTheKind)
{
    Model m = LaidOutLine(3, {1, 2, 3, 4, 5, 6, 7});
    // A point outside every element gives the general tooltip.
    EXPECT_EQ(Picture2_Tooltip(m, 100), "Подбор вентиляционной установки");
    const char* tips[] = {"Клапан", "Фильтр", "Воздухонагреватель", "Воздухоохладитель", "Вентилятор", "Шумоглушитель",
                          "Рекуператор"};
    for (int k = 1; k <= 7; ++k) {
        // Each element's midpoint lies strictly inside its extent.
        const float x = (m.sections.SecX1[static_cast<std::size_t>(k)] + m.sections.SecX2[static_cast<std::size_t>(k)]) / 2;
        EXPECT_EQ(Picture2_Tooltip(m, x), tips[k - 1]) << k;
    }
    Model six = LaidOutLine(6, {12});
    EXPECT_EQ(Picture2_Tooltip(six, 1000), "Подбор вентиляционной установки");
    // The tooltip depends on the family as well as the code: the round line and the monoblock have
    // names of their own.
    Model round = LaidOutLine(7, {13, 5});
    EXPECT_EQ(Picture2_Tooltip(round, 700), "Обратный клапан");
    Model block = LaidOutLine(1, {11, 10});
    EXPECT_EQ(Picture2_Tooltip(block, 1000), "Смешение");
    EXPECT_EQ(Picture2_Tooltip(block, 2000), "BJX");
}

} // namespace
} // namespace qo
