#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "channel/VariantList.h"
#include "core/channel/DuctSelectionFixture.h"
#include "core/support/TempCatalogue.h"
#include "platform/Prompt.h"
#include "unit/ChannelLine.h"

namespace qo {
namespace {

// A rectangular line of the sample catalogue (damper, filter, fan) whose
// list holds a rectangular and a round variant.
test::DuctSeries SampleLine(bool mainRectangular)
{
    test::DuctSeries f(mainRectangular ? 3 : 6, 0);
    f.m.view.settings.Combo1 = 2;
    f.Line({duct::kDamper, duct::kFilter, mainRectangular ? duct::kFan : duct::kFan6});
    f.m.view.main.List2.List = {"VOV 40-20/VOV 40-20", "VIR 200"};
    f.m.series.ListFan[1] = 1;
    f.m.series.ListFan[2] = 4;
    f.m.series.ListCount = 2;
    f.m.run.Set(Verdict::Valid);
    return f;
}

TEST(VariantList, TheSelectedElementStaysSelected)
{
    test::DuctSeries f = SampleLine(true);
    f.m.sections.CurSec = 2;
    ScriptedPrompt prompt;
    EXPECT_EQ(SelectVariant(f.m, prompt, 0), VariantShown::Shown);
    EXPECT_EQ(f.m.sections.CurSec, 2);
    EXPECT_EQ(f.m.unit.UnitType, 3);
    EXPECT_GT(f.m.sections.SecDP[1], 0); // the damper's drop at the duty flow
    EXPECT_EQ(f.m.circuits.DPint[0], f.m.sections.SecDP[1] + f.m.sections.SecDP[2]);
    EXPECT_EQ(f.m.run.HeatChkOff, 1);
    EXPECT_EQ(f.m.view.main.StatusBar1Panel[1], "VOV 40-20/VOV 40-20"); // the status names the variant
    EXPECT_EQ(f.m.sections.Tables.MSFlexGrid1.FormatString,
              "^##|<Обозначение секций|<Наименование|>|>|>Длина, мм|>Масса, кг|>Потеря давл., Па|>|");
}

// A round variant moves the line to the round family with fan code 5; a
// rectangular one back to its rectangular family: 3, or 6 with fan code 12.
TEST(VariantList, TheVariantsDuctShapeChoosesTheFamilyAndTheFanCode)
{
    for (bool mainRectangular : {true, false}) {
        test::DuctSeries f = SampleLine(mainRectangular);
        ScriptedPrompt prompt;
        SelectVariant(f.m, prompt, 1);
        EXPECT_EQ(f.m.unit.UnitType, 7);
        EXPECT_EQ(f.m.sections.SecType[3], duct::kFan);
        EXPECT_EQ(f.m.series.CatName[4], "VIR 200");
        EXPECT_EQ(f.m.sections.Tables.MSFlexGrid1.FormatString,
                  "^##|<Обозначение секций|<Наименование|>Ширина, мм|>Высота, мм|>Длина, мм|>Масса, кг|>Потеря давл., Па|>|");
        SelectVariant(f.m, prompt, 0);
        EXPECT_EQ(f.m.unit.UnitType, mainRectangular ? 3 : 6);
        EXPECT_EQ(f.m.sections.SecType[3], mainRectangular ? duct::kFan : duct::kFan6);
        EXPECT_TRUE(prompt.shown.empty());
    }
}

// The other shape's series, damaged since the run listed its variant: the
// pick names the file, the table, the row and the field, and the line stays in its family with
// its fan code and its series, rather than showing the variant from the
// series of the other shape.
TEST(VariantList, APickFromADamagedSeriesIsNamedAndChangesNothing)
{
    for (int lang : {0, 1}) {
        test::DuctSeries f = SampleLine(false);
        test::TempCatalogue folder;
        folder.CopySample("VIR");
        folder.Build("VIR", R"(UPDATE "Fan" SET f2 = 1e300;)");
        f.m.unit.AppPath = folder.path();
        f.m.unit.LangEng = static_cast<std::uint8_t>(lang);
        const std::string model = f.m.series.CatName[1];
        const auto db = f.m.catalogue.DbMain;
        ScriptedPrompt prompt;
        EXPECT_EQ(SelectVariant(f.m, prompt, 1), VariantShown::Refused);
        ASSERT_EQ(prompt.texts().size(), 1u);
        EXPECT_EQ(prompt.texts()[0], lang == 0 ? "Файл базы данных VIR.db испорчен: таблица \"Fan\", строка 1, поле f2! Расчёт остановлен!"
                                               : "The database file VIR.db is damaged: table \"Fan\", row 1, field f2! Calculation is stop!");
        EXPECT_EQ(f.m.unit.UnitType, 6);
        EXPECT_EQ(f.m.sections.SecType[3], duct::kFan6);
        EXPECT_EQ(f.m.series.CatName[1], model);
        EXPECT_EQ(f.m.catalogue.DbMain, db);
    }
}

TEST(VariantList, LinesOfRoundSeriesByTheirFirstCharacters)
{
    struct Case {
        const char* line;
        int family;
    };
    const Case cases[] = {{"VIR 100", 7}, {"CIQ 100", 7}, {"XOG 100", 7}, {"JO 100", 7}, {"JXO 40-20 GIZ x", 3}, {"(f)DIJ", 3}};
    for (const Case& c : cases) {
        test::DuctSeries f = SampleLine(true);
        f.m.view.main.List2.List[0] = c.line;
        ScriptedPrompt prompt;
        SelectVariant(f.m, prompt, 0);
        EXPECT_EQ(f.m.unit.UnitType, c.family) << c.line;
    }
}

// Each pick calculates every element once: an oversized water cooler warns
// once per pick.
TEST(VariantList, EachPickWarnsOnceOfAnOversizedCooler)
{
    test::DuctSeries f = SampleLine(true);
    f.Line({duct::kDamper, duct::kCooler, duct::kFan});
    ElementData& el = f.m.elements;
    el.ElmT1[2] = 28;
    el.ElmT2[2] = 27; // a small part of what the coil can do
    el.ElmTw1[2] = 7;
    el.ElmTw2[2] = 12;
    el.ElmRH1[2] = 55;
    const std::string oversized =
        "Охладитель существенно переразмерен. Уменьшите температуру воздуха на выходе или уменьшите типоразмер установки!";
    ScriptedPrompt prompt;
    for (int pick = 1; pick <= 2; ++pick) {
        SCOPED_TRACE(pick);
        prompt.shown.clear();
        f.m.view.main.List2.ListIndex = 0;
        f.m.run.Set(Verdict::Valid);
        List2_Click(f.m, prompt);
        const std::vector<std::string> texts = prompt.texts();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), oversized), 1);
    }
}

TEST(VariantList, NoVariantAtTheLineIsIgnored)
{
    test::DuctSeries f = SampleLine(true);
    f.m.view.main.List2.List = {"Нет вариантов"};
    f.m.series.ListFan[1] = 0;
    ScriptedPrompt prompt;
    EXPECT_EQ(SelectVariant(f.m, prompt, 0), VariantShown::Refused);
    f.m.view.main.List2.ListIndex = -1;
    EXPECT_EQ(List2_Click(f.m, prompt), VariantShown::Refused);
}

TEST(VariantList, AMonoblockVariantTooFastForTheUnitWarns)
{
    test::DuctSeries f(1, 0);
    f.m.series.CatRows = 1; // the one row written below
    f.m.catalogue.DbMain = nullptr;
    f.m.view.main.List2.List = {"BJX 1"};
    f.m.series.ListFan[1] = 1;
    f.m.series.SizeTab[6] = {10, 10}; // 0.01 m2: far too fast at 1000 m3/h
    f.Row(1, 0, 5000);
    f.m.series.CoilFlag3 = 1;
    f.Line({10});
    ScriptedPrompt prompt;
    EXPECT_EQ(SelectVariant(f.m, prompt, 0), VariantShown::VelocityWarning);
    ASSERT_EQ(prompt.texts().size(), 1u);
    EXPECT_EQ(prompt.texts()[0], "Превышение скорости воздуха по сечению установки!\nПоставьте дорегулирование или увеличьте типоразмер установки.");
}

} // namespace
} // namespace qo
