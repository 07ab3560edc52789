#include "treatment/Cooler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/treatment/CoilTestUnit.h"
#include "treatment/CalcError.h"

namespace qo {
namespace {

constexpr std::uint8_t kWaterCooler = 10;
constexpr std::uint8_t kFreonCooler = 11;

// Fitted temperatures are narrowed to single precision twice (curve and
// interpolation); at about 15 degC that moves them by under 3e-6 K.
constexpr double kCoolerFitTolerance = 1e-5;

TEST(Cooler, FreonTypes)
{
    for (int kind = 0; kind < 256; ++kind)
        EXPECT_EQ(IsFreonCooler(static_cast<std::uint8_t>(kind)), kind == 9 || kind == 11 || kind == 33 || kind == 35);
}

TEST(Cooler, ReferenceFit)
{
    struct Case {
        float tin;
        std::uint8_t rh, kind;
        float V;
        double expected; // degC, worked out in double from the fit tables
        const char* what;
    };
    const Case cases[] = {
        {28, 50, kWaterCooler, 2.5F, 14.583545312500743, "water, band 40..60"},
        {28, 50, kFreonCooler, 2.5F, 13.419267187500662, "freon, band 40..60"},
        {28, 80, kWaterCooler, 2.5F, 14.62148125000094, "80 % is still the 60..80 band"},
        {28, 40, kWaterCooler, 2.5F, 14.560959375000657, "40 %: both bands use the same curves there"},
        {28, 20, 33, 3.0F, 13.5793000000005, "type 33 is freon; 20 % lower bound"},
        {15, 60, kWaterCooler, 2.0F, 11.887428571429247, "inlet at the cool table inlet"},
        {35, 70, 35, 1.5F, 12.711084821429852, "inlet at the warm table inlet"},
        {40, 30, kWaterCooler, 2.5F, 16.52575781250085, "inlet above 35: extrapolated"},
    };
    for (const auto& c : cases) {
        Model m;
        m.view.props.ElmCalcCode = 9;
        EXPECT_NEAR(Tohlagd(m, c.tin, c.rh, c.kind, c.V), c.expected, kCoolerFitTolerance) << c.what;
        EXPECT_EQ(m.view.props.ElmCalcCode, 0) << c.what;
    }
}

TEST(Cooler, FitOutsideItsHumidityRange)
{
    for (std::uint8_t rh : {0, 19, 81, 100}) {
        Model m;
        EXPECT_EQ(Tohlagd(m, 28, rh, kWaterCooler, 2.5F), 0) << int(rh);
        EXPECT_EQ(m.view.props.ElmCalcCode, 2) << int(rh);
    }
    Model m;
    EXPECT_THROW(Tohlagd(m, 28, 50, kWaterCooler, INFINITY), CalcError);
}

TEST(Cooler, CorrectionFactors)
{
    struct Case {
        std::uint8_t size, rowsKind, rh;
        float expected;
        std::uint8_t clampedRh;
    };
    const Case cases[] = {
        {12, 4, 50, 0.935F, 50},  // halfway between 1.02 and 0.85
        {12, 4, 90, 0.72F, 80},   // clamped to 80 in the caller's variable
        {12, 4, 5, 1.09F, 20},    // and to 20
        {12, 3, 40, 0.85F, 40},   {12, 13, 60, 0.74F, 60}, {12, 14, 70, 0.845F, 70},
        {6, 13, 20, 0.933F, 20},  {7, 14, 80, 0.813F, 80}, {8, 3, 30, 0.91F, 30},
        {20, 4, 60, 0.808F, 60},  {25, 14, 40, 1.056F, 40},
        {30, 13, 80, 0.609F, 80}, {35, 13, 80, 0.609F, 80}, // 30 and 35 share a row
        {10, 4, 50, 0, 50},       // unknown size
        {12, 5, 50, 0, 50},       // unknown rows kind
    };
    for (const auto& c : cases) {
        Model m;
        m.unit.SizeNo = c.size;
        std::uint8_t rh = c.rh;
        EXPECT_FLOAT_EQ(CoolerCorr(m, c.rowsKind, rh), c.expected) << int(c.size) << "/" << int(c.rowsKind);
        EXPECT_EQ(rh, c.clampedRh);
    }
}

// Coil results are stored as their display reads back (0.1 or 0.01), so
// they are compared with the display value itself (EXPECT_FLOAT_EQ: equal up
// to the float's representation of that decimal); the worked values are
// chosen well away from a rounding boundary of the display.
// A cooler element 1 at position 1, slot 1: 10000 m3/h at 2.5 m/s, size 12.
struct CoolerUnit : test::CoilTestUnit {
    CoolerUnit(std::uint8_t kind, float t1, float t2, std::uint8_t rh, std::uint8_t e = 1)
        : e(e)
    {
        m.sections.ElmNo[1][1] = e;
        m.sections.SecType[1] = kind;
        m.elements.ElmT1[e] = t1;
        m.elements.ElmT2[e] = t2;
        m.elements.ElmRH1[e] = rh;
        SetAir(10000, 2.5F);
    }
    std::uint8_t Calc()
    {
        return CoolerCalc(m, prompt, m.elements.ElmT1[e], m.elements.ElmT2[e], m.sections.SecType[1], m.elements.ElmRH1[e], 1, 1, e);
    }
    void ExpectFailed() const { ExpectCoilFailed(e, 2); }
    std::uint8_t e;
    ScriptedPrompt prompt;
};

// Expected values worked out in double precision from the inlet state, the
// straight line to the apparatus dew point and the capacity correction; each
// lies well away from a rounding boundary of its display.
TEST(Cooler, WaterCoolerDesignCase)
{
    // 28 degC, 50 % -> 16 degC: fit 14.58 degC, 4 rows 12.5 K, 3 rows 10.3 K
    // against 12 K; enthalpy capacity 65.1 kW, sensible 39.3 kW.
    CoolerUnit u(kWaterCooler, 28, 16, 50);
    ASSERT_EQ(u.Calc(), 4);
    EXPECT_EQ(u.m.view.props.Text13.Shown(), "4");
    EXPECT_FLOAT_EQ(u.m.elements.ElmI1[1], 58.9F);
    EXPECT_EQ(u.m.elements.ElmRH2[1], 81); // 80.68 %
    EXPECT_FLOAT_EQ(u.m.elements.CoilQ[1], 58.6F); // 0.9 of 65.12
    EXPECT_FLOAT_EQ(u.m.elements.CoilGw[1], 10.09F); // 58.6 * 3600 / 998 / 4.19 / 5
    EXPECT_FLOAT_EQ(u.m.elements.CoilDPw[1], 50.9F); // 0.5 * 10.09^2
    EXPECT_FLOAT_EQ(u.m.elements.CoilRes4[1], 14.14F);
    EXPECT_EQ(u.m.elements.CoilFlg[1], 0);
    EXPECT_TRUE(u.prompt.shown.empty());
}

TEST(Cooler, FreonCoolerDesignCase)
{
    CoolerUnit u(kFreonCooler, 28, 16, 50);
    u.m.elements.CoilGw[1] = 3.33F;
    u.m.elements.CoilRes4[1] = 4.44F;
    ASSERT_EQ(u.Calc(), 4);
    EXPECT_EQ(u.m.elements.ElmRH2[1], 76); // 76.32 %
    EXPECT_FLOAT_EQ(u.m.elements.CoilQ[1], 63.1F);
    EXPECT_FLOAT_EQ(u.m.elements.CoilDPw[1], 0.1F); // the coil table's value at zero flow, raised to 0.1
    EXPECT_EQ(u.m.elements.ElmConn1[1], "28");
    EXPECT_EQ(u.m.elements.ElmConn2[1], "42");
    // Water flow and Kv are a water cooler's: left as they were.
    EXPECT_FLOAT_EQ(u.m.elements.CoilGw[1], 3.33F);
    EXPECT_FLOAT_EQ(u.m.elements.CoilRes4[1], 4.44F);
}

TEST(Cooler, DryCoilKeepsMoistureContent)
{
    // 18 degC, 30 % (3.87 g/kg) is drier than the 10.5 degC apparatus dew
    // point: cooled to 15 degC at the same moisture, 36.3 %.
    CoolerUnit u(kWaterCooler, 18, 15, 30);
    ASSERT_EQ(u.Calc(), 3);
    EXPECT_EQ(u.m.elements.ElmRH2[1], 36);
    EXPECT_FLOAT_EQ(u.m.elements.CoilQ[1], 10.7F); // 10.68 kW; 0.9 of it is below the sensible 10.15 kW
}

TEST(Cooler, InletHumidityOutsideTheFitIsTakenAtItsEdge)
{
    // Mended: a humidity outside 20..80 % gave the fit 0 degC, so the cooler's
    // capability became t1 times the factor and an unreachable outlet passed.
    // It is now clamped before the fit: 90 % calculates as 80 % does, first
    // time and every time, and the element keeps 80.
    CoolerUnit at80(kWaterCooler, 28, 20, 80);
    CoolerUnit at90(kWaterCooler, 28, 20, 90);
    ASSERT_EQ(at80.Calc(), 4);
    ASSERT_EQ(at90.Calc(), 4);
    EXPECT_EQ(at90.m.elements.ElmRH1[1], 80);
    EXPECT_EQ(at90.m.elements.ElmRH2[1], at80.m.elements.ElmRH2[1]);
    EXPECT_EQ(at90.m.elements.ElmI1[1], at80.m.elements.ElmI1[1]);
    EXPECT_EQ(at90.m.elements.CoilQ[1], at80.m.elements.CoilQ[1]);
    EXPECT_FLOAT_EQ(at80.m.elements.CoilQ[1], 64.3F); // 0.9 of 71.48 kW
    EXPECT_EQ(at90.Calc(), 4); // a repeated calculation agrees
    EXPECT_EQ(at90.m.elements.CoilQ[1], at80.m.elements.CoilQ[1]);

    // 28 -> 12 degC needs 16 K; at 80 % even 4 rows give only 9.6 K. With the
    // fit's 0 degC the 4-row "capability" was 28 * 0.72 = 20 K.
    CoolerUnit unreachable(kWaterCooler, 28, 12, 95);
    EXPECT_EQ(unreachable.Calc(), 5);
    unreachable.ExpectFailed();
    EXPECT_EQ(unreachable.m.elements.ElmRH1[1], 80);

    CoolerUnit low(kWaterCooler, 28, 16, 5);
    EXPECT_NE(low.Calc(), 5);
    EXPECT_EQ(low.m.elements.ElmRH1[1], 20);
}

TEST(Cooler, FreonOversizeLimit)
{
    // 24 degC, 30 %, freon: 3 rows give 10.71 K.
    Model fitModel;
    fitModel.unit.SizeNo = 12;
    std::uint8_t rh = 30;
    const float T = Tohlagd(fitModel, 24, rh, kFreonCooler, 2.5F);
    const double drop3 = (24.0 - T) * CoolerCorr(fitModel, 13, rh);
    struct Case {
        double share; // required drop / 3-row drop
        bool accepted;
    };
    for (const Case c : {Case{0.37, false}, Case{0.59, false}, Case{0.61, true}, Case{0.9, true}}) {
        CoolerUnit u(kFreonCooler, 24, static_cast<float>(24 - c.share * drop3), 30);
        const std::uint8_t rows = u.Calc();
        if (c.accepted) {
            EXPECT_EQ(rows, 3) << c.share;
            EXPECT_TRUE(u.prompt.shown.empty());
        } else {
            EXPECT_EQ(rows, 5) << c.share;
            u.ExpectFailed();
            ASSERT_EQ(u.prompt.shown.size(), 1U);
            EXPECT_EQ(u.prompt.shown[0].text, "Охладитель существенно переразмерен. Уменьшите температуру воздуха на "
                                              "выходе или уменьшите типоразмер установки!");
            EXPECT_EQ(u.prompt.shown[0].icon, PromptIcon::Exclamation);
        }
    }
}

// The largest outlet temperature step whose required drop t1 - t2 (exact in
// single precision here) is not above `drop`.
float OutletAtDrop(float t1, float drop)
{
    float t2 = t1 - drop;
    while (t1 - t2 > drop) t2 = std::nextafter(t2, 99.0F);
    while (t1 - std::nextafter(t2, -99.0F) <= drop) t2 = std::nextafter(t2, -99.0F);
    return t2;
}

TEST(Cooler, RowCountAtItsBoundaries)
{
    Model fitModel;
    fitModel.unit.SizeNo = 12;
    std::uint8_t rh = 50;
    const float T = Tohlagd(fitModel, 28, rh, kWaterCooler, 2.5F);
    const float drop4 = static_cast<float>((28.0 - T) * CoolerCorr(fitModel, 4, rh));
    const float drop3 = static_cast<float>((28.0 - T) * CoolerCorr(fitModel, 3, rh));
    // A required drop up to a row count's drop takes that row count; the next
    // representable outlet temperature below needs more.
    struct Case {
        float t2;
        std::uint8_t rows;
    };
    const float at3 = OutletAtDrop(28, drop3);
    const float at4 = OutletAtDrop(28, drop4);
    const Case cases[] = {{at3, 3}, {std::nextafter(at3, -99.0F), 4}, {at4, 4}, {std::nextafter(at4, -99.0F), 5}};
    for (const auto& c : cases) {
        CoolerUnit u(kWaterCooler, 28, c.t2, 50);
        EXPECT_EQ(u.Calc(), c.rows) << c.t2;
    }
}

// The rows a fan-selection walk gives a cooler at a flow are those its
// calculation takes at that flow (4 where it fails for want of rows), across
// the border between 3 and 4 rows, for water and freon coolers.
TEST(Cooler, RowsAtAFlowAreThoseItsCalculationTakesThere)
{
    for (const std::uint8_t kind : {kWaterCooler, kFreonCooler}) {
        CoolerUnit u(kind, 28, 17.5F, 50);
        bool three = false, four = false;
        for (float L = 3000; L <= 16000; L += 500) {
            const std::uint8_t atFlow = CoolerRowsAtFlow(u.m, 1, 1, u.e, L);
            CoolerUnit calculated(kind, 28, 17.5F, 50);
            calculated.m.sections.ElmArea = u.m.sections.ElmArea;
            calculated.m.circuits.AirFlow[0] = L;
            const std::uint8_t rows = calculated.Calc();
            if (!calculated.prompt.shown.empty()) continue; // far too large (freon): no rows to compare
            EXPECT_EQ(atFlow, std::min<std::uint8_t>(rows, 4)) << int(kind) << " at " << L;
            three = three || atFlow == 3;
            four = four || atFlow == 4;
        }
        EXPECT_TRUE(three && four) << int(kind) << ": the flows do not cross the rows' border";
    }
    CoolerUnit u(kWaterCooler, 28, 17.5F, 50);
    EXPECT_EQ(CoolerRowsAtFlow(u.m, 1, 1, 0, 4000), 4);
    EXPECT_EQ(CoolerRowsAtFlow(u.m, 1, 4, 1, 4000), 4);
    u.m.sections.ElmArea[1][1] = 0;
    EXPECT_EQ(CoolerRowsAtFlow(u.m, 1, 1, 1, 4000), 4);
}

TEST(Cooler, FailurePaths)
{
    struct Case {
        std::uint8_t kind;
        float t1, t2;
        std::uint8_t rh;
        bool zeroArea;
        const char* what;
    };
    const Case cases[] = {
        {kWaterCooler, 30, 14, 40, false, "4 rows reach 15.4 K of the 16 K needed"},
        {kWaterCooler, 28, 30, 50, false, "outlet above inlet: negative capacity"},
        {kWaterCooler, 28, 16, 50, true, "zero face area"},
    };
    for (const auto& c : cases) {
        CoolerUnit u(c.kind, c.t1, c.t2, c.rh);
        if (c.zeroArea) u.m.sections.ElmArea[1][1] = 0;
        u.m.elements.CoilQ[1] = u.m.elements.CoilGw[1] = u.m.elements.CoilDPw[1] = u.m.elements.CoilRes4[1] = 5;
        EXPECT_EQ(u.Calc(), 5) << c.what;
        u.ExpectFailed();
    }
}

TEST(Cooler, ElementNumbers)
{
    CoolerUnit high(kWaterCooler, 28, 16, 50, 50);
    EXPECT_EQ(high.Calc(), 4);
    EXPECT_FLOAT_EQ(high.m.elements.CoilQ[50], 58.6F);

    CoolerUnit none(kWaterCooler, 28, 16, 50);
    float t1 = 28, t2 = 16;
    std::uint8_t rh = 50;
    const Model before = none.m;
    EXPECT_EQ(CoolerCalc(none.m, none.prompt, t1, t2, kWaterCooler, rh, 1, 1, 51), 5);
    EXPECT_EQ(CoolerCalc(none.m, none.prompt, t1, t2, kWaterCooler, rh, 1, 1, 0), 5);
    EXPECT_EQ(none.m.elements.CoilFlg, before.elements.CoilFlg);
    EXPECT_EQ(none.m.elements.CoilQ, before.elements.CoilQ);
}

} // namespace
} // namespace qo
