// The sample catalogue keeps the rules its readers rely on: row limits,
// variant numbers equal to row positions, inlet-gap rows in pairs, fan curves
// that stay positive where the selections evaluate them, direct-drive motors
// the wheel can take, motors that reach their fans' top speeds at a frequency
// a drive gives them, frequency variants whose speed search has speeds to
// try, and fan curve tables row-aligned with their series.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/shell/SampleTable.h"
#include "platform/CatalogueFiles.h"
#include "platform/CatalogueScan.h"

namespace qo {
namespace {

using test::SampleTable;

TEST(SampleCatalogueRules, ScannedTablesStayWithinTheirRowCounters)
{
    struct Limit {
        const char* db;
        const char* table;
        int rows;
    };
    for (const Limit& l : {Limit{"Qo", "Секции", 32767}, Limit{"Qo", "Teploobm", 32767}, Limit{"Frq", "frq", 32767},
                           Limit{"Frq", "Dir", 32767}, Limit{"Qo", "Fans", 255}, Limit{"Qo", "Engine", 255},
                           Limit{"Qo", "EngineD", 255}, Limit{"Qo", "EngineF", 255}, Limit{"Qo", "Zazor", 255},
                           Limit{"Qo", "Acoustics2", 255}, Limit{"VOV", "Mass", 254}, Limit{"VIR", "Mass", 254},
                           Limit{"JXO", "JXO", 55}, Limit{"COQ", "COQ", 19}, Limit{"QJDY", "DY", 19}}) {
        auto rs = SampleTable(l.db, l.table);
        ASSERT_TRUE(rs) << l.db << " " << l.table;
        EXPECT_GT(rs->RecordCount(), 0) << l.table;
        EXPECT_LE(rs->RecordCount(), l.rows) << l.table;
    }
}

// Each sectional wheel's largest speed, rpm, by its name.
std::map<std::string, double> WheelTopSpeeds()
{
    std::map<std::string, double> top;
    ScanAll(SampleTable("Qo", "Fans").get(), RowCounter::Bits8, [&](const Recordset& r) { top[FieldText(r, 1)] = FieldNumber(r, 4); });
    return top;
}

// Each motor's speed, rpm, by its number in an edition's motor table.
std::map<int, double> MotorSpeeds(const char* table)
{
    std::map<int, double> speed;
    ScanAll(SampleTable("Qo", table).get(), RowCounter::Bits8,
            [&](const Recordset& r) { speed[static_cast<int>(FieldNumber(r, 0))] = FieldNumber(r, 3); });
    return speed;
}

TEST(SampleCatalogueRules, DriveVariantsAreNumberedByRowAndPointAtKnownWheelsAndMotors)
{
    const std::map<std::string, double> wheelTopSpeed = WheelTopSpeeds();
    const std::map<int, double> motorSpeed = MotorSpeeds("Engine");
    for (const char* table : {"EngineD", "EngineF"}) {
        int row = 0;
        ScanAll(SampleTable("Qo", table).get(), RowCounter::Bits8, [&](const Recordset& r) {
            ++row;
            EXPECT_EQ(FieldNumber(r, 0), row) << table;
            const std::string wheel = FieldText(r, 2);
            const int motor = static_cast<int>(FieldNumber(r, 3));
            ASSERT_TRUE(wheelTopSpeed.count(wheel)) << wheel;
            ASSERT_TRUE(motorSpeed.count(motor)) << motor;
            if (std::string(table) == "EngineD") {
                EXPECT_LE(motorSpeed.at(motor), wheelTopSpeed.at(wheel) * 1.005) << row;
            }
        });
    }
}

TEST(SampleCatalogueRules, WheelCurvesStayPositiveBeyondTheirLargestFlow)
{
    ScanAll(SampleTable("Qo", "Fans").get(), RowCounter::Bits8, [](const Recordset& r) {
        const double lmax = FieldNumber(r, 2);
        auto poly = [&r](int first, double q) {
            double v = 0;
            for (int k = 4; k >= 0; --k) v = v * q + FieldNumber(r, first + k);
            return v;
        };
        EXPECT_GT(poly(5, lmax), 0) << FieldText(r, 1);
        for (double q = 0; q <= 1.2 * lmax + 16; q += lmax / 50) EXPECT_GT(poly(11, q), 0) << FieldText(r, 1) << " " << q;
    });
}

// A wheel's largest pressure is the top of its own curve, not above it.
TEST(SampleCatalogueRules, WheelsLargestPressureIsTheTopOfTheirCurve)
{
    ScanAll(SampleTable("Qo", "Fans").get(), RowCounter::Bits8, [](const Recordset& r) {
        double top = 0;
        for (double q = 0; q <= FieldNumber(r, 2); q += FieldNumber(r, 2) / 1000) {
            double p = 0;
            for (int k = 4; k >= 0; --k) p = p * q + FieldNumber(r, 5 + k);
            top = std::max(top, p);
        }
        EXPECT_LE(FieldNumber(r, 3), top) << FieldText(r, 1);
        EXPECT_GT(FieldNumber(r, 3), top - 10) << FieldText(r, 1);
    });
}

// No section's free area exceeds its cross-section; the heat exchangers,
// whose plates stand across the casing, may face more.
TEST(SampleCatalogueRules, FreeAreasLieWithinTheCrossSection)
{
    ScanAll(SampleTable("Qo", "Секции").get(), RowCounter::Bits16, [](const Recordset& r) {
        if (FieldText(r, 2).rfind('R', 0) == 0) return;
        EXPECT_LE(FieldNumber(r, 10), FieldNumber(r, 4) * FieldNumber(r, 5) / 1e6) << FieldText(r, 2) << " size " << FieldNumber(r, 1);
    });
}

// A bag filter holds more than a panel filter: its drop is larger at every velocity.
TEST(SampleCatalogueRules, BagFiltersDropMoreThanThePanelFilter)
{
    std::map<std::string, std::vector<double>> drops;
    ScanAll(SampleTable("Qo", "SectionAD").get(), RowCounter::Bits8, [&](const Recordset& r) {
        const std::string element = FieldText(r, 1);
        if (element != "F3" && element != "F4" && element != "F5") return;
        for (double v = 1; v <= 4; v += 0.5) {
            double p = 0;
            for (int k = 5; k >= 0; --k) p = p * v + FieldNumber(r, 2 + k);
            drops[element].push_back(p);
        }
    });
    ASSERT_EQ(drops.size(), 3u);
    for (std::size_t i = 0; i < drops["F3"].size(); ++i) {
        EXPECT_GT(drops["F4"][i], drops["F3"][i]) << i;
        EXPECT_GT(drops["F5"][i], drops["F3"][i]) << i;
    }
}

TEST(SampleCatalogueRules, InletGapRowsComeInPairsPerWheel)
{
    std::string previous;
    int run = 0;
    ScanAll(SampleTable("Qo", "Zazor").get(), RowCounter::Bits8, [&](const Recordset& r) {
        const std::string wheel = FieldText(r, 1);
        if (wheel == previous) {
            ++run;
        } else {
            EXPECT_TRUE(run == 0 || run == 2) << previous;
            previous = wheel;
            run = 1;
        }
    });
    EXPECT_EQ(run, 2) << previous;
}

TEST(SampleCatalogueRules, CurveTablesFollowTheirSeriesRowByRow)
{
    struct Pair {
        const char* db;
        const char* series;
        const char* curves;
    };
    for (const Pair& p : {Pair{"VOV", "BJX", "FanBJX"}, Pair{"VOV", "VOV", "Fan"}, Pair{"VOV", "DIJ", "FanDIJ"},
                          Pair{"VOV", "GZ", "FanDIJ"}, Pair{"VIR", "VIR", "Fan"}}) {
        auto series = SampleTable(p.db, p.series);
        auto curves = SampleTable(p.db, p.curves);
        ASSERT_TRUE(series && curves) << p.series;
        EXPECT_EQ(series->RecordCount(), curves->RecordCount()) << p.series;
    }
    // The compact models reach their fan and motor rows by position.
    auto models = SampleTable("JXO", "JXO");
    const int fans = SampleTable("JXO", "Fan")->RecordCount();
    const int motors = SampleTable("JXO", "Engine")->RecordCount();
    ScanAll(models.get(), RowCounter::Bits8, [&](const Recordset& r) {
        EXPECT_GE(FieldNumber(r, 3), 1);
        EXPECT_LE(FieldNumber(r, 3), fans);
        EXPECT_GE(FieldNumber(r, 4), 1);
        EXPECT_LE(FieldNumber(r, 4), motors);
    });
}

TEST(SampleCatalogueRules, CompactFansRunAboveTheirMotorsWithPlausibleEfficiency)
{
    auto fans = SampleTable("JXO", "Fan");
    auto motors = SampleTable("JXO", "Engine");
    int row = 0;
    ScanAll(SampleTable("JXO", "JXO").get(), RowCounter::Bits8, [&](const Recordset& model) {
        // Models 24 on are the plug fans, whose second polynomial is their shaft power.
        if (++row > 23) return;
        MoveToRow(fans.get(), static_cast<int>(FieldNumber(model, 3)));
        MoveToRow(motors.get(), static_cast<int>(FieldNumber(model, 4)));
        const double lmax = FieldNumber(*fans, 3);
        EXPECT_LT(FieldNumber(*motors, 3), FieldNumber(*fans, 5)) << FieldText(model, 1);
        double peak = 0;
        for (double q = lmax / 20; q <= lmax; q += lmax / 20) {
            double eff = 0;
            for (int k = 4; k >= 0; --k) eff = eff * q + FieldNumber(*fans, 14 + k);
            EXPECT_GT(eff, 0) << FieldText(model, 1) << " " << q;
            peak = std::max(peak, eff);
        }
        EXPECT_GE(peak, 40) << FieldText(model, 1);
        EXPECT_LE(peak, 80) << FieldText(model, 1);
    });
}

// A drive gives a standard motor about 60 Hz at most.
constexpr double kTopDriveFrequency = 62; // Hz

// The frequency at which a motor of `motorSpeed` rpm on the mains turns at `fanSpeed`.
double DriveFrequency(double fanSpeed, double motorSpeed) { return 50 * fanSpeed / motorSpeed; }

// The frequency selection searches a variant's speeds from this share of its
// motor's speed (35 Hz) up to its wheel's largest speed.
constexpr double kLowestSpeedShare = 0.7;

// Every frequency variant has speeds to search, with each edition's motor
// table: one whose search starts above its wheel's largest speed is never
// chosen.
TEST(SampleCatalogueRules, EveryFrequencyVariantHasSpeedsToSearch)
{
    const std::map<std::string, double> wheelTopSpeed = WheelTopSpeeds();
    for (const char* table : {"Engine", "EngineOMB", "EngineSalmik"}) {
        const std::map<int, double> motorSpeed = MotorSpeeds(table);
        ScanAll(SampleTable("Qo", "EngineF").get(), RowCounter::Bits8, [&](const Recordset& r) {
            const double start = kLowestSpeedShare * motorSpeed.at(static_cast<int>(FieldNumber(r, 3)));
            EXPECT_LT(start, wheelTopSpeed.at(FieldText(r, 2))) << table << " variant " << FieldNumber(r, 0);
        });
    }
}

// A regulated fan's speed goes up to its top: a sectional wheel's largest
// speed, a compact fan's reference speed; each motor it is built with
// reaches it within the drive's frequency, in every edition's motor table.
// A second-line fan raised above its speed (to a top speed, 0 where it has
// none) stays within it too. The other families' fans run at their speed.
TEST(SampleCatalogueRules, MotorsReachTheirFansTopSpeedsAtADrivesFrequency)
{
    const std::map<std::string, double> wheelTopSpeed = WheelTopSpeeds();
    for (const char* table : {"Engine", "EngineOMB", "EngineSalmik"}) {
        const std::map<int, double> motorSpeed = MotorSpeeds(table);
        ScanAll(SampleTable("Qo", "EngineF").get(), RowCounter::Bits8, [&](const Recordset& r) {
            const double top = wheelTopSpeed.at(FieldText(r, 2)), motor = motorSpeed.at(static_cast<int>(FieldNumber(r, 3)));
            EXPECT_LE(DriveFrequency(top, motor), kTopDriveFrequency) << table << " variant " << FieldNumber(r, 0);
        });
    }
    auto fans = SampleTable("JXO", "Fan");
    for (const char* table : {"Engine", "EngineOMB", "EngineSalmik"}) {
        auto motors = SampleTable("JXO", table);
        ScanAll(SampleTable("JXO", "JXO").get(), RowCounter::Bits8, [&](const Recordset& model) {
            MoveToRow(fans.get(), static_cast<int>(FieldNumber(model, 3)));
            MoveToRow(motors.get(), static_cast<int>(FieldNumber(model, 4)));
            EXPECT_LE(DriveFrequency(FieldNumber(*fans, 5), FieldNumber(*motors, 3)), kTopDriveFrequency)
                << table << " " << FieldText(model, 1) << " " << FieldText(*motors, 1);
        });
    }
    for (const char* series : {"DIJ", "GZ"})
        ScanAll(SampleTable("VOV", series).get(), RowCounter::Bits8, [&](const Recordset& r) {
            const double top = FieldNumber(r, 8);
            if (top > 0) {
                EXPECT_LE(DriveFrequency(top, FieldNumber(r, 4)), kTopDriveFrequency) << FieldText(r, 1);
            }
        });
}

} // namespace
} // namespace qo
