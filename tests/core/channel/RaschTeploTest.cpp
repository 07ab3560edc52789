/*
 * Tests RaschTeplo, the calculation of one duct-line element, together with the heater stage
 * lookup in HeaterStages. Most tests build a Model with Line, which puts the element under test in
 * section kE at a chosen size and unit family. They then set that element's temperatures and
 * options, call RaschTeplo with a ScriptedPrompt that records any message, and check the element's
 * fields (CoilQ, ElmEff, ElmRows, SecFlagK) and the captions and visibility on the frmRasch
 * results form. The cases cover elements with no thermal duty, electric and water heaters, water
 * and freon coolers, the recuperator, mixing, refusals and data errors.
 */
#include "channel/RaschTeplo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "channel/HeaterStages.h"
#include "model/AirHelpers.h"
#include "numbers/Numbers.h"
#include "treatment/CoilWaterDrop.h"
#include "treatment/Psychrometrics.h"
#include "treatment/WaterHeater.h"
#include "unit/DropCurves.h"
#include "unit/DropCurves.h"
#include "unit/ElementPressureDrops.h"

namespace qo {
namespace {

// Section 2 of the three that Line declares; Line also makes it CurSec, so it is the element
// RaschTeplo works on.
constexpr std::uint8_t kE = 2; // the element calculated


// A duct line of family `family` whose element 2 has code `code`, at size
// 3 (60 x 30 cm) with 1000 m3/h entered and on the duty point.
Model Line(int family, int code, std::uint8_t size = 3)
{
    Model m;
    m.unit.UnitType = static_cast<std::uint8_t>(family);
    m.unit.ChanSize = size;
    // Size table entries are width and height in cm: size 3 is 60 x 30 cm, a 0.18 m2 face, which
    // the water heater and recuperator tests use as their area F.
    m.series.SizeTab[3] = {60, 30};
    m.series.SizeTab[5] = {80, 50};
    m.series.SizeTab[7] = {90, 50};
    // A zero second value marks a round size; the 125 is its diameter in mm, giving the pi *
    // 0.125^2 / 4 m2 face used for family 7.
    m.series.SizeTab[2] = {125, 0}; // round size 2: 125 mm
    // Fills the catalogue names of kinds 3, 4, 7 and 10 as "E<kind>-<size>-<entry>", so Label18
    // can be checked against a known string such as E3-7-19 for size 7, entry 19.
    for (int kind : {3, 4, 7, 10})
        for (int size = 0; size <= 10; ++size)
            for (int entry = 0; entry <= 50; ++entry)
                m.series.CatStr3[kind][size][entry] = "E" + std::to_string(kind) + "-" + std::to_string(size) + "-" +
                                                      std::to_string(entry);
    m.sections.NSec = 3;
    m.sections.SecType[kE] = static_cast<std::uint8_t>(code);
    m.sections.CurSec = kE;
    // A known drop, so the cooler test can see Label12 show it at one decimal.
    m.sections.SecDP[kE] = 42.25F;
    m.circuits.AirFlowIn[0] = 1000;
    // 1000 m3/h is 0.2778 m3/s; DutyL below holds the same value, so the flow RaschTeplo uses
    // stays 1000 m3/h unless a test changes one of the two.
    m.circuits.AirFlow[0] = 1000.0F / 3600; // a duct line's working flow is held in m3/s
    m.series.DutyL = 1000.0F / 3600;
    return m;
}

// Passes the outlet temperature before the inlet to QRaschet, so callers write the temperatures in
// flow order; the result is in kW.
float Required(float L, float t1, float t2) { return static_cast<float>(QRaschet(L, t2, t1)); }

TEST(RaschTeplo, ElementWithoutThermalDutyOnlyResetsThePanels)
{
    for (int code : {1, 2, 5, 6, 12, 13}) {
        Model m = Line(3, code);
        ScriptedPrompt prompt;
        // Captions and visibility set before the call: Label17 must survive it, while Frame2 must
        // end hidden and Label5 shown.
        frmRasch(m).Label17.Caption = "previous";
        frmRasch(m).Frame2.Visible = true;
        frmRasch(m).Label5.Visible = false;
        RaschTeplo(m, prompt);
        EXPECT_EQ(frmRasch(m).Label17.Caption, "previous") << code;
        const ElementResultsState& w = frmRasch(m);
        for (const LabelState* hidden : {&w.Frame2, &w.Frame3, &w.Frame4, &w.Label34, &w.Label35, &w.Label36, &w.Label39})
            EXPECT_FALSE(hidden->Visible) << code;
        EXPECT_TRUE(frmRasch(m).Label5.Visible) << code;
        EXPECT_TRUE(frmRasch(m).Label16.Visible) << code;
        EXPECT_TRUE(prompt.shown.empty());
    }
}

TEST(RaschTeplo, CompactUnitsAreNotCalculatedHere)
{
    // Family 8 with heater code 3 still leaves the results form unloaded.
    Model m = Line(8, 3);
    ScriptedPrompt prompt;
    RaschTeplo(m, prompt);
    EXPECT_FALSE(m.view.rasch.Loaded);
}

TEST(RaschTeplo, AirFlowIsTheDutyFlowOrTheLargerEnteredFlow)
{
    struct Case {
        float dutyL; // m3/s
        const char* flow; // m3/h shown
        float dutyAfter;
    };
    // DutyL is in m3/s and Label19 in m3/h. 0.2 m3/s is 720 m3/h, below the 1000 entered, so both
    // become the entered flow; 0.5 m3/s is 1800 m3/h, above it, so it is kept and shown.
    const Case cases[] = {
        {0, "1000", 1000.0F / 3600},             // no duty point: the entered flow
        {0.2F, "1000", 1000.0F / 3600},          // 720 m3/h below the entered flow
        {0.5F, "1800", 0.5F},                    // the duty point above the entered flow is kept
    };
    for (const Case& c : cases) {
        Model m = Line(3, 11);
        ScriptedPrompt prompt;
        m.series.DutyL = c.dutyL;
        RaschTeplo(m, prompt);
        EXPECT_EQ(frmRasch(m).Label19.Caption, c.flow) << c.dutyL;
        EXPECT_FLOAT_EQ(m.series.DutyL, c.dutyAfter) << c.dutyL;
    }
}

TEST(HeaterStages, SmallestSufficientStage)
{
    struct Case {
        UnitFamily family;
        int size;
        float required;
        float kW;             // 0: none
        std::uint8_t variant;
    };
    // Each row gives the family, size, need, and the expected stage power and variant. For
    // example, rectangular size 7 with a 40 kW need takes the 45 kW stage, variant 19, while a 70
    // kW need exceeds every stage of that size. The monoblock rows match the rectangular ones at
    // size 7.
    const Case cases[] = {
        {UnitFamily::RectangularLine, 7, 40, 45, 19},
        {UnitFamily::RectangularLine, 7, 10, 15, 17},
        {UnitFamily::RectangularLine, 7, 45, 45, 19}, // a stage equal to the need suffices
        {UnitFamily::RectangularLine, 7, 70, 0, 0},
        {UnitFamily::SecondRectangularLine, 2, 5, 6, 3},
        {UnitFamily::RectangularLine, 1, 1, 3, 1},   // the smallest size has its stages too
        {UnitFamily::RectangularLine, 1, 4, 4.5F, 2},
        {UnitFamily::RectangularLine, 1, 5, 0, 0},
        {UnitFamily::RectangularLine, 11, 1, 0, 0},
        {UnitFamily::RoundLine, 2, 3.5F, 0, 0},
        {UnitFamily::RoundLine, 6, 7, 9, 22},
        {UnitFamily::RoundLine, 1, 0.2F, 0.5F, 1},
        {UnitFamily::Monoblock, 7, 10, 15, 17},       // the monoblock takes the rectangular stages
        {UnitFamily::Monoblock, 6, 2.7F, 15, 14},
        {UnitFamily::Monoblock, 6, 31, 0, 0},
        {UnitFamily::MiniSupply, 7, 10, 0, 0},        // no table
    };
    for (const Case& c : cases) {
        const auto stage = SmallestSufficientStage(c.family, c.size, c.required);
        // A stage must be found exactly when the row names a power above zero.
        EXPECT_EQ(stage.has_value(), c.kW > 0) << c.size << " " << c.required;
        if (!stage) continue;
        EXPECT_FLOAT_EQ(stage->kW, c.kW) << c.size << " " << c.required;
        EXPECT_EQ(stage->variant, c.variant) << c.size << " " << c.required;
    }
}

// Air temperatures giving the required heating power Q (kW) at 1000 m3/h.
void HeatingOf(Model& m, float Q)
{
    const float L = 1000.0F / 3600;
    m.elements.ElmT1[kE] = 0;
    // With t1 at 0, t2 climbs in 0.5 K steps from 1 until QRaschet at 1000 m3/h reaches Q. The
    // need RaschTeplo computes is therefore the first half-degree step at or above Q, not Q
    // itself.
    float t2 = 1;
    while (Required(L, 0, t2) < Q) t2 += 0.5F;
    m.elements.ElmT2[kE] = t2;
}

TEST(RaschTeplo, ElectricHeaterTakesTheSmallestSufficientStage)
{
    struct Case {
        int family, size;
        float Q;
        float power;
        std::uint8_t variant;
        std::uint8_t flagged;
    };
    // Family 3 is rectangular, 7 round and 1 monoblock. When no stage covers the need, power and
    // variant both become 0. Only the round line also sets SecFlagK to 1; the rectangular and
    // monoblock rows leave it at 0.
    const Case cases[] = {
        {3, 7, 40, 45, 19, 0},
        {3, 7, 10, 15, 17, 0},
        {3, 7, 70, 0, 0, 0},  // none: no power, no variant, whatever the element had
        {7, 2, 3.5F, 0, 0, 1}, // round: the drawing marks it
        {1, 7, 10, 15, 17, 0},  // monoblock: the rectangular stages
        {1, 6, 25, 30, 16, 0},
        {1, 9, 70, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Model m = Line(c.family, 3, static_cast<std::uint8_t>(c.size));
        ScriptedPrompt prompt;
        // Option 1 makes code 3 the electric heater; the water heater tests leave it at 0.
        m.elements.ElmOpt[kE][0] = 1;
        // A variant set before the call, so each row shows that RaschTeplo overwrites it with the
        // stage's variant, or with 0 when none covers.
        m.elements.ElmRows[kE] = 5;
        HeatingOf(m, c.Q);
        RaschTeplo(m, prompt);
        EXPECT_FLOAT_EQ(m.elements.ElmEff[kE], c.power) << c.Q;
        EXPECT_EQ(m.elements.ElmRows[kE], c.variant) << c.Q;
        EXPECT_EQ(m.sections.SecFlagK[kE], c.flagged) << c.Q;
        EXPECT_EQ(frmRasch(m).Label17.Caption, "Э/воздухонагреватель");
        // A heater without a stage is named by none.
        EXPECT_EQ(frmRasch(m).Label18.Caption, c.variant == 0 ? "" : "E3-" + std::to_string(c.size) + "-" + std::to_string(c.variant));
        // The need shown is never below the need worked out, nor a tenth above it.
        const double shown = std::stod(frmRasch(m).Label16.Caption);
        EXPECT_GE(shown, m.elements.CoilQ[kE]) << c.Q;
        EXPECT_LT(shown, m.elements.CoilQ[kE] + 0.1) << c.Q;
        EXPECT_EQ(frmRasch(m).Label5.Caption, "Мощность нагрева, кВт");
        EXPECT_FALSE(frmRasch(m).Frame2.Visible);
        EXPECT_TRUE(prompt.shown.empty());
    }
}

// 1170 m3/h heated from -28 to -18 degC needs rho*V*cp*dT = 1.38 * 0.325 *
// 1.005 * 10 = 4.52 kW: more than the 4.5 kW stage of size 1, so the page
// (which the data sheet prints) states the need as the shortage message
// does, 4.6 kW, never as 4.5.
TEST(RaschTeplo, AHeatersNeedAboveAStageNeverReadsAsThatStage)
{
    Model m = Line(3, 3, 1);
    m.elements.ElmOpt[kE][0] = 1;
    m.circuits.AirFlowIn[0] = 1170;
    m.circuits.AirFlow[0] = m.series.DutyL = 1170.0F / 3600;
    m.elements.ElmT1[kE] = -28;
    m.elements.ElmT2[kE] = -18;
    ScriptedPrompt prompt;
    RaschTeplo(m, prompt);
    // These two bounds keep CoilQ inside (4.5, 4.55), where rounding to the nearest tenth would
    // read 4.5. The "4.6" expected below therefore shows the need is rounded upward.
    ASSERT_GT(m.elements.CoilQ[kE], 4.5F);
    ASSERT_LT(m.elements.CoilQ[kE], 4.55F);
    EXPECT_EQ(frmRasch(m).Label16.Caption, "4.6");
    EXPECT_FLOAT_EQ(m.elements.ElmEff[kE], 0); // no stage of size 1 covers it
}

TEST(RaschTeplo, MiniSupplyElectricHeaterTakesTheRequiredPowerAndTheListedModel)
{
    Model m = Line(2, 3);
    ScriptedPrompt prompt;
    m.unit.LangEng = 1;
    m.elements.ElmOpt[kE][0] = 1;
    m.elements.ElmT1[kE] = -20;
    m.elements.ElmT2[kE] = 18;
    // The mini supply unit has no stage table; its heater name comes from the entry selected in
    // List2, here the second, "COQ 2".
    m.view.main.List2.List = {"COQ 1", "COQ 2"};
    m.view.main.List2.ListIndex = 1;
    RaschTeplo(m, prompt);
    // With no stages, the heater's power is simply the need worked out at 1000 m3/h.
    EXPECT_FLOAT_EQ(m.elements.ElmEff[kE], m.elements.CoilQ[kE]);
    EXPECT_NEAR(m.elements.CoilQ[kE], Required(1000.0F / 3600, -20, 18), 1e-4);
    EXPECT_EQ(frmRasch(m).Label18.Caption, "COQ 2");
    EXPECT_EQ(frmRasch(m).Label17.Caption, "E/heater");
    EXPECT_EQ(frmRasch(m).Label5.Caption, "Heating power, кВт");
}

// The water heater of element 2 with air from t1 to t2 and water 95/70 degC.
struct WaterHeaterCase {
    int family;
    std::uint8_t code;
    float t1;
    double share; // the required rise as a share of the reference rise
    // The ElmRows expected after the call; the coil named in Label18 is catalogue entry 30 plus
    // this value.
    std::uint8_t rows;
    // Whether RaschTeplo should refuse the outlet temperature with the shortage message instead of
    // choosing a coil.
    bool refused;
    double quotedShare; // the limit the message quotes, as a share
};

TEST(RaschTeplo, WaterHeaterChoosesItsCoilOrRefuses)
{
    // Shares are of the rise t1 to tmax that Tnagrev gives. For the rectangular heater at -26
    // degC, 0.6 takes rows 0 and 0.8 takes rows 1. At 0.9 it refuses and quotes 0.885 of the rise.
    // The round line refuses from 0.8, quoting 0.71.
    const WaterHeaterCase cases[] = {
        {3, 3, -26, 0.6, 0, false, 0},
        {3, 3, -26, 0.8, 1, false, 0},
        {3, 3, -26, 0.9, 1, true, 0.885},
        {3, 3, -36, 0.6, 1, false, 0},     // frost inlet keeps two rows
        {1, 10, -26, 0.6, 1, false, 0},    // the block's heater keeps two rows
        {7, 3, -26, 0.6, 1, false, 0},     // round lines keep their coil
        {7, 3, -26, 0.8, 0, true, 0.71},   // round: above the one-row reach it is refused
    };
    for (const WaterHeaterCase& c : cases) {
        // Round lines use size 2 (125 mm round) and the others size 3 (60 x 30 cm).
        Model m = Line(c.family, c.code, c.family == 7 ? 2 : 3);
        ScriptedPrompt prompt;
        m.elements.ElmT1[kE] = c.t1;
        m.elements.ElmTw1[kE] = 95;
        m.elements.ElmTw2[kE] = 70;
        // Tnagrev is given a copy, so m reaches RaschTeplo exactly as Line built it.
        Model probe = m;
        // Face areas: 0.01227 m2 for the 125 mm round duct and 0.18 m2 for 60 x 30 cm; VelLF turns
        // 1000 m3/h into the face velocity.
        const float F = c.family == 7 ? static_cast<float>(3.14 * 0.125 * 0.125 / 4) : 0.18F;
        const float tmax = Tnagrev(probe, c.t1, 95, 70, VelLF(1000, F));
        // The outlet is placed at the row's share of the way from t1 to tmax; share 0.6 puts it 60
        // % of the way from -26 degC.
        m.elements.ElmT2[kE] = static_cast<float>(c.t1 + c.share * (tmax - c.t1));
        RaschTeplo(m, prompt);
        const std::string what = std::to_string(c.family) + "/" + std::to_string(c.share);
        EXPECT_EQ(m.elements.ElmRows[kE], c.rows) << what;
        EXPECT_TRUE(frmRasch(m).Frame2.Visible) << what;
        EXPECT_EQ(frmRasch(m).Label17.Caption, "Водяной воздухонагреватель") << what;
        if (c.refused) {
            ASSERT_EQ(prompt.shown.size(), 1u) << what;
            // The quoted limit is that share of the rise, floored to whole degrees and printed
            // without decimals.
            const std::string limit = std::to_string(static_cast<long long>(std::floor(c.t1 + c.quotedShare * (tmax - c.t1))));
            EXPECT_EQ(prompt.shown[0].text,
                      "В данном типоразмере недостаточно мощности нагревателя. Максимально возможная температура "
                      "выходящего воздуха " + limit + "гр.\rЧтобы использовать данный типоразмер измените параметры расчёта!")
                << what;
            EXPECT_EQ(m.view.main.Label4, "Проблема с элементом!");
            // After a refusal, the run menu is still enabled.
            EXPECT_TRUE(m.view.main.mnuRaschEnabled);
            continue;
        }
        EXPECT_TRUE(prompt.shown.empty()) << what;
        const float Q = m.elements.CoilQ[kE];
        // The water flow follows from the coil's CoilQ and the 95/70 degC water; Label21 shows it
        // at two decimals.
        const double G = *frmPropVOV::GRaschet(Q, 95, 70, 960);
        EXPECT_EQ(frmRasch(m).Label21.Caption, Format(G, 2)) << what;
        // The water drop curve: 30 for the round coil, otherwise rows * 10 + 3, so 3 for rows 0
        // and 13 for rows 1.
        const std::uint8_t model = c.family == 7 ? 2 + 28 : static_cast<std::uint8_t>(c.rows * 10 + 3);
        // The drop is read at G as rounded for display, so it matches the shown flow rather than
        // the raw one.
        const float dp = dPwwn(static_cast<float>(RoundFormat(G, 2)), model);
        EXPECT_EQ(frmRasch(m).Label15.Caption, Format(dp, 2)) << what;
        // Label23 comes from the rounded G and the rounded drop, G / sqrt(dp / 100), so it agrees
        // with the two captions beside it.
        EXPECT_EQ(frmRasch(m).Label23.Caption, Format(RoundFormat(G, 2) / std::sqrt(RoundFormat(dp, 2) / 100), 2)) << what;
        EXPECT_EQ(frmRasch(m).Label13.Caption, "95");
        EXPECT_EQ(frmRasch(m).Label14.Caption, "70");
        const int size = c.family == 7 ? 2 : 3;
        // Rectangular coils are entry 30 plus rows, such as E3-3-31; the round coil is always
        // entry 30, E3-2-30.
        const std::string coil = "E" + std::to_string(c.code) + "-" + std::to_string(size) + "-" +
                                 std::to_string(c.family == 7 ? 30 : 30 + c.rows);
        // The block's heater, code 10, is shown with the E3 coil of the same rows first, as in
        // E3-3-31E10-3-31.
        const std::string prefix = c.code == 10 ? "E3-3-" + std::to_string(30 + c.rows) : "";
        EXPECT_EQ(frmRasch(m).Label18.Caption, prefix + coil) << what;
    }
}

TEST(RaschTeplo, WaterHeaterCheckIsSkippedForTheVariantOnDisplay)
{
    Model m = Line(3, 3);
    ScriptedPrompt prompt;
    // With the check off, the shown variant (rows 1) is kept and no refusal appears, even for a 60
    // degC outlet.
    m.run.HeatChkOff = 1;
    m.elements.ElmRows[kE] = 1;
    m.elements.ElmT1[kE] = -26;
    m.elements.ElmT2[kE] = 60; // far beyond the coil
    m.elements.ElmTw1[kE] = 95;
    m.elements.ElmTw2[kE] = 70;
    RaschTeplo(m, prompt);
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(m.elements.ElmRows[kE], 1);
    EXPECT_EQ(frmRasch(m).Label18.Caption, "E3-3-31");
}

TEST(RaschTeplo, RefusalDuringARunIsSilent)
{
    Model m = Line(3, 3);
    ScriptedPrompt prompt;
    // During a run, a refusal shows no message and leaves Label4 as it was.
    m.run.InCalc = 1;
    m.view.main.Label4 = "running";
    m.elements.ElmT1[kE] = -26;
    m.elements.ElmT2[kE] = 90;
    m.elements.ElmTw1[kE] = 95;
    m.elements.ElmTw2[kE] = 70;
    RaschTeplo(m, prompt);
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(m.view.main.Label4, "running");
}

// A cooler of element 2 from 28 degC, 55 %, to t2.
Model CoolerLine(bool directExpansion, float t2)
{
    Model m = Line(3, 4);
    // Option 1 selects the direct expansion (freon) cooler and 0 the water cooler on 7/12 degC
    // water.
    m.elements.ElmOpt[kE][0] = directExpansion ? 1 : 0;
    m.elements.ElmT1[kE] = 28;
    m.elements.ElmT2[kE] = t2;
    m.elements.ElmTw1[kE] = 7;
    m.elements.ElmTw2[kE] = 12;
    m.elements.ElmRH1[kE] = 55;
    m.circuits.AirFlow[0] = 1200.0F / 3600; // the side's working flow differs from the element's
    return m;
}

TEST(RaschTeplo, WaterCoolerCapacityWaterSideAndHumidity)
{
    Model m = CoolerLine(false, 20);
    ScriptedPrompt prompt;
    RaschTeplo(m, prompt);
    EXPECT_TRUE(prompt.shown.empty());
    // The expected capacity uses the element's 1000 m3/h, not the 1200 m3/h in AirFlow, so the
    // test fails if RaschTeplo takes the side's flow.
    const float L = 1000.0F / 3600;
    const ElementData& el = m.elements;
    float Q = static_cast<float>(RoundFormat(QRaschetI(L, el.ElmI1[kE], el.ElmI2[kE], 28, 20), 1));
    Q = static_cast<float>(RoundFormat(Qcor(L, 28, 20, Q), 1)); // corrected once, at the element's flow
    EXPECT_FLOAT_EQ(el.CoilQ[kE], Q);
    EXPECT_GT(Q, 2);
    EXPECT_EQ(frmRasch(m).Label16.Caption, SingleText(Q));
    EXPECT_EQ(frmRasch(m).Label5.Caption, "Мощность охлаждения, кВт");
    EXPECT_EQ(frmRasch(m).Label17.Caption, "Водяной воздухоохладитель");
    EXPECT_EQ(frmRasch(m).Label18.Caption, "E4-3-1");
    EXPECT_EQ(frmRasch(m).Label36.Caption, "55");
    // The outlet humidity worked out by RaschTeplo is shown as a whole number.
    EXPECT_EQ(frmRasch(m).Label39.Caption, std::to_string(el.ElmRH2[kE]));
    EXPECT_EQ(frmRasch(m).Label8.Caption, "28");
    EXPECT_EQ(frmRasch(m).Label11.Caption, "20");
    EXPECT_EQ(frmRasch(m).Label12.Caption, Format(42.25, 1));
    EXPECT_EQ(frmRasch(m).Label21.Caption, Format(*frmPropVOV::GRaschet(Q, 12, 7, 998), 2)); // the water carries the capacity shown
    const ElementResultsState& w = frmRasch(m);
    for (const LabelState* shown : {&w.Frame2, &w.Label36, &w.Label37, &w.Label38, &w.Label39, &w.Label16})
        EXPECT_TRUE(shown->Visible);
}

// The air side's heat balance: a cooler removes at least the sensible heat
// of the air it cools, water and freon alike.
TEST(RaschTeplo, CoolerCapacityCoversTheSensibleHeat)
{
    for (bool directExpansion : {false, true}) {
        for (float flow : {1200.0F, 1800.0F}) {
            for (float t2 : {22.0F, 24.0F}) {
                SCOPED_TRACE(testing::Message() << (directExpansion ? "freon " : "water ") << flow << " m3/h to " << t2);
                Model m = CoolerLine(directExpansion, t2);
                // Entered flow, working flow and duty flow are set alike here, so the sensible
                // heat below is taken at the very flow the cooler uses.
                m.circuits.AirFlowIn[0] = flow;
                m.circuits.AirFlow[0] = flow / 3600;
                m.series.DutyL = flow / 3600;
                ScriptedPrompt prompt;
                RaschTeplo(m, prompt);
                // The heat of cooling the air from 28 degC to t2 alone; the coil's capacity must
                // cover it within half the 0.1 kW display step.
                const float sensible = static_cast<float>(QRaschet(flow / 3600, 28, t2));
                EXPECT_GE(m.elements.CoilQ[kE], sensible - 0.05F) << "sensible heat " << sensible; // shown to 0.1 kW
            }
        }
    }
}

TEST(RaschTeplo, DirectExpansionCoolerHasNoWaterSide)
{
    Model m = CoolerLine(true, 20);
    ScriptedPrompt prompt;
    m.unit.LangEng = 1;
    RaschTeplo(m, prompt);
    EXPECT_FALSE(frmRasch(m).Frame2.Visible);
    EXPECT_EQ(frmRasch(m).Label17.Caption, "Cooler (freon. DX)");
    // The water cooler is entry 1 (E4-3-1); the freon cooler is entry 2.
    EXPECT_EQ(frmRasch(m).Label18.Caption, "E4-3-2");
    EXPECT_EQ(frmRasch(m).Label5.Caption, "Cooling power, kW");
    EXPECT_GT(m.elements.CoilQ[kE], 0);
}

TEST(RaschTeplo, UnreachableCoolerKeepsNoCapacity)
{
    for (bool directExpansion : {false, true}) {
        Model m = CoolerLine(directExpansion, 2);
        ScriptedPrompt prompt;
        // Enthalpies of an earlier, reachable calculation.
        m.elements.ElmI1[kE] = 60;
        m.elements.ElmI2[kE] = 40;
        // A capacity left from that earlier calculation; the unreachable 2 degC outlet must reset
        // it to 0.
        m.elements.CoilQ[kE] = 6.5F;
        RaschTeplo(m, prompt);
        EXPECT_EQ(m.elements.CoilQ[kE], 0) << directExpansion;
        EXPECT_EQ(frmRasch(m).Label16.Caption, "0") << directExpansion;
        ASSERT_EQ(prompt.shown.size(), 1u);
        // The limit is CoilTLim plus one, floored; a CoilTLim of 9.3 would quote 10.
        const std::string limit = std::to_string(static_cast<long long>(std::floor(m.elements.CoilTLim + 1)));
        EXPECT_EQ(prompt.shown[0].text, "В данном типоразмере недостаточно мощности охладителя. Возможная минимальная "
                                        "температура выходящего воздуха " + limit +
                                            "гр.\rЧтобы использовать данный типоразмер измените исходные параметры!");
        EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Exclamation);
        // The refusal also clears the run's success state.
        EXPECT_EQ(m.run.CalcOk(), 0);
    }
}

TEST(RaschTeplo, UnreachableCoolerMessageInEnglish)
{
    Model m = CoolerLine(false, 2);
    ScriptedPrompt prompt;
    m.unit.LangEng = 1;
    RaschTeplo(m, prompt);
    ASSERT_EQ(prompt.shown.size(), 1u);
    const std::string limit = std::to_string(static_cast<long long>(std::floor(m.elements.CoilTLim + 1)));
    // The English message still ends the temperature in "гр.".
    EXPECT_EQ(prompt.shown[0].text, "Cooler power is too low. t out min = " + limit + "гр.\rChange properties!");
    EXPECT_EQ(m.view.main.Label4, "Problem in element!");
}

TEST(RaschTeplo, RecuperatorEfficiencyOutletAndExhaustSide)
{
    struct Case {
        float exhaust;  // m3/h
        std::uint8_t size;
        float efficiency;
        std::uint8_t model;
    };
    // ElmEff holds the exhaust flow in m3/h. At size 3 the face velocity is 0.2778 / 0.18 = 1.543
    // m/s, and the polynomial gives 56.5 %. At 1000 m3/h that stays 56.5. At 1600 m3/h it would be
    // 90.4, so 65 is shown. At size 5 (0.4 m2, 0.694 m/s) and 800 m3/h it is 48.3. Drop curve 48
    // serves size 3 and 49 size 5.
    const Case cases[] = {
        {1000, 3, 0, 48},
        {1600, 3, 65, 48}, // above 65 % it is 65
        {800, 5, 0, 49},
    };
    for (const Case& c : cases) {
        Model m = Line(3, 7, c.size);
        ScriptedPrompt prompt;
        m.elements.ElmT1[kE] = -20;
        m.elements.ElmT2[kE] = 25;
        m.elements.ElmEff[kE] = c.exhaust;
        RaschTeplo(m, prompt);
        const auto& s = m.series.SizeTab[c.size];
        const double F = s[0] / 10000.0 * s[1];
        const double V = 1000.0 / 3600 / F;
        double E = RoundFormat((0.442857142857093 * V * V - 5.47714285714255 * V + 63.9199999999998) * c.exhaust / 1000, 1);
        if (c.efficiency > 0) E = c.efficiency;
        EXPECT_EQ(frmRasch(m).Label34.Caption, SingleText(static_cast<float>(E))) << c.exhaust;
        // The supply outlet is t1 plus the efficiency's share of the 45 K between -20 and 25 degC;
        // 56.5 % gives 5.4 degC.
        EXPECT_EQ(frmRasch(m).Label11.Caption, Format(-20 + static_cast<float>(E) * 45 / 100.0, 1)) << c.exhaust;
        EXPECT_EQ(frmRasch(m).Label27.Caption, SingleText(c.exhaust));
        EXPECT_EQ(frmRasch(m).Label30.Caption, "25");
        EXPECT_EQ(frmRasch(m).Label28.Caption, Format(dPpoly(VelLF(c.exhaust, static_cast<float>(F)), c.model).value_or(0.0f), 1)) << c.exhaust;
        EXPECT_EQ(frmRasch(m).Label18.Caption, "E7-" + std::to_string(c.size) + "-1");
        EXPECT_TRUE(frmRasch(m).Frame3.Visible);
        EXPECT_TRUE(frmRasch(m).Label34.Visible);
        EXPECT_FALSE(frmRasch(m).Label16.Visible);
        EXPECT_FALSE(frmRasch(m).Label5.Visible);
    }
}

TEST(RaschTeplo, RecuperatorTakesTheSizeOfTheListedFan)
{
    Model m = Line(3, 7, 3);
    ScriptedPrompt prompt;
    // With List2 on its second entry, ListFan[2] points at catalogue row 4, whose column 7 holds
    // size 5; RaschTeplo must take that size.
    m.series.CatData[4][7] = 5; // catalogue row 4 is of size 5
    m.series.ListFan[2] = 4;
    m.view.main.List2.List = {"A", "B"};
    m.view.main.List2.ListIndex = 1;
    m.elements.ElmEff[kE] = 800;
    RaschTeplo(m, prompt);
    EXPECT_EQ(m.unit.ChanSize, 5);
    EXPECT_EQ(frmRasch(m).Label18.Caption, "E7-3-1"); // designated before the size is taken from the list
    // The exhaust drop is read at size 5's 0.4 m2 face with curve 49, so the listed fan's size is
    // the one used for it.
    EXPECT_EQ(frmRasch(m).Label28.Caption, Format(dPpoly(VelLF(800, 0.4F), 49).value_or(0.0f), 1));
}

TEST(RaschTeplo, MixingTemperatureByRecirculation)
{
    struct Case {
        std::uint8_t share;
        const char* mixed;
    };
    // ElmRows holds the recirculated share in %. The mixed temperature is t1 plus that share of
    // the 45 K from -20 to 25 degC, so 25 % gives -8.75, shown as "-8.8".
    const Case cases[] = {{0, "-20"}, {100, "25"}, {25, "-8.8"}};
    for (const Case& c : cases) {
        Model m = Line(1, 11);
        ScriptedPrompt prompt;
        m.view.main.Combo5.ListIndex = 0;
        m.elements.ElmOpt[kE][0] = 1;
        m.elements.ElmT1[kE] = -20;
        m.elements.ElmT2[kE] = 25;
        m.elements.ElmRows[kE] = c.share;
        RaschTeplo(m, prompt);
        EXPECT_EQ(frmRasch(m).Label41.Caption, SingleText(static_cast<float>(Val(c.mixed)))) << int(c.share);
        // The mixed temperature is also stored in ElmTw1, not only shown.
        EXPECT_FLOAT_EQ(m.elements.ElmTw1[kE], static_cast<float>(Val(c.mixed)));
        EXPECT_EQ(frmRasch(m).Label42.Caption, std::to_string(c.share));
        EXPECT_EQ(frmRasch(m).Label18.Caption, "N2 60-30");
        EXPECT_EQ(frmRasch(m).Label17.Caption, "Смешение");
        EXPECT_TRUE(frmRasch(m).Frame4.Visible);
        EXPECT_FALSE(frmRasch(m).Label5.Visible);
    }
}

TEST(RaschTeplo, FailedCalculationReportsTheCoilDataError)
{
    Model m = Line(1, 11);
    ScriptedPrompt prompt;
    m.circuits.AirFlow[0] = 0; // the mixing divides by the flow
    RaschTeplo(m, prompt);
    ASSERT_EQ(prompt.shown.size(), 1u);
    // A failed calculation gives the coil data error and marks the element as a problem in Label4.
    EXPECT_EQ(prompt.shown[0].text, "Ошибка в расчёте параметров теплообменников. Проверьте данные!");
    EXPECT_EQ(m.view.main.Label4, "Проблема с элементом!");
}

TEST(RaschTeplo, SizeOutsideTheElementCatalogueFails)
{
    Model m = Line(3, 7, 12);
    ScriptedPrompt prompt;
    // SizeTab[12] is filled, so the face area exists; Line fills catalogue names only up to size
    // 10, and the call is expected to give the coil data error.
    m.series.SizeTab[12] = {100, 50};
    RaschTeplo(m, prompt);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Ошибка в расчёте параметров теплообменников. Проверьте данные!");
}

} // namespace
} // namespace qo
