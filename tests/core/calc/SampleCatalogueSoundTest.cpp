// The sample catalogue's fans sound as fans do, read as the sound lookup
// reads them: every sectional wheel and compact fan has sound data at every
// speed it runs at, its sound power rises with speed by the fan laws
// (50 log n2/n1, 15 dB per doubling), and a larger wheel is louder at one
// speed. Every duct-line fan has its sound rows, near 40 + 10 log Q + 20 log p.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "calc/SoundPower.h"
#include "core/shell/SampleTable.h"
#include "model/UnitFamily.h"
#include "platform/CatalogueFiles.h"
#include "platform/CatalogueScan.h"

namespace qo {
namespace {

using test::SampleTable;

// The fan law of sound power over speed, dB.
double FanLawRise(double n1, double n2) { return 50 * std::log10(n2 / n1); }

// The sample's rows lie within a few dB of the fan law: its speed bands
// step five or two to the octave.
constexpr double kFanLawTolerance = 3.0; // dB

// A sectional unit of one fan section during a calculation on the sample catalogue.
struct SampleSound {
    Model m;
    SampleSound()
    {
        m.unit.AppPath = QO_CATALOGUE_DIR;
        m.catalogue.DbMain = OpenCatalogue(QO_CATALOGUE_DIR, "Qo");
        m.run.InCalc = 2;
        m.sections.NSec = 1;
        m.sections.SecType[1] = 13;
        m.sections.FanPos[0] = 1;
    }
    // The outlet's A-weighted total of fan `key` at `rpm`; none without sound data.
    std::optional<float> Outlet(const std::string& key, float rpm)
    {
        AcousticLw(m, key, rpm);
        if (!m.circuits.SoundKnown[0]) return std::nullopt;
        return m.circuits.SndOut[0][0];
    }
};

TEST(SampleCatalogueSound, EveryWheelSoundsAtEverySpeedAndFollowsTheFanLaws)
{
    SampleSound s;
    ASSERT_TRUE(s.m.catalogue.DbMain);
    int wheels = 0;
    ScanAll(SampleTable("Qo", "Fans").get(), RowCounter::Bits8, [&](const Recordset& r) {
        ++wheels;
        const std::string wheel = FieldText(r, 1);
        const double top = FieldNumber(r, 4);
        // From the belt drive's lowest speed to the wheel's top.
        for (double n = 500; n <= top; n += 50) EXPECT_TRUE(s.Outlet(wheel, static_cast<float>(n))) << wheel << " " << n;
        const auto half = s.Outlet(wheel, static_cast<float>(top / 2)), full = s.Outlet(wheel, static_cast<float>(top));
        ASSERT_TRUE(half && full) << wheel;
        EXPECT_NEAR(*full - *half, FanLawRise(top / 2, top), kFanLawTolerance) << wheel;
    });
    EXPECT_GE(wheels, 8);
    // 1000 to 2000 rpm, the fan law's 15 dB.
    const auto at1000 = s.Outlet("630Z", 1000), at2000 = s.Outlet("630Z", 2000);
    ASSERT_TRUE(at1000 && at2000);
    EXPECT_NEAR(*at2000 - *at1000, FanLawRise(1000, 2000), kFanLawTolerance);
}

TEST(SampleCatalogueSound, ALargerWheelIsLouderAtOneSpeed)
{
    SampleSound s;
    std::optional<float> previous;
    for (const char* wheel : {"450Z", "500Z", "630Z", "710Z", "800Z", "900Z", "10Z", "11Z", "12Z", "14Z"}) {
        const auto level = s.Outlet(wheel, 1000);
        ASSERT_TRUE(level) << wheel;
        if (previous) {
            EXPECT_GE(*level, *previous + 2) << wheel;
        }
        previous = level;
    }
}

// Every compact fan (the models' fans with a wheel, not the plug fans of the
// duct-line sound table) sounds from half its top speed to the top, rising
// by the fan law; its key never reads a sectional wheel's band.
TEST(SampleCatalogueSound, EveryCompactFanSoundsAndFollowsTheFanLaws)
{
    SampleSound s;
    s.m.catalogue.DbMain.reset();
    SetFamily(s.m, UnitFamily::Compact);
    s.m.unit.FanNo = 1;
    auto fans = SampleTable("JXO", "Fan");
    int row = 0;
    ScanAll(SampleTable("JXO", "JXO").get(), RowCounter::Bits8, [&](const Recordset& model) {
        if (++row > 23) return; // the plug fans
        const int key = static_cast<int>(FieldNumber(model, 3));
        ASSERT_TRUE(MoveToRow(fans.get(), key)) << FieldText(model, 1);
        const double top = FieldNumber(*fans, 5);
        s.m.series.CatInt[1][1] = static_cast<float>(key);
        for (double n = top / 2; n <= top; n += 50) EXPECT_TRUE(s.Outlet("", static_cast<float>(n))) << FieldText(model, 1) << " " << n;
        const auto half = s.Outlet("", static_cast<float>(top / 2)), full = s.Outlet("", static_cast<float>(top));
        ASSERT_TRUE(half && full) << FieldText(model, 1);
        EXPECT_NEAR(*full - *half, FanLawRise(top / 2, top), 2 * kFanLawTolerance) << FieldText(model, 1);
    });
    EXPECT_EQ(row, 31);
}

// The sound power a fan gives at pressure p on its curve, dB: about
// 40 + 10 log Q + 20 log p, Q in m3/s.
double EstimatedSoundPower(double flow, double pressure) { return 40 + 10 * std::log10(flow / 3600) + 20 * std::log10(pressure); }

// The flow at which a falling pressure polynomial (highest power first)
// gives pressure p, between no flow and `largest`.
double FlowAt(const Recordset& curve, int first, int count, double largest, double p)
{
    const auto pressure = [&](double q) {
        double v = 0;
        for (int k = 0; k < count; ++k) v = v * q + FieldNumber(curve, first + k);
        return v;
    };
    double lo = 0, hi = largest;
    for (int i = 0; i < 60; ++i) (pressure((lo + hi) / 2) > p ? lo : hi) = (lo + hi) / 2;
    return lo;
}

TEST(SampleCatalogueSound, EveryDuctLineFanHasItsSoundNearItsAirPower)
{
    struct Line {
        const char* db;
        const char* series;
        const char* curves;
        int curveFirst, curveCount;
        std::map<int, int> keyOfRow; // empty: the row is the key
    };
    const Line lines[] = {
        {"VOV", "VOV", "Fan", 2, 7, {}},
        {"VOV", "BJX", "FanBJX", 2, 7, {{1, 10}, {2, 11}, {3, 12}, {4, 13}, {5, 14}, {6, 15}, {7, 17}, {8, 18}, {9, 20}, {10, 21}}},
        {"VIR", "VIR", "Fan", 2, 4, {}}};
    for (const Line& line : lines) {
        auto series = SampleTable(line.db, line.series);
        auto curves = SampleTable(line.db, line.curves);
        auto sound = SampleTable(line.db, "Acoustic");
        ASSERT_TRUE(series && curves && sound) << line.series;
        for (int row = 1; row <= series->RecordCount(); ++row) {
            MoveToRow(series.get(), row);
            MoveToRow(curves.get(), row);
            const int key = line.keyOfRow.empty() ? row : line.keyOfRow.at(row);
            const std::string fan = FieldText(*series, 1);
            int positions = 0;
            ScanAll(sound.get(), RowCounter::Bits8, [&](const Recordset& r) {
                if (FieldNumber(r, 1) != key) return;
                ++positions;
                const int position = static_cast<int>(FieldNumber(r, 3));
                if (position != 3 && position != 4) return; // the outlet
                const double p = FieldNumber(r, 4), largest = FieldNumber(*series, 2);
                const double q = std::max(FlowAt(*curves, line.curveFirst, line.curveCount, largest, p), 0.3 * largest);
                EXPECT_NEAR(FieldNumber(r, 6), EstimatedSoundPower(q, p), 3) << fan << " at " << p << " Pa";
            });
            EXPECT_EQ(positions, 6) << fan;
        }
    }
}

} // namespace
} // namespace qo
