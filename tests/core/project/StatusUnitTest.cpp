/*
 * Checks what StatusUnit writes to the second panel of the main window's status bar for each unit
 * family. Each case is built by Unit into a model whose panel already reads "before", so a family
 * that leaves the panel alone shows up. The parameterized cases cover two outcomes. With valid
 * results, the panel shows the chosen entry of List2. Without them, it shows the family's menu
 * caption without its first word. Two further tests check the sectional unit against NameUst and
 * the monoblock's layout suffix.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "project/NameUst.h"
#include "project/StatusUnit.h"
#include "unit/ChannelLine.h"

namespace qo {
namespace {

struct StatusCase {
    const char* name;
    UnitFamily family;
    // 1 makes the run's verdict Valid; any other value leaves it NotCalculated.
    std::uint8_t calcOk;
    std::uint8_t langEng;
    const char* caption; // the family's menu entry
    const char* expected;
};

Model Unit(const StatusCase& c)
{
    Model m;
    m.unit.UnitType = static_cast<std::uint8_t>(c.family);
    m.unit.LangEng = c.langEng;
    m.run.Set(c.calcOk == 1 ? Verdict::Valid : Verdict::NotCalculated);
    m.view.main.mnuU[static_cast<std::size_t>(c.family)].Caption = c.caption;
    // Index 1 points at the second entry, so a panel reading "VOV-40-20 (0.55 kW)" proves the
    // selected entry was used rather than the first one.
    m.view.main.List2.List = {"first", "VOV-40-20 (0.55 kW)"};
    m.view.main.List2.ListIndex = 1;
    m.view.main.StatusBar1Panel[1] = "before";
    return m;
}

// Makes gtest print only the case name when reporting a failed parameter.
void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class StatusUnitTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(StatusUnitTest, NamesTheFamilyOrTheVariant)
{
    Model m = Unit(GetParam());
    StatusUnit(m);
    EXPECT_EQ(m.view.main.StatusBar1Panel[1], GetParam().expected);
}

// Without results, "Установки канальные VOV (GIZ)" gives "  канальные VOV (GIZ)", with leading
// spaces in place of the first word. A one-word caption such as "GOX" leaves a single space.
// Compact with results and axial fans keep "before".
INSTANTIATE_TEST_SUITE_P(
    Families, StatusUnitTest,
    ::testing::Values(
        StatusCase{"LineWithoutResults", UnitFamily::RectangularLine, 0, 0, "Установки канальные VOV (GIZ)", "  канальные VOV (GIZ)"},
        StatusCase{"RoofFanWithoutResults", UnitFamily::RoofFan, 0, 0, "Крышные  вентиляторы DY", "  вентиляторы DY"},
        StatusCase{"RoofFanOfOneBlank", UnitFamily::RoofFan, 0, 0, "Крышные вентиляторы OZB", "  вентиляторы OZB"},
        StatusCase{"EnglishWithoutResults", UnitFamily::MiniSupply, 0, 1, "GOX units", "  units"},
        StatusCase{"OneWordWithoutResults", UnitFamily::MiniSupply, 0, 1, "GOX", " "},
        StatusCase{"EnglishLineWithoutResults", UnitFamily::RoundLine, 0, 1, "Channel units DIJ (rect.)", "  units DIJ (rect.)"},
        StatusCase{"LineWithResults", UnitFamily::RectangularLine, 1, 0, "Установки канальные VOV", "VOV-40-20 (0.55 kW)"},
        StatusCase{"RoundLineWithResults", UnitFamily::RoundLine, 1, 1, "Установки VIR", "VOV-40-20 (0.55 kW)"},
        StatusCase{"SecondLineWithResults", UnitFamily::SecondRectangularLine, 1, 0, "x", "VOV-40-20 (0.55 kW)"},
        StatusCase{"MiniWithResults", UnitFamily::MiniSupply, 1, 0, "Установки COQ", "VOV-40-20 (0.55 kW)"},
        StatusCase{"MonoblockWithoutMixing", UnitFamily::Monoblock, 1, 0, "Установки BJX", "VOV-40-20 (0.55 kW)"},
        StatusCase{"CompactKeepsThePanel", UnitFamily::Compact, 1, 0, "Установки канальные JXO", "before"},
        StatusCase{"CompactWithoutResultsToo", UnitFamily::Compact, 0, 0, "Установки канальные JXO", "  канальные JXO"},
        StatusCase{"AxialFansKeepThePanel", UnitFamily::AxialFan, 1, 0, "Осевые вентиляторы ZQ", "before"}),
    [](const ::testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

// A sectional unit names its designation with or without valid results;
// without, it does not keep the panel of an earlier unit.
TEST(StatusUnit, SectionalUnitNamesItsDesignationWithOrWithoutResults)
{
    for (std::uint8_t calcOk : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(calcOk));
        Model m = Unit({"Sectional", UnitFamily::Sectional, calcOk, 0, "Установки центральные", ""});
        m.view.main.Combo2.List = {"DOZ12"};
        m.view.main.Combo2.ListIndex = 0;
        // Copied before StatusUnit runs, so NameUst sees the same starting model and gives the
        // panel text StatusUnit must match.
        Model designated = m;
        NameUst(designated);
        StatusUnit(m);
        EXPECT_NE(m.view.main.StatusBar1Panel[1], "before");
        EXPECT_EQ(m.view.main.StatusBar1Panel[1], designated.view.main.StatusBar1Panel[1]);
    }
}

TEST(StatusUnit, MonoblockAddsTheLayoutOfItsLastMixingSection)
{
    Model m = Unit({"", UnitFamily::Monoblock, 1, 0, "Установки BJX", ""});
    m.view.main.Combo5.ListIndex = 0; // floor-standing: floor layouts
    m.sections.NSec = 3;
    // Section 2 is the last mixing section; section 1's option is set to 0 so that reading it
    // instead would change the suffix.
    m.sections.SecType[1] = duct::kMixing;
    m.sections.SecType[2] = duct::kMixing;
    m.sections.SecType[3] = duct::kMonoblock;
    m.elements.ElmOpt[1][0] = 0;
    m.elements.ElmOpt[2][0] = 2;
    StatusUnit(m);
    // Floor-standing with option 2 gives "/N3"; suspended with option 0 gives "/P1".
    EXPECT_EQ(m.view.main.StatusBar1Panel[1], "VOV-40-20 (0.55 kW)/N3");
    m.view.main.Combo5.ListIndex = 1; // suspended: ceiling layouts
    m.elements.ElmOpt[2][0] = 0;
    StatusUnit(m);
    EXPECT_EQ(m.view.main.StatusBar1Panel[1], "VOV-40-20 (0.55 kW)/P1");
}

} // namespace
} // namespace qo
