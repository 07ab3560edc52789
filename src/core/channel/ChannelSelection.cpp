#include "channel/ChannelSelection.h"

#include <algorithm>
#include <cmath>

#include "channel/RaschTeplo.h"
#include "channel/VariantList.h"
#include "channel/VariantSelections.h"
#include "charts/ChartScale.h"
#include "charts/SizeByFan.h"
#include "model/Settings.h"
#include "model/SystemAirDensity.h"
#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "numbers/Polynomial.h"
#include "program/Editions.h"
#include "program/MsgWork.h"
#include "project/StatusUnit.h"
#include "unit/ChannelLine.h"
#include "unit/DropCurves.h"
#include "unit/ElementPressureDrops.h"

namespace qo {
namespace {

constexpr int kLargestFlowStep = 32767; // the flow step is a 16-bit number of m3/h
constexpr std::size_t kListSlots = 30;  // ListFan slots 1..30

// What the search reads once per call.
struct SearchInputs {
    float L = 0;         // entered air flow, m3/h
    float K = 0;         // system constant: Pf / (L / 3600 rho)^2
    double dMin = 0, dMax = 0; // allowed flow deviation below and above L, %
    float T = 0;         // allowed throttling, Pa
    float rho = 0;       // air density of the system
    double lower = 0, upper = 0; // the flow window, m3/h
};

struct RowRange {
    int first, last;
};

RowRange CandidateRows(const Model& m)
{
    switch (Family(m)) {
    case UnitFamily::Monoblock: return {1, 10};
    case UnitFamily::RectangularLine: return m.view.main.Combo5.ListIndex == 0 ? RowRange{1, 23} : RowRange{3, 35};
    case UnitFamily::SecondRectangularLine: return {1, 19};
    case UnitFamily::RoundLine: return m.series.CoilFlag3 == 1 ? RowRange{3, 6} : RowRange{1, 6};
    default: return {1, 0};
    }
}

void SetLineFlags(Model& m)
{
    SeriesCatalogue& s = m.series;
    s.CoilFlag1 = s.CoilFlag2 = s.CoilFlag3 = 0;
    m.sections.PosRec = 0;
    for (int i = 1; i <= m.sections.NSec; ++i) {
        const int code = m.sections.SecType[static_cast<std::size_t>(i)];
        if (code == duct::kCooler) s.CoilFlag1 = 1;
        if (code == duct::kHeater && m.elements.ElmOpt[static_cast<std::size_t>(i)][0] == 1) s.CoilFlag2 = 1;
        if (code == duct::kHeater && m.elements.ElmOpt[static_cast<std::size_t>(i)][0] != 1) s.CoilFlag3 = 1;
        if (code == duct::kRecuperator) m.sections.PosRec = 1;
    }
    if (Family(m) == UnitFamily::Monoblock) s.CoilFlag3 = 1;
}

// The velocity screens of the line's elements; equal to a limit passes.
bool VelocityRejected(const Model& m, float v, int row)
{
    const SeriesCatalogue& s = m.series;
    if (v > 10) return true;
    if (s.CoilFlag1 == 1 && v > 4.5f) return true;
    if (s.CoilFlag2 == 1 && (v < 1 || v > 6)) return true;
    if (s.CoilFlag3 == 1 && v > 5) return true;
    if (m.sections.PosRec == 1 && s.CoilFlag2 == 0 && s.CoilFlag3 == 0 && v > 3) return true;
    return Family(m) == UnitFamily::RectangularLine && m.view.main.Combo5.ListIndex == 1 && row == 23;
}

// The state of one candidate through its passes.
struct Candidate {
    int row = 0;
    std::uint8_t size = 0;
    bool rejected = false;
    int j = 0;        // flow of the last step, m3/h
    float Pfan = 0;   // fan pressure at that step, Pa
    int n = 0;        // speed, rpm
};

class DuctSearchRun {
public:
    DuctSearchRun(Model& m, Prompt& prompt) : m_(m), prompt_(prompt) {}

    DuctSearch Run()
    {
        ReadInputs();
        for (auto& side : m_.series.CatInt3) side.fill(0);
        SetLineFlags(m_);
        m_.circuits.ThrP[0] = 400;
        const RowRange rows = CandidateRows(m_);
        const int last = std::min<int>(rows.last, m_.series.CatRows);
        for (int r = rows.first; r <= last; ++r) Examine(r);
        result_.smallestThrottlingPa = m_.circuits.ThrP[0];
        Order();
        return result_;
    }

private:
    const std::array<float, 12>& Data(int r) const { return m_.series.CatData[static_cast<std::size_t>(r)]; }

    void ReadInputs()
    {
        const Settings settings(m_.view.settings);
        in_.L = m_.circuits.AirFlowIn[0];
        const float Pf = static_cast<float>(Val(m_.view.main.Text13[0].Text));
        in_.rho = SystemAirDensity();
        const float G = in_.L / 3600 * in_.rho;
        in_.K = Pf / (G * G);
        in_.dMin = settings.FlowDeviationBelowDuctLines().value;
        in_.dMax = settings.FlowDeviationAboveDuctLines().value;
        in_.T = settings.PermittedThrottlingDuctLines().value;
        in_.lower = in_.L * (1 - in_.dMin / 100);
        in_.upper = in_.L * (1 + in_.dMax / 100);
    }

    // The element drops at the working flow, when the line has more than the fan.
    void ElementDrops()
    {
        if (m_.sections.NSec > 1) result_.missingDropModels += dPElementsKan(m_).missingModels;
    }

    float FanPressure(int r, double L) const
    {
        return static_cast<float>(DescendingPolynomial(m_.series.CatPoly[static_cast<std::size_t>(r)], L));
    }

    void Examine(int r)
    {
        Candidate c;
        c.row = r;
        m_.sections.SecFlagK.fill(0);
        c.size = UstSizeByFan(m_, r);
        m_.series.VariantSize = c.size;
        const int nNominal = CInt(Data(r)[2]);
        m_.circuits.FanNmax[m_.circuits.CurSide] = nNominal;
        // A size without a cross-section gives an infinite velocity: rejected.
        c.rejected = VelocityRejected(m_, in_.L / 3600 / DuctArea(m_, c.size), r);
        if (c.rejected) return;
        CalculateElements();
        FlowPass(c);
        c.n = nNominal;
        if (Family(m_) == UnitFamily::SecondRectangularLine && c.rejected && Data(r)[6] != 0) SpeedPass(c);
        if (Accepted(c)) Accept(c, nNominal);
    }

    void CalculateElements()
    {
        for (int i = 1; i <= m_.sections.NSec; ++i) {
            m_.series.DutyL = in_.L / 3600;
            m_.sections.CurSec = static_cast<std::uint8_t>(i);
            RaschTeplo(m_, prompt_);
        }
    }

    // The march along the fan curve in steps of 1 m3/h; only the steps
    // inside the flow window can be the duty point.
    void FlowPass(Candidate& c)
    {
        c.rejected = true;
        const bool dynamic = Family(m_) == UnitFamily::Monoblock || Family(m_) == UnitFamily::RectangularLine;
        const int jMax = std::min<int>(CLng(Data(c.row)[0]), kLargestFlowStep);
        // The window's ends saturate: a deviation far below 0 puts them
        // beyond any whole number of m3/h.
        const int first = std::max(0, CLng(std::ceil(in_.lower)));
        const int last = std::min(jMax, CLng(std::floor(in_.upper)));
        const float ceiling = SystemPressure(static_cast<float>(1 + in_.dMax / 100) * in_.L / 3600);
        c.j = last + 1;
        for (int j = first; j <= last; ++j) {
            float& G = m_.circuits.AirFlow[0];
            G = static_cast<float>(j) / 3600;
            const float Pdyn = dynamic ? PdinSize(m_.series, G, c.size) : 0.0f;
            const float Pfan = FanPressure(c.row, j) - Pdyn;
            m_.circuits.FreeP[0] = SystemPressure(G);
            ElementDrops();
            const float loss = m_.circuits.DPint[0];
            c.Pfan = Pfan;
            if (Pfan >= loss + m_.circuits.FreeP[0] && Pfan <= ceiling + loss + in_.T) {
                c.j = j;
                c.rejected = false;
                return;
            }
        }
    }

    // K (rho G)^2: the system's demand at flow G (m3/s), the entered free
    // pressure along its parabola.
    float SystemPressure(float G) const
    {
        const float v = in_.rho * G;
        return in_.K * v * v;
    }

    // The second rectangular line runs a fan that misses the duty at its
    // nominal speed faster, up to its top speed (fan laws).
    void SpeedPass(Candidate& c)
    {
        const float nNominal = Data(c.row)[2];
        const int top = CInt(Data(c.row)[6]);
        for (int n = CInt(nNominal); n <= top; ++n) {
            const float ratio = nNominal / static_cast<float>(n);
            const float target = n < top ? in_.L : static_cast<float>(in_.L * (1 - in_.dMin / 100));
            const int jf = CInt(ratio * target);
            c.j = CInt(target);
            c.Pfan = FanPressure(c.row, jf) / (ratio * ratio);
            m_.circuits.AirFlow[0] = static_cast<float>(c.j) / 3600;
            ElementDrops();
            c.n = n;
            if (SystemPressure(m_.circuits.AirFlow[0]) + m_.circuits.DPint[0] <= c.Pfan) {
                c.rejected = false;
                return;
            }
        }
    }

    bool Accepted(const Candidate& c) const
    {
        const float Lmax = Data(c.row)[0];
        const float X = in_.upper > Lmax ? Lmax : in_.L;
        const float ceiling = SystemPressure(static_cast<float>(1 + in_.dMax / 100) * X / 3600);
        return !c.rejected && c.j >= in_.lower && c.j <= in_.upper && c.j <= Lmax &&
               c.Pfan <= ceiling + m_.circuits.DPint[0] + in_.T;
    }

    void Accept(const Candidate& c, int nNominal)
    {
        DuctLineVariant v{static_cast<std::uint8_t>(c.row), 0};
        if (c.n > nNominal) {
            v.raisedSpeedRpm = static_cast<std::int16_t>(c.n);
            m_.series.CatInt3[0][static_cast<std::size_t>(c.row)] = v.raisedSpeedRpm;
        } else {
            const float surplus = std::fabs(c.Pfan - m_.circuits.FreeP[0] - m_.circuits.DPint[0]);
            if (surplus <= m_.circuits.ThrP[0]) m_.circuits.ThrP[0] = CInt(surplus);
        }
        result_.variants.push_back(v);
    }

    std::uint8_t SizeOf(const DuctLineVariant& v) const { return SizeOfRow(m_.unit.UnitType, v.row, m_.series, m_.unit.ChanSize); }

    // A frequency-regulated variant gives way to the next one of its size;
    // then each kind is sorted by the size key and the top speed. The
    // monoblock and round series keep their catalogue order.
    void Order()
    {
        auto& list = result_.variants;
        for (std::size_t i = 0; i + 1 < list.size(); ++i)
            if (list[i].raisedSpeedRpm != 0 && SizeOf(list[i]) == SizeOf(list[i + 1])) std::swap(list[i], list[i + 1]);
        if (Family(m_) == UnitFamily::Monoblock || Family(m_) == UnitFamily::RoundLine) return;
        const auto after = [this](const DuctLineVariant& a, const DuctLineVariant& b) {
            if ((a.raisedSpeedRpm != 0) != (b.raisedSpeedRpm != 0)) return false;
            const auto &da = Data(a.row), &db = Data(b.row);
            return da[7] > db[7] || (da[7] == db[7] && da[6] > db[6]);
        };
        for (bool swapped = true; swapped;) {
            swapped = false;
            for (std::size_t i = 0; i + 1 < list.size(); ++i)
                if (after(list[i], list[i + 1])) {
                    std::swap(list[i], list[i + 1]);
                    swapped = true;
                }
        }
    }

    Model& m_;
    Prompt& prompt_;
    SearchInputs in_;
    DuctSearch result_;
};

// The cross-section wrapper of a rectangular line by edition and series.
struct RectangularPrefix {
    int edition;
    const char* first[2];  // series 1: before and after the size text
    const char* second[2]; // series 2
};

constexpr RectangularPrefix kPrefixes[] = {
    {3, {"IQ ", "/"}, {"SERUBAN ", " IQX "}},
    {4, {"DIC ", "/"}, {"DIC ", "/"}},
    {5, {"YB ", "/"}, {"YB ", "/"}},
    {0, {"VOV ", "/"}, {"JXO ", " GIZ "}}, // every other edition
};

const RectangularPrefix& PrefixOf(int edition)
{
    for (const RectangularPrefix& p : kPrefixes)
        if (p.edition == edition) return p;
    return kPrefixes[std::size(kPrefixes) - 1];
}

// The duct shape of the run in progress (ChanMode): the settings' shape as
// the line's elements allow it, or an opened line's own shape. A run of both
// shapes lists the round variants first, then the rectangular ones.
constexpr std::uint8_t kBothShapes = 2;

bool RoundPassOfCombinedRun(const Model& m)
{
    return m.unit.ChanMode == kBothShapes && Family(m) == UnitFamily::RoundLine;
}

} // namespace

DuctSearch SearchDuctVariants(Model& m, Prompt& prompt) { return DuctSearchRun(m, prompt).Run(); }

std::string DuctVariantLine(const Model& m, const DuctLineVariant& v)
{
    const std::string& name = m.series.CatName[v.row];
    if (v.raisedSpeedRpm != 0) return "(f)" + name;
    if (Family(m) != UnitFamily::RectangularLine) return name;
    const auto& cross = m.series.SizeTab[SizeOfRow(m.unit.UnitType, v.row, m.series, m.unit.ChanSize)];
    const std::string size = std::to_string(cross[0]) + "-" + std::to_string(cross[1]);
    const RectangularPrefix& p = PrefixOf(CurrentEdition(m).Index);
    const auto& wrap = m.view.main.Combo5.ListIndex == 0 ? p.first : p.second;
    return wrap[0] + size + wrap[1] + name;
}

void ChanSelect(Model& m, Prompt& prompt)
{
    MainWindowState& w = m.view.main;
    if (m.unit.ChanMode != kBothShapes) w.List2.List.clear();
    w.List2.Enabled = true;
    m.circuits.FanN[0] = 0;
    m.run.InCalc = 1;
    w.MousePointerBusy = true;
    const std::uint8_t base = m.unit.RoundVarCount;
    const DuctSearch found = SearchDuctVariants(m, prompt);
    // The list has 30 slots; variants beyond them are not listed.
    SeriesCatalogue& s = m.series;
    s.ListCount = base;
    w.List2.List.resize(std::min<std::size_t>(w.List2.List.size(), base));
    for (const DuctLineVariant& v : found.variants) {
        if (s.ListCount >= kListSlots) break;
        s.ListFan[++s.ListCount] = v.row;
        w.List2.List.push_back(DuctVariantLine(m, v));
    }
    m.run.InCalc = 0;
    if (found.missingDropModels > 0) prompt.Show(kNoDropModelText, PromptIcon::Exclamation);
    const bool added = s.ListCount > base;
    if (added && Family(m) == UnitFamily::RoundLine) m.unit.RoundVarCount = s.ListCount;
    if (RoundPassOfCombinedRun(m)) {
        // The rectangular pass follows and reports for both.
    } else if (s.ListCount > 0) {
        // Also when only the round pass of a combined run found variants.
        MsgWork(m, 1);
        SelectVariant(m, prompt, 0);
        w.mnuAcousticEnabled = true;
    } else {
        MsgWork(m, 0);
    }
    StatusUnit(m);
    w.MousePointerBusy = false;
}

} // namespace qo
