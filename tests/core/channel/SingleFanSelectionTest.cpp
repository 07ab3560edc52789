#include <gtest/gtest.h>

#include <vector>

#include "channel/SingleFanSelection.h"
#include "channel/VariantList.h"
#include "channel/VariantSelections.h"
#include "model/AirHelpers.h"
#include "numbers/Numbers.h"
#include "platform/Prompt.h"

namespace qo {
namespace {

// Mini supply units (2) or roof fans (4): model r is fan r of flat pressure
// P0 over its scan range, with a heater of `heaterKW` (mini supply).
struct SingleFans {
    Model m;
    explicit SingleFans(int family)
    {
        m.unit.UnitType = static_cast<std::uint8_t>(family);
        m.unit.AppPath = QO_CATALOGUE_DIR;
        m.view.settings.Text3 = "10";
        m.view.settings.Text4 = "10";
        m.view.settings.Text17 = "200";
        m.run.NetK = RoAir(20);
        m.circuits.AirFlowIn[0] = 1000;
        m.view.main.Text13[0].Text = "300";
    }
    void Model_(int r, float P0, float first, float last, float heaterKW = 100)
    {
        const bool roof = m.unit.UnitType == 4;
        auto& d = m.series.CatData[static_cast<std::size_t>(r)];
        d = {};
        d[0] = static_cast<float>(r);
        d[roof ? 4 : 8] = first;
        d[roof ? 1 : 2] = last;
        if (!roof) d[1] = heaterKW;
        m.series.CatPoly[static_cast<std::size_t>(r)] = {0, 0, 0, 0, 0, 0, P0};
        m.series.SizeTab[static_cast<std::size_t>(r)] = {1000, 1000}; // next to no dynamic pressure
        m.series.CatName[static_cast<std::size_t>(r)] = "M" + std::to_string(r);
        m.series.CatRows = std::max<std::uint8_t>(m.series.CatRows, static_cast<std::uint8_t>(r));
        m.series.CurveRows = std::max<std::uint8_t>(m.series.CurveRows, static_cast<std::uint8_t>(r));
    }
    // Model r takes its fan curve from curve record `record`; the curve table
    // holds `curves` records.
    void CurveAt(int r, float record, int curves)
    {
        const auto row = static_cast<std::size_t>(r);
        m.series.CurveRows = static_cast<std::uint8_t>(curves);
        const auto curve = m.series.CatPoly[row];
        m.series.CatPoly[row] = {};
        const int target = static_cast<int>(record);
        if (target >= 1 && target <= SeriesCatalogue::kRows) m.series.CatPoly[static_cast<std::size_t>(target)] = curve;
        m.series.CatData[row][0] = record;
    }
};

TEST(SingleFanSelection, AMiniSupplyModelWithTooSmallAHeaterIsNotListed)
{
    SingleFans f(2);
    f.m.elements.ElmEff[1] = 10; // the power element 1 needs
    f.Model_(1, 400, 0, 2000, 6);
    f.Model_(2, 400, 0, 2000, 12);
    f.Model_(3, 400, 0, 2000, 10);
    ScriptedPrompt prompt;
    EXPECT_EQ(SearchSingleFanModels(f.m, prompt), (std::vector<std::uint8_t>{2, 3}));
    EXPECT_EQ(f.m.series.CoilFlag3, 1);
}

// The scan: at 1000 m3/h and 10 % either way the duty lies in 900..1100;
// the fan must cover Pf (L / 1000)^2 and stay under 1.21 Pf + 200 Pa.
struct ScanCase {
    int family;
    float P0, first, last;
    bool listed;
};

TEST(SingleFanSelection, TheDutyLiesInTheFlowWindow)
{
    const ScanCase cases[] = {
        {2, 400, 0, 2000, true},
        {2, 240, 0, 2000, false}, // too weak in the window
        {2, 700, 0, 2000, false}, // above the ceiling
        {2, 400, 0, 899, false},  // the scan ends below the window
        {4, 400, 500, 2000, true},
        {4, 400, 200, 850, false}, // the roof fan's range lies below the window
        {4, 400, 1200, 2000, false},
        {4, 400, 1000, 900, false}, // first above last: no step
    };
    for (const ScanCase& c : cases) {
        SingleFans f(c.family);
        f.Model_(1, c.P0, c.first, c.last);
        ScriptedPrompt prompt;
        EXPECT_EQ(SearchSingleFanModels(f.m, prompt).size(), c.listed ? 1u : 0u) << c.family << " " << c.P0 << " " << c.last;
    }
}

TEST(SingleFanSelection, ARoofFanMeetingTheFreePressureExactlyDoesNotQualify)
{
    SingleFans f(4);
    // The free pressure at 1000 m3/h as the scan computes it (Pf); the scan
    // is that one step.
    const float G = 1000.0f / 3600 * f.m.run.NetK;
    const float K = 300 / (G * G);
    const float NG = f.m.run.NetK * (1000.0f / 3600);
    const float freeP = NG * NG * K;
    f.Model_(1, freeP, 1000, 1000);
    f.m.series.SizeTab[1] = {30000, 30000};
    ScriptedPrompt prompt;
    EXPECT_TRUE(SearchSingleFanModels(f.m, prompt).empty());
    f.Model_(1, freeP + 0.01f, 1000, 1000);
    f.m.series.SizeTab[1] = {30000, 30000};
    EXPECT_EQ(SearchSingleFanModels(f.m, prompt).size(), 1u);
}

TEST(SingleFanSelection, TheListShowsNamesAloneAndTheFirstModel)
{
    SingleFans f(4);
    f.Model_(1, 100, 0, 2000);
    f.Model_(2, 400, 0, 2000);
    f.Model_(3, 400, 0, 2000);
    ScriptedPrompt prompt;
    FanSelRoof(f.m, prompt);
    EXPECT_EQ(f.m.view.main.List2.List, (std::vector<std::string>{"M2", "M3"}));
    EXPECT_EQ(f.m.series.ListFan[1], 2);
    EXPECT_EQ(f.m.series.ListCount, 1); // the roof fans keep 1
    EXPECT_EQ(f.m.view.main.List2.ListIndex, 0);
    EXPECT_EQ(f.m.run.CalcOk(), 1);
    EXPECT_TRUE(f.m.view.main.Picture3Chart.shown);
    EXPECT_EQ(f.m.view.main.VariantIdx, 0);
}

// A model's curve may be any record of the curve table (up to 55), beyond
// the 19 size rows; its dynamic pressure is that of its own size row.
TEST(SingleFanSelection, AnyCurveRecordTheCatalogueHoldsIsServed)
{
    for (int family : {2, 4}) {
        for (int record : {1, 19, 20, 37, 55}) {
            SCOPED_TRACE(testing::Message() << "family " << family << " record " << record);
            SingleFans f(family);
            f.Model_(1, 400, 500, 2000);
            f.CurveAt(1, static_cast<float>(record), 55);
            ScriptedPrompt prompt;
            if (family == 2) FanSelCat10(f.m, prompt);
            else FanSelRoof(f.m, prompt);
            EXPECT_TRUE(prompt.shown.empty());
            EXPECT_EQ(f.m.view.main.List2.List, std::vector<std::string>{"M1"});
            EXPECT_EQ(f.m.series.VariantSize, 1);
            EXPECT_TRUE(f.m.view.main.Picture3Chart.shown);
            EXPECT_GT(f.m.series.DutyP, 300); // the curve of the record, not an empty row
        }
    }
}

// A record the curve table does not hold is named and nothing is listed.
TEST(SingleFanSelection, ACurveRecordTheCatalogueDoesNotHoldIsReported)
{
    const struct {
        int language;
        float record;
        int curves;
        const char* text;
    } cases[] = {
        {0, 56, 55, "Каталог повреждён: у модели M1 нет характеристики вентилятора (запись 56)."},
        {0, 0, 55, "Каталог повреждён: у модели M1 нет характеристики вентилятора (запись 0)."},
        {1, 30, 29, "The catalogue is damaged: model M1 has no fan curve (record 30)."},
        {1, 300, 55, "The catalogue is damaged: model M1 has no fan curve (record 300)."},
    };
    for (int family : {2, 4}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "family " << family << " record " << c.record);
            SingleFans f(family);
            f.m.unit.LangEng = static_cast<std::uint8_t>(c.language);
            f.Model_(1, 400, 500, 2000);
            f.CurveAt(1, c.record, c.curves);
            ScriptedPrompt prompt;
            if (family == 2) FanSelCat10(f.m, prompt);
            else FanSelRoof(f.m, prompt);
            ASSERT_EQ(prompt.shown.size(), 1u);
            EXPECT_EQ(prompt.shown[0].text, c.text);
            EXPECT_EQ(f.m.view.main.List2.List, std::vector<std::string>{"Нет вариантов"}); // the entry in either language
            EXPECT_EQ(f.m.run.CalcOk(), 0);
        }
    }
}

TEST(SingleFanSelection, NoModelReportsSo)
{
    SingleFans f(2);
    f.Model_(1, 100, 0, 2000);
    ScriptedPrompt prompt;
    FanSelCat10(f.m, prompt);
    EXPECT_EQ(f.m.view.main.List2.List, std::vector<std::string>{"Нет вариантов"});
    EXPECT_EQ(f.m.run.CalcOk(), 0);
}

} // namespace
} // namespace qo
