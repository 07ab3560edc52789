#include <gtest/gtest.h>

#include "channel/CompositionGrids.h"
#include "channel/RaschTeplo.h"
#include "drawing/DuctFrame.h"
#include "numbers/Numbers.h"
#include "treatment/Psychrometrics.h"
#include "ChannelFixture.h"
#include "unit/ChannelLine.h"

#include <cmath>
#include <vector>

namespace qo {
namespace {

using test::DuctLine;

// Puts an element-table entry: designation, length mm, mass kg.
void Entry(Model& m, int t, int s, int v, const std::string& name, std::int16_t length, float mass)
{
    m.series.CatStr3[t][s][v] = name;
    m.series.MassF6[t][s][v] = length;
    m.series.MassF5[t][s][v] = mass;
}

// A duct line of the given family whose variant (catalogue row 2, size 5)
// has been chosen and calculated.
Model Chosen(int family, std::initializer_list<int> codes)
{
    Model m = DuctLine(family, codes);
    m.run.Set(Verdict::Valid);
    m.unit.ChanSize = 5;
    m.view.main.List2.List = {"VOV-50-25 (1.1 kW)"};
    m.view.main.List2.ListIndex = 0;
    m.series.ListFan[1] = 2;
    m.series.CatName[2] = "VOV-50-25";
    m.series.CatData[2][5] = 60;
    m.series.CatData[2][6] = 70;
    m.series.CatInt[2][0] = 900;
    m.series.CatInt[2][1] = 400;
    m.series.CatInt[2][2] = 700;
    m.series.CatInt[2][7] = 650;
    m.series.SizeTab[5] = {50, 25};
    m.view.main.mnuU[family].Caption = "Установки канальные VOV";
    for (int i = 1; i <= m.sections.NSec; ++i) m.sections.SecDP[i] = 10.0f * i + 0.25f;
    Entry(m, duct::kDamper, 5, 1, "DMP-5", 200, 10);
    Entry(m, duct::kFilter, 5, 3, "FLT-5", 400, 15);
    Entry(m, duct::kHeater, 5, 11, "EH-15", 350, 20);
    Entry(m, duct::kHeater, 5, 31, "WH-5", 300, 18);
    Entry(m, duct::kFlexibleInsert, 5, 1, "FX-5", 150, 3);
    Entry(m, duct::kSilencer, 5, 2, "SG-5/900", 900, 25);
    return m;
}

const GridContents& Sections(const Model& m) { return m.sections.Tables.MSFlexGrid1; }
const GridContents& Ends(const Model& m) { return m.sections.Tables.MSFlexGrid2; }

TEST(CompositionGrids, RectangularLineListsEveryElementWithTotals)
{
    using namespace duct;
    Model m = Chosen(3, {kDamper, kFilter, kFan, kHeater});
    m.elements.ElmOpt[2][0] = 1; // class F5
    m.elements.ElmOpt[2][1] = 2; // third filter type
    m.elements.ElmOpt[3][0] = 2; // two flexible inserts
    m.elements.ElmOpt[4][0] = 1; // electric heater of 15 kW
    m.elements.ElmEff[4] = 15;
    ScriptedPrompt prompt;
    SetCompositionHeader(m);
    GridUnitT136(m, prompt);
    EXPECT_TRUE(prompt.shown.empty());
    const GridContents& g = Sections(m);
    ASSERT_EQ(g.Rows(), 5);
    EXPECT_EQ(g.At(0, 3), "");
    EXPECT_EQ(g.At(0, 5), "Длина, мм");
    const std::vector<std::vector<std::string>> rows{
        {"1", "DMP-5", "Заслонка", "", "", "200", "10", "10.3"},
        {"2", "FLT-5 F5", "Фильтр", "", "", "400", "15", "20.3"},
        {"3", "VOV-50-25 (1.1 kW)", "Вентилятор", "", "", "650", "60", ""},
        {"4", "EH-15", "Э/нагреватель", "", "", "350", "20", "40.3"}};
    for (int r = 1; r <= 4; ++r)
        for (int col = 0; col < 8; ++col) EXPECT_EQ(g.At(r, col), rows[r - 1][col]) << r << "," << col;
    ASSERT_EQ(Ends(m).Rows(), 3);
    EXPECT_EQ(Ends(m).At(2, 0), "2");
    EXPECT_EQ(Ends(m).At(2, 1), "FX-5");
    EXPECT_EQ(Ends(m).At(2, 2), "Гибкие вставки");
    EXPECT_EQ(Ends(m).At(2, 5), "150");
    EXPECT_EQ(m.view.main.Text5.Text, "1900"); // 200 + 400 + 650 + 350 + 2 x 150
    EXPECT_EQ(m.view.main.Text11.Text, "111");
    EXPECT_EQ(m.view.main.StatusBar1Panel[1], "VOV-50-25 (1.1 kW)");
    EXPECT_EQ(m.series.CatStr3[kFan][5][1], "VOV-50-25 (1.1 kW)"); // the chosen fan stays in the element table
}

TEST(CompositionGrids, SecondSeriesFanAndSecondLineFan)
{
    using namespace duct;
    Model m = Chosen(3, {kFan});
    m.view.main.Combo5.ListIndex = 1;
    m.series.CatInt2[2] = {45, 720};
    ScriptedPrompt prompt;
    GridUnitT136(m, prompt);
    EXPECT_EQ(Sections(m).At(1, 5), "720");
    EXPECT_EQ(Sections(m).At(1, 6), "45");
    EXPECT_EQ(Ends(m).Rows(), 1); // no flexible inserts

    Model six = Chosen(6, {kFan6});
    GridUnitT136(six, prompt);
    EXPECT_EQ(Sections(six).At(1, 1), "VOV-50-25");
    EXPECT_EQ(Sections(six).At(1, 7), "10.3"); // the second line's fan shows its drop
}

TEST(CompositionGrids, MonoblockShowsBlockDimensionsAndMixingLayout)
{
    using namespace duct;
    Model m = Chosen(1, {kMixing, kMonoblock});
    m.view.main.Combo5.List = {"Напольная", "Подвесная"};
    m.elements.ElmOpt[1][0] = 0;
    ScriptedPrompt prompt;
    GridUnitT136(m, prompt);
    const GridContents& g = Sections(m);
    EXPECT_EQ(g.At(1, 1), "N1 50-25");
    EXPECT_EQ(g.At(1, 3), "");
    EXPECT_EQ(g.At(2, 1), "VOV-50-25");
    EXPECT_EQ(g.At(2, 2), "Напольная");
    EXPECT_EQ(g.At(2, 3), "700");
    EXPECT_EQ(g.At(2, 4), "520"); // 400 + 120 floor-standing
    EXPECT_EQ(g.At(2, 5), "900");
    EXPECT_EQ(g.At(2, 6), "60");
    // The block's heater has no coil in this catalogue: the listing reports it
    // and still lists every element.
    EXPECT_FALSE(prompt.texts().empty());
}

TEST(CompositionGrids, HeaterWithoutDropReportsTheShortage)
{
    using namespace duct;
    Model m = Chosen(7, {kFan, kHeater});
    m.unit.ChanSize = 4;
    m.elements.ElmOpt[2][0] = 1;
    m.elements.ElmEff[2] = 9;
    m.elements.CoilQ[2] = 10.26f;
    m.sections.SecDP[2] = 12.5f; // the largest drop of the size's heaters
    m.view.main.mnuU[7].Caption = "Установки VIR (круглые)";
    Entry(m, kHeater, 4, 15, "EHR-9", 300, 8);
    ScriptedPrompt prompt;
    const auto redraws = m.view.main.Picture2Redraws;
    GridUnitT7(m, prompt);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "В данном типоразмере недостаточно мощности нагревателя. Необходимо 10.3кВт.\r"
                                    "Выбор возможен из следующих калориферов: 3, 6, 9, 12 кВт (kW)\r"
                                    "Чтобы использовать данный типоразмер измените параметры расчёта!");
    EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Exclamation);
    EXPECT_EQ(m.sections.SecFlagK[2], 1);
    EXPECT_EQ(m.run.CalcOk(), 0);
    EXPECT_EQ(m.view.main.Label4, "Проблема с элементом!");
    // The heater was not chosen: its row names it and the drop it counts
    // standing in the air, and shows nothing else, and the drawing's
    // dimension of it is empty.
    for (int col : {1, 3, 4, 5, 6}) EXPECT_EQ(Sections(m).At(2, col), "") << "column " << col;
    EXPECT_EQ(Sections(m).At(2, 7), "12.5");
    EXPECT_EQ(Sections(m).At(2, 0), "2");
    EXPECT_EQ(Sections(m).At(2, 2), "Э/нагреватель");
    EXPECT_EQ(DuctItemValue(m, 2), "");
    EXPECT_EQ(m.view.main.Text5.Text, Sections(m).At(1, 5)); // the line's length is the fan's alone
    // The run's variant stays shown with the problem: the status names it.
    ASSERT_FALSE(m.view.main.List2.SelectedText().empty());
    EXPECT_EQ(m.view.main.StatusBar1Panel[1], m.view.main.List2.SelectedText());
    EXPECT_EQ(m.view.main.Picture2Redraws, redraws + 1);
}

TEST(CompositionGrids, HeaterShortageInEnglish)
{
    Model m = Chosen(3, {duct::kHeater, duct::kFan});
    m.unit.LangEng = 1;
    m.unit.ChanSize = 7;
    m.elements.ElmOpt[1][0] = 1;
    m.elements.ElmEff[1] = 22.5f; // no stage of size 7
    m.elements.CoilQ[1] = 20;
    m.sections.SecDP[1] = 0;
    ScriptedPrompt prompt;
    GridUnitT136(m, prompt);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text,
              "Heater power is too low. There is need 20.0кW.\rList heaters: 15, 30, 45, 60 кВт(kW)\rChange properties!");
    EXPECT_EQ(Sections(m).At(1, 2), "E/heater");
    EXPECT_EQ(m.view.main.Label4, "Problem in element!");
}

TEST(CompositionGrids, RoundLineHasWidthAndHeightInEveryRow)
{
    using namespace duct;
    Model m = Chosen(7, {kFilter, kFan, kSilencer});
    m.unit.LangEng = 1;
    m.elements.ElmOpt[3][0] = 2;
    m.series.MassF7[kFilter][5][3] = 250;
    m.series.MassF8[kFilter][5][3] = 251;
    ScriptedPrompt prompt;
    SetCompositionHeader(m);
    GridUnitT7(m, prompt);
    const GridContents& g = Sections(m);
    EXPECT_EQ(g.At(0, 3), "Width, mm");
    EXPECT_EQ(g.At(1, 1), "FLT-5 G3");
    EXPECT_EQ(g.At(1, 2), "Filter");
    EXPECT_EQ(g.At(1, 3), "250");
    EXPECT_EQ(g.At(1, 4), "251");
    EXPECT_EQ(g.At(2, 1), "VOV-50-25");
    EXPECT_EQ(g.At(2, 3), "400");
    EXPECT_EQ(g.At(2, 5), "900");
    EXPECT_EQ(g.At(2, 7), "");
    EXPECT_EQ(g.At(3, 1), "SG-5/900"); // silencer of the second length
    EXPECT_EQ(m.view.main.Text5.Text, "2200");
}

TEST(CompositionGrids, NoSelectedVariantInvalidates)
{
    Model m = Chosen(3, {duct::kFan});
    ScriptedPrompt prompt;
    GridUnitT136(m, prompt);
    ASSERT_EQ(Sections(m).Rows(), 2);
    m.view.main.List2.ListIndex = -1;
    GridUnitT136(m, prompt);
    EXPECT_EQ(m.run.CalcOk(), 0);
    EXPECT_EQ(Sections(m).Rows(), 1);
}

TEST(CompositionGrids, OneRowOfMiniSupplyUnitsAndRoofFans)
{
    Model mini = Chosen(2, {});
    mini.view.main.mnuU[2].Caption = "Установки COQ";
    mini.series.CatInt[2][5] = 550;
    mini.series.CatData[2][7] = 48;
    FanGridT24(mini);
    const std::vector<std::string> miniRow{"1", "VOV-50-25", "Установки COQ", "550", "700", "900", "48"};
    for (int col = 0; col < 7; ++col) EXPECT_EQ(Sections(mini).At(1, col), miniRow[col]) << col;

    Model roof = Chosen(4, {});
    roof.series.CatInt[2] = {900, 400, 700, 30, 20, 500, 0, 0, 0, 0};
    roof.series.CatData[2][8] = 35;
    FanGridT24(roof);
    const std::vector<std::string> roofRow{"1", "VOV-50-25", "Установки канальные VOV", "700", "550", "700", "35"};
    for (int col = 0; col < 7; ++col) EXPECT_EQ(Sections(roof).At(1, col), roofRow[col]) << col;
    EXPECT_EQ(Sections(roof).Rows(), 2);
}

struct StageCase {
    bool round;
    int size;
    float power;
    int variant;
};

class HeaterStageTest : public ::testing::TestWithParam<StageCase> {};

TEST_P(HeaterStageTest, FindsTheCatalogueVariant)
{
    const StageCase& c = GetParam();
    EXPECT_EQ(HeaterStageVariant(c.round, c.size, c.power), c.variant);
}

INSTANTIATE_TEST_SUITE_P(Stages, HeaterStageTest,
                         ::testing::Values(StageCase{false, 5, 15, 11}, StageCase{false, 2, 15, 0}, StageCase{false, 7, 3, 1},
                                           StageCase{false, 9, 12, 4}, StageCase{false, 10, 60, 29}, StageCase{false, 3, 22.5f, 7},
                                           StageCase{false, 11, 45, 0}, StageCase{true, 4, 9, 15}, StageCase{true, 1, 0.5f, 1},
                                           StageCase{true, 6, 18, 25}, StageCase{true, 7, 3, 0}, StageCase{true, 2, 12, 0}));

TEST(HeaterStageList, ListsTheStagesOfTheSize)
{
    EXPECT_EQ(HeaterStageList(false, 7), "15, 30, 45, 60 кВт(kW)");
    EXPECT_EQ(HeaterStageList(true, 1), "0.5, 1.5, 2, 2.5 кВт (kW)");
    EXPECT_EQ(HeaterStageList(true, 9), "");
}

// The electric heaters the catalogue offers at one duct size: their powers
// (kW) and the variants that designate them, as its element table lists them
// ("NEA 40-20/3" the 3 kW heater of size 1 in variant 1).
struct OfferedHeaters {
    int family, size;
    std::vector<std::pair<float, int>> heaters; // smallest first
    friend void PrintTo(const OfferedHeaters& h, std::ostream* os) { *os << "family " << h.family << " size " << h.size; }
};

std::vector<OfferedHeaters> EveryDuctSize()
{
    const std::vector<std::vector<std::pair<float, int>>> rectangular{
        {{3, 1}, {4.5f, 2}},
        {{6, 3}, {12, 4}},
        {{7.5f, 5}, {15, 6}, {22.5f, 7}},
        {{7.5f, 8}, {15, 9}, {22.5f, 10}},
        {{15, 11}, {22.5f, 12}, {30, 13}},
        {{15, 14}, {22.5f, 15}, {30, 16}},
        {{15, 17}, {30, 18}, {45, 19}, {60, 20}},
        {{15, 21}, {30, 22}, {45, 23}, {60, 24}},
        {{30, 25}, {45, 26}, {60, 27}},
        {{45, 28}, {60, 29}},
    };
    const std::vector<std::vector<std::pair<float, int>>> round{
        {{0.5f, 1}, {1.5f, 2}, {2, 3}, {2.5f, 4}},
        {{1.5f, 5}, {2, 6}, {2.5f, 7}, {3, 8}},
        {{2, 9}, {3, 10}, {4.5f, 11}, {6, 12}},
        {{3, 13}, {6, 14}, {9, 15}, {12, 16}},
        {{6, 17}, {9, 18}, {12, 19}, {15, 20}},
        {{6, 21}, {9, 22}, {12, 23}, {15, 24}, {18, 25}},
    };
    std::vector<OfferedHeaters> sizes;
    for (int family : {3, 6})
        for (std::size_t s = 0; s < rectangular.size(); ++s) sizes.push_back({family, static_cast<int>(s) + 1, rectangular[s]});
    for (std::size_t s = 0; s < round.size(); ++s) sizes.push_back({7, static_cast<int>(s) + 1, round[s]});
    return sizes;
}

class ElectricHeaterAtEverySize : public ::testing::TestWithParam<OfferedHeaters> {};

// Needs from a tenth of the smallest heater up to the largest, on and just
// off every heater's power: the element calculation takes the smallest
// heater that covers the need, and the listing names it with no message and
// no problem, also where the heater's drop has no curve.
TEST_P(ElectricHeaterAtEverySize, TakesTheSmallestHeaterThatCoversTheNeed)
{
    const OfferedHeaters& c = GetParam();
    std::vector<float> needs{c.heaters.front().first / 10};
    for (const auto& [kW, variant] : c.heaters)
        for (float off : {-0.05f, 0.0f}) needs.push_back(kW + off);
    for (float need : needs) {
        SCOPED_TRACE(testing::Message() << "need " << need);
        Model m = Chosen(c.family, {duct::kFan, duct::kHeater});
        m.unit.ChanSize = static_cast<std::uint8_t>(c.size);
        for (const auto& [kW, variant] : c.heaters)
            Entry(m, duct::kHeater, c.size, variant, "NE " + std::to_string(c.size) + "/" + SingleText(kW), 350, 20);
        m.elements.ElmOpt[2][0] = 1;
        m.elements.ElmT1[2] = 0;
        m.elements.ElmT2[2] = 20;
        m.sections.SecDP[2] = 0;
        m.circuits.AirFlowIn[0] = 1;
        m.series.DutyL = static_cast<float>(need / QRaschet(1, 20, 0)); // the flow that asks `need` kW
        m.sections.CurSec = 2;
        ScriptedPrompt prompt;
        RaschTeplo(m, prompt);
        const float asked = m.elements.CoilQ[2];
        ASSERT_NEAR(asked, need, 0.01);
        const auto covering = std::find_if(c.heaters.begin(), c.heaters.end(), [&](const auto& h) { return !(h.first < asked); });
        if (covering == c.heaters.end()) continue; // the need rounded above the largest heater
        if (c.family == 7) GridUnitT7(m, prompt);
        else GridUnitT136(m, prompt);
        EXPECT_TRUE(prompt.shown.empty()) << prompt.shown.front().text;
        EXPECT_FLOAT_EQ(m.elements.ElmEff[2], covering->first);
        EXPECT_EQ(Sections(m).At(2, 1), "NE " + std::to_string(c.size) + "/" + SingleText(covering->first));
        EXPECT_EQ(Sections(m).At(2, 5), "350");
        EXPECT_EQ(m.sections.SecFlagK[2], 0);
        EXPECT_EQ(m.run.CalcOk(), 1);
    }
}

std::string SizeName(const ::testing::TestParamInfo<OfferedHeaters>& info)
{
    return "Family" + std::to_string(info.param.family) + "Size" + std::to_string(info.param.size);
}

INSTANTIATE_TEST_SUITE_P(DuctSizes, ElectricHeaterAtEverySize, ::testing::ValuesIn(EveryDuctSize()), SizeName);

// A need above the largest heater of the size is told, with the heaters the
// size offers; the smallest size too.
TEST(CompositionGrids, NeedAboveTheLargestHeaterOfTheSmallestSizeIsTold)
{
    Model m = Chosen(3, {duct::kFan, duct::kHeater});
    m.unit.ChanSize = 1;
    m.elements.ElmOpt[2][0] = 1;
    m.elements.ElmT1[2] = 0;
    m.elements.ElmT2[2] = 20;
    m.circuits.AirFlowIn[0] = 1;
    m.series.DutyL = static_cast<float>(4.6 / QRaschet(1, 20, 0));
    m.sections.CurSec = 2;
    ScriptedPrompt prompt;
    RaschTeplo(m, prompt);
    GridUnitT136(m, prompt);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "В данном типоразмере недостаточно мощности нагревателя. Необходимо 4.6кВт.\r"
                                    "Выбор возможен из следующих калориферов: 3, 4.5 кВт(kW)\r"
                                    "Чтобы использовать данный типоразмер измените параметры расчёта!");
    EXPECT_EQ(m.sections.SecFlagK[2], 1);
    EXPECT_EQ(m.run.CalcOk(), 0);
}

// The need the shortage message names is rounded up: a need above the
// largest heater of the size never reads as that heater.
TEST(CompositionGrids, TheToldNeedIsNeverAHeaterItExceeds)
{
    struct Case {
        int family, size;
        float need;
        const char* told;
    };
    const Case cases[] = {
        {3, 1, 4.51f, "4.6"},                               // above 4.5 kW, the largest of the smallest size
        {3, 1, 4.5001f, "4.6"},                             // just above it
        {7, 2, 2.54f, "2.6"},                               // above 2.5 kW, below 3 kW
        {7, 2, 3.01f, "3.1"},                               // above 3 kW, the largest of the round size 2
        {3, 7, 60.3f, "60.3"},                              // a need of one decimal reads as it is
    };
    for (const Case& c : cases) {
        Model m = Chosen(c.family, {duct::kFan, duct::kHeater});
        m.unit.ChanSize = static_cast<std::uint8_t>(c.size);
        m.elements.ElmOpt[2][0] = 1;
        m.elements.ElmEff[2] = 0; // no stage covers the need
        m.elements.CoilQ[2] = c.need;
        m.sections.SecDP[2] = 0;
        ScriptedPrompt prompt;
        if (c.family == 7) GridUnitT7(m, prompt);
        else GridUnitT136(m, prompt);
        ASSERT_EQ(prompt.shown.size(), 1u) << c.need;
        EXPECT_NE(prompt.shown[0].text.find("Необходимо " + std::string(c.told) + "кВт."), std::string::npos)
            << c.need << ": " << prompt.shown[0].text;
    }
}

} // namespace
} // namespace qo
