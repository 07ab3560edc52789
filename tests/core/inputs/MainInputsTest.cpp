/*
 * Tests the main window's input handlers on a Model. Box handlers such as Text4_Change and
 * Text13_Change filter the text at the caret, return the new caret, store what passes into the
 * circuit data and drop the run's valid verdict. Program-side Enter and Select functions set
 * values without the filter. FileLoad stops flow entry and the size selector's invalidation while
 * a project is read. Most tests start from Calculated, so that CalcOk falling from 1 to 0 shows an
 * invalidation.
 */
#include "inputs/MainInputs.h"
#include "unit/AirFlowEntry.h"

#include <gtest/gtest.h>

#include "shell/StartProg.h"

namespace qo {
namespace {

// A model with valid results, so that an invalidation shows.
Model Calculated()
{
    // Marking the run valid makes CalcOk 1, and clearing Label4 lets a test see a message that an
    // invalidation writes there.
    Model m;
    StartProg(m);
    m.run.Set(Verdict::Valid);
    m.view.main.Label4.clear();
    return m;
}

// Types `typed` into box s at the end of its text, as the window hands it over.
void TypeFlow(Model& m, int s, const std::string& typed)
{
    m.view.main.Text4[static_cast<std::size_t>(s)].Text += typed;
    // The caret handed over is the end of the text, counted in chars.
    Text4_Change(m, s, static_cast<int>(m.view.main.Text4[static_cast<std::size_t>(s)].Text.size()));
}

TEST(MainInputs, FlowKeyFilter)
{
    // The filter takes back what it refuses: a letter, or a "0" or "-" typed into an empty box,
    // since a flow must be above 0. In those cases 777 stays stored.
    const struct {
        const char* before;
        const char* typed;
        const char* after;
        float stored;
    } cases[] = {
        {"1000", "a", "1000", 1000}, {"", "0", "", 777}, {"", "-", "", 777}, {"120", "5", "1205", 1205},
        {"", "7", "7", 7},           {"", "ab", "", 777},
    };
    for (const auto& c : cases) {
        Model m = Calculated();
        m.circuits.AirFlowIn[1] = 777;
        m.circuits.AirFlow[1] = 777;
        m.view.main.Text4[1].Text = c.before;
        TypeFlow(m, 1, c.typed);
        EXPECT_EQ(m.view.main.Text4[1].Text, c.after) << c.before << "+" << c.typed;
        EXPECT_EQ(m.circuits.AirFlowIn[1], c.stored) << c.before << "+" << c.typed;
        EXPECT_EQ(m.circuits.AirFlow[1], c.stored);
        // Every case invalidates, even those whose typed text was all taken back.
        EXPECT_EQ(m.run.CalcOk(), 0);
    }
}

// Pasted or dropped texts reach the boxes as typed ones do, caret at their
// end, and pass the same check: a number that single precision holds, a
// flow above 0, a free pressure not below 0; the filter takes characters
// back until the text passes, and only what passes is stored.
TEST(MainInputs, PastedNumbersPassTheBoxesCheck)
{
    // Characters come off the end until the text passes. "1e39" overflows single precision and
    // drops to "1e3", stored as 1000, and "1e308" drops to "1e30", which fits. A sign leaves an
    // empty box and the stored value unchanged.
    const struct {
        const char* box;
        const char* pasted;
        const char* shown;
        float stored;
    } cases[] = {
        {"Text4", "1e39", "1e3", 1000},  {"Text4", "9e99", "9e9", 9e9f}, {"Text4", "-5", "", 1200},
        {"Text13", "1e308", "1e30", 1e30f}, {"Text13", "1e50", "1e5", 1e5f}, {"Text13", "-1", "", 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.pasted);
        Model m = Calculated();
        m.circuits.AirFlowIn[0] = m.circuits.AirFlow[0] = 1200;
        m.circuits.FreeP[0] = 150;
        const bool flow = std::string(c.box) == "Text4";
        std::string& text = (flow ? m.view.main.Text4 : m.view.main.Text13)[0].Text;
        text = c.pasted;
        (flow ? Text4_Change : Text13_Change)(m, 0, static_cast<int>(text.size()));
        EXPECT_EQ(text, c.shown);
        EXPECT_EQ(flow ? m.circuits.AirFlowIn[0] : m.circuits.FreeP[0], c.stored);
        EXPECT_EQ(m.run.CalcOk(), 0);
    }
}

TEST(MainInputs, FlowFilterRemovesAtTheCaret)
{
    Model m = Calculated();
    m.view.main.Text4[0].Text = "1x200";
    // The caret at 2 sits just after the "x"; removing it moves the caret back to 1.
    const int caret = Text4_Change(m, 0, 2);
    EXPECT_EQ(m.view.main.Text4[0].Text, "1200");
    EXPECT_EQ(caret, 1);
    EXPECT_EQ(m.circuits.AirFlowIn[0], 1200);
}

TEST(MainInputs, ProgramChangeIsNotFiltered)
{
    Model m = Calculated();
    m.circuits.AirFlowIn[0] = 5;
    // The program's path stores 0, which the box filter would refuse.
    EnterAirFlow(m, 0, "0");
    EXPECT_EQ(m.view.main.Text4[0].Text, "0");
    EXPECT_EQ(m.circuits.AirFlowIn[0], 0);
}

TEST(MainInputs, EmptiedFlowBecomesZeroOnLeaving)
{
    Model m = Calculated();
    m.circuits.AirFlowIn[0] = 100;
    m.view.main.Text4[0].Text = "";
    // Leaving an empty box writes "0", stores 0 and shows the not-calculated message in Label4.
    Text4_LostFocus(m, 0);
    EXPECT_EQ(m.view.main.Text4[0].Text, "0");
    EXPECT_EQ(m.circuits.AirFlowIn[0], 0);
    EXPECT_EQ(m.run.CalcOk(), 0);
    EXPECT_EQ(m.view.main.Label4, "Расчёт не был проведён!");
}

TEST(MainInputs, FlowIsIgnoredWhileProjectIsRead)
{
    Model m = Calculated();
    m.run.FileLoad = 1;
    // While FileLoad is 1 the flow is not stored and the valid verdict stays.
    EnterAirFlow(m, 0, "4000");
    EXPECT_EQ(m.circuits.AirFlowIn[0], 0);
    EXPECT_EQ(m.run.CalcOk(), 1);
}

TEST(MainInputs, FreePressureFilterAcceptsZeroAndRefusesSign)
{
    Model m = Calculated();
    m.run.FileLoad = 1; // the free pressure is stored whatever FileLoad says
    m.view.main.Text13[0].Text = "-";
    Text13_Change(m, 0, 1);
    EXPECT_EQ(m.view.main.Text13[0].Text, "");
    m.view.main.Text13[0].Text = "0";
    Text13_Change(m, 0, 1);
    EXPECT_EQ(m.view.main.Text13[0].Text, "0");
    EXPECT_EQ(m.circuits.FreeP[0], 0);
    EnterFreePressure(m, 1, "250");
    EXPECT_EQ(m.circuits.FreeP[1], 250);
    EXPECT_EQ(m.run.CalcOk(), 0);
}

TEST(MainInputs, SizeIsParsedAndStoredAlsoWhileProjectIsRead)
{
    const struct {
        int office, entry, size;
    } cases[] = {{0, 3, 12}, {3, 4, 20}, {5, 5, 25}, {4, 5, 25}};
    for (const auto& c : cases) {
        Model m;
        m.view.settings.Combo2 = c.office;
        StartProg(m);
        m.run.Set(Verdict::Valid);
        m.run.FileLoad = 1;
        SelectUnitSize(m, c.entry);
        EXPECT_EQ(m.unit.SizeNo, c.size);
        EXPECT_EQ(m.run.CalcOk(), 1); // no invalidation while a project is read
        m.run.FileLoad = 0;
        SelectUnitSize(m, 0);
        EXPECT_EQ(m.unit.SizeNo, 6);
        EXPECT_EQ(m.run.CalcOk(), 0);
    }
}

TEST(MainInputs, SelectingTheShownEntryRunsNoHandler)
{
    Model m = Calculated();
    m.view.main.Combo1.ListIndex = 1;
    m.view.main.Combo4.ListIndex = 0;
    SetListIndex(m, "Combo4", 1); // Combo4 changes, Combo1 already shows entry 1
    EXPECT_EQ(m.view.main.Combo1.ListIndex, 1);
    EXPECT_EQ(m.run.CalcOk(), 1);
    SetListIndex(m, "Combo4", 0); // now Combo1 follows and invalidates
    EXPECT_EQ(m.view.main.Combo1.ListIndex, 0);
    EXPECT_EQ(m.run.CalcOk(), 0);
}

TEST(MainInputs, LowerSideStoresSupplyFlowAgain)
{
    Model m = Calculated();
    m.view.main.Text4[0].Text = "3500";
    // The lower side reads the flow box again, storing its 3500 and invalidating.
    SelectLowerServiceSide(m, 1);
    EXPECT_EQ(m.circuits.AirFlowIn[0], 3500);
    EXPECT_EQ(m.run.CalcOk(), 0);
}

TEST(MainInputs, SideSelector)
{
    Model m;
    // The chosen side's frame turns LightRed and the other White; side 1 shows MSFlexGrid3[1] in
    // List2's place.
    Frame7_Click(m, 1);
    EXPECT_EQ(m.circuits.CurSide, 1);
    EXPECT_EQ(m.view.main.Frame7[1].ForeColor, QbColor::LightRed);
    EXPECT_EQ(m.view.main.Frame7[0].ForeColor, QbColor::White);
    EXPECT_TRUE(m.view.main.MSFlexGrid3[1].Visible);
    // The exhaust table takes the variant list's place.
    EXPECT_FALSE(m.view.main.List2.Visible);
    Frame7_Click(m, 0);
    EXPECT_EQ(m.circuits.CurSide, 0);
    EXPECT_EQ(m.view.main.Frame7[0].ForeColor, QbColor::LightRed);
    EXPECT_EQ(m.view.main.Frame7[1].ForeColor, QbColor::White);
    EXPECT_FALSE(m.view.main.MSFlexGrid3[1].Visible);
    EXPECT_TRUE(m.view.main.List2.Visible);
}

} // namespace
} // namespace qo
