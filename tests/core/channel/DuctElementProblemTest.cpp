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
#include "core/channel/ChannelFixture.h"
#include "core/shell/LoaderFixture.h"
#include "model/UnitFamily.h"
#include "run/RunDriver.h"
#include "shell/MainLayout.h"
#include "shell/StartProg.h"
#include "unit/ChannelLine.h"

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
}

std::string CoilName(const ::testing::TestParamInfo<DuctCoil>& info)
{
    const DuctCoil& c = info.param;
    const char* kind = c.kind == kHeaterKind ? (c.option == 1 ? "ElectricHeater" : "WaterHeater")
                                             : (c.option == 1 ? "DxCooler" : "WaterCooler");
    return "Family" + std::to_string(c.family) + kind;
}

INSTANTIATE_TEST_SUITE_P(PickerKinds, DuctElementProblem, ::testing::ValuesIn(DuctCoils()), CoilName);

} // namespace
} // namespace qo
