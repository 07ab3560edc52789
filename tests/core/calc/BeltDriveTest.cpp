#include <gtest/gtest.h>

#include "calc/BeltDrive.h"
#include "calc/FanSelection.h"
#include "calc/RunCalculate.h"
#include "core/run/SampleUnits.h"
#include "numbers/Numbers.h"
#include "platform/Catalogue.h"
#include "properties/FanPage.h"
#include "texts/CatalogueFaultText.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

// The sample unit of size 12 with its section drops, circuit 0 under belt drive.
Model BeltUnit(const std::string& wheel, const std::string& flow)
{
    Model m = test::WizardUnit(flow, "300");
    test::ChooseBeltDrive(m, wheel);
    ScriptedPrompt prompt;
    m.run.InCalc = 1;
    RunCalculate(m, prompt); // the drop coefficients of the sections
    return m;
}

TEST(FanSelBelt, ChosenWheelMotorAndBand)
{
    struct Case {
        const char* flow;
        std::uint8_t band; // 2 within the duct-line deviation (10 % each way), else 1
    };
    for (const Case& c : {Case{"12000", 2}, Case{"11000", 2}}) {
        SCOPED_TRACE(c.flow);
        Model m = BeltUnit("630Z", c.flow);
        ScriptedPrompt prompt;
        m.run.InCalc = 1;
        FanSelBelt(m, prompt);
        EXPECT_TRUE(prompt.shown.empty());
        EXPECT_EQ(m.circuits.FanB24[0], c.band);
        EXPECT_EQ(m.circuits.FanDes[0], 4);
        EXPECT_EQ(m.run.CalcOk(), 1);
        EXPECT_LE(m.circuits.FanN[0], m.circuits.FanNmax[0]);
        EXPECT_GE(m.circuits.MotN[0] / m.circuits.FanRes4[0], 1.1f);
        EXPECT_EQ(m.view.main.Label4, "Расчёт выполнен успешно!");
        EXPECT_EQ(m.view.main.Text2[0].Text, Format(m.circuits.FanRes3[0], 0));
    }
}

TEST(FanSelBelt, LargeWheelsHaveNoMotorAndTheResultsAreInvalidated)
{
    Model m = BeltUnit("10Z", "10000");
    ScriptedPrompt prompt;
    m.run.Set(Verdict::Valid);
    FanSelBelt(m, prompt);
    ASSERT_EQ(prompt.texts().size(), 1u);
    EXPECT_EQ(prompt.texts()[0].rfind("Не могу подобрать двигатель (", 0), 0u);
    EXPECT_EQ(m.run.CalcOk(), 0);
    EXPECT_EQ(m.view.main.Label4, "Расчёт не был проведён!");
    EXPECT_EQ(m.view.main.ProgressBar1.Value, m.view.main.ProgressBar1.Max);
}

// The selection calculates the wheel it shows: a wheel the fan table holds
// no row of has no curve to calculate, and the selection ends with the
// table's damage, its results invalidated.
TEST(FanSelBelt, AWheelWithoutCatalogueDataIsRefused)
{
    Model m = BeltUnit("630Z", "10000");
    m.view.props.Combo1.List = {"640Z"};
    m.run.Set(Verdict::Valid);
    ScriptedPrompt prompt;
    FanSelBelt(m, prompt);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{DamagedTableText(0, "Qo.db", "Fans")});
    EXPECT_EQ(m.run.CalcOk(), 0);
    EXPECT_EQ(m.view.main.Text2[0].Text, "");
}

// The motor table offers its one motor for sizes 30 and 35 only: no motor
// drives a wheel of size 12.
void OnlyMotorsOfOtherSizes(Model& m)
{
    using I = std::int64_t;
    m.catalogue.RsMotor = MakeMemoryRecordset({{Variant(I{1}), Variant(std::string("QM300-4")), Variant(3.0), Variant(I{1435}),
                                                Variant(I{4}), Variant(6.6), Variant(I{1500}), Variant(I{30}), Variant(I{35})}});
}

// No speed of the 630Z meets 10000 m3/h at 5000 Pa: the duty lies above
// its curve at its largest speed. Whether or not motors of the size drive
// it, the selection refuses with the speed's message, asking for a larger
// size, and shows no duty of a drive far short of the flow asked.
TEST(FanSelBelt, NoSpeedMeetsTheSystem)
{
    for (const bool motorsOfOtherSizes : {true, false}) {
        SCOPED_TRACE(motorsOfOtherSizes);
        Model m = BeltUnit("630Z", "10000");
        m.circuits.FreeP[0] = 5000;
        if (motorsOfOtherSizes) OnlyMotorsOfOtherSizes(m);
        m.run.Set(Verdict::Valid);
        ScriptedPrompt prompt;
        FanSelBelt(m, prompt);
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{
                                      "Нет вариантов! Попробуйте увеличить типоразмер установки (размер рабочего колеса вентилятора)."});
        EXPECT_EQ(m.run.CalcOk(), 0);
        EXPECT_EQ(m.circuits.FanDes[0], 0);
        EXPECT_EQ(m.view.main.Text3[0].Text, "");
        EXPECT_EQ(m.view.main.Text2[0].Text, "");
    }
}

// A run that finds no fan or no motor takes its own results back; the unit
// is as the user left it, with nothing unsaved for Open, New or the close box
// to ask about.
TEST(FanSelBelt, AFailedRunIsNoChangeOfTheUnit)
{
    struct Case {
        const char* wheel;
        float freePressure;
        bool motorsOfOtherSizes;
        const char* message;
    };
    for (const Case& c : {Case{"10Z", 300, false, "Не могу подобрать двигатель ("}, Case{"630Z", 5000, true, "Нет вариантов!"}}) {
        SCOPED_TRACE(c.wheel);
        Model m = BeltUnit(c.wheel, "10000");
        m.circuits.FreeP[0] = c.freePressure;
        if (c.motorsOfOtherSizes) OnlyMotorsOfOtherSizes(m);
        ClearUnitChanged(m);
        m.run.Set(Verdict::Valid);
        ScriptedPrompt prompt;
        FanSelBelt(m, prompt);
        ASSERT_EQ(prompt.texts().size(), 1u);
        EXPECT_EQ(prompt.texts()[0].rfind(c.message, 0), 0u) << prompt.texts()[0];
        EXPECT_EQ(m.run.CalcOk(), 0);
        EXPECT_FALSE(UnitChanged(m));
    }
}

} // namespace
} // namespace qo

namespace qo {
namespace {

// The belt type, the transmission ratio, the fan speed and pressure reach the
// fan page; shown again after the run, the page keeps the belt type and ratio.
TEST(FanSelBelt, FanPageShowsBeltTypeAndRatio)
{
    Model m = BeltUnit("630Z", "12000");
    ScriptedPrompt prompt;
    m.run.InCalc = 1;
    FanSelBelt(m, prompt);
    ASSERT_EQ(m.circuits.FanDes[0], 4);
    const CircuitData& c = m.circuits;
    const PropWindowState& p = m.view.props;
    const std::string belt = p.Label53.Shown();
    EXPECT_TRUE(belt == "2A" || belt == "3B") << belt;
    EXPECT_EQ(belt, c.BeltType[0]);
    EXPECT_EQ(p.Label68.Shown(), Format(c.BeltRatio[0], 3));
    EXPECT_NEAR(c.MotRec[0] / c.BeltRatio[0], c.FanN[0], 0.5);
    EXPECT_EQ(p.Label60.Shown(), Format(c.FanN[0], 0));
    EXPECT_EQ(p.Label39.Shown(), Format(c.FanRes3[0], 0));

    m.run.InCalc = 0; // the run has ended; the user opens the fan page
    FanData(m, 0);
    EXPECT_EQ(p.Label53.Shown(), belt);
    EXPECT_EQ(p.Label68.Shown(), Format(c.BeltRatio[0], 3));
    EXPECT_EQ(p.Label56.Shown(), "Тип ремня");
}

// The reserve message of a motor search: below 1.1 for a belt drive (after
// its second search), below 1 for the variant selections.
TEST(MotorReserveCheck, ReserveBelowTheLeastShowsItsPercentage)
{
    struct Case {
        float motor, shaft, least;
        const char* message; // nullptr: none
    };
    const Case cases[] = {{10.5f, 10, 1.1f, "Ошибка в подборе двигателя! Запас=5.0%"},
                          {11, 10, 1.1f, nullptr},
                          {10.5f, 10, 1, nullptr},
                          {9.5f, 10, 1, "Ошибка в подборе двигателя! Запас=-5.0%"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.motor);
        Model m;
        m.circuits.MotN[0] = k.motor;
        m.circuits.FanRes4[0] = k.shaft;
        ScriptedPrompt prompt;
        fan_duty::MotorReserveCheck(m, prompt, k.least);
        if (k.message) EXPECT_EQ(prompt.texts(), std::vector<std::string>{k.message});
        else EXPECT_TRUE(prompt.texts().empty());
    }
}

} // namespace
} // namespace qo
