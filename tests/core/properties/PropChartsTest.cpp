/*
 * Tests the properties-window charts, drawn into a RecordingCanvas whose recorded primitives the
 * tests filter by kind and colour. The tick-step helpers pick axis steps. ShowPropChart chooses
 * the fan or element chart from the section code and list entry. ElmtChartProp draws an element's
 * pressure-drop curve against velocity. FanChartProp draws speed curves, the system curve,
 * operating points, legend and sound levels. On both charts a point's vertical coordinate is the
 * top pressure minus the plotted pressure: 500 Pa on the element chart and 1500 Pa in the fan
 * fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PropTestUnit.h"
#include "platform/RecordingCanvas.h"
#include "properties/PropCharts.h"
#include "properties/SectionTabs.h"
#include "unit/ElementPressureDrops.h"

namespace qo {
namespace {

TEST(PropChartTicks, StepsByTheAxisMaximum)
{
    // The pairs straddle the boundaries: 19900 gives 2500 but 20000 gives 5000, and 30000 still
    // gives 5000 while 30100 gives 10000.
    const std::pair<double, int> flows[] = {{20000, 5000}, {19900, 2500}, {30000, 5000}, {30100, 10000}, {5000, 2500}};
    for (const auto& [lmax, step] : flows) EXPECT_EQ(FlowTickStep(lmax), step) << lmax;
    // The pressure steps around their boundaries: 425 gives 50, while 475 and 500 give 100. 1000
    // gives 100 but 1050 gives 200, and 2100 gives 500.
    const std::pair<double, int> pressures[] = {{1500, 200}, {500, 100}, {475, 100}, {425, 50}, {1000, 100}, {1050, 200}, {2100, 500}};
    for (const auto& [pmax, step] : pressures) EXPECT_EQ(PressureTickStep(pmax), step) << pmax;
}

struct ChoiceCase {
    std::uint8_t code;
    int entry;
    PropChart chart;
};

TEST(ShowPropChart, FanChartForFanSectionsAndFanEntries)
{
    // Codes 13, 57 and 31 chart the fan at entry 0. Code 1 charts the fan at entry 2 and the
    // element at entry 1, and code 29 charts the fan at entry 1 and the element at entry 0. Codes
    // 12 and 42, and a list with no selection (-1), give the element chart.
    const ChoiceCase cases[] = {
        {13, 0, PropChart::Fan},     {57, 0, PropChart::Fan},  {1, 2, PropChart::Fan},     {1, 1, PropChart::Element},
        {29, 1, PropChart::Fan},     {29, 0, PropChart::Element}, {31, 0, PropChart::Fan}, {12, 0, PropChart::Element},
        {42, 0, PropChart::Element}, {1, -1, PropChart::Element},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        Model m = test::PropUnit({7, c.code});
        m.sections.CurSec = 2;
        m.sections.SecSide[2] = 1;
        // Combo7Pages is rebuilt from ElementEntries for the code, so the selected entry maps to a
        // page as it would in the window.
        for (const ElementEntry& e : ElementEntries(c.code, 0)) m.view.props.Combo7Pages.push_back(e.page);
        m.view.props.Combo7.ListIndex = c.entry;
        const auto redraws = m.view.props.Picture1Redraws;
        ShowPropChart(m);
        EXPECT_EQ(m.view.props.Picture1Chart, c.chart);
        // Each call redraws once, whichever chart it picks. CurSide follows the choice: section
        // 2's side (1) for the fan, 0 otherwise.
        EXPECT_EQ(m.view.props.Picture1Redraws, redraws + 1);
        EXPECT_EQ(m.circuits.CurSide, c.chart == PropChart::Fan ? 1 : 0);
    }
}

// Draws on a one-section unit with code 7. Curve keeps only the light-red lines, the element
// curve's segments in drawing order.
class ElementChartTest : public ::testing::Test {
protected:
    // A flat drop of c0 Pa plus c1 Pa per m/s at slot 0 of section 1.
    void Coefficients(double c0, double c1)
    {
        m.sections.SecAD[1][0][0] = c0;
        m.sections.SecAD[1][1][0] = c1;
    }
    std::vector<Drawn> Curve() const
    {
        std::vector<Drawn> curve;
        for (const Drawn& d : canvas.OfKind(Primitive::Line))
            if (d.colour == Colour(QbColor::LightRed)) curve.push_back(d);
        return curve;
    }
    Model m = test::PropUnit({7});
    RecordingCanvas canvas;
};

TEST_F(ElementChartTest, FilterCurveIsRaisedAndStopsAtTheTop)
{
    m.view.props.Combo7.List = {"Фильтр"};
    m.view.props.Combo7.ListIndex = 0;
    // 100 Pa per m/s with no flat part, so the raised drop at 1 m/s is 135 Pa.
    Coefficients(0, 100);
    ElmtChartProp(m, canvas);
    const std::vector<Drawn> curve = Curve();
    ASSERT_FALSE(curve.empty());
    EXPECT_DOUBLE_EQ(curve[0].y2, 500);                       // V = 0, dP = 0
    // Segments advance 0.1 m/s each, so segment 10 ends at 1 m/s.
    EXPECT_NEAR(curve[10].x2, 1.0, 1e-5);                     // V = 1
    EXPECT_NEAR(curve[10].y2, 500 - 135, 1e-3);               // 100 Pa raised by 1.35
    EXPECT_LE(curve.back().y2, 0);                            // the first point at or above 500 Pa
    EXPECT_GT(curve[curve.size() - 2].y2, 0);
    EXPECT_NE(canvas.FindText("V, м/c"), nullptr);
    EXPECT_NE(canvas.FindText("dP, Па"), nullptr);
    EXPECT_NE(canvas.FindText("400"), nullptr);
    EXPECT_NE(canvas.FindText("4.5"), nullptr);
    const auto grid = std::count_if(canvas.Recorded().begin(), canvas.Recorded().end(),
                                    [](const Drawn& d) { return d.kind == Primitive::Line && d.pen.style == LineStyle::Dash; });
    EXPECT_EQ(grid, 11 + 6);
}

TEST_F(ElementChartTest, FineFilterAndRegeneratorFactors)
{
    struct Case {
        std::uint8_t code;
        std::uint8_t size;
        const char* entry;
        double factor;
    };
    // Each factor scales a flat 50 Pa drop. Code 58 keeps it; code 7 raises it by 1.35; code 44
    // raises it by 1.5/1.3 at size 7 (about 57.7 Pa) but not at size 8.
    const Case cases[] = {{58, 12, "Filter", 1.0}, {7, 12, "Filter", 1.35}, {44, 7, "Регенератор", 1.5 / 1.3}, {44, 8, "Регенератор", 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        m.sections.SecType[1] = c.code;
        m.unit.SizeNo = c.size;
        m.view.props.Combo7.List = {c.entry};
        m.view.props.Combo7.ListIndex = 0;
        Coefficients(50, 0);
        // A fresh canvas for each case, so Curve sees only this case's lines.
        canvas = RecordingCanvas();
        ElmtChartProp(m, canvas);
        // Segment 3 ends at 0.3 m/s, where a flat drop already has its full value.
        EXPECT_NEAR(Curve()[3].y2, 500 - 50 * c.factor, 1e-6);
    }
}

// A calculated compact unit's element curve is its section's drop at each
// velocity, as the compact drop routine gives it; the unit's own drops stay
// as they were.
TEST_F(ElementChartTest, CompactFilterCurveRisesFromItsDropRoutine)
{
    // Codes 49 and 3 each go before a section 13, on a compact unit type 8 of size 3.
    for (const std::uint8_t code : {49, 3}) {
        SCOPED_TRACE(static_cast<int>(code));
        m = test::PropUnit({code, 13});
        m.unit.UnitType = 8;
        m.unit.SizeNo = 3;
        m.run.Set(Verdict::Valid); // a size the run chose
        m.view.props.Combo7.List = {"Фильтр"};
        m.view.props.Combo7.ListIndex = 0;
        m.sections.SecDP[1] = 12.5f;
        canvas = RecordingCanvas();
        ElmtChartProp(m, canvas);
        EXPECT_FLOAT_EQ(m.sections.SecDP[1], 12.5f) << "the unit's drops are untouched";
        // The drop at 3 m/s is worked out on a copy, so dPElementsJXO's writes to SecDP never
        // reach m.
        Model at = m;
        dPElementsJXO(at, 3.0f);
        const std::vector<Drawn> curve = Curve();
        ASSERT_GT(curve.size(), 30u);
        EXPECT_GT(at.sections.SecDP[1], 0);
        // Segment 30 ends at 3 m/s, given the 0.1 m/s step.
        EXPECT_NEAR(curve[30].y2, 500 - at.sections.SecDP[1], 1e-3) << "the drop at 3 m/s";
        EXPECT_LT(curve[30].y2, curve[10].y2) << "the curve rises with the velocity";
    }
}

// One fan section on side 1 with a selected fan. The 1500 of FanLim2 is the chart's top, and flow
// runs to 20000. The pressure curve starts at 1400 Pa at no flow and falls parabolically to zero
// at 20000 m3/h. Efficiency is a flat 70 %, and the sound levels are marked known.
class FanChartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m.sections.SecSide[1] = 1;
        CircuitData& c = m.circuits;
        c.FanLmax[1] = 20000;
        c.FanLim2[1] = 1500;
        c.FanNmax[1] = 1800;
        c.FanN[1] = 1200;
        c.FanKP[0][1] = 1400;
        c.FanKP[2][1] = -1400.0 / 20000 / 20000;
        c.FanKN[0][1] = 70;
        c.AirFlowIn[1] = 10000;
        c.AirFlow[1] = 10400;
        c.FreeP[1] = 300;
        c.DPint[1] = 400;
        c.FanRes3[1] = 720;
        c.FanDes[1] = 1; // a selected fan
        c.SndIn[1][0] = 81.5f;
        c.SndOut[1][0] = 84;
        c.SndSur[1][0] = 70.2f;
        c.SoundKnown[1] = true;
    }
    Model m = test::PropUnit({13});
    RecordingCanvas canvas;
};

TEST_F(FanChartTest, CurvesMarksAxesLegendAndSound)
{
    FanChartProp(m, canvas);
    const std::vector<Drawn> circles = canvas.OfKind(Primitive::Circle);
    ASSERT_EQ(circles.size(), 2u);
    // The first circle is at AirFlowIn 10000 and FreeP 300 in yellow. The second is at AirFlow
    // 10400 and FanRes3 720 in light red.
    EXPECT_DOUBLE_EQ(circles[0].x1, 10000);
    EXPECT_DOUBLE_EQ(circles[0].y1, 1500 - 300);
    EXPECT_NEAR(circles[0].radius, 2857.0 / 10, 1e-9);
    EXPECT_EQ(circles[0].colour, Colour(QbColor::Yellow));
    EXPECT_DOUBLE_EQ(circles[1].x1, 10400);
    EXPECT_DOUBLE_EQ(circles[1].y1, 1500 - 720);
    EXPECT_EQ(circles[1].colour, Colour(QbColor::LightRed));

    for (const char* text : {"L, м3/ч (m3/h)", "Pcт, Па (Pst, Pa)", " nmax 1800 об/мин (rpm)", " no 1200 об/мин (rpm)",
                             " nmax/2 900 об/мин (rpm)", "Всас.(in)81.5 дБ(A)(dB(A)", "Нагн.(out)84 дБ(A)(dB(A)",
                             "Окр.(Sur)70.2 дБ(A)(dB(A)", "5000", "20000", "1400", "70%"})
        EXPECT_NE(canvas.FindText(text), nullptr) << text;
    EXPECT_EQ(canvas.FindText("2500"), nullptr); // flow ticks every 5000 m3/h
    // One efficiency label per tenth of the flow range whose line has a
    // point between 300 Pa and 1.1 P: neither the line at 1 m3/h (no point
    // at 500 m3/h or more) nor the one at 18001 m3/h (1.1 P below 300 Pa)
    // has one, and a line without a point has no label.
    const auto labels = std::count_if(canvas.Recorded().begin(), canvas.Recorded().end(),
                                      [](const Drawn& d) { return d.kind == Primitive::Text && d.text == "70%"; });
    EXPECT_EQ(labels, 8);

    // The three speed curves and the system curve at their first points.
    auto firstOf = [&](QbColor colour) {
        for (const Drawn& d : canvas.OfKind(Primitive::Line))
            if (d.colour == Colour(colour)) return d;
        return Drawn{};
    };
    // At zero flow the light-red curve is FanKP[0], 1400 Pa. Light cyan is a quarter of that, 350
    // Pa, as (900/1800)² gives for nmax/2.
    EXPECT_NEAR(firstOf(QbColor::LightRed).y1, 1500 - 1400, 1e-3);
    EXPECT_NEAR(firstOf(QbColor::LightCyan).y1, 1500 - 350, 1e-3);
    // Light blue starts at 1 m3/h scaled by FanN / FanNmax = 1200 / 1800, that is 1/1.5.
    EXPECT_NEAR(firstOf(QbColor::LightBlue).x1, 1 / 1.5, 1e-6);
    // The system curve is the parabola through 700 Pa at 10400 m3/h, taken at its 1 m3/h start.
    EXPECT_NEAR(firstOf(QbColor::LightGreen).y1, 1500 - 700.0 / 10400 / 10400, 1e-6);
}

TEST_F(FanChartTest, LegendAndSoundStayWholeOnAWhiteGroundOverTheCurves)
{
    // A chart as narrow as the properties window gives it: the texts would run past its right edge.
    RecordingCanvas narrow(300, 300);
    FanChartProp(m, narrow);
    // Right edge of the scaled area; each legend and sound text checked must end at or before it.
    const double right = narrow.ScaleLeft() + narrow.ScaleWidth();
    for (const char* text : {" nmax 1800 об/мин (rpm)", " nmax/2 900 об/мин (rpm)", "Всас.(in)81.5 дБ(A)(dB(A)",
                             "Нагн.(out)84 дБ(A)(dB(A)", "Окр.(Sur)70.2 дБ(A)(dB(A)"}) {
        const Drawn* drawn = narrow.FindText(text);
        ASSERT_NE(drawn, nullptr) << text;
        EXPECT_LE(drawn->x2, right) << text;
    }
    // The white ground is drawn after the curves and holds every legend text.
    const auto& recorded = narrow.Recorded();
    const auto ground = std::find_if(recorded.begin(), recorded.end(), [](const Drawn& d) {
        return d.kind == Primitive::Box && d.box == BoxKind::Filled && d.colour == Colour(QbColor::White);
    });
    ASSERT_NE(ground, recorded.end());
    // A light-green line recorded before the ground shows that the ground is laid over the curves.
    EXPECT_TRUE(std::any_of(recorded.begin(), ground, [](const Drawn& d) { return d.colour == Colour(QbColor::LightGreen); }));
    for (const char* text : {" no 1200 об/мин (rpm)", "Окр.(Sur)70.2 дБ(A)(dB(A)"}) {
        const Drawn* drawn = narrow.FindText(text);
        // Each text starts at or right of the ground's left edge and does not pass its y2 edge,
        // allowing a small tolerance.
        EXPECT_GE(drawn->x1, ground->x1) << text;
        EXPECT_LE(drawn->y2, ground->y2 + 1e-6) << text;
    }
}

TEST_F(FanChartTest, NoWorkingSpeedLeavesItsCurveOut)
{
    // A zero FanN drops the working-speed curve; the one light-blue line left is the legend
    // sample.
    m.circuits.FanN[1] = 0;
    FanChartProp(m, canvas);
    const std::vector<Drawn> lines = canvas.OfKind(Primitive::Line);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const Drawn& d) { return d.colour == Colour(QbColor::LightBlue); }), 1)
        << "only the legend's sample";
}

TEST_F(FanChartTest, CompactUnitsDrawNothingHere)
{
    // Unit type 8 makes FanChartProp draw no line at all.
    m.unit.UnitType = 8;
    FanChartProp(m, canvas);
    EXPECT_EQ(canvas.Count(Primitive::Line), 0u);
}

} // namespace
} // namespace qo
