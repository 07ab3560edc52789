/*
 * Checks how Zazor turns a fan's pressure surplus into an inlet gap from two consecutive "Zazor"
 * rows of its wheel mark. It interpolates the gap between the rows' pressures, then raises it to
 * at least 1.3 times the rows' gap difference. It writes the power interpolated at that gap into
 * GapIn. A wheel without rows needs no gap, and a lone row is reported as a problem.
 */
#include <gtest/gtest.h>

#include "calc/InletGap.h"
#include "core/support/TempCatalogue.h"
#include "platform/CatalogueFiles.h"

namespace qo {
namespace {

// A "Zazor" table with the given rows after a header, opened as DbMain.
struct GapFixture {
    test::TempCatalogue files;
    Model m;
    ScriptedPrompt prompt;
    explicit GapFixture(const std::string& rows)
    {
        files.Build("Qo", "CREATE TABLE \"Zazor\" (f0 INTEGER, f1 TEXT, f2 INTEGER, f3 REAL, f4 REAL, f5 REAL, f6 REAL, "
                          "f7 REAL, f8 REAL);" + rows);
        m.catalogue.DbMain = OpenCatalogue(files.path(), "Qo");
        m.circuits.CurSide = 0;
        m.circuits.FanMark[0] = "630Z";
        m.circuits.AirFlow[0] = 10000;
        // -1 marks "not written", so the failing case can show that Zazor left GapIn alone.
        m.circuits.GapIn[0] = -1;
    }
};

TEST(Zazor, InterpolatesTheGapAndRaisesItToThirteenTenthsOfTheRowDifference)
{
    // Constant pressures 100 and 200 Pa, powers 2 and 3 kW at gaps 4 and 10 mm.
    GapFixture f("INSERT INTO Zazor VALUES (1, '500Z', 0, 0, 0, 0, 0, 0, 0);"
                 "INSERT INTO Zazor VALUES (2, '630Z', 4, 100, 0, 0, 2, 0, 0);"
                 "INSERT INTO Zazor VALUES (3, '630Z', 10, 200, 0, 0, 3, 0, 0);");
    f.m.circuits.FanRes3[0] = 350;
    f.m.circuits.FreeP[0] = 300; // surplus 50 Pa: 4 + 6 * 50 / 100 = 7 mm
    EXPECT_FLOAT_EQ(Zazor(f.m, f.prompt), 7.8f); // raised to 1.3 * 6
    // Power at 7.8 mm is 2 + (7.8 - 4) / 6 * (3 - 2) = 2.6333 kW.
    EXPECT_NEAR(f.m.circuits.GapIn[0], 2.6333f, 1e-4);
    f.m.circuits.FanRes3[0] = 450; // surplus 150 Pa: 13 mm
    // 13 mm already exceeds the 7.8 mm floor, so it is returned unchanged.
    EXPECT_FLOAT_EQ(Zazor(f.m, f.prompt), 13);
    EXPECT_TRUE(f.prompt.shown.empty());
}

TEST(Zazor, FanWithoutRowsNeedsNoGap)
{
    GapFixture f("INSERT INTO Zazor VALUES (1, '500Z', 4, 100, 0, 0, 2, 0, 0);"
                 "INSERT INTO Zazor VALUES (2, '500Z', 10, 200, 0, 0, 3, 0, 0);");
    EXPECT_EQ(Zazor(f.m, f.prompt), 0);
    EXPECT_EQ(f.m.circuits.GapIn[0], 0);
    EXPECT_TRUE(f.prompt.shown.empty());
}

TEST(Zazor, PairWithoutItsSecondRowIsAProblem)
{
    GapFixture f("INSERT INTO Zazor VALUES (1, '630Z', 4, 100, 0, 0, 2, 0, 0);");
    EXPECT_EQ(Zazor(f.m, f.prompt), 0);
    // GapIn keeps -1 here, unlike the zero written when the wheel has no rows at all.
    EXPECT_EQ(f.m.circuits.GapIn[0], -1);
    ASSERT_EQ(f.prompt.texts(), std::vector<std::string>{"Проблема с определением зазора"});
    EXPECT_EQ(f.prompt.shown[0].icon, PromptIcon::Critical);
}

} // namespace
} // namespace qo
