// One run, one message per warning: a sectional unit whose freon cooler is
// far too large for the cooling asked of it is calculated many times in a
// run (each fan selection pass, each circuit, the last calculation), and
// tells its oversize once; a second run tells it again, and so does the
// properties window's Calculate outside a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/run/SampleUnits.h"
#include "run/RunDriver.h"
#include "treatment/Calculate.h"
#include "treatment/ChainMessages.h"
#include "treatment/ElementNumbering.h"
#include "treatment/TreatmentTexts.h"

namespace qo {
namespace {

constexpr std::uint8_t kHeaterAndWaterCooler = 8, kHeaterAndFreonCooler = 9;

// The wizard unit with its coil section's cooler a freon one, asked to cool
// 24 degC air at 30 % by one degree.
Model UnitWithAnOversizedFreonCooler()
{
    Model m = test::WizardUnit("9000", "250");
    int position = 0;
    for (int i = 1; i <= m.sections.NSec; ++i)
        if (m.sections.SecType[i] == kHeaterAndWaterCooler) position = i;
    EXPECT_NE(position, 0);
    m.sections.SecType[position] = kHeaterAndFreonCooler;
    ElmtNamCalc(m);
    m.view.props.Combo2.ListIndex = 0;
    const std::uint8_t e = m.sections.ElmNo[position][2];
    m.sections.ElmUser[position][2] = 1;
    m.elements.ElmT1[e] = 24, m.elements.ElmT2[e] = 23, m.elements.ElmRH1[e] = 30;
    return m;
}

long Told(const ScriptedPrompt& prompt, const std::string& text)
{
    const auto texts = prompt.texts();
    return std::count(texts.begin(), texts.end(), text);
}

TEST(WarningOncePerRun, AnOversizedFreonCoolerIsToldOnceInEachRun)
{
    Model m = UnitWithAnOversizedFreonCooler();
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        ScriptedPrompt prompt;
        mnuRun_Click(m, prompt);
        EXPECT_EQ(Told(prompt, treatment_texts::kCoolerOversized), 1);
    }
    ScriptedPrompt prompt;
    Command2_Click(m, prompt);
    EXPECT_EQ(Told(prompt, treatment_texts::kCoolerOversized), 1) << "the properties window's Calculate";
}

// A run refused after its selection began told no element of its passes:
// the properties window's Calculate afterwards tells the cooler that fails.
TEST(WarningOncePerRun, AfterARefusedRunTheCalculateTellsAFailedCooler)
{
    // The wizard unit asked 5000 Pa, which no fan of its size gives, with
    // its cooler asked to cool 28 degC air to 2 degC, which no rows reach.
    Model m = test::WizardUnit("9000", "5000");
    std::uint8_t e = 0;
    int position = 0;
    for (int i = 1; i <= m.sections.NSec; ++i)
        if (m.sections.SecType[i] == kHeaterAndWaterCooler) position = i;
    ASSERT_NE(position, 0);
    e = m.sections.ElmNo[position][2];
    m.sections.ElmUser[position][2] = 1;
    m.elements.ElmT1[e] = 28, m.elements.ElmT2[e] = 2, m.elements.ElmRH1[e] = 50;
    ScriptedPrompt run;
    mnuRun_Click(m, run);
    ASSERT_FALSE(SelectionShown(m)) << m.view.main.Label4;
    ScriptedPrompt calculate;
    Command2_Click(m, calculate);
    const auto texts = calculate.texts();
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& t) { return t.rfind(chain_text::CoolerFailed.ru, 0) == 0; }),
              1)
        << testing::PrintToString(texts);
}

} // namespace
} // namespace qo
