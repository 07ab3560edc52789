// Sectional units made with the new-unit wizard run against the sample
// catalogue from start to result.
#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/run/SampleUnits.h"
#include "platform/Cp1251.h"
#include "run/RunDriver.h"

namespace qo {
namespace {

void ExpectSolved(const Model& m, const ScriptedPrompt& prompt, int circuits)
{
    for (const auto& t : prompt.texts()) ADD_FAILURE() << t;
    EXPECT_EQ(m.view.main.Label4, "Расчёт выполнен успешно!");
    EXPECT_EQ(m.run.CalcOk(), 1);
    EXPECT_EQ(m.run.RunOnce, 0);
    for (int s = 0; s < circuits; ++s) {
        SCOPED_TRACE(s);
        EXPECT_NE(m.circuits.FanN[s], 0);
        EXPECT_NE(m.circuits.FanDes[s], 0);
        EXPECT_FALSE(m.view.main.Text3[s].Text.empty());
        EXPECT_FALSE(m.view.main.Text9[s].Text.empty());
        EXPECT_GT(m.circuits.DPint[s], 0);
    }
    EXPECT_FALSE(m.view.main.mnuRunEnabled);
}

TEST(SampleRun, SizeTwelveAtTenThousandFindsAFanByEveryBuiltMethod)
{
    // 0 frequency only where needed, 1 frequency, 2 direct drive with throttling.
    for (int method : {0, 1, 2}) {
        SCOPED_TRACE(method);
        Model m = test::WizardUnit("10000", "300");
        m.view.props.Combo2.List.resize(3);
        m.view.props.Combo2.ListIndex = method;
        ScriptedPrompt prompt;
        EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
        ExpectSolved(m, prompt, 1);
        const std::uint8_t drive = m.circuits.FanDes[0];
        const std::uint8_t drives[3][2] = {{1, 2}, {1, 1}, {2, 3}}; // the drive codes each method may end in
        EXPECT_TRUE(drive == drives[method][0] || drive == drives[method][1]) << int(drive);
    }
}

TEST(SampleRun, SizeTwelveFindsABeltDriveForTheChosenWheel)
{
    for (bool twoTier : {false, true}) {
        SCOPED_TRACE(twoTier);
        // 300 Pa; the two-tier unit's circuit 0 needs just under 2.2 kW at 300 Pa, which
        // leaves no stronger motor for the search after a short reserve, so it asks 350 Pa.
        Model m = twoTier ? test::TwoTierUnit("10000", "350") : test::WizardUnit("10000", "300");
        test::ChooseBeltDrive(m, "630Z");
        ScriptedPrompt prompt;
        EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
        ExpectSolved(m, prompt, twoTier ? 2 : 1);
        EXPECT_EQ(m.circuits.FanDes[0], 4);
        EXPECT_EQ(m.circuits.FanMark[0], "630Z");
        EXPECT_NE(m.circuits.MotName[0], "");
    }
}

TEST(SampleRun, TwoTierUnitSelectsBothCircuits)
{
    Model m = test::TwoTierUnit("10000", "300");
    ScriptedPrompt prompt;
    EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    EXPECT_EQ(m.sections.TwoTier, 1);
    ExpectSolved(m, prompt, 2);
    // Each row names its stream in the supply/exhaust column; the widths stay numbers.
    const GridContents& table = m.sections.Tables.MSFlexGrid1;
    for (int i = 1; i <= m.sections.NSec; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table.At(i, 8), m.sections.SecStream[i] == 0 ? "Прит." : "Выт.");
        EXPECT_GT(std::stof(table.At(i, 3)), 0);
    }
}

// Bag filter, heater and fan below, panel filter and fan above, on the
// first size: the throttling box of each circuit shows the throttling of
// the fan chosen for it (none for frequency regulation), never the bound of
// a direct-drive search that found nothing (10000 m3/h at 300 Pa) nor the
// throttling of a direct variant that frequency regulation replaced (5000
// m3/h at 600 Pa).
TEST(SampleRun, TheThrottlingBoxShowsTheChosenFansThrottling)
{
    const std::pair<const char*, const char*> duties[] = {{"10000", "300"}, {"5000", "600"}};
    for (const auto& [flow, pressure] : duties)
    for (int edition : {0, 3})
    for (int method : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << flow << "/" << pressure << " edition " << edition << " method " << method);
        Model m;
        m.unit.AppPath = QO_CATALOGUE_DIR;
        m.view.settings.Combo2 = edition;
        m.unit.OfficeIdx = static_cast<std::uint8_t>(edition);
        StartProg(m);
        ScriptedPrompt prompt;
        ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
        WizardInputs in;
        in.flow = flow;
        in.pressure = pressure;
        in.sizeIndex = 0;
        in.choices.filter = true;
        in.choices.filterClass = FilterClass::EU5;
        in.choices.heater = true;
        prompt.answers = {PromptAnswer::No}; // separate sections
        ApplyNewUnit(m, prompt, in);
        test::AddExhaustTier(m, flow, pressure);
        m.view.props.Combo2.List.resize(3);
        m.view.props.Combo2.ListIndex = method;
        mnuRun_Click(m, prompt);
        for (std::size_t s = 0; s < 2; ++s) {
            SCOPED_TRACE(s);
            const CircuitData& c = m.circuits;
            const std::string& shown = m.view.main.Text12[s].Text;
            EXPECT_NE(shown, "800");
            if (c.FanDes[s] == 0) { // no fan: empty, or the invalidation's 0
                EXPECT_TRUE(shown.empty() || shown == "0") << shown;
                continue;
            }
            EXPECT_EQ(shown, std::to_string(c.ThrP[s]));
            if (c.FanDes[s] == 1) {
                EXPECT_EQ(c.ThrP[s], 0);
            }
        }
    }
}

} // namespace
} // namespace qo

namespace qo {
namespace {

TEST(SampleRun, EverySizeFindsAFanByEveryMethod)
{
    // Size list index and air flow at 300 Pa; the belt drive's wheel per size
    // (wheels "10Z" and "11Z" take no belt-drive motor).
    const std::pair<int, const char*> sizes[] = {{0, "6000"},  {1, "8000"},  {2, "6000"},  {3, "10000"},
                                                 {4, "16000"}, {5, "24000"}, {6, "30000"}, {7, "32000"}};
    const char* const wheels[] = {"450Z", "500Z", "450Z", "630Z", "710Z", "800Z", "900Z", "900Z"};
    for (const auto& [index, flow] : sizes) {
        for (int method : {0, 1, 2, 3}) {
            SCOPED_TRACE(std::string(flow) + " method " + std::to_string(method));
            Model m = test::WizardUnit(flow, "300", false, index);
            if (method == 3) test::ChooseBeltDrive(m, wheels[index]);
            m.view.props.Combo2.List.resize(4);
            m.view.props.Combo2.ListIndex = method;
            ScriptedPrompt prompt;
            EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
            ExpectSolved(m, prompt, 1);
            EXPECT_EQ(m.view.main.Combo2.ListIndex, index); // the size stays
        }
    }
}

// A calculated unit's designation goes to "QoName.txt" in the program
// folder at the end of the run; a run without a result writes no file.
TEST(SampleRun, ACalculatedUnitWritesItsDesignationFile)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("qo-name-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(QO_CATALOGUE_DIR))
        if (entry.path().extension() == ".db") fs::copy_file(entry.path(), folder / entry.path().filename());
    const fs::path file = folder / "QoName.txt";
    for (const auto& [pressure, solved] : {std::pair{"300", true}, std::pair{"9000", false}}) {
        SCOPED_TRACE(pressure);
        Model m = test::WizardUnit("10000", pressure);
        m.unit.AppPath = folder.string();
        fs::remove(file);
        ScriptedPrompt prompt;
        mnuRun_Click(m, prompt);
        ASSERT_EQ(m.run.CalcOk() == 1, solved);
        ASSERT_EQ(fs::exists(file), solved);
        if (!solved) continue;
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string lines = Cp1251ToUtf8(text.str());
        EXPECT_NE(lines.find("\r\n[Наименование установки]\r\n" + m.view.main.StatusBar1Panel[1] + "\r\n"),
                  std::string::npos);
    }
    fs::remove_all(folder);
}

} // namespace
} // namespace qo
