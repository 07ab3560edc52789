// The thermal results block of the channel data sheet: its groups and lines
// per element kind, family and edition.
#include "sheets/ThermalBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/sheets/FakeSheetWindows.h"
#include "platform/RecordingCanvas.h"

namespace qo {
namespace {

using test::FakeResults;

// Each test's fixture: a rectangular-line unit with a working flow of 3600 in the main window, a
// one-page writer in Russian on a canvas in 8-point text, and a FakeResults that records which
// sections had their results calculated.
struct Block {
    Model m;
    RecordingCanvas canvas{20000, 20000};
    OnePageSheetWriter out{canvas, 0};
    FakeResults rasch;

    Block()
    {
        m.unit.UnitType = static_cast<std::uint8_t>(UnitFamily::RectangularLine);
        m.view.main.Text3[0].Text = "3600";
        canvas.font.size = 8;
    }
    // Appends an element to the line.
    void Add(int code, int option = 0)
    {
        // NSec is incremented first, so sections are numbered from 1; the option goes into slot 0
        // of ElmOpt.
        const int i = ++m.sections.NSec;
        m.sections.SecType[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(code);
        m.elements.ElmOpt[static_cast<std::size_t>(i)][0] = static_cast<std::uint8_t>(option);
    }
    void Print() { PrintTTX(m, out, rasch); }
    std::vector<std::string> Texts() const { return canvas.Texts(); }
    // The print column at which a text stands.
    double Column(const std::string& text) const
    {
        const Drawn* d = canvas.FindText(text);
        EXPECT_NE(d, nullptr) << text;
        // Divides x by the width of an 8-point character to get back a 1-based column; a missing
        // text yields -1, and the expectation above has already failed.
        return d ? d->x1 / (8 * RecordingCanvas::kCharWidthPerPoint) + 1 : -1;
    }
    double Y(const std::string& text) const
    {
        const Drawn* d = canvas.FindText(text);
        return d ? d->y1 : -1;
    }
};

TEST(ThermalBlock, WaterHeaterPrintsItsGroupAtColumns104And134And147)
{
    Block b;
    b.Add(1);
    b.Add(3, 0);
    // Section 2 is the heater; its air temperatures -26 and 18 and water temperatures 95 and 70
    // appear in the expected texts under their labels.
    b.m.elements.ElmT1[2] = -26;
    b.m.elements.ElmT2[2] = 18;
    b.m.elements.ElmTw1[2] = 95;
    b.m.elements.ElmTw2[2] = 70;
    b.Print();
    const std::vector<std::string> expected{
        "2. L17", "L2 L18", "Воздух:", "Вода:",  "L3 ",    "-26 ", " 95 ",         "L4 ", " 18 ", " 70 ",
        "L5 ",    "L16",    "L20 ",    "L19",    "L21",    "L6 (кПа) ", "L12", "L15"};
    EXPECT_EQ(b.Texts(), expected);
    EXPECT_EQ(b.Column("2. L17"), 104);
    EXPECT_EQ(b.Column("Воздух:"), 134);
    EXPECT_EQ(b.Column("Вода:"), 147);
    // Only section 2 is calculated; the section of code 1 gets neither a group nor a calculation.
    EXPECT_EQ(b.rasch.calculated, std::vector<int>{2});
    EXPECT_NEAR(b.m.series.DutyL, 1.0f, 1e-6);
}

TEST(ThermalBlock, WaterCoolerTakesItsHumidityFromTheElement)
{
    Block b;
    b.Add(4, 0);
    b.m.elements.ElmRH1[1] = 45;
    b.m.elements.ElmRH2[1] = 90;
    b.Print();
    const auto texts = b.Texts();
    // Each humidity value is printed right after its label, 45 and 90 from ElmRH1 and ElmRH2 of
    // section 1.
    const auto at = std::find(texts.begin(), texts.end(), "Отн. вл. н., % ");
    ASSERT_NE(at, texts.end());
    EXPECT_EQ(*(at + 1), " 45 ");
    EXPECT_EQ(*(at + 2), "Отн. вл. к., % ");
    EXPECT_EQ(*(at + 3), " 90 ");
    EXPECT_EQ(b.Column(" 45 "), 134);
}

TEST(ThermalBlock, DirectExpansionCoolerTakesItsHumidityFromTheWindow)
{
    Block b;
    // Option 1 of code 4 prints no water group, and its humidity texts come from the window fakes
    // rather than from ElmRH1 and ElmRH2.
    b.Add(4, 1);
    b.Print();
    const std::vector<std::string> expected{"1. L17", "L2 L18", "Воздух:", "L3 ", "L8", "L4 ", "L11",
                                            "Треб. мощность, кВт ", "L16", "Отн. вл. н., % ", "L36",
                                            "Отн. вл. к., % ", "L39", "L20 ", "L19", "L6 ", "L12"};
    EXPECT_EQ(b.Texts(), expected);
    EXPECT_EQ(b.Column("L8"), 147);
    // The open heading stands on a line of its own.
    EXPECT_LT(b.Y("Воздух:"), b.Y("L3 "));
}

TEST(ThermalBlock, ElectricHeaterOfTheRectangularLinePrintsItsStage)
{
    Block b;
    // ElmEff of section 1 supplies the power printed after the heater label.
    b.Add(3, 1);
    b.m.elements.ElmEff[1] = 15;
    b.Print();
    const auto texts = b.Texts();
    const auto at = std::find(texts.begin(), texts.end(), "Мощн. калорифера, кВт ");
    ASSERT_NE(at, texts.end());
    EXPECT_EQ(*(at + 1), " 15 ");
}

TEST(ThermalBlock, MiniSupplyHeaterPrintsTheCataloguePowerWithoutDesignationFlowOrDrop)
{
    Block b;
    b.m.unit.UnitType = static_cast<std::uint8_t>(UnitFamily::MiniSupply);
    b.Add(3, 1);
    // List2's index 1 picks ListFan[2], which is 7, and CatData[7][1] holds the 4.5 that the sheet
    // prints.
    b.m.view.main.List2.ListIndex = 1;
    b.m.series.ListFan[2] = 7;
    b.m.series.CatData[7][1] = 4.5f;
    b.Print();
    const std::vector<std::string> expected{"1. L17", "Воздух:", "L3 ", "L8", "L4 ", "L11",
                                            "Треб. мощность, кВт ", "L16", "Мощн. калорифера, кВт ", " 4.5 "};
    EXPECT_EQ(b.Texts(), expected);
}

TEST(ThermalBlock, RecuperatorAndMixingBoxGroups)
{
    Block b;
    b.Add(7);
    b.Add(11);
    // The section of code 7 prints separate supply and exhaust air groups; the section of code 11
    // prints one air group. Both sections are calculated in order.
    b.Print();
    const std::vector<std::string> expected{
        "1. L17", "L2 L18", "Воздух (приток):", "L3 ", "L8", "L4 ", "L11", "L35 ", "L34",
        "Воздух (вытяжка):", "L26 ", "L27", "L31 ", "L28",
        "2. L17", "L2 L18", "Воздух:", "L3 ", "L8", "L4 ", "L11", "L43 ", "L42", "L32 ", "L41", "L6 ", "L12"};
    EXPECT_EQ(b.Texts(), expected);
    EXPECT_EQ(b.rasch.calculated, (std::vector<int>{1, 2}));
}

TEST(ThermalBlock, MonoblockIsAWaterGroupWithoutHumidity)
{
    Block b;
    b.Add(10, 3);
    b.Print();
    EXPECT_EQ(b.Texts().front(), "1. L17");
    EXPECT_EQ(b.canvas.FindText("Отн. вл. н., % "), nullptr);
    EXPECT_NE(b.canvas.FindText("Вода:"), nullptr);
}

TEST(ThermalBlock, ALineWithoutThermalElementsPrintsOnlyTwoEmptyLinesIn7Pt)
{
    Block b;
    // None of these codes, nor code 3 with option 2, prints a group.
    for (int code : {1, 2, 5, 6, 9, 12, 13}) b.Add(code);
    b.Add(3, 2); // an option other than 0 and 1
    const double y = b.canvas.CurrentY;
    b.Print();
    EXPECT_TRUE(b.Texts().empty());
    EXPECT_TRUE(b.rasch.calculated.empty());
    // With no group printed, the font drops to 7 points and CurrentY moves down by exactly two
    // 7-point lines.
    EXPECT_EQ(b.canvas.font.size, 7);
    EXPECT_NEAR(b.canvas.CurrentY - y, 2 * 7 * RecordingCanvas::kLineHeightPerPoint, 1e-9);
}

TEST(ThermalBlock, CurSecIsKept)
{
    Block b;
    b.Add(3);
    b.Add(4);
    // The block walks every section, but CurSec must read as it did before printing.
    b.m.sections.CurSec = 1;
    b.Print();
    EXPECT_EQ(b.m.sections.CurSec, 1);
    EXPECT_EQ(b.rasch.calculated, (std::vector<int>{1, 2}));
}

TEST(ThermalBlock, TwoPageEditionPrintsThePairsSideBySide)
{
    Block b;
    // Combo2 at 5 chooses the two-page edition: groups stand in pairs, the first at column 6, the
    // second at column 81 on the same line, and the third back at column 6 lower down.
    b.m.view.settings.Combo2 = 5;
    b.Add(3);
    b.Add(1); // examined but not printed
    b.Add(4);
    b.Add(3);
    b.Print();
    std::vector<const Drawn*> firsts;
    for (const Drawn& d : b.canvas.Recorded())
        if (d.kind == Primitive::Text && d.text.find(". L17") != std::string::npos) firsts.push_back(&d);
    ASSERT_EQ(firsts.size(), 3u);
    const double column = 8 * RecordingCanvas::kCharWidthPerPoint;
    EXPECT_EQ(firsts[0]->x1 / column + 1, 6);
    EXPECT_EQ(firsts[1]->x1 / column + 1, 81);
    EXPECT_EQ(firsts[2]->x1 / column + 1, 6);
    EXPECT_EQ(firsts[1]->y1, firsts[0]->y1);
    EXPECT_GT(firsts[2]->y1, firsts[1]->y1);
    // The water heading of the first heater stands at column 49 in this edition, not 147.
    EXPECT_EQ(b.Column("Вода:"), 49);
}

// A cooler of ten lines beside a heater of eight: the third group starts
// below the cooler, not over its last line.
TEST(ThermalBlock, TheNextPairStartsBelowTheTallerGroup)
{
    Block b;
    b.m.view.settings.Combo2 = 5;
    b.Add(4);
    b.Add(3);
    b.Add(3);
    b.Print();
    const Drawn* coolerEnd = nullptr;
    const Drawn* third = nullptr;
    for (const Drawn& d : b.canvas.Recorded()) {
        if (d.kind != Primitive::Text) continue;
        // Only the first "L6 (кПа) " counts: it is the cooler's last line, which stands below the
        // heater beside it.
        if (d.text == "L6 (кПа) " && coolerEnd == nullptr) coolerEnd = &d;
        if (d.text == "3. L17") third = &d;
    }
    ASSERT_TRUE(coolerEnd && third);
    EXPECT_GT(third->y1, coolerEnd->y1);
}

TEST(ThermalBlock, AWorkingFlowThatIsNoNumberFailsBeforeAnythingIsPrinted)
{
    Block b;
    b.Add(3);
    // An empty working flow is no number, so Print throws SheetFault before drawing anything and
    // leaves DutyL at 2.
    b.m.view.main.Text3[0].Text = "";
    b.m.series.DutyL = 2;
    EXPECT_THROW(b.Print(), SheetFault);
    EXPECT_TRUE(b.Texts().empty());
    EXPECT_EQ(b.m.series.DutyL, 2);
}

} // namespace
} // namespace qo
