// Every element kind the compact catalogue offers, asked for what it cannot
// do: the run's choice of a variant puts the unit into the problem state with
// the element's message, and nothing says success. The kinds are the
// catalogue's own: every section of a heater, cooler, heat-recovery or
// filter-heater-fan group.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/run/CatalogueSectionKinds.h"
#include "core/run/CompactUnits.h"
#include "core/sheets/FakeSheetWindows.h"
#include "core/sheets/RecordingPages.h"
#include "core/support/TempFolder.h"
#include "model/AirHelpers.h"
#include "numbers/Numbers.h"
#include "run/RunDriver.h"
#include "run/VariantChoice.h"
#include "treatment/CalcError.h"
#include "treatment/WaterHeater.h"

namespace qo {
namespace {

// The catalogue groups whose sections hold an element that can fail: the
// filter-heater-fan block, coolers, heaters and heat recoveries.
const std::set<int> kElementGroups{1, 4, 5, 15};

using CompactKind = test::SectionKind;

std::vector<CompactKind> CatalogueKinds() { return test::CatalogueSectionKinds("JXO", kElementGroups); }

constexpr int kHeaterBlock = 1, kElectricHeater = 48;
bool Recovery(const CompactKind& k) { return k.group == 15; }
bool Cooler(const CompactKind& k) { return k.group == 4; }

// The unit around the element: a filter, the element and a fan; a heat
// recovery spans an exhaust tier of filter and fan, whose entered flow is
// 0.63 of the supply's, below the ratios a recovery can work with.
Model UnitWith(const CompactKind& k)
{
    if (k.code == kHeaterBlock) return test::CompactUnit({{kHeaterBlock, 0, 0}});
    if (!Recovery(k)) return test::CompactUnit({{3, 0, 0}, {k.code, 0, 1}, {13, 0, 2}});
    Model m = test::CompactUnit({{3, 0, 0}, {k.code, 2, 1}, {13, 0, 2}, {3, 1, 0}, {13, 1, 2}});
    m.view.main.Text4[1].Text = "1900";
    m.circuits.AirFlowIn[1] = 1900;
    return m;
}

// The demand: a heater from -28 to 90 degC on water 95/70, a cooler from 28
// to 0 degC on water 7/12.
void AskTheImpossible(Model& m, const CompactKind& k, int position)
{
    const int slot = k.code == kHeaterBlock ? 2 : 1;
    const std::uint8_t e = m.sections.ElmNo[position][slot];
    ASSERT_NE(e, 0);
    m.sections.ElmUser[position][slot] = 1;
    ElementData& el = m.elements;
    if (Cooler(k)) {
        el.ElmT1[e] = 28, el.ElmT2[e] = 0, el.ElmRH1[e] = 50, el.ElmTw1[e] = 7, el.ElmTw2[e] = 12;
    } else if (!Recovery(k)) {
        el.ElmT1[e] = -28, el.ElmT2[e] = 90, el.ElmTw1[e] = 95, el.ElmTw2[e] = 70;
    }
}

// The run, with the first supply variant picked when a two-stream unit waits.
void RunAndPick(Model& m, Prompt& prompt)
{
    if (mnuRun_Click(m, prompt) != RunOutcome::AwaitingSupplyPick) return;
    m.sections.Tables.MSFlexGrid3Row[0] = 1;
    PickVariant(m, prompt, 0);
}

std::string SheetText(Model& m, SheetKind kind)
{
    test::RecordingPages pages = kind == SheetKind::OnePage ? test::RecordingPages::Landscape() : test::RecordingPages::Portrait();
    test::FakeSheetWindows windows;
    DrawSheet(kind, m, pages, SheetChoices{}, windows.Windows());
    std::string all;
    for (std::size_t k = 0; k < pages.pages.size(); ++k) all += pages.Joined(k);
    return all;
}

// What the message of the kind names: the outlet temperature the heater
// reaches from this unit's own air and water, Int(0.885 (tmax - t1) + t1);
// the lowest a cooler reaches; the steps an electric heater comes in; the
// flow ratio a recovery needs.
std::string ExpectedMessage(Model& m, const CompactKind& k, int position)
{
    if (Recovery(k)) return "проверьте соотношения расходов притока и вытяжки";
    if (k.code == kElectricHeater) return "Выбор возможен из следующих калориферов: ";
    if (Cooler(k)) return "Возможная минимальная температура выходящего воздуха ";
    if (k.code == kHeaterBlock) return "Ошибка в расчёте параметров теплообменников";
    const std::uint8_t e = m.sections.ElmNo[position][1];
    const std::uint8_t side = m.sections.SecSide[position];
    const float L = m.circuits.AirFlow[side]; // the flow of the variant shown
    const float V = VelLF(L, m.sections.ElmArea[position][1]);
    const float tmax = Tnagrev(m, -28, 95, 70, V);
    const double reach = std::floor(static_cast<double>(Sng((static_cast<double>(tmax) - -28) * 0.885)) + -28);
    EXPECT_LT(reach, 90);
    EXPECT_GT(reach, -28);
    EXPECT_EQ(m.elements.ElmT1[e], -28);
    return "Максимально возможная температура выходящего воздуха " + Format(reach, 0) + "гр.";
}

class CompactElementProblem : public ::testing::TestWithParam<CompactKind> {};

TEST_P(CompactElementProblem, TheChosenVariantShowsTheProblemAndNothingSaysSuccess)
{
    const CompactKind k = GetParam();
    Model m = UnitWith(k);
    const test::TempFolder folder;
    for (const auto& entry : std::filesystem::directory_iterator(QO_CATALOGUE_DIR))
        if (entry.path().extension() == ".db") std::filesystem::copy_file(entry.path(), folder.File(entry.path().filename()));
    m.unit.AppPath = folder.path();
    const int position = test::PositionOf(m, k.code);
    ASSERT_NE(position, 0);
    AskTheImpossible(m, k, position);
    // An earlier calculation's water side, which must not outlive the run.
    const std::uint8_t e = m.sections.ElmNo[position][k.code == kHeaterBlock ? 2 : 1];
    m.elements.CoilGw[e] = m.elements.CoilDPw[e] = m.elements.CoilRes4[e] = 9.99f;
    ScriptedPrompt prompt;
    RunAndPick(m, prompt);

    EXPECT_EQ(m.view.main.Label4, "Проблема с элементом!");
    EXPECT_TRUE(ElementProblemShown(m));
    EXPECT_EQ(m.run.ProblemPos(), position);
    // The element's calculation (the properties window) opens on it.
    EXPECT_EQ(m.sections.CurSec, position);
    EXPECT_EQ(m.sections.SecFlagK[position], 1);
    const std::string expected = ExpectedMessage(m, k, position);
    bool named = false;
    for (const std::string& text : prompt.texts()) named |= text.find(expected) != std::string::npos;
    EXPECT_TRUE(named) << "expected \"" << expected << "\" among " << ::testing::PrintToString(prompt.texts());
    if (!Recovery(k)) {
        EXPECT_NE(m.elements.CoilGw[e], 9.99f);
        EXPECT_NE(m.elements.CoilDPw[e], 9.99f);
        EXPECT_NE(m.elements.CoilRes4[e], 9.99f);
    }
    // The selection stays shown: the chosen variant's size and fan.
    EXPECT_TRUE(UnitSizeKnown(m));
    EXPECT_NE(m.sections.Tables.MSFlexGrid1.At(position, 1).find("JXO "), std::string::npos);
    // No surface says success.
    EXPECT_FALSE(std::filesystem::exists(folder.File("QoName.txt")));
    for (SheetKind sheet : {SheetKind::OnePage, SheetKind::TwoPage}) {
        const std::string text = SheetText(m, sheet);
        EXPECT_EQ(text.find("успешно"), std::string::npos);
        EXPECT_NE(text.find("Проблема с элементом!"), std::string::npos);
    }
}

// A heater asked to cool the air (30 to -30 degC on water 95/70, as a file
// may hold it) or a cooler asked to warm it (20 to 30 degC): no coil meets
// such a demand. The chosen variant shows the problem at the element with
// the coil data error, and the element has no power, never a negative one.
TEST_P(CompactElementProblem, AWrongWayDemandIsAProblemAtTheElement)
{
    const CompactKind k = GetParam();
    if (Recovery(k)) GTEST_SKIP() << "a heat recovery has no demand of its own";
    Model m = UnitWith(k);
    const int position = test::PositionOf(m, k.code);
    ASSERT_NE(position, 0);
    const std::uint8_t e = m.sections.ElmNo[position][k.code == kHeaterBlock ? 2 : 1];
    ASSERT_NE(e, 0);
    m.sections.ElmUser[position][k.code == kHeaterBlock ? 2 : 1] = 1;
    ElementData& el = m.elements;
    if (Cooler(k)) el.ElmT1[e] = 20, el.ElmT2[e] = 30, el.ElmRH1[e] = 50, el.ElmTw1[e] = 7, el.ElmTw2[e] = 12;
    else el.ElmT1[e] = 30, el.ElmT2[e] = -30, el.ElmTw1[e] = 95, el.ElmTw2[e] = 70;
    ScriptedPrompt prompt;
    RunAndPick(m, prompt);

    EXPECT_EQ(m.view.main.Label4, "Проблема с элементом!");
    EXPECT_FALSE(ResultsValid(m));
    EXPECT_EQ(m.run.ProblemPos(), position);
    bool told = false;
    for (const std::string& text : prompt.texts()) told |= text.find("Ошибка в расчёте параметров теплообменников") != std::string::npos;
    EXPECT_TRUE(told) << ::testing::PrintToString(prompt.texts());
    EXPECT_EQ(m.elements.CoilQ[e], 0);
}

std::string KindName(const ::testing::TestParamInfo<CompactKind>& info) { return "Code" + std::to_string(info.param.code); }

INSTANTIATE_TEST_SUITE_P(CatalogueKinds, CompactElementProblem, ::testing::ValuesIn(CatalogueKinds()), KindName);

} // namespace
} // namespace qo
