/*
 * Checks FanSectDim on laid-out units: the fan-section length it picks from wheel mark, motor
 * power and edition, the mass it writes into grid column 6, and the unit total in Text11. Each
 * test composes a unit and runs ReLayout so the sections have extents. It then sets circuit 0's
 * fan mark and motor and calls FanSectDim, which also moves the sections after the fan to follow
 * the new length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/unit/UnitFixture.h"
#include "unit/Drawing.h"
#include "unit/FanSectDim.h"
#include "unit/Layout.h"

namespace qo {
namespace {

using test::Compose;

// Lengths step between 1100, 1625 and 2150. For 710Z, 7.5 kW gives 1100 and 7.6 kW gives 1625,
// while edition 4 lowers the step so that 5.5 kW already gives 1625. Grid column 5 shows the
// length as an integer.
TEST(FanSectDim, LengthByWheelClassMotorPowerAndEdition)
{
    struct Case {
        const char* wheel;
        float motor;
        int edition;
        float length;
    };
    const std::vector<Case> cases = {
        {"710Z", 7.5f, 0, 1100},  {"710Z", 7.6f, 0, 1625}, {"710Z", 5.5f, 4, 1625}, {"710Z", 5.4f, 4, 1100},
        {"630Z", 30, 0, 1100},    {"10Z", 0.75f, 0, 1625}, {"10Z", 18, 0, 1625},    {"10Z", 18.5f, 0, 2150},
        {"11Z", 18, 0, 1100},     {"11Z", 22, 0, 2150},    {"900Z", 45, 0, 1625},   {"Z", 45, 0, 1100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wheel << " " << c.motor << " kW, edition " << c.edition);
        Model m;
        Compose(m, {{3, 0}, {13, 0}, {3, 0}});
        ReLayout(m);
        m.view.settings.Combo2 = c.edition;
        m.circuits.FanMark[0] = c.wheel;
        m.circuits.MotN[0] = c.motor;
        FanSectDim(m);
        EXPECT_FLOAT_EQ(m.sections.SecL[2], c.length);
        EXPECT_EQ(m.sections.Tables.MSFlexGrid1.At(2, 5), std::to_string(static_cast<int>(c.length)));
        EXPECT_FLOAT_EQ(m.sections.SecX1[3], m.sections.SecX2[2]) << "the next section follows the new length";
    }
}

TEST(FanSectDim, LongSectionsTakeTheirMassBySizeCodeAndTier)
{
    struct Case {
        int size;
        int code;
        int tier;
        std::string mass;
    };
    // The sample catalogue holds size 12 only: for the other sizes the
    // catalogue mass cell stays as the fixture's size-12 rows filled it.
    for (const Case& c : {Case{12, 13, 0, "417"}, Case{12, 13, 1, "410"}, Case{12, 14, 0, "420"}, Case{12, 14, 1, "413"},
                          Case{25, 14, 1, "1014"}, Case{6, 13, 0, "113"}}) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " code " << c.code << " tier " << c.tier);
        Model m;
        Compose(m, {{3, 0}, {3, 0}, {c.code, c.tier}});
        ReLayout(m);
        // Seeding 113 shows which cases overwrite the mass: the size-6 case leaves it as it was.
        m.sections.Tables.MSFlexGrid1.At(3, 6) = "113";
        m.unit.SizeNo = static_cast<std::uint8_t>(c.size);
        m.circuits.FanMark = {"10Z", "10Z"};
        FanSectDim(m);
        EXPECT_EQ(m.sections.Tables.MSFlexGrid1.At(3, 6), c.mass);
    }
}

// A long fan 13 at 22 kW takes 417 and A1 keeps its 101, so the total is 417 + 101 + 103 with
// position 3's mass. The second unit runs Drawing before FanSectDim, and only there does the total
// include the 20 + 38 kg end items. A 630Z at 4 kW keeps 113.
TEST(FanSectDim, ShortSectionsAndOtherCodesKeepTheCatalogueMassAndTheTotalIsRecomputed)
{
    Model m;
    Compose(m, {{13, 0}, {1, 0}, {3, 0}});
    ReLayout(m);
    m.sections.EndOpt[0][0] = 1; // end damper and mounting frame: 20 + 38 kg
    m.circuits.FanMark[0] = "10Z";
    m.circuits.MotN[0] = 22;
    FanSectDim(m);
    const GridContents& g = m.sections.Tables.MSFlexGrid1;
    EXPECT_EQ(g.At(1, 6), "417");
    EXPECT_EQ(g.At(2, 6), "101") << "A1 keeps its own mass";
    EXPECT_EQ(m.view.main.Text11.Text, std::to_string(417 + 101 + 103));

    Model shortFan;
    Compose(shortFan, {{13, 0}, {3, 0}});
    ReLayout(shortFan);
    shortFan.sections.EndOpt[0][0] = 1;
    Drawing(shortFan);
    shortFan.circuits.FanMark[0] = "630Z";
    shortFan.circuits.MotN[0] = 4;
    FanSectDim(shortFan);
    EXPECT_EQ(shortFan.sections.Tables.MSFlexGrid1.At(1, 6), "113");
    EXPECT_EQ(shortFan.view.main.Text11.Text, std::to_string(113 + 103 + 20 + 38));
}

} // namespace
} // namespace qo
