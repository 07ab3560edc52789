#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "charts/SeriesLoad.h"
#include "core/charts/MemoryDatabase.h"

namespace qo {
namespace {

using test::MemoryDatabase;
using test::Rec;
using test::Table;

Variant T(const char* s) { return Variant(std::string(s)); }

// A rectangular-line row: name, largest flow, size index, cross-section mm,
// and a fan's pressure, speed, power, current, mass and length. Its curves
// (RectangularLine) hold above zero up to the largest flow.
test::Fields LineRow(const char* name, double lmax, int size, int side1, int side2)
{
    return Rec(24, {{1, T(name)}, {2, lmax}, {3, 400.0}, {4, 2500.0}, {5, 0.5}, {6, 1.5}, {7, 20.0},
                    {9, static_cast<double>(size)}, {10, 0.8}, {11, 1.0}, {12, static_cast<double>(side1)},
                    {13, static_cast<double>(side2)}, {19, 500.0}, {22, 31.0}, {23, 650.0}});
}

// A fan's sound row: fan 2, position 4, at 71 Pa, a fan's level in every
// total and band (75 dB, the last band 81 dB).
test::Fields SoundRow()
{
    test::Fields row = Rec(15, {{1, 2.0}, {3, 4.0}, {4, 71.0}, {14, 81.0}});
    for (int k = 5; k <= 13; ++k) row[static_cast<std::size_t>(k)] = Variant(75.0);
    return row;
}

// The element, sound and band tables every channel database holds.
void AddElementTables(MemoryDatabase& db)
{
    db.tables["Mass"] = {Rec(12, {{1, T("KL1")}, {2, 1.0}, {3, 1.0}, {4, 1.0}, {5, 13.0}, {6, 200.0}, {7, 200.0}, {8, T("KLQ1")}, {9, T("KLO1")}, {10, T("KLS1")}, {11, T("KLR1")}})};
    db.tables["Acoustic"] = {SoundRow()};
    db.tables["SGa"] = {Rec(11, {{2, 5.0}, {3, 3.5}, {10, 40.0}})};
}

MemoryDatabase RectangularLine(int rows)
{
    MemoryDatabase db;
    for (int r = 1; r <= rows; ++r) {
        db.tables["VOV"].push_back(LineRow("VOV", 1000.0 * r, 1 + (r - 1) % 19, 455, 445));
        db.tables["Fan"].push_back(Rec(12, {{6, -1e-5}, {8, 400.0 + r}, {9, 1e-5}, {10, 0.1}, {11, 100.0}}));
    }
    AddElementTables(db);
    return db;
}

SeriesLoad LoadInto(SeriesCatalogue& c, MemoryDatabase& db, int family, int edition = 0, Recordset* motors = nullptr)
{
    std::uint8_t size = 0;
    return LoadSeries(c, size, &db, family, edition, motors);
}

TEST(ChannelSeries, FillsRowsSizesCurvesElementsAndSound)
{
    auto db = RectangularLine(2);
    db.tables["VOV"][1] = LineRow("VOV 50-25", 2000, 3, 454, 250);
    SeriesCatalogue c;
    ASSERT_TRUE(LoadInto(c, db, 3).whole);
    EXPECT_EQ(c.SizeTab[1][0], 46); // 455 mm: 45.5 cm to the even 46
    EXPECT_EQ(c.SizeTab[1][1], 44); // 445 mm: 44.5 cm to the even 44
    EXPECT_EQ(c.SizeTab[3][0], 45);
    EXPECT_EQ(c.CatName[2], "VOV 50-25");
    EXPECT_FLOAT_EQ(c.CatData[2][0], 2000);
    EXPECT_FLOAT_EQ(c.CatData[2][7], 3);   // field 9, the size index
    EXPECT_EQ(c.CatInt[2][0], 454);        // field 12 unscaled
    EXPECT_EQ(c.CatInt2[2][0], 31);
    EXPECT_EQ(c.CatInt2[2][1], 650);
    EXPECT_DOUBLE_EQ(c.CatPoly[2][6], 402);
    EXPECT_DOUBLE_EQ(c.CatPoly[2][4], -1e-5);
    EXPECT_DOUBLE_EQ(c.CatPoly2[2][2], 100);
    EXPECT_EQ(c.CatStr3[1][1][1], "KL1");
    EXPECT_FLOAT_EQ(c.MassF5[1][1][1], 13);
    EXPECT_EQ(c.MassF6[1][1][1], 200);
    EXPECT_FLOAT_EQ(c.CatSnd[2][4][1], 71);
    EXPECT_FLOAT_EQ(c.CatSnd[2][4][11], 81);
    EXPECT_FLOAT_EQ(c.CatSGa[5][1], 3.5f);
    EXPECT_FLOAT_EQ(c.CatSGa[5][8], 40);
    EXPECT_EQ(c.CatRows, 2);
}

TEST(ChannelSeries, AShorterSeriesLeavesTheRowsBeyondItAndClearsTheCurves)
{
    auto longer = RectangularLine(4);
    auto shorter = RectangularLine(2);
    SeriesCatalogue c;
    ASSERT_TRUE(LoadInto(c, longer, 3).whole);
    ASSERT_TRUE(LoadInto(c, shorter, 3).whole);
    EXPECT_EQ(c.CatRows, 2);
    EXPECT_FLOAT_EQ(c.CatData[4][0], 4000); // an earlier series' row stays
    EXPECT_EQ(c.CatName[4], "VOV");
    EXPECT_DOUBLE_EQ(c.CatPoly[2][6], 402);
    EXPECT_DOUBLE_EQ(c.CatPoly[4][6], 0); // but every curve is cleared first
}

TEST(ChannelSeries, AnEmptySeriesTableChangesNoRow)
{
    auto db = RectangularLine(2);
    SeriesCatalogue c;
    ASSERT_TRUE(LoadInto(c, db, 3).whole);
    db.tables["VOV"].clear();
    ASSERT_TRUE(LoadInto(c, db, 3).whole);
    EXPECT_EQ(c.CatName[2], "VOV");
    EXPECT_EQ(c.SizeTab[1][0], 46);
    EXPECT_EQ(c.CatRows, 0);
}

TEST(ChannelSeries, TheRoundLineFillsDiametersAndACubicAfterARectangularLoad)
{
    auto rect = RectangularLine(3);
    MemoryDatabase round;
    round.tables["VIR"] = {Rec(14, {{1, T("VIR 100")}, {2, 300.0}, {3, 350.0}, {4, 2500.0}, {5, 0.1}, {6, 0.5}, {7, 5.0},
                                    {8, 350.0}, {9, 160.0}, {10, 99.0}, {11, T("CIQ 100")}, {12, T("XOG 100")}, {13, T("JO 100")}})};
    round.tables["Fan"] = {Rec(9, {{2, -1e-5}, {5, 350.0}, {6, 2e-3}, {8, 2e-5}})};
    AddElementTables(round);
    round.tables["Mass"][0][7] = Variant(std::string("wide"));
    round.tables["Mass"][0][8] = Variant(160.0);
    SeriesCatalogue c;
    ASSERT_TRUE(LoadInto(c, rect, 3).whole);
    c.MassF7[1][1][1] = 77;
    ASSERT_TRUE(LoadInto(c, round, 7).whole);
    EXPECT_EQ(c.SizeTab[1][0], 100);
    EXPECT_EQ(c.SizeTab[1][1], 44); // the rectangular value stays
    EXPECT_DOUBLE_EQ(c.CatPoly[1][3], -1e-5);
    EXPECT_DOUBLE_EQ(c.CatPoly[1][6], 350);
    for (int k = 0; k <= 2; ++k) EXPECT_DOUBLE_EQ(c.CatPoly[1][k], 0);
    EXPECT_DOUBLE_EQ(c.CatPoly2[1][0], 2e-3);
    EXPECT_DOUBLE_EQ(c.CatPoly2[1][2], 2e-5);
    EXPECT_EQ(c.CatInt[1][0], 350);
    EXPECT_EQ(c.MassF7[1][1][1], 77); // a text in field 7 leaves it
    EXPECT_EQ(c.MassF8[1][1][1], 160);
    EXPECT_EQ(c.MassF6[1][1][1], 200);
}

TEST(ChannelSeries, MonoblockSizesComeFromTheRowMap)
{
    MemoryDatabase db;
    for (int r = 1; r <= 11; ++r) {
        db.tables["BJX"].push_back(Rec(18, {{1, T("BJX")}, {2, 1000.0}, {3, 400.0}, {4, 2500.0}, {5, 0.5}, {7, 20.0},
                                            {8, 25.0}, {9, 700.0}, {10, 450.0}, {12, 400.0 + 100 * r}, {13, 200.0},
                                            {14, 1000.0}, {15, T("PUL")}}));
        db.tables["FanBJX"].push_back(Rec(9, {{6, -1e-4}, {8, 450.0}}));
    }
    AddElementTables(db);
    SeriesCatalogue c;
    std::uint8_t size = 3;
    ASSERT_TRUE(LoadSeries(c, size, &db, 1, 0, nullptr).whole);
    EXPECT_EQ(c.SizeTab[6][0], 80);  // row 4, the last of size 6
    EXPECT_EQ(c.SizeTab[9][0], 150); // row 11 is not in the map: it goes to size 9 of row 10
    EXPECT_EQ(size, 9);
    EXPECT_EQ(c.CatInt[1][0], 1000);
    EXPECT_DOUBLE_EQ(c.CatPoly2[1][0], 0); // no power curve in this series
}

TEST(ChannelSeries, TheSecondLineReadsItsEditionsTable)
{
    MemoryDatabase db;
    db.tables["DIJ"] = {LineRow("DIJ 40-20", 1000, 2, 400, 200)};
    db.tables["GZ"] = {LineRow("GZ 40-20", 1000, 2, 400, 200)};
    db.tables["FanDIJ"] = {Rec(12, {{6, -1e-4}, {8, 400.0}})};
    AddElementTables(db);
    const char* designations[] = {"KL1", "", "", "KLQ1", "KLO1", "KLS1"};
    for (int edition : {0, 3, 4, 5}) {
        SeriesCatalogue c;
        ASSERT_TRUE(LoadInto(c, db, 6, edition).whole);
        EXPECT_EQ(c.CatName[1], edition == 5 ? "GZ 40-20" : "DIJ 40-20") << edition;
        EXPECT_EQ(c.CatStr3[1][1][1], designations[edition]) << edition;
    }
}

struct NameCase {
    int family;
    int edition;
    int field; // the field the name comes from
};

class SeriesNames : public ::testing::TestWithParam<NameCase> {};

// The name fields of each family hold "f" and their number (after the
// series' name for the round line, whose names start with it); the others
// numbers.
TEST_P(SeriesNames, ComeFromTheEditionsField)
{
    const NameCase& nc = GetParam();
    const std::map<int, std::vector<int>> nameFields = {{1, {1, 15, 16, 17}}, {2, {1, 17, 18}}, {4, {1, 18, 19, 20}}, {7, {1, 11, 12, 13}}};
    const std::string series = nc.family == 7 ? "VIR " : "";
    test::Fields row(24, Variant(2.0));
    row[0] = Variant(1.0);
    for (int f : nameFields.at(nc.family)) row[static_cast<std::size_t>(f)] = Variant(series + "f" + std::to_string(f));
    MemoryDatabase db;
    const char* tables[][2] = {{"BJX", "FanBJX"}, {"COQ", "FanCOQ"}, {"DY", "FanDY"}, {"VIR", "Fan"}};
    for (const auto& [series, curve] : tables) {
        db.tables[series] = {row};
        // A falling curve: the round line's is a cubic, the others' of the sixth degree.
        db.tables[curve] = {std::string(series) == "VIR" ? Rec(12, {{4, -1.0}, {5, 300.0}}) : Rec(12, {{6, -1.0}, {8, 300.0}})};
    }
    AddElementTables(db);
    SeriesCatalogue c;
    std::uint8_t size = 6;
    const SeriesLoad load = LoadSeries(c, size, &db, nc.family, nc.edition, nullptr);
    ASSERT_TRUE(load.whole) << load.place.table;
    EXPECT_EQ(c.CatName[1], series + "f" + std::to_string(nc.field));
}

INSTANTIATE_TEST_SUITE_P(
    Editions, SeriesNames,
    ::testing::Values(NameCase{1, 0, 1}, NameCase{1, 3, 15}, NameCase{1, 4, 16}, NameCase{1, 5, 17}, NameCase{7, 0, 1},
                      NameCase{7, 3, 11}, NameCase{7, 4, 12}, NameCase{7, 5, 13}, NameCase{2, 0, 1}, NameCase{2, 3, 17},
                      NameCase{2, 4, 18}, NameCase{2, 5, 1}, NameCase{4, 1, 1}, NameCase{4, 3, 18}, NameCase{4, 4, 19},
                      NameCase{4, 5, 20}));

struct FailureCase {
    const char* what;
    const char* table; // the table named by the failure
    void (*spoil)(MemoryDatabase&);
};

class ChannelFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ChannelFailures, RefuseTheLoadAndChangeNothing)
{
    auto db = RectangularLine(3);
    SeriesCatalogue c;
    c.CatName[1] = "before";
    c.CatPoly[1][6] = 123;
    GetParam().spoil(db);
    const SeriesLoad load = LoadInto(c, db, 3);
    EXPECT_FALSE(load.whole);
    EXPECT_EQ(load.place.table, GetParam().table);
    EXPECT_EQ(c.CatName[1], "before");
    EXPECT_DOUBLE_EQ(c.CatPoly[1][6], 123);
    EXPECT_EQ(c.SizeTab[1][0], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChannelFailures,
    ::testing::Values(
        FailureCase{"missing sound table", "Acoustic", [](MemoryDatabase& db) { db.tables.erase("Acoustic"); }},
        FailureCase{"36 rectangular rows", "VOV",
                    [](MemoryDatabase& db) { db = RectangularLine(36); }},
        FailureCase{"255 records", "Fan", [](MemoryDatabase& db) { db.tables["Fan"].resize(255, db.tables["Fan"][0]); }},
        FailureCase{"empty number", "VOV", [](MemoryDatabase& db) { db.tables["VOV"][2][5] = Variant(); }},
        FailureCase{"text for a number", "Fan", [](MemoryDatabase& db) { db.tables["Fan"][0][4] = T("x"); }},
        FailureCase{"empty name", "VOV", [](MemoryDatabase& db) { db.tables["VOV"][0][1] = Variant(); }},
        FailureCase{"size 20", "VOV", [](MemoryDatabase& db) { db.tables["VOV"][1][9] = Variant(20.0); }},
        FailureCase{"integer beyond 16 bits", "VOV", [](MemoryDatabase& db) { db.tables["VOV"][0][13] = Variant(40000.0); }},
        FailureCase{"element code 14", "Mass", [](MemoryDatabase& db) { db.tables["Mass"][0][2] = Variant(14.0); }},
        FailureCase{"sound key 24", "Acoustic", [](MemoryDatabase& db) { db.tables["Acoustic"][0][1] = Variant(24.0); }},
        FailureCase{"band row 13", "SGa", [](MemoryDatabase& db) { db.tables["SGa"][0][2] = Variant(13.0); }},
        // Values no catalogue holds: beyond single precision, a negative
        // amount, a largest flow no march passes, and curves that fall
        // below zero inside the fan's flow range.
        FailureCase{"coefficient beyond single precision", "Fan", [](MemoryDatabase& db) { db.tables["Fan"][1][3] = Variant(1e300); }},
        FailureCase{"negative pressure", "VOV", [](MemoryDatabase& db) { db.tables["VOV"][0][3] = Variant(-1000.0); }},
        FailureCase{"negative mass", "Mass", [](MemoryDatabase& db) { db.tables["Mass"][0][5] = Variant(-5.0); }},
        FailureCase{"largest flow 2^24", "VOV", [](MemoryDatabase& db) { db.tables["VOV"][2][2] = Variant(16777216.0); }},
        FailureCase{"pressure below zero", "Fan", [](MemoryDatabase& db) { db.tables["Fan"][2][6] = Variant(-1e-4); }},
        FailureCase{"power below zero", "Fan", [](MemoryDatabase& db) { db.tables["Fan"][0][11] = Variant(-100.0); }}));

// A load that fails names the row and the field: a rising pressure curve
// at all its columns, a power curve below zero at its own, a cross-section
// a 16-bit size table cannot keep at its column.
struct NamedFailure {
    const char* what;
    CataloguePlace place;
    void (*spoil)(MemoryDatabase&);
};

class ChannelFailurePlaces : public ::testing::TestWithParam<NamedFailure> {};

TEST_P(ChannelFailurePlaces, NameTheRowAndTheField)
{
    auto db = RectangularLine(3);
    GetParam().spoil(db);
    SeriesCatalogue c;
    EXPECT_EQ(LoadInto(c, db, 3).place, GetParam().place);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChannelFailurePlaces,
    ::testing::Values(
        NamedFailure{"rising pressure", AtCurve("Fan", 2, 2, 7), [](MemoryDatabase& db) { db.tables["Fan"][1][6] = Variant(1e-5); }},
        NamedFailure{"flat pressure", AtCurve("Fan", 3, 2, 7), [](MemoryDatabase& db) { db.tables["Fan"][2][6] = Variant(0.0); }},
        NamedFailure{"power below zero", AtCurve("Fan", 1, 9, 3), [](MemoryDatabase& db) { db.tables["Fan"][0][9] = Variant(-1.0); }},
        NamedFailure{"cross-section of 40 m", {"VOV", 2, 12}, [](MemoryDatabase& db) { db.tables["VOV"][1][12] = Variant(400000.0); }}));

TEST(ChannelSeries, TwoElementRecordsWithOneKeyTakeTheLater)
{
    auto db = RectangularLine(1);
    db.tables["Mass"].push_back(db.tables["Mass"][0]);
    db.tables["Mass"][1][5] = Variant(99.0);
    SeriesCatalogue c;
    ASSERT_TRUE(LoadInto(c, db, 3).whole);
    EXPECT_FLOAT_EQ(c.MassF5[1][1][1], 99);
}

// Single-fan units: a mini supply or roof-fan row and its curve.
MemoryDatabase SingleFans(const char* series, const char* curve, int rows)
{
    MemoryDatabase db;
    for (int r = 1; r <= rows; ++r) {
        // Fields 3 and 4: the largest flow of a roof fan and of a mini supply unit.
        // The others: speeds, powers, masses, a least flow, lengths.
        db.tables[series].push_back(Rec(21, {{1, T("M")}, {2, static_cast<double>(r)}, {3, 1000.0}, {4, 1000.0},
                                             {5, 2500.0}, {6, 2500.0}, {7, 1.0}, {8, 1.0}, {9, 20.0}, {10, 20.0},
                                             {11, 11.0}, {12, 12.0}, {13, 505.0}, {14, 315.0}, {15, 300.0}, {16, 300.0},
                                             {17, 300.0}}));
        db.tables[curve].push_back(Rec(9, {{6, -1e-4}, {8, 300.0 + r}})); // falling by 100 Pa to 1000 m3/h
    }
    return db;
}

TEST(SingleFanSeries, RoofFansTakeOneSideForBothColumnsAndKeepEarlierCurves)
{
    auto db = SingleFans("DY", "FanDY", 2);
    SeriesCatalogue c;
    c.CatPoly[5][6] = 77;
    c.CatPoly2[1][0] = 5;
    ASSERT_TRUE(LoadInto(c, db, 4).whole);
    EXPECT_EQ(c.SizeTab[2][0], 50); // 505 mm: 50.5 to the even 50
    EXPECT_EQ(c.SizeTab[2][1], 50);
    EXPECT_EQ(c.CatInt[2][0], 12);
    EXPECT_EQ(c.CatInt[2][1], 505); // field 13 unscaled; field 11 is not read
    EXPECT_DOUBLE_EQ(c.CatPoly[2][6], 302);
    EXPECT_DOUBLE_EQ(c.CatPoly[5][6], 77); // not cleared
    EXPECT_DOUBLE_EQ(c.CatPoly2[1][0], 5);
    EXPECT_EQ(c.CatRows, 2);
}

TEST(SingleFanSeries, MiniSupplyUnitsTakeBothSides)
{
    auto db = SingleFans("COQ", "FanCOQ", 1);
    SeriesCatalogue c;
    ASSERT_TRUE(LoadInto(c, db, 2).whole);
    EXPECT_EQ(c.SizeTab[1][0], 50);
    EXPECT_EQ(c.SizeTab[1][1], 32); // 31.5 to the even 32
    EXPECT_EQ(c.CatInt[1][0], 11);
    EXPECT_EQ(c.CatInt[1][2], 505);
    EXPECT_EQ(c.CatInt[1][3], 315);
}

TEST(SingleFanSeries, TwentyModelsAreRefused)
{
    auto db = SingleFans("COQ", "FanCOQ", 20);
    SeriesCatalogue c;
    const SeriesLoad load = LoadInto(c, db, 2);
    EXPECT_FALSE(load.whole);
    EXPECT_EQ(load.place.table, "COQ");
    EXPECT_EQ(c.CatRows, 0);
}

// A model's curve is the record it names, checked over the model's own flow
// range: a curve below zero there, or a mini supply unit without a largest
// flow, is damage; a record the table does not hold is left to the selection.
TEST(SingleFanSeries, TheNamedCurveHoldsWithinTheModelsFlowRange)
{
    auto db = SingleFans("COQ", "FanCOQ", 2);
    db.tables["FanCOQ"][0][7] = Variant(-1.0); // record 1: 301 - L Pa, named by model 1 up to 1000 m3/h
    SeriesCatalogue c;
    EXPECT_EQ(LoadInto(c, db, 2).place.table, "FanCOQ");
    db.tables["FanCOQ"][0][7] = Variant(0.0);
    db.tables["COQ"][0][4] = Variant(100000.0); // far beyond the 1735 m3/h of the curve's pressure
    EXPECT_EQ(LoadInto(c, db, 2).place, (CataloguePlace{"COQ", 1, 4, "FanCOQ"}));
    db.tables["FanCOQ"][0][7] = Variant(-1.0);
    db.tables["COQ"][0][4] = Variant(250.0);   // up to 250 m3/h it holds
    EXPECT_TRUE(LoadInto(c, db, 2).whole);
    db.tables["COQ"][0][2] = Variant(9.0);     // a record the table does not hold
    EXPECT_TRUE(LoadInto(c, db, 2).whole);
    db.tables["COQ"][1][4] = Variant(0.0);
    EXPECT_EQ(LoadInto(c, db, 2).place.table, "COQ");
}

MemoryDatabase CompactDatabase()
{
    MemoryDatabase db;
    db.tables["Rasmer"] = {Rec(4, {{1, 1.0}, {2, 40.0}, {3, 20.0}}), Rec(4, {{1, 2.0}, {2, 50.0}, {3, 25.0}})};
    db.tables["Acoustics"] = {};
    // Position 3 names row 7; rows 1 and 2 share fan 2.
    db.tables["JXO"] = {Rec(8, {{0, 1.0}, {1, T("A")}, {2, 1.0}, {3, 2.0}, {4, 1.0}}),
                        Rec(8, {{0, 2.0}, {1, T("B")}, {2, 2.0}, {3, 2.0}, {4, 2.0}}),
                        Rec(8, {{0, 7.0}, {1, T("C")}, {2, 2.0}, {3, 1.0}, {4, 2.0}, {7, 9.0}})};
    for (int f = 1; f <= 2; ++f)
        db.tables["Fan"].push_back(Rec(19, {{3, 1500.0 * f}, {4, 600.0}, {5, 2950.0}, {6, 600.0 + f}, {12, -1e-19}, {14, 1.0}, {18, 2e-15}}));
    return db;
}

TEST(CompactSeries, AssemblesRowsFromModelsFansAndMotors)
{
    auto db = CompactDatabase();
    auto motors = MakeMemoryRecordset({Rec(9, {{2, 0.25}, {3, 2700.0}, {5, 0.7}}), Rec(9, {{2, 0.55}, {3, 2750.0}, {5, 1.4}})});
    SeriesCatalogue c;
    c.CatPoly[4][0] = 5;
    ASSERT_TRUE(LoadInto(c, db, 8, 0, motors.get()).whole);
    EXPECT_EQ(c.SizeTab[2][0], 50); // as stored, in cm
    EXPECT_EQ(c.CatName[7], "C");
    EXPECT_EQ(c.CatName[3], "");
    EXPECT_EQ(c.CatInt[3][5], 9);
    EXPECT_FLOAT_EQ(c.CatData[3][3], 0.55f);
    EXPECT_FLOAT_EQ(c.CatData[3][4], 1.4f);
    EXPECT_FLOAT_EQ(c.CatData[3][6], 2750);
    EXPECT_FLOAT_EQ(c.CatData[3][0], 1500);
    EXPECT_FLOAT_EQ(c.CatData[1][0], c.CatData[2][0]);
    EXPECT_EQ(c.CatPoly[1], c.CatPoly[2]);
    EXPECT_EQ(c.CatPoly2[1], c.CatPoly2[2]);
    EXPECT_DOUBLE_EQ(c.CatPoly[1][0], 602);
    EXPECT_DOUBLE_EQ(c.CatPoly[1][6], -1e-19);
    EXPECT_DOUBLE_EQ(c.CatPoly2[1][4], 2e-15);
    EXPECT_DOUBLE_EQ(c.CatPoly[4][0], 0); // cleared beyond the models
    EXPECT_EQ(c.CatRows, 3);
}

TEST(CompactSeries, AMotorBeyondTheTableRefusesTheLoad)
{
    auto db = CompactDatabase();
    auto motors = MakeMemoryRecordset({Rec(9, {{2, 0.25}, {3, 2700.0}, {5, 0.7}})});
    SeriesCatalogue c;
    const SeriesLoad load = LoadInto(c, db, 8, 0, motors.get());
    EXPECT_FALSE(load.whole);
    EXPECT_EQ(load.place.table, "JXO");
    EXPECT_EQ(c.CatName[1], "");
}

} // namespace
} // namespace qo
