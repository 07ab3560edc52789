#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "model/FanCurve.h"
#include "model/RunResults.h"
#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "properties/PropCharts.h"
#include "texts/SoundTexts.h"
#include "unit/ElementPressureDrops.h"

namespace qo {
namespace {

// A box in user units, y downwards.
struct Area {
    double left, top, right, bottom;
    bool Meets(const Area& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
    bool Within(const Area& o) const { return left >= o.left && right <= o.right && top >= o.top && bottom <= o.bottom; }
    // Whether the segment from (x1, y1) to (x2, y2) passes through the box.
    bool Crossed(double x1, double y1, double x2, double y2) const
    {
        double from = 0, to = 1;
        const double dx = x2 - x1, dy = y2 - y1;
        const double p[] = {-dx, dx, -dy, dy}, q[] = {x1 - left, right - x1, y1 - top, bottom - y1};
        for (int k = 0; k < 4; ++k) {
            if (p[k] == 0) {
                if (q[k] <= 0) return false;
                continue;
            }
            const double t = q[k] / p[k];
            if (p[k] < 0) from = std::max(from, t);
            else to = std::min(to, t);
        }
        return from < to;
    }
};

// What the chart has drawn that a label of an efficiency line keeps clear
// of: every line, and the boxes of its texts, marks and legend.
struct Drawing {
    Canvas& c;
    std::vector<Area> lines; // a segment as its end points (left, top) to (right, bottom)
    std::vector<Area> boxes;

    void Line(double x1, double y1, double x2, double y2, Colour colour)
    {
        c.Line(x1, y1, x2, y2, colour);
        lines.push_back({x1, y1, x2, y2});
    }
    void Print(const std::string& text)
    {
        boxes.push_back(TextArea(c.CurrentX, c.CurrentY, text));
        c.Print(text);
    }
    Area TextArea(double x, double y, const std::string& text) const { return {x, y, x + c.TextWidth(text), y + c.TextHeight()}; }
    // Whether a box is crossed by no line and stands `gap` apart from every
    // other box along the line of text.
    bool Clear(const Area& box, double gap) const
    {
        for (const Area& l : lines)
            if (box.Crossed(l.left, l.top, l.right, l.bottom)) return false;
        const Area apart{box.left - gap, box.top, box.right + gap, box.bottom};
        for (const Area& b : boxes)
            if (apart.Meets(b)) return false;
        return true;
    }
};

// The three speed curves continue from their previous point.
struct SpeedCurve {
    double ratio; // maximum speed over the curve's speed
    Colour colour;
    int width;
    bool started = false;
    double yPrev = 0;

    void Step(Drawing& d, double pmax, double L, double P)
    {
        const double x = L / ratio, y = pmax - P / ratio / ratio;
        if (!started) yPrev = y;
        started = true;
        d.c.pen.width = width;
        d.Line(x, y, x - 3, yPrev, colour);
        yPrev = y;
    }
};

// A line of constant efficiency through the point (L, P) of the curve: the
// parabola p = P / L^2 * x^2 between 300 Pa and 1.1 * P, up to where it
// would reach into a text or the legend (`keptOut`). Its points, in order;
// none when it has no segment.
struct EfficiencyLine {
    std::vector<std::pair<double, double>> points;
    std::string label;
};

EfficiencyLine DrawEfficiencyLine(Drawing& d, const std::vector<Area>& keptOut, double lmax, double pmax, double L, double P,
                                  double efficiency)
{
    EfficiencyLine line{{}, Format(efficiency, 0) + "%"};
    const double k = P / L / L;
    d.c.pen.width = 1;
    double yPrev = pmax - 300;
    for (double x = 500; x <= lmax; x += 50) {
        const double p = k * x * x;
        if (p > 300 && p < 1.1 * P) {
            const bool into = std::any_of(keptOut.begin(), keptOut.end(),
                                          [&](const Area& a) { return a.Crossed(x, pmax - p, x - 3, yPrev); });
            if (into) break;
            d.Line(x, pmax - p, x - 3, yPrev, QbColor::Black);
            if (line.points.empty()) line.points.emplace_back(x - 3, yPrev);
            line.points.emplace_back(x, pmax - p);
            yPrev = pmax - p;
        }
    }
    return line;
}

// Labels each efficiency line with its efficiency beside the line's upper
// end, or, where something else stands there, beside a point further down
// the line: wholly on the surface, over no line, text, mark or the legend.
// A line whose label finds no such place stays unlabelled.
void LabelEfficiencyLines(Drawing& d, const std::vector<EfficiencyLine>& lines)
{
    Canvas& c = d.c;
    const Area surface{c.ScaleLeft(), c.ScaleTop(), c.ScaleLeft() + c.ScaleWidth(), c.ScaleTop() + c.ScaleHeight()};
    const double gapX = c.TextWidth("1") / 4, gapY = c.TextHeight() / 8;
    c.ForeColor = QbColor::Black;
    for (const EfficiencyLine& line : lines) {
        const double w = c.TextWidth(line.label), h = c.TextHeight();
        bool placed = false;
        for (auto point = line.points.rbegin(); point != line.points.rend() && !placed; ++point) {
            const auto [x, y] = *point;
            const Area candidates[] = {
                {x - gapX - w, y - gapY - h, x - gapX, y - gapY}, // above left, over the line's end
                {x + gapX, y - gapY - h, x + gapX + w, y - gapY}, // above right
                {x + gapX, y + gapY, x + gapX + w, y + gapY + h}, // below right
                {x - gapX - w, y + gapY, x - gapX, y + gapY + h}, // below left
            };
            for (const Area& box : candidates) {
                if (!box.Within(surface) || !d.Clear(box, c.TextWidth("1") / 2)) continue;
                c.CurrentX = box.left;
                c.CurrentY = box.top;
                d.Print(line.label);
                placed = true;
                break;
            }
        }
    }
}

// The axes and their titles: the flow title over the axis's end, moved left
// as far as the surface needs to hold it whole; the pressure title over the
// axis's top.
struct AxisTitles {
    Area flow, pressure;
};

AxisTitles AxisTitlesOf(const Canvas& c, double xAxisEnd, double pmax, const std::string& xShift, const char* xTitle,
                        const char* yTitle)
{
    const double h = c.TextHeight(), right = c.ScaleLeft() + c.ScaleWidth() - c.TextWidth("1") / 2;
    const double x = std::min(xAxisEnd - c.TextWidth(xShift), right - c.TextWidth(xTitle));
    const double y = -0.05 * pmax - h;
    return {{x, pmax - 1.5 * h, x + c.TextWidth(xTitle), pmax - 0.5 * h}, {0, y, c.TextWidth(yTitle), y + h}};
}

void Axes(Drawing& d, double xAxisEnd, double pmax, const std::string& xShift, const char* xTitle, const char* yTitle)
{
    Canvas& c = d.c;
    const AxisTitles titles = AxisTitlesOf(c, xAxisEnd, pmax, xShift, xTitle, yTitle);
    c.pen.width = static_cast<int>(RoundHalfEven(1.5));
    d.Line(0, pmax, xAxisEnd, pmax, c.ForeColor);
    c.CurrentX = titles.flow.left;
    c.CurrentY = titles.flow.top;
    d.Print(xTitle);
    d.Line(0, pmax, 0, -0.05 * pmax, c.ForeColor);
    c.CurrentY -= c.TextHeight();
    d.Print(yTitle);
}

} // namespace

int FlowTickStep(double lmax)
{
    const double q = RoundHalfEven(lmax / 100);
    return q < 200 ? 2500 : q <= 300 ? 5000 : 10000;
}

int PressureTickStep(double pmax)
{
    const double q = RoundHalfEven(pmax / 50);
    return q < 10 ? 50 : q <= 20 ? 100 : q <= 40 ? 200 : 500;
}

void FanChartProp(const Model& m, Canvas& c)
{
    c.Clear();
    if (Family(m) == UnitFamily::Compact) return;
    const CircuitData& d = m.circuits;
    const std::size_t s = m.sections.SecSide[m.sections.CurSec] & 1;
    const double lmax = d.FanLmax[s], pmax = d.FanLim2[s];
    // The working speed and the duty point belong to a selected fan.
    const bool selected = d.FanDes[s] != 0;
    const double nmax = d.FanNmax[s], n = selected ? d.FanN[s] : 0;
    const double lw = d.AirFlow[s];
    const double systemTop = static_cast<double>(d.DPint[s]) + d.FreeP[s];
    if (lmax <= 0 || pmax <= 0) return;

    c.pen = Pen{};
    c.Scale(-0.1 * lmax, -0.12 * pmax, 1.15 * lmax, 1.11 * pmax);
    Drawing drawing{c, {}, {}};

    struct Legend {
        int width;
        Colour colour;
        std::string label;
    };
    const Legend legend[] = {
        {3, QbColor::LightRed, " nmax " + std::to_string(d.FanNmax[s]) + " об/мин (rpm)"},
        {2, QbColor::LightBlue, selected ? " no " + Format(n, 0) + " об/мин (rpm)" : std::string(" no")},
        {2, QbColor::LightCyan, " nmax/2 " + Format(nmax * 0.5, 0) + " об/мин (rpm)"},
    };
    const std::pair<const char*, float> sound[] = {
        {"Всас.(in)", d.SndIn[s][0]}, {"Нагн.(out)", d.SndOut[s][0]}, {"Окр.(Sur)", d.SndSur[s][0]}};
    // A fan without sound data shows no levels.
    const std::string noData = std::string(" ") + kNoSoundData.ru + " (" + kNoSoundData.en + ")";
    std::vector<std::string> soundLines;
    for (const auto& [place, level] : sound)
        soundLines.push_back(!selected ? std::string(place)
                                       : place + (d.SoundKnown[s] ? SingleText(level) + " дБ(A)(dB(A)" : noData));

    // The legend and the sound levels stand in the upper right corner, whole
    // within the chart (moved left as far as their widest text needs), on a
    // white ground that the curves do not cross.
    const double right = c.ScaleLeft() + c.ScaleWidth(), margin = c.TextWidth("1");
    const double lineLength = 0.05 * lmax, h = c.TextHeight();
    double widestLabel = 0, widestSound = 0;
    for (const Legend& line : legend) widestLabel = std::max(widestLabel, c.TextWidth(line.label));
    for (const std::string& text : soundLines) widestSound = std::max(widestSound, c.TextWidth(text));
    const double lineStart = std::min(0.7 * lmax, right - margin - widestLabel - lineLength);
    const double soundStart = std::min(0.81 * lmax, right - margin - widestSound);
    const double top = -0.05 * pmax;
    const double bottom = top + (1.2 * static_cast<double>(std::size(legend)) + static_cast<double>(std::size(sound))) * h;
    const Area legendBox{std::min(lineStart, soundStart) - margin / 2, top - h / 2 - margin / 4, right, bottom};

    // The lines of constant efficiency end before the axis titles and the legend.
    const char* const flowTitle = "L, м3/ч (m3/h)";
    const char* const pressureTitle = "Pcт, Па (Pst, Pa)";
    const AxisTitles titles = AxisTitlesOf(c, 1.04 * lmax, pmax, "100000", flowTitle, pressureTitle);
    const std::vector<Area> keptOut{titles.flow, titles.pressure, legendBox};

    SpeedCurve half{2, QbColor::LightCyan, 2};
    SpeedCurve working{n > 0 ? nmax / n : 0, QbColor::LightBlue, 2};
    SpeedCurve maximum{1, QbColor::LightRed, 3};
    std::vector<EfficiencyLine> efficiencyLines;
    double threshold = 0;
    for (float L = 1; L <= lmax; L += 50) {
        const double P = FanPolynomial(d.FanKP, s, L);
        if (L >= threshold) {
            threshold += lmax / 10;
            EfficiencyLine line = DrawEfficiencyLine(drawing, keptOut, lmax, pmax, L, P, FanPolynomial(d.FanKN, s, L));
            // A line with no point between its bounds has no place for its label.
            if (!line.points.empty()) efficiencyLines.push_back(std::move(line));
        }
        half.Step(drawing, pmax, L, P);
        if (working.ratio > 0) working.Step(drawing, pmax, L, P);
        maximum.Step(drawing, pmax, L, P);
        if (lw > 0) {
            const double y = pmax - systemTop * (L / lw) * (L / lw);
            drawing.Line(L, y, L - 1, y, QbColor::LightGreen);
        }
    }

    const double r = Int(lmax / 7);
    const auto mark = [&](double x, double y, double radius, Colour colour) {
        c.Circle(x, y, radius, colour);
        const double ry = radius * std::abs(c.ScaleHeight() / c.ScaleWidth()) * c.DeviceWidth() / c.DeviceHeight();
        drawing.boxes.push_back({x - radius, y - ry, x + radius, y + ry});
    };
    mark(d.AirFlowIn[s], pmax - d.FreeP[s], r / 10, QbColor::Yellow);
    if (selected) mark(lw, pmax - d.FanRes3[s], r / 7, QbColor::LightRed);

    Axes(drawing, 1.04 * lmax, pmax, "100000", flowTitle, pressureTitle);

    c.pen.width = 3;
    const int flowStep = FlowTickStep(lmax);
    for (int x = 0; x <= lmax; x += flowStep) {
        c.PSet(x, pmax, QbColor::Black);
        c.CurrentY += c.TextHeight() / 2;
        c.CurrentX -= c.TextWidth("10");
        drawing.Print(std::to_string(x));
    }
    const int pressureStep = PressureTickStep(pmax);
    for (int p = 0; p <= pmax; p += pressureStep) {
        c.PSet(0, pmax - p, QbColor::Black);
        c.CurrentX -= 5 * c.TextWidth("1");
        c.CurrentY -= c.TextHeight() / 2;
        if (p != 0) drawing.Print(std::to_string(p));
    }

    c.pen = Pen{};
    c.Box(legendBox.left, legendBox.top, legendBox.right, legendBox.bottom, QbColor::White, BoxKind::Filled);
    drawing.boxes.push_back(legendBox);

    c.CurrentY = top;
    for (const Legend& line : legend) {
        c.pen.width = line.width;
        const double y = c.CurrentY;
        c.Line(lineStart, y, lineStart + lineLength, y, line.colour);
        c.CurrentY -= h / 2;
        c.Print(line.label);
        c.EndLine();
        c.CurrentY += 0.7 * h;
    }
    for (const std::string& text : soundLines) {
        c.CurrentX = soundStart;
        c.Print(text);
        c.EndLine();
    }

    LabelEfficiencyLines(drawing, efficiencyLines);
}

void ElmtChartProp(const Model& m, Canvas& c)
{
    constexpr double kVmax = 5, kPmax = 500;
    c.Clear();
    c.pen = Pen{3, LineStyle::Solid};
    c.Scale(-0.1 * kVmax, -0.12 * kPmax, 1.15 * kVmax, 1.11 * kPmax);
    c.CurrentX = 0;
    c.CurrentY = kPmax;

    const SectionList& sl = m.sections;
    const std::uint8_t sec = sl.CurSec;
    const std::uint8_t code = sl.SecType[sec];
    const int slot = m.view.props.Combo7.ListIndex;
    const std::string entry = m.view.props.Combo7.SelectedText();
    const bool filter = Family(m) == UnitFamily::Sectional && (entry == "Фильтр" || entry == "Filter") && code != 58 && code != 59;
    // A compact unit's drops come from its own element routine, run on a copy
    // of the unit: the unit's drops at their own face velocities stay as they
    // are. A curve belongs to a size: a compact unit without one (before its
    // run's selection, or after a change) shows the axes alone.
    const bool compact = Family(m) == UnitFamily::Compact;
    const bool curve = UnitSizeKnown(m);
    std::optional<Model> sweep;
    if (compact && curve) sweep.emplace(m);
    double dP = 0;
    for (float v = 0; curve && v <= kVmax; v += 0.1f) {
        if (compact) {
            dPElementsJXO(*sweep, v);
            dP = sweep->sections.SecDP[sec];
        } else if (slot >= 0 && slot <= 2) {
            dP = 0;
            for (int k = 5; k >= 0; --k) dP = dP * v + sl.SecAD[sec][static_cast<std::size_t>(k)][static_cast<std::size_t>(slot)];
        }
        if (code == 44 && m.unit.SizeNo == 7) dP = dP * 1.5 / 1.3;
        if (filter) dP *= 1.35;
        c.Line(c.CurrentX, c.CurrentY, v, kPmax - dP, QbColor::LightRed);
        if (dP >= kPmax) break;
    }

    Drawing axes{c, {}, {}};
    Axes(axes, 1.04 * kVmax, kPmax, "1", "V, м/c", "dP, Па");

    for (int tick = 0; tick <= 10; ++tick) {
        const double v = tick * 0.5;
        c.pen = Pen{3, LineStyle::Solid};
        c.PSet(v, kPmax + 1, QbColor::Black);
        c.CurrentY += c.TextHeight() / 2;
        c.CurrentX -= c.TextWidth("10");
        c.Print(SingleText(static_cast<float>(v)));
        c.pen = Pen{1, LineStyle::Dash};
        c.Line(v, 0, v, kPmax, QbColor::Black);
    }
    for (int p = 0; p <= kPmax; p += 100) {
        c.pen = Pen{3, LineStyle::Solid};
        c.PSet(-0.05, kPmax - p, QbColor::Black);
        c.CurrentX -= 4.5 * c.TextWidth("1");
        c.CurrentY -= c.TextHeight() / 2;
        if (p != 0) c.Print(std::to_string(p));
        c.pen = Pen{1, LineStyle::Dash};
        c.Line(0, kPmax - p, kVmax, kPmax - p, QbColor::Black);
    }
}

} // namespace qo
