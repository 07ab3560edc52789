#include "acoustics/Acoustic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "charts/SizeByFan.h"
#include "model/AWeighting.h"
#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "treatment/Psychrometrics.h"
#include "unit/ChannelLine.h"

namespace qo {
namespace {

// Rows of the sound table that carry their own fans.
constexpr int kSoundRows = 23;

// Monoblock fans 1..10: the pressure constant of the abscissa and the sound
// row of the first fan of each group (the rows follow the fans).
struct MonoblockFans {
    int first, last;
    float K;
    int firstRow;
};
constexpr MonoblockFans kMonoblockFans[] = {
    {1, 4, 39000, 10}, {5, 6, 67103, 14}, {7, 8, 121300, 17}, {9, 9, 121300, 20}, {10, 10, 140000, 21}};

// The three positions of the sound table: pairs of abscissas (lower, upper)
// at the inlet, the outlet and into the surroundings.
enum Position { kInlet = 0, kOutlet = 2, kSurroundings = 4 };

// Entry j (0 the abscissa, 1..10 the levels) of position p of sound row r.
// The loader keeps the table's position and value numbers one up.
float SoundTable(const SeriesCatalogue& s, int r, int p, int j)
{
    return s.CatSnd[static_cast<std::size_t>(r)][static_cast<std::size_t>(p + 1)][static_cast<std::size_t>(j + 1)];
}

// Insertion loss of one silencer of duct size row `row` in band index b
// (3..10); a row outside the table has none.
float SilencerLoss(const SeriesCatalogue& s, int row, int b)
{
    if (row < 1 || row > 12) return 0;
    return s.CatSGa[static_cast<std::size_t>(row)][static_cast<std::size_t>(b - 2)];
}

float Tenth(double v) { return static_cast<float>(RoundFormat(v, 1)); }

// The row of levels at abscissa v, shifted by `shift` dB, bands rounded to tenths.
SoundRow TableRow(const SeriesCatalogue& s, int r, int p, float v, float shift)
{
    SoundRow row{};
    for (int j = 1; j <= kLastBand; ++j)
        row[static_cast<std::size_t>(j)] =
            Tenth(Interpol(SoundTable(s, r, p, j), SoundTable(s, r, p + 1, j), SoundTable(s, r, p, 0), SoundTable(s, r, p + 1, 0), v) + shift);
    return row;
}

void Lower(SoundRow& row, float dB)
{
    for (int b = kFirstBand; b <= kLastBand; ++b) row[static_cast<std::size_t>(b)] -= dB;
}

// The n-th silencer on a side takes 0.6^(n-1) of the table loss; no band
// falls below 6 dB by a silencer.
void Silence(float& level, int n, float loss)
{
    const float taken = Tenth(level - std::pow(0.6f, static_cast<float>(n - 1)) * loss);
    level = taken < 6 ? 6.0f : taken;
}

// Elements of the line counted by their side of the fan: silencers by kind
// (a round silencer of option 1 is kind 0, any other kind 1; the other
// families have kind 0 only), other elements as one count.
struct SideCounts {
    std::array<int, 2> silencers{};
    int elements = 0;
};

struct LineCounts {
    SideCounts before, after;
};

LineCounts CountElements(const Model& m, bool round)
{
    const SectionList& s = m.sections;
    int fanPos = 0;
    for (int i = 1; i <= s.NSec && fanPos == 0; ++i)
        if (duct::IsFan(s.SecType[static_cast<std::size_t>(i)])) fanPos = i;
    LineCounts c;
    for (int i = 1; i <= s.NSec; ++i) {
        SideCounts& side = i < fanPos ? c.before : c.after;
        const int code = s.SecType[static_cast<std::size_t>(i)];
        if (code == duct::kSilencer) {
            const bool kind2 = round && m.elements.ElmOpt[static_cast<std::size_t>(i)][0] != 1;
            ++side.silencers[kind2 ? 1 : 0];
        } else if (!duct::IsFan(code)) {
            ++side.elements;
        }
    }
    // An exhaust fan takes its air from the other end of the line.
    if (m.view.vov.Check6 != 0) std::swap(c.before, c.after);
    c.before.silencers[0] = std::min(c.before.silencers[0], 2);
    for (int& n : c.after.silencers) n = std::min(n, 2);
    return c;
}

// The total of bands first..10 of a row, with or without the A-weighting.
float Total(const SoundRow& row, int first, bool weighted)
{
    double sum = 0;
    for (int b = first; b <= kLastBand; ++b) {
        const auto k = static_cast<std::size_t>(b);
        sum += std::pow(10.0, (row[k] + (weighted ? AWeightOfOctave(b - kFirstBand) : 0.0f)) / 10.0);
    }
    return static_cast<float>(RoundFormat(10 * std::log10(sum), 0));
}

void SetTotals(SoundRow& row, int first)
{
    row[2] = Total(row, first, false);
    row[1] = Total(row, first, true);
}

// The speed ratio of a speed-regulated fan (variant text "(f)..."): raised
// over catalogue speed; 1 when the catalogue gives none.
float SpeedRatio(const Model& m, int row)
{
    if (m.view.main.List2.SelectedText().rfind("(f)", 0) != 0) return 1;
    const float nominal = m.series.CatData[static_cast<std::size_t>(row)][2];
    const float raised = m.series.CatInt3[0][static_cast<std::size_t>(row)];
    if (nominal == 0 || raised / nominal <= 0) return 1;
    return raised / nominal;
}

// The series holds both abscissas of every position the levels read: the
// outlet and the surroundings, and the inlet unless the line is round.
bool HasSoundData(const SeriesCatalogue& s, int row, bool round)
{
    const std::uint8_t filled = s.CatSndFilled[static_cast<std::size_t>(row)];
    for (const Position p : {kInlet, kOutlet, kSurroundings}) {
        if (round && p == kInlet) continue;
        for (int upper = 0; upper < 2; ++upper)
            if ((filled & SoundPositionBit(p + upper + 1)) == 0) return false;
    }
    return true;
}

bool HasAcoustics(UnitFamily f)
{
    return f == UnitFamily::Monoblock || f == UnitFamily::RectangularLine || f == UnitFamily::SecondRectangularLine ||
           f == UnitFamily::RoundLine;
}

} // namespace

std::optional<AcousticLevels> AcousticCalc(Model& m)
{
    const UnitFamily family = Family(m);
    const int sel = m.view.main.List2.ListIndex;
    if (!SelectionShown(m) || !HasAcoustics(family) || sel < 0 || sel >= 30) return std::nullopt;
    const SeriesCatalogue& s = m.series;
    int row = s.ListFan[static_cast<std::size_t>(sel + 1)];
    if (row > kSoundRows) row = static_cast<int>(Int(s.CatData[static_cast<std::size_t>(row)][6]));

    float v = 0; // abscissa of the sound table, Pa
    const float pressure = static_cast<float>(Val(m.view.main.Text2[0].Text));
    if (family == UnitFamily::Monoblock) {
        for (const MonoblockFans& f : kMonoblockFans) {
            if (row < f.first || row > f.last) continue;
            const float flow = static_cast<float>(Val(m.view.main.Text3[0].Text));
            v = pressure + flow * flow / f.K;
            row = f.firstRow + row - f.first;
            break;
        }
    } else {
        v = pressure;
    }
    const bool round = family == UnitFamily::RoundLine;
    AcousticLevels levels;
    levels.inletShown = !round;
    levels.band63InTotals = family != UnitFamily::SecondRectangularLine;
    // A fan that names no row of the sound table, or a row the series does
    // not fill, has no levels.
    if (row < 1 || row > kSoundRows || !HasSoundData(s, row, round)) return levels;
    m.unit.FanNo = static_cast<std::int16_t>(row);

    const float shift = 45 * std::log(SpeedRatio(m, row));
    SoundRows& a = levels.rows.emplace();
    if (!round) a.inlet = TableRow(s, row, kInlet, v, shift);
    a.outlet = TableRow(s, row, kOutlet, v, shift);
    a.surroundings = TableRow(s, row, kSurroundings, v, shift);

    if (family == UnitFamily::RectangularLine && m.view.main.Combo5.ListIndex == 1) Lower(a.surroundings, 7);
    if (family == UnitFamily::Monoblock) {
        Lower(a.inlet, 3);
        Lower(a.surroundings, 5);
    }

    const LineCounts c = CountElements(m, round);
    const bool anySilencer = c.before.silencers[0] + c.after.silencers[0] + c.after.silencers[1] > 0;
    const int sizeRow = !round && anySilencer ? UstSizeByFan(m, row) : 0;
    const int outletRow = round ? 2 * m.unit.ChanSize - 1 : sizeRow;
    const bool lineWithInlet = family == UnitFamily::RectangularLine || family == UnitFamily::SecondRectangularLine;
    const int first = levels.band63InTotals ? kFirstBand : kFirstBand + 1;
    for (int b = first; b <= kLastBand; ++b) {
        const auto k = static_cast<std::size_t>(b);
        if (lineWithInlet && c.before.elements > 0) a.inlet[k] -= 3;
        if (c.after.elements > 0) a.outlet[k] -= 3;
        if (!round)
            for (int n = 1; n <= c.before.silencers[0]; ++n) Silence(a.inlet[k], n, SilencerLoss(s, sizeRow, b));
        for (int n = 1; n <= c.after.silencers[0]; ++n) Silence(a.outlet[k], n, SilencerLoss(s, outletRow, b));
        if (round)
            for (int n = 1; n <= c.after.silencers[1]; ++n) Silence(a.outlet[k], n, SilencerLoss(s, 2 * m.unit.ChanSize, b));
    }
    if (levels.inletShown) SetTotals(a.inlet, first);
    SetTotals(a.outlet, first);
    SetTotals(a.surroundings, first);
    return levels;
}

bool mnuAcoustic_Click(Model& m)
{
    const std::optional<AcousticLevels> levels = AcousticCalc(m);
    // The window and the sheets never show the levels of an earlier calculation.
    m.view.acoustic = levels.value_or(AcousticLevels{});
    return levels && m.run.PrnMode == 0;
}

} // namespace qo
