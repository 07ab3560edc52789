// Every heater and cooler a duct line takes, asked for what it cannot do:
// the run's variant is shown with "Проблема с элементом!", the message names
// what the element can reach or needs, and the element calculation is
// offered on that element. The families are those of the family table that
// are duct lines; the kinds are those the element picker offers them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channel/DuctComposition.h"
#include "channel/ElementPicker.h"
#include "channel/HeaterStages.h"
#include "channel/RaschTeplo.h"
#include "core/channel/ChannelFixture.h"
#include "core/shell/LoaderFixture.h"
#include "inputs/MainInputs.h"
#include "model/RunResults.h"
#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "run/RunDriver.h"
#include "shell/MainLayout.h"
#include "shell/StartProg.h"
#include "unit/AirFlowEntry.h"
#include "unit/ChannelLine.h"
#include "unit/ElementPressureDrops.h"

namespace qo {
namespace {

// A heater or cooler of a duct line: its picker kind and its option (0
// water, 1 electric heater or direct-expansion cooler).
struct DuctCoil {
    int family, kind, option;
};

std::vector<DuctCoil> DuctCoils()
{
    std::vector<DuctCoil> coils;
    for (int f = 0; f < kFamilyCount; ++f) {
        if (!Traits(static_cast<UnitFamily>(f)).ductLine) continue;
        Model m;
        m.unit.UnitType = static_cast<std::uint8_t>(f);
        frmElem_Load(m);
        for (int kind : {kHeaterKind, kCoolerKind})
            if (m.view.elem.Check1Enabled[static_cast<std::size_t>(kind)])
                for (int option : {0, 1}) coils.push_back({f, kind, option});
    }
    return coils;
}

class DuctElementProblem : public test::LoaderTest, public ::testing::WithParamInterface<DuctCoil> {};

// A heater from -28 to 90 degC on water 95/70; a cooler from 28 to 0 degC.
TEST_P(DuctElementProblem, TheVariantIsShownWithTheProblemAtTheElement)
{
    const DuctCoil c = GetParam();
    StartProg(m);
    ASSERT_EQ(mnuU_Click(m, prompt, c.family), LoadResult::Ok);
    RedrawFamily(m, 0);
    test::FakeChannelWindows windows(m, prompt);
    windows.pick = [&](Model& mm) { frmElem_SetCheck1(mm, c.kind, 1, true); };
    AddDuctElem(m, prompt, windows);
    RedrawFamily(m, 0);
    int position = 0;
    for (int p = 1; p <= m.sections.NSec; ++p)
        if (m.sections.SecType[static_cast<std::size_t>(p)] == PickerKindCode(c.kind)) position = p;
    ASSERT_NE(position, 0);
    const std::size_t e = static_cast<std::size_t>(position);
    ElementData& el = m.elements;
    el.ElmOpt[e][0] = static_cast<std::uint8_t>(c.option);
    if (c.kind == kHeaterKind) el.ElmT1[e] = -28, el.ElmT2[e] = 90, el.ElmTw1[e] = 95, el.ElmTw2[e] = 70;
    else el.ElmT1[e] = 28, el.ElmT2[e] = 0, el.ElmRH1[e] = 50, el.ElmTw1[e] = 7, el.ElmTw2[e] = 12;
    m.sections.CurSec = static_cast<std::uint8_t>(position == 1 ? 2 : 1);
    prompt.shown.clear();
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);

    EXPECT_EQ(m.view.main.Label4, "Проблема с элементом!");
    EXPECT_EQ(m.run.ProblemPos(), position);
    EXPECT_EQ(m.sections.CurSec, position);
    EXPECT_TRUE(m.view.main.mnuRaschEnabled);
    const char* reach = c.kind == kCoolerKind ? "минимальная температура" : c.option == 1 ? "Необходимо " : "гр.";
    bool named = false;
    for (const std::string& text : prompt.texts()) named |= text.find(reach) != std::string::npos;
    EXPECT_TRUE(named) << reach << " among " << ::testing::PrintToString(prompt.texts());
    // The element still stands in the air: it drops, and the unit's loss
    // shown, which the fan is chosen for, counts it.
    EXPECT_GT(m.sections.SecDP[e], 0);
    float drops = 0;
    for (int p = 1; p <= m.sections.NSec; ++p) drops += m.sections.SecDP[static_cast<std::size_t>(p)];
    EXPECT_NEAR(ParseNumber(m.view.main.Text9[0].Text).value_or(-1), drops, 1) << m.view.main.Text9[0].Text;
}

std::string CoilName(const ::testing::TestParamInfo<DuctCoil>& info)
{
    const DuctCoil& c = info.param;
    const char* kind = c.kind == kHeaterKind ? (c.option == 1 ? "ElectricHeater" : "WaterHeater")
                                             : (c.option == 1 ? "DxCooler" : "WaterCooler");
    return "Family" + std::to_string(c.family) + kind;
}

INSTANTIATE_TEST_SUITE_P(PickerKinds, DuctElementProblem, ::testing::ValuesIn(DuctCoils()), CoilName);

// A line of a family with an electric heater whose need no stage of the
// size the run chooses gives: the duct lines warming -28 degC air to 18 degC
// at 1000 m3/h and 300 Pa (some 15 kW), the monoblock, whose sizes offer up
// to 60 kW, -30 to 50 degC at 3000 m3/h and 150 Pa (some 74 kW).
struct HeaterShortage {
    int family;
    const char* flow;
    float t1, t2;
    const char* pressure;
};

class FailedDuctHeater : public test::LoaderTest, public ::testing::WithParamInterface<HeaterShortage> {};

// The heater stands in the air all the same. It drops at least what every
// stage of its size drops at the line's flow, and the unit's loss shown,
// which the fan is chosen for, counts it.
TEST_P(FailedDuctHeater, CountsTheLargestDropOfItsSizesHeaters)
{
    const HeaterShortage& c = GetParam();
    const int family = c.family;
    m.view.settings.Combo1 = family == 7 ? 1 : 0;
    StartProg(m);
    ASSERT_EQ(mnuU_Click(m, prompt, family), LoadResult::Ok);
    test::AddPickedKinds(m, prompt, {kHeaterKind});
    int position = 0;
    for (int p = 1; p <= m.sections.NSec; ++p)
        if (m.sections.SecType[static_cast<std::size_t>(p)] == duct::kHeater) position = p;
    ASSERT_NE(position, 0);
    const std::size_t e = static_cast<std::size_t>(position);
    m.elements.ElmOpt[e][0] = 1;
    m.elements.ElmT1[e] = c.t1, m.elements.ElmT2[e] = c.t2;
    EnterAirFlow(m, 0, c.flow);
    EnterFreePressure(m, 0, c.pressure);
    prompt.shown.clear();
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    ASSERT_EQ(m.view.main.Label4, "Проблема с элементом!") << ::testing::PrintToString(prompt.texts());
    ASSERT_EQ(m.elements.ElmEff[e], 0);

    const float drop = m.sections.SecDP[e];
    EXPECT_GT(drop, 0);
    const UnitFamily stages = static_cast<UnitFamily>(family);
    Model staged = m;
    for (int tenths = 1; tenths <= 600; ++tenths)
        if (const auto stage = SmallestSufficientStage(stages, m.unit.ChanSize, static_cast<float>(tenths) / 10)) {
            staged.elements.ElmEff[e] = stage->kW;
            const DuctLineDrops d = DuctElementDrops(staged, m.unit.ChanSize, m.circuits.AirFlow[0]);
            EXPECT_GE(drop, d.element[e]) << stage->kW << " kW";
        }
    float drops = 0;
    for (int p = 1; p <= m.sections.NSec; ++p) drops += m.sections.SecDP[static_cast<std::size_t>(p)];
    EXPECT_NEAR(ParseNumber(m.view.main.Text9[0].Text).value_or(-1), drops, 1) << m.view.main.Text9[0].Text;
    EXPECT_EQ(m.sections.Tables.MSFlexGrid1.At(position, 7), Format(drop, 1));
}

INSTANTIATE_TEST_SUITE_P(Families, FailedDuctHeater,
                         ::testing::Values(HeaterShortage{1, "3000", -30, 50, "150"}, HeaterShortage{3, "1000", -28, 18, "300"},
                                           HeaterShortage{6, "1000", -28, 18, "300"}, HeaterShortage{7, "1000", -28, 18, "300"}),
                         [](const ::testing::TestParamInfo<HeaterShortage>& info) { return std::to_string(info.param.family); });

// A coil of a family without sections: one its loader composes (the mini
// supply unit's electric heater, the monoblock's block) or one its element
// picker adds, by the element code the line holds.
struct LineCoil {
    int family, code, option;
    bool added; // added by the picker (kind PickerKind of the code)
};

bool IsCoil(int code) { return code == duct::kHeater || code == duct::kCooler || code == duct::kMonoblock; }

// The options of a coil: a heater water or electric (the mini supply unit's
// loader disables the water heater), a cooler water or direct expansion,
// the monoblock's block a water heater.
std::vector<int> CoilOptions(int family, int code)
{
    if (code == duct::kMonoblock) return {0};
    if (code == duct::kHeater && static_cast<UnitFamily>(family) == UnitFamily::MiniSupply) return {1};
    return {0, 1};
}

std::vector<LineCoil> LineCoils()
{
    std::vector<LineCoil> coils;
    for (int f = 0; f < kFamilyCount; ++f) {
        const FamilyTraits& t = Traits(static_cast<UnitFamily>(f));
        if (t.sectionList || t.loader == FamilyLoader::None) continue;
        Model loaded;
        loaded.unit.AppPath = QO_CATALOGUE_DIR;
        test::FillStartLists(loaded);
        ScriptedPrompt prompt;
        StartProg(loaded);
        if (mnuU_Click(loaded, prompt, f) != LoadResult::Ok) continue;
        std::vector<int> codes;
        for (int p = 1; p <= loaded.sections.NSec; ++p) codes.push_back(loaded.sections.SecType[static_cast<std::size_t>(p)]);
        for (int code : codes)
            if (IsCoil(code))
                for (int option : CoilOptions(f, code)) coils.push_back({f, code, option, false});
        if (!t.ductLine) continue;
        Model picker;
        picker.unit.UnitType = static_cast<std::uint8_t>(f);
        frmElem_Load(picker);
        for (int kind : {kHeaterKind, kCoolerKind})
            if (picker.view.elem.Check1Enabled[static_cast<std::size_t>(kind)])
                for (int option : CoilOptions(f, PickerKindCode(kind))) coils.push_back({f, PickerKindCode(kind), option, true});
    }
    return coils;
}

class WrongWayDemand : public test::LoaderTest, public ::testing::WithParamInterface<LineCoil> {};

// A heater asked to cool (30 to -30 degC, as a file may hold it, on water
// 95/70) or a cooler asked to warm (20 to 30 degC): no coil meets such a
// demand. The run never says success: a duct line shows its variant with
// the problem at the element, every family tells the coil data error, and
// the element's power is none, never a negative one.
TEST_P(WrongWayDemand, TheRunNeverSaysSuccess)
{
    const LineCoil c = GetParam();
    StartProg(m);
    ASSERT_EQ(mnuU_Click(m, prompt, c.family), LoadResult::Ok);
    RedrawFamily(m, 0);
    if (c.added) {
        test::FakeChannelWindows windows(m, prompt);
        windows.pick = [&](Model& mm) { frmElem_SetCheck1(mm, c.code == duct::kHeater ? kHeaterKind : kCoolerKind, 1, true); };
        AddDuctElem(m, prompt, windows);
        RedrawFamily(m, 0);
    }
    int position = 0;
    for (int p = 1; p <= m.sections.NSec; ++p)
        if (m.sections.SecType[static_cast<std::size_t>(p)] == c.code) position = p;
    ASSERT_NE(position, 0);
    const std::size_t e = static_cast<std::size_t>(position);
    ElementData& el = m.elements;
    el.ElmOpt[e][0] = static_cast<std::uint8_t>(c.option);
    if (c.code == duct::kCooler) el.ElmT1[e] = 20, el.ElmT2[e] = 30, el.ElmRH1[e] = 50, el.ElmTw1[e] = 7, el.ElmTw2[e] = 12;
    else el.ElmT1[e] = 30, el.ElmT2[e] = -30, el.ElmTw1[e] = 95, el.ElmTw2[e] = 70;
    m.elements.CoilQ[e] = 9.99f; // an earlier calculation's power, which must not outlive the run
    prompt.shown.clear();
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);

    EXPECT_NE(m.view.main.Label4, "Расчёт выполнен успешно!");
    EXPECT_FALSE(ResultsValid(m));
    if (Traits(static_cast<UnitFamily>(c.family)).ductLine) {
        EXPECT_EQ(m.view.main.Label4, "Проблема с элементом!");
        EXPECT_EQ(m.run.ProblemPos(), position);
    }
    bool told = false;
    for (const std::string& text : prompt.texts()) told |= text.find("Ошибка в расчёте параметров теплообменников") != std::string::npos;
    EXPECT_TRUE(told) << ::testing::PrintToString(prompt.texts());
    EXPECT_EQ(m.elements.CoilQ[e], 0);
    // The element's calculation shows no power either.
    m.sections.CurSec = static_cast<std::uint8_t>(position);
    RaschTeplo(m, prompt);
    EXPECT_EQ(frmRasch(m).Label16.Caption, "");
    EXPECT_EQ(m.elements.CoilQ[e], 0);
}

std::string LineCoilName(const ::testing::TestParamInfo<LineCoil>& info)
{
    const LineCoil& c = info.param;
    const char* kind = c.code == duct::kCooler ? (c.option == 1 ? "DxCooler" : "WaterCooler")
                       : c.code == duct::kMonoblock ? "Block"
                                                    : (c.option == 1 ? "ElectricHeater" : "WaterHeater");
    return "Family" + std::to_string(c.family) + kind + (c.added ? "Added" : "");
}

INSTANTIATE_TEST_SUITE_P(FamilyCoils, WrongWayDemand, ::testing::ValuesIn(LineCoils()), LineCoilName);

} // namespace
} // namespace qo
