#include "treatment/WaterHeater.h"

#include <array>
#include <exception>
#include <optional>
#include <string>

#include "numbers/Numbers.h"
#include "treatment/CoilElement.h"
#include "treatment/CoilWaterDrop.h"
#include "treatment/ElementResults.h"
#include "treatment/Psychrometrics.h"

namespace qo {

namespace {

constexpr float kWaterDensity = 972;     // kg/m3 of the heating water

// Outlet air temperature of the reference heater, T = a V^2 - b V + c (degC,
// V in m/s), at one mean water temperature for inlet air of 20 and -60 degC.
struct HeaterCurve {
    double a, b, c;
};
struct HeaterFitRow {
    float meanWater;       // degC
    HeaterCurve warmInlet; // inlet air 20 degC
    HeaterCurve coldInlet; // inlet air -60 degC
};

constexpr std::array<HeaterFitRow, 4> kHeaterFit{{
    {50, {0.582857142857151, 6.16114285714301, 50.1180000000002}, {1.61357142857143, 18.5624285714286, 53.744}},
    {70, {1.01357142857142, 10.6244285714286, 70.774}, {2.1092857142857, 23.6647142857143, 76.56}},
    {90, {1.31785714285716, 14.2481428571431, 94.546}, {2.34214285714285, 26.6098571428571, 98.5519999999999}},
    {110, {1.58785714285719, 17.5101428571432, 117.038}, {2.56714285714284, 29.4808571428571, 120.118}},
}};

constexpr float kWarmInlet = 20;
constexpr float kColdInlet = -60;

float HeaterCurveAt(const HeaterCurve& k, float V)
{
    const double v = V;
    return Sng(k.a * v * v - k.b * v + k.c);
}

// The reference outlet temperature at one table mean water temperature.
float AtMeanWater(const HeaterFitRow& row, float tin, float V)
{
    return Interpol(HeaterCurveAt(row.warmInlet, V), HeaterCurveAt(row.coldInlet, V), kWarmInlet, kColdInlet, tin);
}

// Row factors per unit size: scale of the reference heater's rise for a
// heater of 2 and of 3 rows.
struct RowFactors {
    std::array<std::uint8_t, 2> sizes; // 0 ends the list
    float twoRows, threeRows;
};

constexpr std::array<RowFactors, 7> kRowFactors{{
    {{6}, 0.801F, 0.908F},
    {{7}, 0.775F, 0.906F},
    {{8}, 0.821F, 0.917F},
    {{12}, 0.775F, 0.885F},
    {{20}, 0.774F, 0.944F},
    {{25, 30}, 0.816F, 0.872F},
    {{35}, 0.774F, 0.872F},
}};

// Rise of the heater of `rows` rows, K: (T - t1) * factor.
float Rise(const Model& m, float T, float t1, std::uint8_t rows)
{
    return Sng((static_cast<double>(T) - t1) * HeaterRowFactor(m, rows));
}

// The reference outlet temperature; a mean water temperature outside the fit
// fails the heater rather than being taken as a 0 degC outlet.
float FittedOutlet(Model& m, float t1, float tw1, float tw2, float V)
{
    const float T = Tnagrev(m, t1, tw1, tw2, V);
    if (m.view.props.ElmCalcCode == 1) throw CalcError("mean water temperature below the fit");
    return T;
}

bool IsProcessHeater(const ListControl& list, std::uint8_t i)
{
    return list.SelectedText() == std::to_string(i);
}

// Heating capacity, kW to 0.1, of the heater and its water flow, m3/h to
// 0.01. A negative capacity fails the heater.
void CapacityAndWater(Model& m, std::uint8_t e, float L, float tOut, float tIn, float tw1, float tw2)
{
    m.elements.CoilQ[e] = coil::Stored(QRaschet(coil::PerSecond(L), tOut, tIn), 1);
    if (m.elements.CoilQ[e] < 0) throw CalcError("negative capacity");
    m.elements.CoilGw[e] = coil::Stored(GRaschet(m.elements.CoilQ[e], tw1, tw2, kWaterDensity), 2);
}

// The steps of HeaterCalc up to the row count; throws CalcError on failure.
std::uint8_t ChooseHeaterRows(Model& m, float& t1, float& t2, float tw1, float tw2, std::uint8_t i, std::uint8_t j,
                        std::uint8_t e)
{
    const float L = coil::SectionAirFlow(m, i);
    const bool process = m.view.props.Check4 == 1;
    if (process && IsProcessHeater(m.view.props.Combo9, i)) {
        // First heater of the automatic humidification: full 3-row capacity.
        if (m.view.props.HumPreheatSet == 0) {
            const float T = FittedOutlet(m, t1, tw1, tw2, coil::FaceVelocity(m, i, j));
            m.elements.ElmT2[e] = coil::Stored(t1 + (static_cast<double>(T) - t1) * HeaterRowFactor(m, 3), 0);
        }
        t2 = m.elements.ElmT2[e];
        CapacityAndWater(m, e, L, m.elements.ElmT2[e], t1, tw1, tw2);
        return 3;
    }
    if (process && IsProcessHeater(m.view.props.Combo10, i)) {
        // Second heater of the process: heats to the process outlet temperature.
        const std::optional<double> target = ParseNumber(m.view.props.Text26);
        if (!target) throw CalcError("process outlet temperature is not a number");
        m.elements.ElmT2[e] = Sng(*target);
        t2 = m.elements.ElmT2[e];
    }
    CapacityAndWater(m, e, L, t2, t1, tw1, tw2);
    const float V = coil::FaceVelocity(m, i, j);
    const float required = Sng(static_cast<double>(t2) - t1);
    if (Rise(m, FittedOutlet(m, t1, tw1, tw2, V), t1, 3) < required) throw CalcError("3 rows do not reach");
    if (Rise(m, FittedOutlet(m, t1, tw1, tw2, V), t1, 2) >= required) return 2;
    return 3;
}

} // namespace

float Tnagrev(Model& m, float tin, float tw1, float tw2, float V)
{
    m.view.props.ElmCalcCode = 0;
    const float tm = Sng((static_cast<double>(tw1) + tw2) / 2);
    if (tm < 50) {
        m.view.props.ElmCalcCode = 1;
        return 0;
    }
    const std::size_t upper = tm <= 70 ? 1 : tm <= 90 ? 2 : 3;
    const HeaterFitRow& lo = kHeaterFit[upper - 1];
    const HeaterFitRow& hi = kHeaterFit[upper];
    return Interpol(AtMeanWater(lo, tin, V), AtMeanWater(hi, tin, V), lo.meanWater, hi.meanWater, tm);
}

float HeaterRowFactor(const Model& m, std::uint8_t rows)
{
    if (rows != 2 && rows != 3) return 0;
    for (const RowFactors& f : kRowFactors)
        for (std::uint8_t size : f.sizes)
            if (size != 0 && size == m.unit.SizeNo) return rows == 2 ? f.twoRows : f.threeRows;
    return 0;
}

std::uint8_t HeaterCalc(Model& m, Prompt& prompt, float& t1, float& t2, float& tw1, float& tw2, std::uint8_t i,
                        std::uint8_t j, std::uint8_t e)
{
    if (!coil::ValidElement(e)) return kHeaterFailed;
    try {
        m.elements.CoilFlg[e] = 0;
        // Heating water must cool down through the coil.
        if (!(tw1 > tw2)) throw CalcError("water temperatures reversed");
        const std::uint8_t rows = ChooseHeaterRows(m, t1, t2, tw1, tw2, i, j, e);
        if (m.elements.CoilGw[e] <= 0) throw CalcError("no water flow");
        m.elements.CoilDPw[e] = coil::Stored(dPchart(m, prompt, "N1", rows, m.elements.CoilGw[e], e), 1);
        if (m.elements.CoilDPw[e] <= 0) throw CalcError("no water-side drop");
        m.elements.CoilRes4[e] = coil::ValveCoefficient(m.elements.CoilGw[e], m.elements.CoilDPw[e]);
        // The heater keeps the moisture content; the outlet humidity follows
        // from the outlet temperature.
        if (m.elements.ElmRH1[e] == 0) m.elements.ElmRH1[e] = 1;
        const float d1 = d_Diagrama(P_Diagrama(t1), m.elements.ElmRH1[e]);
        const double rh2 = RhFromMoisture(d1, P_Diagrama(t2));
        m.elements.ElmRH2[e] = ByteOf(rh2 < 1 ? 1 : rh2);
        return rows;
    } catch (const std::exception&) {
        coil::Fail(m, e, kHeaterFailed);
        return kHeaterFailed;
    }
}

} // namespace qo
