#include <gtest/gtest.h>

#include "calc/BeltDrive.h"
#include "calc/RunCalculate.h"
#include "core/run/SampleUnits.h"
#include "numbers/Numbers.h"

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
        EXPECT_EQ(m.run.CalcOk, 1);
        EXPECT_LE(m.circuits.FanN[0], m.circuits.FanNmax[0]);
        EXPECT_GE(m.circuits.MotN[0] / m.circuits.FanRes4[0], 1.1f);
        EXPECT_EQ(m.view.main.Label4, "Расчёт выполнен успешно!");
        EXPECT_EQ(m.view.main.Text2[0].Text, Format(m.circuits.FanRes3[0], 0));
    }
}

TEST(FanSelBelt, LargeWheelsHaveNoMotorAndTheResultsAreInvalidated)
{
    Model m = BeltUnit("10Z", "10000");
    m.catalogue.RsFan = nullptr; // keep the 630Z curve: only the motor table decides
    m.view.props.Combo1.List = {"10Z"};
    ScriptedPrompt prompt;
    m.run.CalcOk = 1;
    FanSelBelt(m, prompt);
    ASSERT_EQ(prompt.texts().size(), 1u);
    EXPECT_EQ(prompt.texts()[0].rfind("Не могу подобрать двигатель (", 0), 0u);
    EXPECT_EQ(m.run.CalcOk, 0);
    EXPECT_EQ(m.view.main.Label4, "Расчёт не был проведён!");
    EXPECT_EQ(m.view.main.ProgressBar1.Value, m.view.main.ProgressBar1.Max);
}

TEST(FanSelBelt, NoSpeedMeetsTheSystem)
{
    Model m = BeltUnit("630Z", "10000");
    m.circuits.FreeP[0] = 5000;
    ScriptedPrompt prompt;
    FanSelBelt(m, prompt);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{
                                  "Нет вариантов! Попробуйте увеличить типоразмер установки (размер рабочего колеса вентилятора)."});
}

} // namespace
} // namespace qo
