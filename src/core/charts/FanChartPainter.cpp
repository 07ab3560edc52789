#include "charts/FanChartPainter.h"

#include <algorithm>
#include <string>

#include "program/Editions.h"

namespace qo {
namespace {

class Painter {
public:
    Painter(Canvas& c, const FanChartModel& chart) : c_(c), ch_(chart) {}

    void Paint()
    {
        c_.BackColor = QbColor::White;
        c_.ForeColor = QbColor::Black;
        c_.font.size = ch_.fontSize;
        c_.font.bold = false;
        c_.pen = Pen{1, LineStyle::Solid};
        SetScale();
        c_.Clear();
        for (const ChartCurve& curve : ch_.curves) {
            c_.pen.width = curve.width;
            for (const ChartSegment& s : curve.segments) PlotLine(s.x1, s.p1, s.x2, s.p2, curve.colour);
        }
        c_.pen.width = 3;
        for (const ChartDots& dots : ch_.dots)
            for (const ChartDot& d : dots.dots)
                if (InPlot(d.x, d.p)) c_.PSet(d.x, Y(d.p), dots.colour);
        for (const ChartMark& mark : ch_.marks) c_.Circle(mark.x, Y(mark.p), mark.radius, mark.colour);
        c_.pen = Pen{1, LineStyle::Dash};
        PlotLine(ch_.dutyFlow, ch_.dutyPressure, 0, ch_.dutyPressure, c_.ForeColor);
        PlotLine(ch_.dutyFlow, ch_.dutyPressure, ch_.dutyFlow, 0, c_.ForeColor);
        Axes();
        Ticks();
        Texts();
    }

private:
    double Y(double p) const { return ch_.Pmax - p; }
    // The plot area: between the axes, up to their ends.
    double FlowEnd() const { return 1.04 * ch_.Lmax; }
    double PressureEnd() const { return 1.05 * ch_.Pmax; }
    bool InPlot(double x, double p) const { return x >= 0 && x <= FlowEnd() && p >= 0 && p <= PressureEnd(); }

    // From -0.1 Lmax to 1.15 Lmax and from 1.12 Pmax down to -0.11 Pmax, or
    // further up and down where the pressure caption over the pressure axis,
    // the text block in the upper right corner (raised clear of what the
    // chart draws under it) and the two text rows under the flow axis (the
    // tick values and the flow caption) need more room in the surface's font.
    // A surface too low for the block over a plot of half its height (a
    // laptop's screen) has the block beside the plot instead.
    void SetScale()
    {
        const double left = -0.1 * ch_.Lmax, right = 1.15 * ch_.Lmax;
        double above = 0.12 * ch_.Pmax, below = 0.11 * ch_.Pmax;
        c_.Scale(left, -above, right, Y(-below));
        // The block's width is along the flow axis, which the room above and below leaves as it is.
        block_ = BlockAcross();
        const double highest = HighestFrom(block_.boxLeft);
        // The text height is a share of the scale's height, which grows with
        // the room above and below the plot.
        const double share = TH() / (ch_.Pmax + above + below);
        if (share > 0 && share < 0.2) {
            const double plainAbove = above, plainBelow = below;
            for (int pass = 0; pass < 8; ++pass) {
                const double th = share * (ch_.Pmax + above + below);
                above = std::max({above, 0.05 * ch_.Pmax + kRowsAbove * th, -BlockTop(th, highest) + kBlockClearance * th});
                below = std::max(below, kRowsBelow * th);
            }
            if (ch_.Pmax < kLeastPlotShare * (ch_.Pmax + above + below) && ScaleBeside(share, plainAbove, plainBelow)) return;
            c_.Scale(left, -above, right, Y(-below));
        }
        block_.top = BlockTop(TH(), highest);
    }
    static constexpr double kRowsAbove = 1.2, kRowsBelow = 2.7;
    // The gap, in text lines, between the text block and what stands under it or the surface's top.
    static constexpr double kBlockClearance = 0.3;
    // The least share of the surface's height the plot keeps under a raised block.
    static constexpr double kLeastPlotShare = 0.5;

    // The text block right of the flow axis's end, from the surface's top
    // down, the plot over the whole height but for the axis captions and tick
    // values; the scale reaches right as far as the block's widest text
    // needs. False, the scale unchanged, where the block would leave the
    // plot less than half the surface's width.
    bool ScaleBeside(double heightShare, double above, double below)
    {
        // Text widths as shares of the scale's width, which the room on the right does not change.
        const double width = c_.ScaleWidth(), one = TW("1") / width;
        double lines = 0, legendTexts = 0, legendLine = 0;
        for (const std::string& line : ch_.lines) lines = std::max(lines, TW(line) / width);
        for (const ChartLegendLine& entry : ch_.legend) {
            legendTexts = std::max(legendTexts, TW(entry.text) / width);
            legendLine = std::max(legendLine, static_cast<double>(entry.x2 - entry.x1));
        }
        // The pressure values stand five widths of "1" left of the axis.
        double left = -0.1 * ch_.Lmax, span = 1.25 * ch_.Lmax;
        for (int pass = 0; pass < 8; ++pass) {
            left = std::min(-0.1 * ch_.Lmax, -6 * one * span);
            span = FlowEnd() - left + 3 * one * span + std::max(lines * span, legendLine + legendTexts * span);
        }
        if (FlowEnd() - left < 0.5 * span) return false;
        for (int pass = 0; pass < 8; ++pass) {
            const double th = heightShare * (ch_.Pmax + above + below);
            above = std::max(above, 0.05 * ch_.Pmax + kRowsAbove * th);
            below = std::max(below, kRowsBelow * th);
        }
        c_.Scale(left, -above, left + span, Y(-below));
        block_.left = FlowEnd() + 2 * TW("1");
        block_.boxLeft = block_.left - TW("1") / 2;
        double legendFrom = block_.left;
        for (const ChartLegendLine& entry : ch_.legend) legendFrom = std::min(legendFrom, static_cast<double>(entry.x1));
        block_.legendOver = legendFrom - block_.left;
        block_.top = -above + kBlockClearance * TH();
        return true;
    }

    // The text block and the legend in the upper right corner: moved left as
    // far as their widest text needs, their white ground from boxLeft to the
    // surface's right edge; legendOver moves the legend's lines left.
    struct TextBlock {
        double left = 0, boxLeft = 0, legendOver = 0;
        double rows = 0; // its height in text lines
        double top = 0;
    };
    TextBlock BlockAcross() const
    {
        const double right = c_.ScaleLeft() + c_.ScaleWidth(), margin = TW("1");
        TextBlock b;
        double widest = 0, legendLeft = right;
        for (const std::string& line : ch_.lines) widest = std::max(widest, TW(line));
        for (const ChartLegendLine& entry : ch_.legend) {
            b.legendOver = std::max(b.legendOver, entry.x2 + TW(entry.text) + margin - right);
            legendLeft = std::min(legendLeft, static_cast<double>(entry.x1));
        }
        b.left = std::min(0.75 * ch_.Lmax, right - margin - widest);
        b.boxLeft = std::min(b.left, legendLeft - b.legendOver) - margin / 2;
        b.rows = static_cast<double>(ch_.lines.size()) + (ch_.legend.empty() ? 0 : 0.8 * static_cast<double>(ch_.legend.size()) - 0.3);
        return b;
    }
    // The block's top at the text height th: a line and a fifth over the
    // plot, or higher where it would reach down to the highest pressure
    // drawn under it.
    double BlockTop(double th, double highest) const
    {
        return std::min(-1.2 * th, Y(highest) - (block_.rows + kBlockClearance) * th);
    }
    // The highest pressure that a curve, a dot, a mark or a duty line
    // reaches at the flows from x on, within the plot area; 0 for none.
    double HighestFrom(double x) const
    {
        double highest = 0;
        const auto reach = [&](double p) { highest = std::max(highest, std::min(p, PressureEnd())); };
        for (const ChartCurve& curve : ch_.curves)
            for (const ChartSegment& s : curve.segments) {
                if (std::max(s.x1, s.x2) < x || std::min(s.x1, s.x2) > FlowEnd()) continue;
                if (s.x1 >= x) reach(s.p1);
                if (s.x2 >= x) reach(s.p2);
                if ((s.x1 < x) != (s.x2 < x)) reach(s.p1 + (s.p2 - s.p1) * (x - s.x1) / (s.x2 - s.x1));
            }
        for (const ChartDots& dots : ch_.dots)
            for (const ChartDot& d : dots.dots)
                if (d.x >= x && InPlot(d.x, d.p)) reach(d.p);
        for (const ChartMark& mark : ch_.marks)
            if (mark.x + mark.radius >= x) reach(mark.p);
        if (ch_.dutyFlow >= x) reach(ch_.dutyPressure);
        return highest;
    }
    TextBlock block_;

    // A line of the chart, the part of it within the plot area.
    void PlotLine(double x1, double p1, double x2, double p2, Colour colour)
    {
        // Clipping against the four edges, the part of the line kept as a
        // range of its parameter.
        double from = 0, to = 1;
        const double dx = x2 - x1, dp = p2 - p1;
        const auto keep = [&](double toward, double room) {
            if (toward == 0) return room >= 0;
            const double t = room / toward;
            if (toward < 0) from = std::max(from, t);
            else to = std::min(to, t);
            return from <= to;
        };
        if (!keep(-dx, x1) || !keep(dx, FlowEnd() - x1) || !keep(-dp, p1) || !keep(dp, PressureEnd() - p1)) return;
        c_.Line(x1 + from * dx, Y(p1 + from * dp), x1 + to * dx, Y(p1 + to * dp), colour);
    }
    double TH() const { return c_.TextHeight(); }
    double TW(const std::string& s) const { return c_.TextWidth(s); }

    void Axes()
    {
        c_.pen = Pen{2, LineStyle::Solid};
        c_.Line(0, Y(0), FlowEnd(), Y(0), c_.ForeColor);
        // Under the axis, below the row of tick values, outside the plot
        // area that the curves fill; kept within the surface.
        const double right = c_.ScaleLeft() + c_.ScaleWidth() - TW("1") - TW(ch_.flowCaption);
        c_.CurrentX = std::min(FlowEnd() - (ch_.flowCaptionByTen ? TW("10") : 5 * TW("1")), right);
        c_.CurrentY = Y(0) + 1.5 * TH();
        c_.Print(ch_.flowCaption);
        c_.Line(0, Y(0), 0, Y(PressureEnd()), c_.ForeColor);
        c_.CurrentY -= TH();
        c_.Print(ch_.pressureCaption);
    }

    // Every tick has its dot; a value stands only clear of the one before it
    // (and the pressure values under the pressure caption), so that on a low
    // or narrow surface every other value, or fewer, is printed, never two
    // over each other.
    void Ticks()
    {
        c_.pen.width = 3;
        double clearFrom = c_.ScaleLeft();
        for (const ChartTick& t : ch_.flowTicks) {
            c_.PSet(t.at, Y(0), QbColor::Black);
            c_.CurrentY += TH() / 2;
            c_.CurrentX -= TW("10");
            if (c_.CurrentX < clearFrom) continue;
            c_.Print(t.label);
            clearFrom = c_.CurrentX + TW("1");
        }
        // Upward from the flow values' row to the pressure caption, whose
        // bottom is the pressure axis's top.
        const double captionBottom = Y(PressureEnd());
        double below = Y(0) + TH() / 2;
        for (const ChartTick& t : ch_.pressureTicks) {
            c_.PSet(0, Y(t.at), QbColor::Black);
            c_.CurrentX -= 5 * TW("1");
            c_.CurrentY -= TH() / 2;
            const double top = c_.CurrentY;
            const bool underCaption = c_.CurrentX + TW(t.label) > 0 && top < captionBottom;
            if (t.label.empty() || top + TH() > below || underCaption) continue;
            c_.Print(t.label);
            below = top;
        }
    }

    void Texts()
    {
        // The text block and the legend on a white ground that the curves do not cross.
        const double right = c_.ScaleLeft() + c_.ScaleWidth(), margin = TW("1");
        const double top = block_.top;
        c_.pen = Pen{};
        c_.Box(block_.boxLeft, top - margin / 4, right, top + block_.rows * TH(), QbColor::White, BoxKind::Filled);

        c_.CurrentY = top;
        for (const std::string& line : ch_.lines) {
            c_.CurrentX = block_.left;
            c_.Print(line);
            c_.EndLine();
        }
        c_.pen = Pen{3, LineStyle::Solid};
        for (const ChartLegendLine& entry : ch_.legend) {
            c_.pen.width = entry.width;
            const double y = c_.CurrentY;
            c_.Line(entry.x1 - block_.legendOver, y, entry.x2 - block_.legendOver, y, entry.colour);
            c_.CurrentY = y - TH() / 2;
            c_.Print(entry.text);
            c_.EndLine();
            c_.CurrentY += 0.3 * TH();
        }
        if (ch_.warning.empty()) return;
        c_.font.size = 5;
        c_.font.bold = true;
        c_.CurrentX = 0.1 * ch_.Lmax;
        c_.Print(ch_.warning);
        c_.font.bold = false;
    }

    Canvas& c_;
    const FanChartModel& ch_;
};

} // namespace

void PaintFanChart(Canvas& c, const FanChartModel& chart)
{
    if (!chart.shown) return;
    Painter(c, chart).Paint();
}

void PaintFanChartArea(Canvas& c, const MainWindowState& w)
{
    if (w.Picture3Chart.shown) PaintFanChart(c, w.Picture3Chart);
    else if (w.Picture3Logo) c.PaintPicture(kEditionLogoPicture, 0, 0, kEditionLogoWidth, kEditionLogoHeight);
}

} // namespace qo
