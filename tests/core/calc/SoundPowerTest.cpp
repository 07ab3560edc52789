#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "calc/SoundPower.h"
#include "core/support/TempCatalogue.h"
#include "model/UnitFamily.h"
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
                          "INSERT INTO Acoustics VALUES (4, 63, 0, 3000, 4, 0, 0, 7);"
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

// A compact unit opens the main catalogue itself and finds its fan by the
// series key; its casing loses less than a sectional one.
TEST(AcousticLw, CompactFanFoundByItsSeriesKey)
{
    SoundFixture f;
    f.m.catalogue.DbMain.reset();
    f.m.unit.AppPath = f.files.path();
    SetFamily(f.m, UnitFamily::Compact);
    f.m.unit.FanNo = 2;
    f.m.series.CatInt[2][1] = 7;
    AcousticLw(f.m, "", 1450);
    EXPECT_EQ(f.Bands(f.m.circuits.SndOut), (std::vector<float>{92, 85, 85, 85, 85, 85, 85, 85}));
    EXPECT_EQ(f.Bands(f.m.circuits.SndSur), (std::vector<float>{76, 78, 76, 71, 70, 71, 64, 62}));
}

// A channel fan (code 57) reads inlet, outlet and surroundings from six rows
// of the duct-line table at its static pressure; a compact unit's
// surroundings lose 7 dB, a sectional unit's are the outlet less the casing.
TEST(AcousticLw, ChannelFanReadsItsSixRowsAtTheStaticPressure)
{
    SoundFixture f;
    std::string rows = "CREATE TABLE \"Acoustic\" (f0 INTEGER, f1 INTEGER, f2 INTEGER, f3 INTEGER, f4 REAL, f5 REAL, f6 REAL, "
                       "f7 REAL, f8 REAL, f9 REAL, f10 REAL, f11 REAL, f12 REAL, f13 REAL, f14 REAL);"
                       "INSERT INTO Acoustic VALUES (1, 4, 0, 1, 100, 0, 0, 0, 70, 70, 70, 70, 70, 70, 70);";
    for (int position = 1; position <= 6; ++position) {
        const std::string level = std::to_string(60 + 10 * position);
        std::string bands;
        for (int k = 0; k < 7; ++k) bands += ", " + level;
        rows += "INSERT INTO Acoustic VALUES (" + std::to_string(position + 1) + ", 5, 0, " + std::to_string(position) +
                ", " + (position % 2 == 1 ? "100" : "300") + ", 0, 0, 0" + bands + ");";
    }
    f.files.Build("VOV", rows);
    f.m.unit.AppPath = f.files.path();
    f.m.sections.SecType[1] = 57;
    f.m.unit.FanNo = 3;
    f.m.series.CatInt[3][5] = 5;
    f.m.circuits.FanRes3[0] = 150;
    f.m.run.InCalc = 0; // read outside a calculation too
    for (const auto family : {UnitFamily::Compact, UnitFamily::Sectional}) {
        SetFamily(f.m, family);
        AcousticLw(f.m, "", 0);
        // Inlet 70..80 at 100..300 Pa, outlet 90..100, surroundings 110..120: a quarter of the way at 150 Pa.
        EXPECT_FLOAT_EQ(f.m.circuits.SndIn[0][3], 73);
        EXPECT_FLOAT_EQ(f.m.circuits.SndOut[0][3], 93);
        EXPECT_FLOAT_EQ(f.m.circuits.SndSur[0][3], family == UnitFamily::Compact ? 106 : 83);
    }
}

// A fan whose sound data the catalogue lacks gets no levels: the three rows
// are emptied rather than left with the numbers of the fan before, and the
// side is marked as without sound data.
struct MissingSound {
    const char* name;
    void (*setUp)(SoundFixture& f);
    std::string key;
};

void PrintTo(const MissingSound& c, std::ostream* os) { *os << c.name; }

class FanWithoutSoundData : public ::testing::TestWithParam<MissingSound> {};

TEST_P(FanWithoutSoundData, EmptiesTheRows)
{
    const MissingSound& c = GetParam();
    SoundFixture f;
    AcousticLw(f.m, "630Z", 1450); // a fan with data first
    ASSERT_TRUE(f.m.circuits.SoundKnown[0]);
    ASSERT_FLOAT_EQ(f.m.circuits.SndOut[0][3], 85);
    c.setUp(f);
    AcousticLw(f.m, c.key, 1450);
    EXPECT_FALSE(f.m.circuits.SoundKnown[0]);
    for (const auto* row : {&f.m.circuits.SndIn, &f.m.circuits.SndOut, &f.m.circuits.SndSur})
        EXPECT_EQ(f.Bands(*row), std::vector<float>(8, 0.0f));
    // Outside a calculation nothing is looked up, and nothing comes back.
    f.m.run.InCalc = 0;
    AcousticLw(f.m, "630Z", 1450);
    EXPECT_FALSE(f.m.circuits.SoundKnown[0]);
    EXPECT_FLOAT_EQ(f.m.circuits.SndOut[0][3], 0);
}

void Keep(SoundFixture&) {}
void Compact(SoundFixture& f)
{
    f.m.catalogue.DbMain.reset();
    f.m.unit.AppPath = f.files.path();
    SetFamily(f.m, UnitFamily::Compact);
    f.m.unit.FanNo = 2;
    f.m.series.CatInt[2][1] = 8; // no speed band of this key
}
void ChannelFanWithoutRows(SoundFixture& f)
{
    f.files.Build("VOV", "CREATE TABLE \"Acoustic\" (f0 INTEGER, f1 INTEGER, f2 INTEGER, f3 INTEGER, f4 REAL, f5 REAL, "
                         "f6 REAL, f7 REAL, f8 REAL, f9 REAL, f10 REAL, f11 REAL, f12 REAL, f13 REAL, f14 REAL);"
                         "INSERT INTO Acoustic VALUES (1, 4, 0, 1, 100, 0, 0, 0, 70, 70, 70, 70, 70, 70, 70);"
                         "INSERT INTO Acoustic VALUES (2, 4, 0, 2, 300, 0, 0, 0, 80, 80, 80, 80, 80, 80, 80);");
    f.m.unit.AppPath = f.files.path();
    f.m.sections.SecType[1] = 57;
    f.m.unit.FanNo = 3;
    f.m.series.CatInt[3][5] = 4; // two of the six rows
}

INSTANTIATE_TEST_SUITE_P(
    Sources, FanWithoutSoundData,
    ::testing::Values(MissingSound{"CodeWithoutSpectrum", Keep, "500Z"}, // a speed band but no spectrum
                      MissingSound{"CodeNotInTheTables", Keep, "990Z"},
                      MissingSound{"KeyNotANumber", Keep, "AB"},
                      MissingSound{"CompactKeyWithoutSpeedBand", Compact, ""},
                      MissingSound{"ChannelFanOfTwoRows", ChannelFanWithoutRows, ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qo
