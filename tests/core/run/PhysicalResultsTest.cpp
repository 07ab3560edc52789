// The last line of a run: results that no whole catalogue gives (a sound
// level of 0 dB or below in a band, a mass, a coil drop, a fan speed or a
// motor power of 0, a cross-section of 0, a number that is none) are never
// reported as success. Every family's unit runs on the shipped catalogue to
// results that pass; each of them spoilt once does not; and a catalogue whose
// every field is within its bound but whose spectra are too quiet for any fan
// is named by the run instead of a success.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/run/FamilyRuns.h"
#include "core/support/CatalogueCopy.h"
#include "run/PhysicalResults.h"
#include "texts/CatalogueFaultText.h"

namespace qo {
namespace {

using test::FamilyUnits;

constexpr std::size_t kSectionalUnit = 0, kMonoblockUnit = 1, kCompactUnit = 7;

// Each family's unit as its run on a copy of the shipped catalogue left it.
const Model& RanOnTheShippedCatalogue(std::size_t family)
{
    static test::CatalogueCopy copy(QO_CATALOGUE_DIR);
    static std::map<std::size_t, Model> ran;
    auto [at, added] = ran.try_emplace(family);
    if (added) test::RunFamilyUnit(FamilyUnits()[family], copy.path(), nullptr, &at->second);
    return at->second;
}

TEST(PhysicalResults, EveryFamilyRunsOnTheShippedCatalogueToResultsThatPass)
{
    for (std::size_t f = 0; f < FamilyUnits().size(); ++f) {
        SCOPED_TRACE(FamilyUnits()[f].name);
        const Model& m = RanOnTheShippedCatalogue(f);
        EXPECT_TRUE(ResultsValid(m));
        EXPECT_TRUE(ResultsPhysical(m));
    }
}

struct SpoiltResult {
    const char* what;
    std::size_t family;
    std::function<void(Model&)> spoil;
    friend void PrintTo(const SpoiltResult& r, std::ostream* os) { *os << r.what; }
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The first element whose coil water flows through.
std::size_t CoilWithWater(const Model& m)
{
    for (std::size_t e = 1; e < m.elements.CoilGw.size(); ++e)
        if (m.elements.CoilGw[e] > 0) return e;
    return 0;
}

class SpoiltResults : public ::testing::TestWithParam<SpoiltResult> {};

TEST_P(SpoiltResults, DoNotPass)
{
    Model m = RanOnTheShippedCatalogue(GetParam().family);
    ASSERT_TRUE(ResultsValid(m) && ResultsPhysical(m));
    GetParam().spoil(m);
    EXPECT_FALSE(ResultsPhysical(m));
}

INSTANTIATE_TEST_SUITE_P(OneAtATime, SpoiltResults, ::testing::Values(
    SpoiltResult{"a band of 0 dB at the outlet", kSectionalUnit, [](Model& m) { m.circuits.SndOut[0][5] = 0; }},
    SpoiltResult{"a band below 0 dB at the inlet", kSectionalUnit, [](Model& m) { m.circuits.SndIn[0][9] = -3; }},
    SpoiltResult{"the 125 Hz band of 0 dB at the inlet", kSectionalUnit, [](Model& m) { m.circuits.SndIn[0][3] = 0; }},
    SpoiltResult{"a total of 0 dB(A) into the surroundings", kSectionalUnit, [](Model& m) { m.circuits.SndSur[1][0] = 0; }},
    SpoiltResult{"a band that is no number", kSectionalUnit, [](Model& m) { m.circuits.SndOut[1][3] = kNaN; }},
    SpoiltResult{"a fan speed that is no number", kSectionalUnit, [](Model& m) { m.circuits.FanN[0] = kNaN; }},
    SpoiltResult{"a fan that does not turn", kSectionalUnit, [](Model& m) { m.circuits.FanN[1] = 0; }},
    SpoiltResult{"a motor of no power", kSectionalUnit, [](Model& m) { m.circuits.MotN[1] = 0; }},
    SpoiltResult{"an infinite shaft power", kSectionalUnit, [](Model& m) { m.circuits.FanRes4[0] = kInfinity; }},
    SpoiltResult{"a coil with water and no water drop", kSectionalUnit,
                 [](Model& m) { m.elements.CoilDPw[CoilWithWater(m)] = 0; }},
    SpoiltResult{"a coil with water and a negative water drop", kSectionalUnit,
                 [](Model& m) { m.elements.CoilDPw[CoilWithWater(m)] = -0.1f; }},
    SpoiltResult{"a section drop that is no number", kSectionalUnit, [](Model& m) { m.sections.SecDP[1] = kNaN; }},
    SpoiltResult{"a unit of no mass", kSectionalUnit, [](Model& m) { m.view.main.Text11.Text = "0"; }},
    SpoiltResult{"a unit of negative mass", kSectionalUnit, [](Model& m) { m.view.main.Text11.Text = "-144"; }},
    SpoiltResult{"a monoblock of no mass", kMonoblockUnit, [](Model& m) { m.view.main.Text11.Text = "0"; }},
    SpoiltResult{"a duty point that is no number", kMonoblockUnit, [](Model& m) { m.series.DutyP = kNaN; }},
    SpoiltResult{"a compact unit of no cross-section", kCompactUnit,
                 [](Model& m) { m.series.SizeTab[m.unit.ChanSize] = {0, 0}; }},
    SpoiltResult{"a compact unit of no height", kCompactUnit, [](Model& m) { m.series.SizeTab[m.unit.ChanSize][1] = 0; }},
    SpoiltResult{"a compact unit's band of 0 dB", kCompactUnit, [](Model& m) { m.circuits.SndSur[0][9] = 0; }},
    // The unit's first element is no coil: its water is moved to element 1,
    // the first the check reaches, and given no drop there.
    SpoiltResult{"the first element a coil with water and no water drop", kSectionalUnit,
                 [](Model& m) {
                     const std::size_t k = CoilWithWater(m);
                     ASSERT_GT(k, 1u);
                     std::swap(m.elements.CoilGw[1], m.elements.CoilGw[k]);
                     m.elements.CoilDPw[1] = 0;
                 }}),
    [](const ::testing::TestParamInfo<SpoiltResult>& info) { return "case" + std::to_string(info.index); });

// The refusal names the result it found impossible, with its side, in the
// run's language, besides the files.
TEST(PhysicalResults, TheRefusalNamesTheImpossibleResult)
{
    const std::pair<int, const char*> named[] = {{0, "мощность на валу вентилятора (приток)"}, {1, "fan shaft power (supply)"}};
    for (const auto& [lang, quantity] : named) {
        Model m = RanOnTheShippedCatalogue(kCompactUnit);
        m.unit.LangEng = static_cast<std::uint8_t>(lang);
        m.circuits.FanRes4[0] = kNaN;
        EXPECT_EQ(ImpossibleResult(m), quantity);
        ScriptedPrompt prompt;
        EXPECT_FALSE(ResultsFromAWholeCatalogue(m, prompt));
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{ImpossibleResultText(lang, quantity, "JXO.db, Qo.db")});
    }
    Model m = RanOnTheShippedCatalogue(kSectionalUnit);
    m.circuits.MotN[1] = 0;
    EXPECT_EQ(ImpossibleResult(m), "мощность двигателя (вытяжка)");
}

// Spectra of 21 dB in every band: each value within the bound of a fan's
// sound power, but no fan's, and the casing losses take the levels into the
// surroundings below 0 dB. The run names the files it read and reports no
// success.
TEST(PhysicalResults, AQuietCatalogueIsNamedByTheRun)
{
    const std::pair<std::size_t, const char*> families[] = {{kSectionalUnit, "Qo.db, Frq.db"}, {kCompactUnit, "JXO.db, Qo.db"}};
    for (const auto& [family, files] : families) {
        SCOPED_TRACE(FamilyUnits()[family].name);
        test::CatalogueCopy copy(QO_CATALOGUE_DIR);
        ASSERT_EQ(copy.Damage("Qo.db", "UPDATE \"Acoustics2\" SET f3 = 21, f4 = 21, f5 = 21, f6 = 21, f7 = 21, f8 = 21, f9 = 21;"), "");
        Model m;
        const test::RunSeen seen = test::RunFamilyUnit(FamilyUnits()[family], copy.path(), nullptr, &m);
        EXPECT_FALSE(seen.success);
        ASSERT_EQ(seen.messages.size(), 1u);
        EXPECT_EQ(seen.messages.front(),
                  ImpossibleResultText(0, "уровень звуковой мощности в окружающее пространство (приток)", files));
        EXPECT_EQ(m.run.CalcOk(), 0);
        EXPECT_EQ(m.view.main.Text11.Text, "");
        for (int s = 0; s < 2; ++s) EXPECT_EQ(m.circuits.SndSur[s][9], 0) << "the levels end with the results";
    }
}

} // namespace
} // namespace qo
