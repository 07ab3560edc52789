/*
 * Tests the fan page of the properties window. DriveCaptions sets captions and visibility for a
 * drive mode. TxtLBL, Combo4_Click and Combo2_Click react to list changes and ask the host for
 * work. FanData fills the page from one circuit's fan, motor and drive arrays. Each test builds a
 * fresh Model, and tests that watch the host use a RecordingHost, whose calls vector records each
 * request in order. Several cases check that a filling pass (FormFill) or a running calculation
 * (InCalc) holds back host requests or label writes.
 */
#include <gtest/gtest.h>

#include "PropTestUnit.h"
#include "properties/FanPage.h"

namespace qo {
namespace {

// One drive mode's expected page. The two ThrP entries and TwoTier are inputs; the strings and
// flags are what DriveCaptions must leave on the property and main windows.
struct CaptionCase {
    std::uint8_t mode;
    std::int16_t thrP0, thrP1;
    std::uint8_t twoTier;
    std::string label56;   // "" hidden
    std::string label59;
    // Expected visibility of Label38 (the throttling row), Label67 and Combo1.
    bool throttlingRow, speedRatio, wheels;
    // Expected visibility of the main window's Label16, Text12[0] and Text12[1].
    bool label16, text12_0, text12_1;
};

TEST(DriveCaptions, ByMethod)
{
    // Only mode 3 shows Label67 and Combo1. Modes 0 and 2 hide Label56 and show the throttling
    // row, and the Text12 box follows the inputs: ThrP {50, 0} with TwoTier 0 shows Text12[0], and
    // ThrP {0, 120} with TwoTier 1 shows Text12[1]. Mode 4 shows neither box, even with both ThrP
    // entries set.
    const CaptionCase cases[] = {
        {3, 0, 0, 0, "Тип ремня", "No, кВт", false, true, true, false, false, false},
        {1, 0, 0, 0, "f, Гц", "No, кВт", false, false, false, false, false, false},
        {2, 0, 120, 1, "", "No (Nзаз), кВт", true, false, false, true, false, true},
        {0, 50, 0, 0, "", "No, кВт", true, false, false, true, true, false},
        {4, 50, 50, 1, "Тип ремня", "No, кВт", false, false, false, false, false, false},
    };
    for (const CaptionCase& c : cases) {
        // The mode is traced because all cases share one loop, so a failure must name its case.
        SCOPED_TRACE(static_cast<int>(c.mode));
        Model m;
        m.circuits.ThrP = {c.thrP0, c.thrP1};
        m.sections.TwoTier = c.twoTier;
        DriveCaptions(m, c.mode);
        PropWindowState& p = m.view.props;
        // Visible is dereferenced, so DriveCaptions must set Label56's visibility in every mode;
        // its caption is compared only when it is shown.
        EXPECT_EQ(*p.Label56.Visible, !c.label56.empty());
        if (!c.label56.empty()) {
            EXPECT_EQ(p.Label56.Shown(), c.label56);
        }
        EXPECT_EQ(p.Label59.Shown(), c.label59);
        EXPECT_EQ(*p.Label38.Visible, c.throttlingRow);
        if (c.throttlingRow) {
            EXPECT_EQ(p.Label38.Shown(), "Дорег., Па (Зазор, мм)");
        }
        EXPECT_EQ(*p.Label67.Visible, c.speedRatio);
        EXPECT_EQ(p.Combo1.Visible, c.wheels);
        EXPECT_EQ(m.view.main.Label16.Visible, c.label16);
        EXPECT_EQ(m.view.main.Text12[0].Visible, c.text12_0);
        EXPECT_FALSE(m.view.main.Text12[0].Enabled); // shown or hidden, it only shows the run's throttling
        EXPECT_EQ(m.view.main.Text12[1].Visible, c.text12_1);
    }
}

TEST(TxtLBL, BeltDriveRunsTheWheelListUnlessFilling)
{
    Model m;
    test::RecordingHost host;
    // Mode 3 makes exactly one host request, FanChart.
    TxtLBL(m, host, 3);
    EXPECT_EQ(host.calls, std::vector<std::string>{"FanChart"});
    m.run.FormFill = 1;
    // During a filling pass the same call makes no request, so the count stays at one.
    TxtLBL(m, host, 3);
    EXPECT_EQ(host.calls.size(), 1u);
}

TEST(WheelsOfSize, ByUnitSize)
{
    // A size with no wheels, such as 9, gives an empty list rather than failing.
    EXPECT_EQ(WheelsOfSize(30), (std::vector<std::string>{"900Z", "10Z", "11Z"}));
    EXPECT_EQ(WheelsOfSize(6), (std::vector<std::string>{"450Z", "500Z"}));
    EXPECT_TRUE(WheelsOfSize(9).empty());
}

TEST(Combo4_Click, MainSizeFollowsAndTheFirstWheelIsLoaded)
{
    Model m;
    test::RecordingHost host;
    m.unit.SizeNo = 30;
    m.view.main.Combo2.List = {"A-6", "A-30"};
    m.view.props.Combo4.ListIndex = 1;
    // Index 1 picks "A-30" from the main Combo2 list. The host sees size1 before FanChart, and
    // Combo1 ends on "900Z", the first wheel WheelsOfSize(30) returns.
    Combo4_Click(m, host);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"size1", "FanChart"}));
    EXPECT_EQ(m.view.props.Combo1.SelectedText(), "900Z");
}

TEST(Combo2_Click, DescribesTheMethodInRussianOutsideTheFilling)
{
    Model m;
    test::RecordingHost host;
    m.view.props.Combo2.ListIndex = 1;
    // With FormFill 0 and the Russian setting, one describe request is made and Label56 gets the
    // caption mode 1 gives in DriveCaptions.
    Combo2_Click(m, host);
    EXPECT_EQ(host.calls, std::vector<std::string>{"describe"});
    EXPECT_EQ(m.view.props.Label56.Shown(), "f, Гц");
    m.run.FormFill = 1;
    m.run.Set(Verdict::Valid);
    // While filling, no describe request is made, yet the run that was just set valid is
    // invalidated.
    Combo2_Click(m, host);
    EXPECT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(m.run.CalcOk(), 0);
    m.run.FormFill = 0;
    m.unit.LangEng = 1;
    // With LangEng 1 no describe request follows either.
    Combo2_Click(m, host);
    EXPECT_EQ(host.calls.size(), 1u);
}

// Fills index 1 of each circuit array with one motor and fan and sets CurSide to 1. MotRec must be
// nonzero for FanData to write anything, as NoMotorChangesNothing shows.
class FanDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CircuitData& c = m.circuits;
        c.MotRec[1] = 2900;
        c.FanN[1] = 1450;
        c.MotName[1] = "AIR100";
        c.MotN[1] = 4;
        c.MotI[1] = 8.5f;
        c.AirFlow[1] = 3600;
        c.FanRes3[1] = 420.4f;
        c.FanRes4[1] = 1.5f;
        c.DPint[1] = 180;
        c.ThrP[1] = 35;
        c.FanB24[1] = 3;
        c.FanRes5[1] = 12;
        c.GapIn[1] = 1.3f;
        c.CurSide = 1;
        // A flat efficiency of 60 % and a pressure curve the parabola meets at once.
        c.FanKN[0][1] = 60;
        c.FanKP[0][1] = 0;
        c.FanLmax[1] = 10000;
    }
    Model m;
};

TEST_F(FanDataTest, WritesTheCircuitsFanMotorAndDrive)
{
    m.circuits.FanDes[1] = 1;
    // FanDes 1 with no calculation running, so every label is written, Label68 included.
    FanData(m, 1);
    PropWindowState& p = m.view.props;
    EXPECT_EQ(p.Label53.Shown(), "25");
    EXPECT_EQ(p.Label60.Shown(), "1450");
    EXPECT_EQ(p.Label51.Shown(), "3600");
    // FanRes3 of 420.4 is shown rounded to a whole number.
    EXPECT_EQ(p.Label52.Shown(), "420");
    EXPECT_EQ(p.Label76.Shown(), "180");
    EXPECT_EQ(p.Label58.Shown(), "1.5");
    EXPECT_EQ(p.Label39.Shown(), "35");
    // Label72 joins MotN and MotI as "4 (8.5)".
    EXPECT_EQ(p.Label72.Shown(), "4 (8.5)");
    EXPECT_EQ(p.Label66.Shown(), "AIR100");
    EXPECT_EQ(p.Label73.Shown(), "3");
    EXPECT_EQ(p.Label74.Shown(), "Номер");
    EXPECT_EQ(p.Label68.Shown(), "1");
    // The product works out as 900 / 1206 ≈ 0.746, shown to one decimal.
    EXPECT_EQ(p.Label54.Shown(), "0.7"); // 0.6 * 1.5 * 3.6e6 / 3600 / 1005 / 1.2
    EXPECT_EQ(p.Label56.Shown(), "f, Гц");
}

// The fan the run throttled (drive code 3, ThrP 35) shows the inlet gap and
// the shaft power with it behind its throttling and shaft power; the
// direct drive without throttling (code 2) shows its bare values under the
// same captions.
TEST_F(FanDataTest, ThrottledDirectDriveShowsTheGapItsRunWorkedOut)
{
    m.circuits.FanDes[1] = 3;
    m.run.InCalc = 1;
    FanData(m, 1);
    // With FanDes 3 and ThrP 35, Label39 appends FanRes5 (12) in brackets and Label58 appends
    // GapIn (1.3).
    EXPECT_EQ(m.view.props.Label39.Shown(), "35 (12)");
    EXPECT_EQ(m.view.props.Label58.Shown(), "1.5 (1.3)");
    EXPECT_EQ(m.view.props.Label59.Shown(), "No (Nзаз), кВт");
    EXPECT_EQ(m.view.props.Label68.Shown(), ""); // untouched during a calculation

    // Label59 keeps the bracketed caption for code 2 even though ThrP and FanRes5 are now zero.
    m.circuits.FanDes[1] = 2;
    m.circuits.ThrP[1] = 0;
    m.circuits.FanRes5[1] = 0;
    FanData(m, 1);
    EXPECT_EQ(m.view.props.Label39.Shown(), "0");
    EXPECT_EQ(m.view.props.Label58.Shown(), "1.5");
    EXPECT_EQ(m.view.props.Label59.Shown(), "No (Nзаз), кВт");
}

TEST_F(FanDataTest, DriveCodesShowCaptionsWithoutLoadingAWheel)
{
    struct DriveCase {
        std::uint8_t fanDes;
        std::string label56;
        bool wheels;
    };
    const DriveCase cases[] = {{3, "", false}, {4, "Тип ремня", true}, {0, "", false}};
    for (const DriveCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fanDes));
        m.circuits.FanDes[1] = c.fanDes;
        // This snapshot lets the test prove that only captions change: no wheel's curve is loaded
        // into FanKP or FanLmax.
        const auto before = m.circuits;
        FanData(m, 1);
        EXPECT_EQ(*m.view.props.Label56.Visible, !c.label56.empty());
        EXPECT_EQ(m.view.props.Combo1.Visible, c.wheels);
        EXPECT_EQ(m.circuits.FanKP, before.FanKP);
        EXPECT_EQ(m.circuits.FanLmax, before.FanLmax);
    }
}

TEST_F(FanDataTest, NoMotorChangesNothing)
{
    // With MotRec at zero, FanData must leave every control's Text, Visible and Enabled unset;
    // ForEachPropControl checks them all.
    m.circuits.MotRec[1] = 0;
    FanData(m, 1);
    ForEachPropControl(m.view.props, [](const std::string& name, const PropControl& control, PropRole) {
        EXPECT_FALSE(control.Text || control.Visible || control.Enabled) << name;
    });
}

} // namespace
} // namespace qo
