#include "channel/SingleFanSelection.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "channel/RaschTeplo.h"
#include "channel/VariantList.h"
#include "channel/VariantSelections.h"
#include "charts/ChartScale.h"
#include "model/RunResults.h"
#include "model/Settings.h"
#include "model/SystemAirDensity.h"
#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "numbers/Polynomial.h"
#include "program/MsgWork.h"
#include "texts/LangText.h"

namespace qo {
namespace {

// How the two families differ.
struct SingleFanFamily {
    UnitFamily family;
    int rows;              // models 1..rows
    bool waterHeaterFlag;  // CoilFlag3 is set (the others are cleared)
    bool heaterCheck;      // element 1 is calculated and its power must fit the model's heater
    int firstFlowColumn;   // CatData column of the scan's first flow (-1: 0 m3/h)
    int lastFlowColumn;    // CatData column of the scan's last flow
    bool strictCover;      // the fan pressure must exceed the free pressure (else reach it with the loss)
    bool lossInCeiling;    // the pressure ceiling includes the internal loss
};

constexpr SingleFanFamily kFamilies[] = {
    {UnitFamily::MiniSupply, 10, true, true, -1, 2, false, true},
    {UnitFamily::RoofFan, 14, false, false, 4, 1, true, false},
};

const SingleFanFamily& FamilyOf(const Model& m)
{
    return Family(m) == UnitFamily::RoofFan ? kFamilies[1] : kFamilies[0];
}

} // namespace

std::vector<std::uint8_t> SearchSingleFanModels(Model& m, Prompt& prompt)
{
    const SingleFanFamily& f = FamilyOf(m);
    const Settings settings(m.view.settings);
    SeriesCatalogue& s = m.series;
    const float L = m.circuits.AirFlowIn[0];
    const float Pf = static_cast<float>(Val(m.view.main.Text13[0].Text));
    const float density = SystemAirDensity();
    const float G = L / 3600 * density;
    const float K = Pf / (G * G);
    const double dMin = settings.FlowDeviationBelowDuctLines().value, dMax = settings.FlowDeviationAboveDuctLines().value;
    const float T = settings.PermittedThrottlingDuctLines().value;
    const double lower = L * (1 - dMin / 100), upper = L * (1 + dMax / 100);
    const float top = density * static_cast<float>(1 + dMax / 100) * L / 3600;
    const float ceiling = K * top * top;
    s.CoilFlag1 = s.CoilFlag2 = 0;
    s.CoilFlag3 = f.waterHeaterFlag ? 1 : 0;
    if (f.heaterCheck) {
        s.DutyL = L / 3600;
        m.sections.CurSec = 1;
        RaschTeplo(m, prompt);
        // A heater that cannot do its duty (one asked to cool among them)
        // has been reported: no model carries it.
        if (ElementProblemShown(m)) return {};
    } else {
        m.circuits.DPint[0] = 0;
    }
    std::vector<std::uint8_t> listed;
    const int last = std::min<int>(f.rows, s.CatRows);
    for (int r = 1; r <= last; ++r) {
        const auto& data = s.CatData[static_cast<std::size_t>(r)];
        const std::optional<int> curve = SingleFanCurveRow(s, r);
        if (!curve) continue; // the listing refuses such a catalogue before the search
        // The dynamic pressure is that of the model's own cross-section (its
        // size row), whatever curve record its fan has.
        s.VariantSize = static_cast<std::uint8_t>(r);
        if (f.heaterCheck && m.elements.ElmEff[1] > data[1]) continue;
        const float first = f.firstFlowColumn < 0 ? 0.0f : data[static_cast<std::size_t>(f.firstFlowColumn)];
        const float end = data[static_cast<std::size_t>(f.lastFlowColumn)];
        // Steps below the flow window cannot be the duty point.
        float Lf = first + static_cast<float>(std::max(0.0, std::ceil(lower - first)));
        for (; Lf <= end && Lf <= upper; Lf += 1) {
            m.circuits.AirFlow[0] = Lf / 3600;
            const float Pdyn = PdinSize(s, m.circuits.AirFlow[0], r);
            const float Pfan = static_cast<float>(DescendingPolynomial(s.CatPoly[static_cast<std::size_t>(*curve)], Lf)) - Pdyn;
            const float NG = density * m.circuits.AirFlow[0];
            m.circuits.FreeP[0] = NG * NG * K;
            const float loss = m.circuits.DPint[0];
            const bool covers = f.strictCover ? Pfan > m.circuits.FreeP[0] : Pfan >= loss + m.circuits.FreeP[0];
            if (Lf >= lower && covers && Pfan <= ceiling + (f.lossInCeiling ? loss : 0.0f) + T) {
                listed.push_back(static_cast<std::uint8_t>(r));
                break;
            }
        }
    }
    return listed;
}

namespace {

const LangText kNoFanCurve{"Каталог повреждён: у модели ", "The catalogue is damaged: model "};
const LangText kNoFanCurveRecord{" нет характеристики вентилятора (запись ", " has no fan curve (record "};

// The first model the search would scan whose fan curve record the curve
// table does not hold.
std::optional<int> FirstModelWithoutCurve(const Model& m)
{
    const int last = std::min<int>(FamilyOf(m).rows, m.series.CatRows);
    for (int r = 1; r <= last; ++r)
        if (!SingleFanCurveRow(m.series, r)) return r;
    return std::nullopt;
}

// Lists the models found (names alone) and reports. A catalogue whose model
// names a curve record it does not hold is reported and lists nothing.
void ListSingleFanModels(Model& m, Prompt& prompt)
{
    MainWindowState& w = m.view.main;
    w.List2.List.clear();
    w.List2.Enabled = true;
    w.MousePointerBusy = true;
    std::vector<std::uint8_t> rows;
    if (const std::optional<int> damaged = FirstModelWithoutCurve(m)) {
        const int lang = m.unit.LangEng;
        const auto r = static_cast<std::size_t>(*damaged);
        prompt.Show(std::string(kNoFanCurve.In(lang)) + m.series.CatName[r] + kNoFanCurveRecord.In(lang) +
                        SingleText(m.series.CatData[r][0]) + ").",
                    PromptIcon::Exclamation);
    } else {
        rows = SearchSingleFanModels(m, prompt);
    }
    SeriesCatalogue& s = m.series;
    s.ListCount = 0;
    for (std::uint8_t r : rows) {
        if (s.ListCount >= 30) break;
        s.ListFan[++s.ListCount] = r;
        w.List2.List.push_back(s.CatName[r]);
    }
    const bool roof = Family(m) == UnitFamily::RoofFan;
    if (!roof) {
        m.circuits.DPint[0] = 0;
        m.run.InCalc = 0;
    }
    // The roof-fan selection keeps 1 for any number of listed models.
    if (roof && s.ListCount > 0) s.ListCount = 1;
    MsgWork(m, s.ListCount > 0 ? 1 : 0);
    if (s.ListCount > 0) SelectVariant(m, prompt, 0);
    w.MousePointerBusy = false;
}

} // namespace

void FanSelCat10(Model& m, Prompt& prompt) { ListSingleFanModels(m, prompt); }
void FanSelRoof(Model& m, Prompt& prompt) { ListSingleFanModels(m, prompt); }

} // namespace qo
