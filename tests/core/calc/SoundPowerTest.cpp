#include <gtest/gtest.h>

#include "calc/SoundPower.h"
#include "core/support/TempCatalogue.h"
#include "platform/CatalogueFiles.h"

namespace qo {
namespace {

// Fan code 63 from 0 to 3000 rpm looks up abscissa 5, which lies halfway
// between the outlet spectra 80 dB (abscissa 4) and 90 dB (abscissa 6) in
// every band.
struct SoundFixture {
    test::TempCatalogue files;
    Model m;
    SoundFixture()
    {
        files.Build("Qo", "CREATE TABLE \"Acoustics\" (f0 INTEGER, f1 INTEGER, f2 INTEGER, f3 INTEGER, f4 REAL, f5 INTEGER, "
                          "f6 INTEGER, f7 INTEGER);"
                          "INSERT INTO Acoustics VALUES (1, 50, 0, 3000, 1, 0, 0, 0);"
                          "INSERT INTO Acoustics VALUES (2, 63, 0, 3000, 4, 0, 0, 0);"
                          "INSERT INTO Acoustics VALUES (3, 63, 0, 3000, 9, 0, 0, 0);"
                          "CREATE TABLE \"Acoustics2\" (f0 INTEGER, f1 INTEGER, f2 REAL, f3 REAL, f4 REAL, f5 REAL, f6 REAL, "
                          "f7 REAL, f8 REAL, f9 REAL);"
                          "INSERT INTO Acoustics2 VALUES (1, 63, 4, 80, 80, 80, 80, 80, 80, 80);"
                          "INSERT INTO Acoustics2 VALUES (2, 63, 6, 90, 90, 90, 90, 90, 90, 90);"
                          "INSERT INTO Acoustics2 VALUES (3, 71, 1, 99, 99, 99, 99, 99, 99, 99);");
        m.catalogue.DbMain = OpenCatalogue(files.path(), "Qo");
        m.run.InCalc = 2;
        m.sections.NSec = 1;
        m.sections.SecType[1] = 13;
        m.sections.SecX1[1] = 1000;
        m.sections.FanPos[0] = 1;
    }
    std::vector<float> Bands(const CircuitData::PerSide<CircuitData::Bands>& row) const
    {
        return {row[0][0], row[0][3], row[0][4], row[0][5], row[0][6], row[0][7], row[0][8], row[0][9]};
    }
};

TEST(AcousticLw, OutletInterpolatedInletTwoBelowSurroundingsLessTheCasing)
{
    SoundFixture f;
    AcousticLw(f.m, "630Z", 1450);
    EXPECT_EQ(f.Bands(f.m.circuits.SndOut), (std::vector<float>{92, 85, 85, 85, 85, 85, 85, 85}));
    EXPECT_EQ(f.Bands(f.m.circuits.SndIn), (std::vector<float>{90, 83, 83, 83, 83, 83, 83, 83}));
    EXPECT_EQ(f.Bands(f.m.circuits.SndSur), (std::vector<float>{71, 75, 72, 65, 63, 65, 56, 53}));
}

TEST(AcousticLw, SideWithSectionsButNoSilencer)
{
    SoundFixture f;
    f.m.sections.NSec = 2; // a filter before the supply fan, nothing after it
    f.m.sections.SecType[2] = 3;
    f.m.sections.SecX1[2] = 0;
    AcousticLw(f.m, "630Z", 1450);
    EXPECT_EQ(f.Bands(f.m.circuits.SndIn), (std::vector<float>{86, 81, 81, 81, 80, 80, 77, 77}));
    EXPECT_EQ(f.Bands(f.m.circuits.SndOut), (std::vector<float>{92, 85, 85, 85, 85, 85, 85, 85}));
}

TEST(AcousticLw, SilencersAttenuateTwiceAtMost)
{
    SoundFixture f;
    // Three silencers after the supply fan: 1 + 0.9 times the silencer row on the outlet.
    f.m.sections.NSec = 4;
    for (int i = 2; i <= 4; ++i) {
        f.m.sections.SecType[i] = 15;
        f.m.sections.SecX1[i] = 1000.0f * static_cast<float>(i);
    }
    AcousticLw(f.m, "630Z", 1450);
    EXPECT_FLOAT_EQ(f.m.circuits.SndOut[0][3], 67); // 85 - 1.9 * 9.3 = 67.33
    EXPECT_FLOAT_EQ(f.m.circuits.SndOut[0][9], 28); // 85 - 1.9 * 30.1 = 27.81
}

TEST(AcousticLw, NoLookupOutsideACalculationNoCorrectionWithoutAFan)
{
    SoundFixture f;
    f.m.run.InCalc = 0;
    AcousticLw(f.m, "630Z", 1450);
    EXPECT_FLOAT_EQ(f.m.circuits.SndOut[0][3], 0); // nothing read
    SoundFixture g;
    g.m.sections.FanPos[0] = 0; // no fan section: the rows as read, nothing else
    AcousticLw(g.m, "630Z", 1450);
    EXPECT_FLOAT_EQ(g.m.circuits.SndOut[0][3], 85);
    EXPECT_FLOAT_EQ(g.m.circuits.SndIn[0][3], 0);
}

} // namespace
} // namespace qo
