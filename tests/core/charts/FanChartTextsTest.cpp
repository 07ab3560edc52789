// Every text of a fan chart stands whole inside the chart's box: the text
// block, the legend, the axis captions, the tick values and the warning, for
// every listed variant of every family with a fan chart, in both languages
// and every edition, on the main window's chart box and on the sheet's
// picture, measured in the fonts the sheets are printed in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/FanChartPainter.h"
#include "channel/VariantList.h"
#include "core/run/CompactUnits.h"
#include "core/shell/LoaderFixture.h"
#include "core/support/SheetFontCanvas.h"
#include "core/support/TextsOnlyCanvas.h"
#include "run/RunDriver.h"
#include "run/VariantChoice.h"
#include "sheets/SheetFrame.h"

namespace qo {
namespace {

// A chart box: its size in pixels and the resolution its font is measured at.
struct ChartBox {
    const char* name;
    int width, height;
    double dotsPerInch;
};

// The main window's chart box at the smallest and a common window size, and
// the sheet's picture (7680 x 4710 twips rendered at 192 dots per inch).
const ChartBox kBoxes[] = {{"small window", 480, 250, 96},
                           {"window", 625, 355, 96},
                           {"sheet", static_cast<int>(kSheetPictureWidth * 192 / 1440),
                            static_cast<int>(kSheetPictureHeight * 192 / 1440), 192}};

// The texts of the painted chart whose box reaches out of the chart's box.
std::vector<std::string> TextsCut(const FanChartModel& chart, const ChartBox& box)
{
    test::TextsOnly<test::SheetFontCanvas> c(box.width, box.height, box.dotsPerInch);
    PaintFanChart(c, chart);
    const double left = c.ScaleLeft(), right = left + c.ScaleWidth();
    const double top = std::min(c.ScaleTop(), c.ScaleTop() + c.ScaleHeight());
    const double bottom = std::max(c.ScaleTop(), c.ScaleTop() + c.ScaleHeight());
    const double e = 1e-9 * (right - left);
    std::vector<std::string> cut;
    // Every line of the text block and every legend entry is painted.
    for (const std::string& line : chart.lines)
        if (!line.empty() && c.FindText(line) == nullptr) cut.push_back("\"" + line + "\" not painted");
    for (const ChartLegendLine& entry : chart.legend)
        if (c.FindText(entry.text) == nullptr) cut.push_back("\"" + entry.text + "\" not painted");
    for (const Drawn& t : c.OfKind(Primitive::Text)) {
        const bool inside = std::min(t.x1, t.x2) >= left - e && std::max(t.x1, t.x2) <= right + e &&
                            std::min(t.y1, t.y2) >= top - e && std::max(t.y1, t.y2) <= bottom + e;
        if (!inside) cut.push_back("\"" + t.text + "\" on the " + box.name);
    }
    return cut;
}

void ExpectWhole(const FanChartModel& chart, const std::string& which)
{
    ASSERT_TRUE(chart.shown) << which;
    for (const ChartBox& box : kBoxes) EXPECT_EQ(TextsCut(chart, box), std::vector<std::string>{}) << which;
}

struct ChannelFamily {
    int entry, ductShape, unitType;
};

class FanChartTexts : public test::LoaderTest, public ::testing::WithParamInterface<ChannelFamily> {};

TEST_P(FanChartTexts, StayWholeInsideTheChartBox)
{
    ASSERT_TRUE(test::SheetFontsInstalled()) << "fonts-liberation2 (scripts/setup.sh)";
    const ChannelFamily f = GetParam();
    m.view.settings.Combo1 = f.ductShape;
    for (int edition : {0, 3, 4, 5})
    for (int lang : {0, 1}) {
        m.view.settings.Combo2 = edition;
        m.unit.LangEng = static_cast<std::uint8_t>(lang);
        ASSERT_EQ(mnuU_Click(m, prompt, f.entry), LoadResult::Ok);
        ASSERT_EQ(m.unit.UnitType, f.unitType);
        mnuRun_Click(m, prompt);
        ASSERT_EQ(m.run.CalcOk(), 1) << edition;
        const int lines = static_cast<int>(m.view.main.List2.List.size());
        for (int line = 0; line < lines; ++line) {
            SelectVariant(m, prompt, line);
            ExpectWhole(m.view.main.Picture3Chart, "edition " + std::to_string(edition) + ", language " + std::to_string(lang) +
                                                       ", " + m.view.main.List2.List[static_cast<std::size_t>(line)]);
        }
        prompt.shown.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Families, FanChartTexts,
                         ::testing::Values(ChannelFamily{1, 0, 1}, ChannelFamily{2, 0, 2}, ChannelFamily{3, 0, 3},
                                           ChannelFamily{4, 0, 4}, ChannelFamily{6, 0, 6}, ChannelFamily{7, 1, 7}),
                         [](const auto& info) { return "family" + std::to_string(info.param.unitType); });

// The compact unit's chart of each variant of its table.
TEST(CompactFanChartTexts, StayWholeInsideTheChartBox)
{
    ASSERT_TRUE(test::SheetFontsInstalled()) << "fonts-liberation2 (scripts/setup.sh)";
    for (int lang : {0, 1}) {
        Model m = test::CompactUnit({{3, 0, 0}, {12, 0, 1}, {13, 0, 2}});
        m.unit.LangEng = static_cast<std::uint8_t>(lang);
        ScriptedPrompt prompt;
        ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
        const GridContents& variants = m.sections.Tables.MSFlexGrid3[0];
        ASSERT_GE(variants.Rows(), 2);
        for (int row = 1; row < variants.Rows(); ++row) {
            m.sections.Tables.MSFlexGrid3Row[0] = row;
            PickVariant(m, prompt, 0);
            ExpectWhole(m.view.props.CompactChart[0], "language " + std::to_string(lang) + ", " + variants.At(row, 0));
        }
    }
}

} // namespace
} // namespace qo
