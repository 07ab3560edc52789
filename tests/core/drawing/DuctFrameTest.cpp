#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/channel/ChannelFixture.h"
#include "core/drawing/DrawingProbe.h"
#include "core/drawing/DuctCell.h"
#include "drawing/DuctFrame.h"
#include "drawing/DuctLineDrawing.h"
#include "numbers/Numbers.h"
#include "unit/DuctLineLayout.h"

namespace qo {
namespace {

using test::FindLine;
using test::kCellH;
using test::kCellW;


// A calculated line of n elements (codes in order), with the lengths
// 100, 200, ... mm in column 5 of the composition table.
Model Calculated(int family, std::initializer_list<int> codes)
{
    Model m = test::DuctLine(family, codes);
    m.unit.CellW = kCellW;
    m.unit.CellH = kCellH;
    m.sections.CurSec = 0;
    m.run.Set(Verdict::Valid);
    GridContents& grid = m.sections.Tables.MSFlexGrid1;
    grid.SetHeader("^##|<a|<b|>c|>d|>Длина, мм", 6);
    grid.SetRows(m.sections.NSec + 1);
    for (int k = 1; k <= m.sections.NSec; ++k) grid.At(k, 5) = std::to_string(100 * k);
    m.view.main.Text5.Text = "1234.5";
    m.view.main.Text11.Text = "120";
    m.view.main.StatusBar1Panel[1] = "VOV 50-25";
    return m;
}

// Drawn in the scale the frame fits, so that one drawing is made.
RecordingCanvas Framed(Model m)
{
    for (int pass = 0; pass < 2; ++pass) {
        RecordingCanvas c(1200, 480);
        PaintDuctLine(m, c, KeptDuctScale(m));
        m.view.main.Picture2ScaleWidth = static_cast<float>(c.ScaleWidth());
        m.view.main.Picture2ScaleHeight = static_cast<float>(c.ScaleHeight());
        if (pass == 1) return c;
    }
    return RecordingCanvas{};
}

TEST(DuctFrame, LettersFollowTheCyrillicAlphabet)
{
    const char* letters[] = {"А", "Б", "В", "Г", "Д", "Е", "Ж", "З", "И", "Й", "К"};
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(ElmtLetter(n), letters[n - 1]) << n;
    EXPECT_EQ(ElmtLetter(64), "я");
    EXPECT_EQ(ElmtLetter(65), "");
}

TEST(DuctFrame, ChainTicksLettersAndOverallDimension)
{
    const Model m = Calculated(3, {1, 2, 5});
    const RecordingCanvas c = Framed(m);
    // Row top at the fitted scale; the chain 1.2 (T + kCellH) below.
    const double right = 1.1 * kCellW + kCellW / 2 + kCellW + 2 * kCellW;
    const double height = 2400 * (1.8 * right) / 6000;
    const double T = (height - kCellH) / 5.5;
    const double Yd = RoundHalfEven(1.2 * (T + kCellH)), x0 = 1.1 * kCellW, t = 0.02 * Yd;
    EXPECT_NE(FindLine(c, x0, Yd, 1.1 * kCellW + kCellW / 2, Yd), nullptr);
    EXPECT_NE(FindLine(c, x0, 1.03 * Yd, x0, 0.7 * Yd), nullptr);
    EXPECT_NE(FindLine(c, x0 - t, 1.03 * Yd, x0 + t, 0.97 * Yd), nullptr);
    EXPECT_NE(FindLine(c, 1.1 * kCellW + kCellW / 2 + kCellW, Yd, right, Yd), nullptr);
    const double xN = right;
    EXPECT_NE(FindLine(c, x0, 1.16 * Yd, xN, 1.16 * Yd), nullptr);
    EXPECT_NE(FindLine(c, xN - t, 1.2 * Yd, xN + t, 1.12 * Yd), nullptr);

    const double h1 = c.TextHeight();
    const Drawn* a = c.FindText("А");
    ASSERT_NE(a, nullptr);
    EXPECT_NEAR(a->x1, x0 + (1.1 * kCellW + kCellW / 2 - x0) / 2.5, 0.01);
    EXPECT_NEAR(a->y1, 0.97 * Yd - 0.7 * h1, 0.01);
    const Drawn* b = c.FindText("Б");
    ASSERT_NE(b, nullptr);
    EXPECT_NEAR(b->x1, 1.1 * kCellW + kCellW / 2 + kCellW / 3.5, 0.01);
    const Drawn* overall = c.FindText("Г");
    ASSERT_NE(overall, nullptr);
    EXPECT_NEAR(overall->x1, (x0 + xN) / 2, 0.01);

    // The designation a line above the numbers over the row, the headings and the list.
    const Drawn* designation = c.FindText("VOV 50-25");
    ASSERT_NE(designation, nullptr);
    EXPECT_NEAR(designation->y1, T - 2 * h1, 0.01);
    EXPECT_NEAR(c.FindText(" 1")->y1, T - h1, 0.01);
    const Drawn* heading = c.FindText("Габаритные размеры:");
    ASSERT_NE(heading, nullptr);
    EXPECT_NEAR(heading->y1, 1.2 * Yd, 0.01);
    const Drawn* mass = c.FindText("Масса установки: 120 кг");
    ASSERT_NE(mass, nullptr);
    EXPECT_NEAR(mass->x1, 38 * c.TextWidth("0"), 0.01);
    for (const char* item : {"А = 100", "Б = 200", "В = 300", "Г = 1234"}) EXPECT_NE(c.FindText(item), nullptr) << item;
    const Drawn* first = c.FindText("А = 100");
    EXPECT_NEAR(first->x1, 4 * c.TextWidth("0"), 0.01);
    EXPECT_NEAR(first->y1, 1.33 * Yd, 0.01);
    EXPECT_NEAR(c.FindText("Б = 200")->y1, 1.33 * Yd + h1, 0.01);
}

// The horizontal line of the drawing from x1 to x2 at any height.
bool Spanned(const RecordingCanvas& c, double x1, double x2)
{
    for (const Drawn& d : c.OfKind(Primitive::Line))
        if (d.y1 == d.y2 && std::abs(std::min(d.x1, d.x2) - x1) < 1e-3 && std::abs(std::max(d.x1, d.x2) - x2) < 1e-3)
            return true;
    return false;
}

// Each dimension of the chain spans the element whose letter it carries,
// from the line's first element on, and the overall dimension the whole
// line, whatever the cell the family took from the surface: a rectangular
// line with a damper first and a recuperator, a round line, a line of one.
TEST(DuctFrame, EveryDimensionSpansTheElementsItNames)
{
    const struct {
        int family;
        std::initializer_list<int> codes;
    } lines[] = {{3, {1, 2, 3, 7, 5}}, {6, {1, 2, 7, 5, 6}}, {7, {1, 2, 3, 5, 6}}, {3, {1}}};
    for (const auto& line : lines)
        for (float cellW : {500.0f, 150.0f, 60.0f}) {
            SCOPED_TRACE(testing::Message() << "family " << line.family << ", cell " << cellW);
            Model m = Calculated(line.family, line.codes);
            m.unit.CellW = cellW;
            LayDuctLine(m);
            const RecordingCanvas c = Framed(m);
            const int n = m.sections.NSec;
            for (int i = 1; i <= n; ++i)
                EXPECT_TRUE(Spanned(c, m.sections.SecX1[i], m.sections.SecX2[i])) << "element " << ElmtLetter(i);
            if (n > 1) {
                EXPECT_TRUE(Spanned(c, m.sections.SecX1[1], m.sections.SecX2[n])) << "overall";
            }
        }
}

TEST(DuctFrame, TenElementsRunInThreeColumns)
{
    const Model m = Calculated(3, {1, 1, 1, 1, 1, 1, 1, 1, 1, 5});
    const RecordingCanvas c = Framed(m);
    for (const char* letter : {"А", "Д", "Й", "К"}) EXPECT_NE(c.FindText(letter), nullptr) << letter;
    const double cw = c.TextWidth("0");
    EXPECT_NEAR(c.FindText("Д = 500")->x1, 16 * cw, 0.01);
    const Drawn* last = c.FindText("К = 1234");
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(last->x1, 28 * cw, 0.01);
    EXPECT_NEAR(last->y1, c.FindText("И = 900")->y1 + 2 * c.TextHeight(), 0.01);
}

TEST(DuctFrame, OneElementHasNoOverallDimension)
{
    const Model m = Calculated(3, {5});
    const RecordingCanvas c = Framed(m);
    EXPECT_NE(c.FindText("А = 100"), nullptr);
    EXPECT_EQ(c.FindText("Б"), nullptr);
    EXPECT_EQ(c.FindText("Б = 1234"), nullptr);
}

TEST(DuctFrame, NothingButTheScaleWithoutValidResults)
{
    Model m = Calculated(3, {1, 5});
    m.run.Set(Verdict::NotCalculated);
    const RecordingCanvas c = Framed(m);
    EXPECT_EQ(c.FindText("А"), nullptr);
    EXPECT_EQ(c.FindText("VOV 50-25"), nullptr);
    EXPECT_EQ(c.Count(Primitive::Text), 2u); // the position numbers
}

// An opened line names its designation, not the words of the open.
TEST(DuctFrame, TheDesignationOfAnOpenedLineStandsWithoutTheWordsOfTheOpen)
{
    Model m = Calculated(3, {1, 5});
    m.view.main.StatusBar1Panel[1] = "Открыта установка: VOV 50-25";
    const RecordingCanvas c = Framed(m);
    EXPECT_NE(c.FindText("VOV 50-25"), nullptr);
    EXPECT_EQ(c.FindText("Открыта установка: VOV 50-25"), nullptr);
}

// The screen shows every pass of a paint: a paint that starts in a scale
// the frame changes draws what the next paint draws, once.
TEST(DuctFrame, AScreenPaintFromAnotherScaleDrawsWhatTheNextDraws)
{
    struct Start {
        float width, height;
    };
    for (const Start start : {Start{1200, 480}, Start{24000, 9600}, Start{300, 120}}) {
        SCOPED_TRACE(start.width);
        Model m = Calculated(3, {1, 2, 5});
        m.view.main.Picture2ScaleWidth = start.width;
        m.view.main.Picture2ScaleHeight = start.height;
        RecordingCanvas first(1200, 480);
        const std::optional<DuctScale> kept = PaintScreenDuctSurface(m, first);
        ASSERT_TRUE(kept.has_value());
        m.view.main.Picture2ScaleWidth = kept->width;
        m.view.main.Picture2ScaleHeight = kept->height;
        RecordingCanvas second(1200, 480);
        PaintScreenDuctSurface(m, second);
        ASSERT_EQ(first.Recorded().size(), second.Recorded().size());
        for (std::size_t i = 0; i < first.Recorded().size(); ++i) {
            const Drawn &a = first.Recorded()[i], &b = second.Recorded()[i];
            EXPECT_EQ(a.text, b.text) << i;
            EXPECT_NEAR(a.x1, b.x1, 1e-6) << i << " " << a.text;
            EXPECT_NEAR(a.y1, b.y1, 1e-6) << i << " " << a.text;
        }
        ASSERT_NE(first.FindText("VOV 50-25"), nullptr);
        EXPECT_EQ(first.Count(Primitive::Clear), 1u);
    }
}

TEST(DuctFrame, EnglishHeadings)
{
    Model m = Calculated(7, {1, 5});
    m.unit.LangEng = 1;
    const RecordingCanvas c = Framed(m);
    EXPECT_NE(c.FindText("Dimension:"), nullptr);
    EXPECT_NE(c.FindText("Mass: 120 kg"), nullptr);
    EXPECT_NE(c.FindText("А = 100"), nullptr);
}

TEST(DuctFrame, FlexibleInsertsAddToARectangularFan)
{
    Model m = Calculated(3, {1, 5});
    m.elements.ElmOpt[2][0] = 2;
    m.unit.ChanSize = 4;
    m.series.MassF6[9][4][1] = 150;
    EXPECT_EQ(DuctItemValue(m, 2), "500");
    m.unit.UnitType = 7;
    EXPECT_EQ(DuctItemValue(m, 2), "200");
    // A cell that holds no number leaves the value out; the overall length rounds.
    m.sections.Tables.MSFlexGrid1.At(1, 5) = "";
    EXPECT_EQ(DuctItemValue(m, 1), "");
    m.view.main.Text5.Text = "2500.5";
    EXPECT_EQ(DuctItemValue(m, 3), "2500");
}

} // namespace
} // namespace qo
