#include "channel/CompactVariants.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "channel/VariantSelections.h"
#include "charts/ChartScale.h"
#include "charts/CompactMarch.h"
#include "charts/SizeByFan.h"
#include "calc/SoundPower.h"
#include "model/AirHelpers.h"
#include "model/SectionCodes.h"
#include "model/Settings.h"
#include "numbers/Numbers.h"
#include "numbers/Polynomial.h"
#include "platform/CatalogueBounds.h"
#include "platform/CompactFanSpeeds.h"
#include "platform/SeriesColumns.h"
#include "program/Editions.h"
#include "program/MsgWork.h"
#include "project/NameUst.h"
#include "properties/CompactElements.h"
#include "properties/CompactTrial.h"
#include "unit/CompactTables.h"
#include "unit/ElementComposition.h"
#include "unit/ElementPressureDrops.h"

namespace qo {

namespace {

// Series word and the fan section's letters per edition: default, 3, 4, 5.
struct NameRow {
    int code;
    std::array<const char*, 4> letters;
};
constexpr std::array<const char*, 4> kSeriesWord{"JXO ", "SERUBAN ", "CYB ", "OB "};
constexpr std::array<NameRow, 4> kLetters{{
    {1, {" A.", " A.", " A.", " A."}},
    {13, {" V1.", " G1.", " L1.", " V1."}},
    {14, {" V2.", " G2.", " L2.", " V2."}},
    {57, {" GIZ.", " IQX.", " DIY.", " QY."}},
}};

int EditionColumn(int edition) { return edition >= 3 && edition <= 5 ? edition - 2 : 0; }

constexpr int kMaxDutyPressure = 2000; // Pa

} // namespace

std::string CompactVariantDesignation(int edition, int fanCode, const std::string& widthHeight,
                                      const std::string& sizeText, int rows, const std::string& name, bool regulated)
{
    const auto row = std::find_if(kLetters.begin(), kLetters.end(), [&](const NameRow& r) { return r.code == fanCode; });
    if (row == kLetters.end()) return {};
    const int column = EditionColumn(edition);
    std::string text = std::string(kSeriesWord[static_cast<std::size_t>(column)]) + (column == 3 ? sizeText : widthHeight);
    text += row->letters[static_cast<std::size_t>(column)];
    if (fanCode == 1) text += std::to_string(rows) + ".";
    return text + name + (regulated ? "(R)" : "(N)");
}

void OrderCompactVariants(std::vector<CompactVariant>& rows)
{
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t j = 0; j + 1 < rows.size(); ++j) {
            CompactVariant& a = rows[j];
            CompactVariant& b = rows[j + 1];
            if (a.size != b.size) continue;
            const bool swap = pass == 0 ? a.regulated && !b.regulated : a.regulated == b.regulated && a.motor > b.motor;
            if (swap) std::swap(a, b);
        }
    }
}

namespace {

class CompactEnumeration {
public:
    CompactEnumeration(Model& m, Prompt& prompt)
        : m_(m), prompt_(prompt), cat_(m.series), side_(m.circuits.CurSide), Lin_(m.circuits.AirFlowIn[side_])
    {
    }

    void Run()
    {
        Prepare();
        for (int f = first_; f <= last_; ++f) {
            Candidate(f);
            m_.view.main.ProgressBar1.Value = f;
        }
        OrderCompactVariants(rows_);
        Fill();
        m_.run.InCalc = 0;
        MsgWork(m_, rows_.empty() ? 0 : 1);
        NameUst(m_);
        m_.view.main.MousePointerBusy = false;
    }

private:
    const std::array<float, 12>& Data(int f) const { return cat_.CatData[static_cast<std::size_t>(f)]; }
    std::int16_t IntOf(int f, int column) const { return cat_.CatInt[static_cast<std::size_t>(f)][static_cast<std::size_t>(column)]; }
    double Pressure(int f, double x) const { return AscendingPolynomial(cat_.CatPoly[static_cast<std::size_t>(f)], x); }
    double Second(int f, double x) const { return AscendingPolynomial(cat_.CatPoly2[static_cast<std::size_t>(f)], x); }
    float& Flow() { return m_.circuits.AirFlow[side_]; }
    float Loss() const { return m_.circuits.DPint[side_]; }

    void Prepare()
    {
        MainWindowState& w = m_.view.main;
        const Settings settings(m_.view.settings);
        if (settings.ChannelDuctShape() != DuctShape::Both) {
            w.List2.List.clear();
            w.List2.ListIndex = -1;
        }
        w.List2.Enabled = true;
        m_.circuits.FanN[side_] = 0;
        m_.run.InCalc = 1;
        // The elements are first worked out at the entered flow with the
        // duct lines' upper deviation, here and at a variant's choice.
        working_ = Lin_ * (1 + settings.FlowDeviationAboveDuctLines().value / 100);
        above_ = settings.FlowDeviationAboveCompactUnits().value;
        below_ = settings.FlowDeviationBelowCompactUnits().value;
        throttling_ = settings.PermittedThrottlingCompactUnits().value;
        low_ = Lin_ * (1 - below_ / 100);
        high_ = Lin_ * (1 + above_ / 100);
        const SectionList& s = m_.sections;
        cat_.CoilFlag1 = cat_.CoilFlag2 = cat_.CoilFlag3 = 0;
        for (int i = 1; i <= s.NSec; ++i) {
            if (s.SecStream[static_cast<std::size_t>(i)] != side_) continue;
            const int code = s.SecType[static_cast<std::size_t>(i)];
            if (code == section::kWaterCooler || code == section::kFreonCooler) cat_.CoilFlag1 = 1;
            if (code == section::kElectricHeater) cat_.CoilFlag2 = 1;
            if (code == section::kFilterHeaterFan || code == section::kHeater) cat_.CoilFlag3 = 1;
        }
        fanCode_ = s.SecType[s.FanPos[side_]];
        w.MousePointerBusy = true;
        m_.circuits.ThrP[side_] = 400;
        first_ = EfficiencyCurve(fanCode_) ? 1 : compact_fan_column::kEfficiencyFans + 1;
        last_ = std::min<int>(EfficiencyCurve(fanCode_) ? compact_fan_column::kEfficiencyFans : SeriesCatalogue::kRows, cat_.CatRows);
        w.ProgressBar1 = {first_, std::max(first_, last_), first_};
        cat_.StreamFans[side_].clear();
        // The band's flows a multiple of 5 m3/h, up to the largest flow a
        // fan of the series reaches.
        float reach = 0;
        for (int f = first_; f <= last_; ++f) reach = std::max(reach, Data(f)[0]);
        const float top = std::min({high_, reach, static_cast<float>(kLongestMarch)});
        for (float L = std::max(0.0f, 5 * std::ceil(low_ / 5)); L <= top; L += 5) grid_.push_back(L);
    }

    // A duty the search found: flow m3/h, fan pressure Pa, running speed
    // rpm, speed ratio, the unit's loss there, Pa, and the rows of the
    // block A1's heater there.
    struct Duty {
        bool found = false;
        float flow = 0, pressure = 0, speed = 0, ratio = 1, loss = 0;
        std::uint8_t rows = 0;
    };

    bool Screened(float v) const
    {
        const SectionList& s = m_.sections;
        if (v > 6.0f) return true;
        if (cat_.CoilFlag1 == 1 && v > 4.5f) return true;
        if (cat_.CoilFlag2 == 1 && (v < 1.0f || v > 6.0f)) return true;
        if (cat_.CoilFlag3 == 1 && v > 5.0f) return true;
        if (s.PosRec != 0) {
            const float area = s.ElmArea[s.PosRec][1];
            if (v > 4.5f || area == 0 || VelLF(Lin_, area) > 5.11f) return true;
        }
        return false;
    }

    void Candidate(int f)
    {
        cat_.CatInt3[side_][static_cast<std::size_t>(f)] = 0;
        Duty duty;
        {
            // What weighing the candidate works out is its own: the unit
            // stands again as it stood once it is weighed.
            const CompactTrial trial(m_);
            duty = Weighed(f);
        }
        if (duty.found) List(f, duty);
    }

    // The duty candidate f is listed with; none when it is passed over, is
    // unsuitable at its size or runs nowhere the band allows.
    Duty Weighed(int f)
    {
        SectionList& s = m_.sections;
        cat_.VariantSize = UstSizeByFan(m_, f);
        const std::uint8_t size = cat_.VariantSize;
        if (Data(f)[0] < Lin_) return {};
        if (s.SecType[s.PosRec] == 54 && size >= 6) return {};
        if (side_ != 0 && !(side_ == 1 && m_.unit.SupplyPick == size)) return {};
        m_.circuits.FanNmax[side_] = CLng(Data(f)[2]);
        Fmin(m_, size);
        const float v = s.AreaFan == 0 ? 0.0f : VelLF(Lin_, s.AreaFan);
        m_.unit.ChanSize = size;
        // Rows with a speed or a curve the divisions cannot use are no variants.
        if (s.AreaFan == 0 || Screened(v) || Data(f)[2] <= 0 || Data(f)[6] <= 0) return {};
        Duty duty;
        if (IntOf(f, 4) != 0) duty = InsideTheBand(f, AtMotorSpeed(f));
        if (!duty.found && EfficiencyCurve(fanCode_) && IntOf(f, 3) != 0) duty = InsideTheBand(f, Regulated(f));
        if (!duty.found || duty.pressure > kMaxDutyPressure) return {};
        if (fanCode_ == section::kFilterHeaterFan) duty.rows = m_.elements.ElmRows[s.ElmNo[s.FanPos[side_]][2]];
        return duty;
    }

    // The unit's elements worked out with the side's fan running at L.
    void ElementsAt(float L)
    {
        m_.run.InCalc = 1;
        m_.run.Set(Verdict::Valid);
        Flow() = L;
        for (int i = 1; i <= m_.sections.NSec; ++i) RaschElJXO(m_, prompt_, static_cast<std::uint8_t>(i));
        m_.run.InCalc = 1;
        m_.run.Set(Verdict::NotCalculated);
    }

    // The unit's loss at the side's working flow L, as the search takes it:
    // with the elements worked out at L, as a chosen variant's are at its
    // duty (a water heater's rows are those of the flow it carries). It
    // depends on the unit size alone, not on the fan: worked out once per
    // size and flow, from the elements as each candidate finds them.
    float WorkOutLossAt(float L)
    {
        const auto key = std::make_pair(cat_.VariantSize, L);
        if (const auto known = losses_.find(key); known != losses_.end()) return known->second;
        ElementsAt(L);
        return losses_[key] = WorkOutDrops();
    }

    // The side's loss with the section drops worked out at its working
    // flow: a unit of one section counts none, unless that section is the
    // block A1, filter, heater and fan in one.
    float WorkOutDrops()
    {
        if (m_.sections.NSec > 1 || fanCode_ == section::kFilterHeaterFan) dPElementsJXO(m_, -1);
        return Loss();
    }

    // The unit's loss at each flow of the band's grid (grid_) for the
    // candidate's unit size, as WorkOutLossAt takes it, worked out once per size.
    // The drops read a few element values (CompactDropInputs), and those the
    // elements take only grow with the flow (a water heater's rows, an
    // electric heater's stage): where they agree at two flows they agree
    // between them. So the elements are worked out at the grid's ends and,
    // halving the span, only where they differ.
    const std::vector<float>& WorkOutBandLosses()
    {
        std::vector<float>& losses = bandLosses_[cat_.VariantSize];
        if (!losses.empty() || grid_.empty()) return losses;
        std::map<std::size_t, ElementData> worked; // by grid index
        const auto workedAt = [&](std::size_t i) -> const ElementData& {
            if (const auto known = worked.find(i); known != worked.end()) return known->second;
            ElementsAt(grid_[i]);
            return worked.emplace(i, m_.elements).first->second;
        };
        std::vector<std::size_t> source(grid_.size()); // the grid index whose elements hold at each flow
        std::vector<std::pair<std::size_t, std::size_t>> spans{{0, grid_.size() - 1}};
        while (!spans.empty()) {
            const auto [a, b] = spans.back();
            spans.pop_back();
            const bool agree = CompactDropInputs(m_.sections, workedAt(a)) == CompactDropInputs(m_.sections, workedAt(b));
            if (agree || b - a <= 1) {
                for (std::size_t i = a; i <= b; ++i) source[i] = agree || i == a ? a : b;
                continue;
            }
            const std::size_t middle = (a + b) / 2;
            spans.push_back({a, middle});
            spans.push_back({middle, b});
        }
        for (std::size_t i = 0; i < grid_.size(); ++i) {
            m_.elements = worked.at(source[i]);
            Flow() = grid_[i];
            losses.push_back(WorkOutDrops());
        }
        return losses;
    }

    // The first flow, a multiple of 5 m3/h inside the flow window, whose fan
    // pressure lies between the system and the required pressure: what the
    // system asks at the window's top flow with the allowed throttling. A
    // fan that gives no more than that runs, throttled within the allowed,
    // at a flow no higher than the window's top. Only the flows inside the
    // window can be accepted, so only they are evaluated.
    Duty AtMotorSpeed(int f)
    {
        const CompactFanSystem fan(m_, f, 0);
        Duty d;
        d.speed = static_cast<float>(CLng(Data(f)[6]));
        d.ratio = fan.Ratio();
        const float lmax = Data(f)[0];
        for (std::size_t i = 0; i < grid_.size() && grid_[i] <= lmax; ++i) {
            const float L = grid_[i];
            const float Pf = fan.Pressure(L);
            // A fan short of the system without any loss is short with it.
            if (Pf < fan.Demand(L, 0)) continue;
            const float loss = WorkOutBandLosses()[i];
            const float Ps = fan.Demand(L, loss);
            const float Preq = fan.Demand(high_, loss) + throttling_;
            if (Ps <= Pf && Pf <= Preq) {
                d = {true, L, Pf, d.speed, d.ratio, loss};
                return d;
            }
        }
        return d;
    }

    // The lowest speed, from 65 % of the motor speed (100 % for motor
    // record 7) up to the reference speed (at most 3300 rpm) in steps of
    // 1 rpm, whose fan meets the system at the entered flow
    // (CompactFanMeetsTheSystem) and whose motor carries the fan at 1/1.6 of its
    // largest flow. The drops at the fixed flow are the same for every speed.
    Duty Regulated(int f)
    {
        Duty d;
        const float c = IntOf(f, 2) == 7 ? 1.0f : 0.65f;
        const double top = CLng(std::min(Data(f)[2], kRegulatedTopSpeed));
        const float loss = WorkOutLossAt(Lin_);
        const double y = Data(f)[0] / 1.6;
        for (double n = CLng(c * Data(f)[6]); n <= top; n += 1) {
            const CompactFanSystem fan(m_, f, static_cast<float>(n));
            const float Pf = fan.Pressure(Lin_);
            if (!CompactFanMeetsTheSystem(Pf, fan.Demand(Lin_, loss))) continue;
            const double r = fan.Ratio();
            const double N = (y / r) / 3600000 * Pressure(f, y) / (r * r) / 0.73;
            if (static_cast<float>(N) > Data(f)[3]) continue;
            return {true, Lin_, Pf, static_cast<float>(n), fan.Ratio(), loss};
        }
        return d;
    }

    bool SpeedRegulated(int f, const Duty& duty) const { return duty.speed != Data(f)[6]; }

    // The duty the search found, when the variant, once chosen, runs inside
    // the band (a speed-regulated one at the entered flow): its duty worked
    // out as its choice works it out (the elements at the working flow, the
    // chart's duty, the coils' rows settled at it).
    Duty InsideTheBand(int f, Duty duty)
    {
        if (!duty.found) return duty;
        const bool regulated = SpeedRegulated(f, duty);
        const auto speed = static_cast<std::int16_t>(regulated ? duty.speed : 0);
        ElementsAt(working_);
        m_.run.Set(Verdict::Valid);
        CompactDuty chosen;
        SettleHeatersAtTheDuty(m_, prompt_, [&] {
            chosen = CompactFanDuty(m_, f, speed);
            return chosen.settled ? chosen.flow : Flow();
        });
        m_.run.Set(Verdict::NotCalculated);
        duty.found = chosen.settled && (regulated ? chosen.flow == Lin_ : low_ <= chosen.flow && chosen.flow <= high_);
        return duty;
    }

    void List(int f, const Duty& duty)
    {
        CompactVariant row;
        row.fan = static_cast<std::uint8_t>(f);
        row.size = static_cast<std::uint8_t>(IntOf(f, 0));
        row.motor = IntOf(f, 2);
        row.regulated = SpeedRegulated(f, duty);
        row.flow = duty.flow;
        row.pressure = duty.pressure;
        row.rows = duty.rows;
        const double x = duty.ratio * duty.flow;
        const double E = Second(f, x);
        if (EfficiencyCurve(fanCode_)) {
            if (E <= 0) return; // an efficiency curve that gives nothing here has no power
            row.power = static_cast<float>(duty.pressure * duty.flow / 36000 / E);
        } else {
            row.power = static_cast<float>(E / 1000);
        }
        if (row.regulated) {
            cat_.CatInt3[side_][static_cast<std::size_t>(f)] = static_cast<std::int16_t>(duty.speed);
        } else {
            const float excess = std::fabs(duty.pressure - m_.circuits.FreeP[side_] - duty.loss);
            if (excess <= m_.circuits.ThrP[side_]) m_.circuits.ThrP[side_] = CInt(excess);
        }
        rows_.push_back(row);
    }

    void Fill()
    {
        GridContents& grid = m_.sections.Tables.MSFlexGrid3[side_];
        VariantTableHeader(m_, side_);
        grid.SetRows(static_cast<int>(rows_.size()) + 1);
        auto& fans = cat_.StreamFans[side_];
        const int edition = CurrentEdition(m_).Index;
        // The wheel sound tables, read once for every row (a channel fan reads its own).
        const WheelSoundTables sound = rows_.empty() || fanCode_ == section::kPlugFan ? WheelSoundTables{} : ReadWheelSoundTables(m_);
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            const CompactVariant& v = rows_[r];
            const int row = static_cast<int>(r) + 1;
            fans.push_back(v.fan);
            const std::uint8_t s = UstSizeByFan(m_, v.fan);
            const auto& tab = cat_.SizeTab[s];
            const std::int16_t nReg = cat_.CatInt3[side_][v.fan];
            grid.At(row, 0) = CompactVariantDesignation(edition, fanCode_, std::to_string(tab[0]) + "-" + std::to_string(tab[1]),
                                                        cat_.SizeText, v.rows, cat_.CatName[v.fan], nReg != 0);
            grid.At(row, 1) = Format(v.power, 1);
            m_.circuits.FanN[side_] = nReg != 0 ? static_cast<float>(nReg) : Data(v.fan)[6];
            m_.unit.FanNo = v.fan;
            m_.circuits.FanRes3[side_] = v.pressure;
            AcousticLw(m_, "", m_.circuits.FanN[side_], sound);
            // A fan without sound data has no level to list.
            grid.At(row, 2) = m_.circuits.SoundKnown[side_] ? SingleText(m_.circuits.SndOut[side_][0]) : std::string();
        }
    }

    Model& m_;
    Prompt& prompt_;
    SeriesCatalogue& cat_;
    std::uint8_t side_;
    float Lin_;
    float working_ = 0, above_ = 0, below_ = 0, throttling_ = 0, low_ = 0, high_ = 0;
    int fanCode_ = 0, first_ = 1, last_ = 0;
    std::vector<CompactVariant> rows_;
    std::map<std::pair<std::uint8_t, float>, float> losses_; // WorkOutLossAt by unit size and flow
    std::vector<float> grid_;                                 // the band's flows (Prepare)
    std::map<std::uint8_t, std::vector<float>> bandLosses_;   // WorkOutBandLosses by unit size
};

} // namespace

void VariantsJXO(Model& m, Prompt& prompt) { CompactEnumeration(m, prompt).Run(); }

} // namespace qo
