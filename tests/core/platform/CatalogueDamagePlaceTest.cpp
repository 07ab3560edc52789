// Damage of one sample catalogue file, as a user or a broken disk leaves it:
// the check names the table, row and field that hold it (a size or kind of
// one row changed, a value the readers take otherwise than it stands, a fan
// efficiency below 0, a table longer than its readers walk, a view in place
// of a table, a coil size without its coils, a key deleted whole that no
// sample unit reads); and what is no damage stays whole.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/support/TempCatalogue.h"
#include "platform/CatalogueColumns.h"
#include "platform/CatalogueVerdict.h"
#include "platform/SeriesColumns.h"

namespace qo {
namespace {

struct PlacedDamage {
    const char* db;
    std::string sql;
    CataloguePlace fault = {};
    friend void PrintTo(const PlacedDamage& d, std::ostream* os) { *os << d.db << ".db: " << d.sql; }
};

// The sample file `db` after `sql`, as the check judges it.
CatalogueVerdict VerdictAfter(const char* db, const std::string& sql)
{
    const test::TempCatalogue folder;
    folder.CopySample(db);
    folder.Build(db, sql);
    return CheckedCatalogue(folder.path(), db);
}

// The fan table grown to `rows` rows by copies of its first fan under
// names of their own.
std::string FansGrownTo(int rows)
{
    return "WITH RECURSIVE n(k) AS (SELECT COUNT(*) + 1 FROM \"Fans\" UNION ALL SELECT k + 1 FROM n WHERE k < " + std::to_string(rows)
         + ") INSERT INTO \"Fans\" SELECT k, 'W' || k, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15"
           " FROM n, \"Fans\" WHERE \"Fans\".rowid = 1;";
}

// The round line's silencer table (12 rows) grown to `rows` rows by copies
// of its first row.
std::string SilencersGrownTo(int rows)
{
    return "WITH RECURSIVE n(k) AS (SELECT 13 UNION ALL SELECT k + 1 FROM n WHERE k < " + std::to_string(rows)
         + ") INSERT INTO \"SGa\" SELECT \"SGa\".* FROM n, \"SGa\" WHERE \"SGa\".rowid = 1;";
}

// Table `table` of `rows` rows grown by `added` copies of its first row,
// each numbered by its position and, when the table keys its rows by the
// text in column `name` (-1: none), named apart.
std::string GrownBy(const std::string& table, int rows, int added, int name = -1)
{
    const std::string quoted = "\"" + table + "\"";
    std::string sql = "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < " + std::to_string(added)
                    + ") INSERT INTO " + quoted + " SELECT " + quoted + ".* FROM n, " + quoted + " WHERE " + quoted
                    + ".rowid = 1; UPDATE " + quoted + " SET f0 = rowid WHERE rowid > " + std::to_string(rows) + ";";
    if (name >= 0)
        sql += " UPDATE " + quoted + " SET f" + std::to_string(name) + " = 'W' || rowid WHERE rowid > " + std::to_string(rows) + ";";
    return sql;
}

class PlacedCatalogueDamage : public ::testing::TestWithParam<PlacedDamage> {};

TEST_P(PlacedCatalogueDamage, IsNamedWhereItLies)
{
    const CatalogueVerdict verdict = VerdictAfter(GetParam().db, GetParam().sql);
    EXPECT_EQ(verdict.state, CatalogueState::Damaged);
    EXPECT_EQ(verdict.fault, GetParam().fault);
}

std::string PlacedName(const ::testing::TestParamInfo<PlacedDamage>& info)
{
    return std::string(info.param.db) + "_" + std::to_string(info.index);
}

// The size or kind of one row changed to one the table holds nowhere else:
// the rows its sizes or kinds then lack are not named, the changed row is.
INSTANTIATE_TEST_SUITE_P(ChangedSizeOrKind, PlacedCatalogueDamage, ::testing::Values(
    // The size-12 water heater moved to a size of its own.
    PlacedDamage{"Qo", "UPDATE \"Секции\" SET f1 = 13 WHERE rowid = 92;", {"Секции", 92, 1}},
    // ... to the size of the next or the previous heater, and the smallest
    // heater to the next size.
    PlacedDamage{"Qo", "UPDATE \"Секции\" SET f1 = 20 WHERE rowid = 92;", {"Секции", 92, 1}},
    PlacedDamage{"Qo", "UPDATE \"Секции\" SET f1 = 8 WHERE rowid = 92;", {"Секции", 92, 1}},
    PlacedDamage{"Qo", "UPDATE \"Секции\" SET f1 = 7 WHERE rowid = 89;", {"Секции", 89, 1}},
    // The heater's row taken out: no row holds the damage, the designations
    // lack one.
    PlacedDamage{"Qo", "DELETE FROM \"Секции\" WHERE rowid = 92; UPDATE \"Секции\" SET f0 = rowid - 1 WHERE rowid > 92;",
                 {"Секции", 0, 2}},
    PlacedDamage{"VOV", "UPDATE \"Mass\" SET f3 = 13 WHERE rowid = 2;", {"Mass", 2, 3}},
    PlacedDamage{"VOV", "UPDATE \"Mass\" SET f2 = 13 WHERE rowid = 2;", {"Mass", 2, 2}},
    PlacedDamage{"VIR", "UPDATE \"Mass\" SET f3 = 13 WHERE rowid = 5;", {"Mass", 5, 3}},
    PlacedDamage{"VIR", "UPDATE \"Mass\" SET f2 = 12 WHERE rowid = 5;", {"Mass", 5, 2}},
    // A cross-section under a size no fan has; a fan of a size with no
    // cross-section.
    PlacedDamage{"JXO", "UPDATE \"Rasmer\" SET f1 = 13 WHERE rowid = 3;", {"Rasmer", 3, 1, "JXO"}},
    PlacedDamage{"JXO", "UPDATE \"JXO\" SET f2 = 13 WHERE rowid = 5;", {"JXO", 5, 2, "Rasmer"}},
    // Every fan's size changed: no cross-section is at fault alone.
    PlacedDamage{"JXO", "UPDATE \"JXO\" SET f2 = 13;", {"Rasmer", 0, 1, "JXO"}},
    // Two cross-sections' sizes changed: one row of the other table lacks
    // its key, and it is not named for the two; sizes beyond the loader's
    // largest are refused at the first of them.
    PlacedDamage{"JXO", "UPDATE \"Rasmer\" SET f1 = f1 + 10 WHERE rowid IN (3, 4);", {"Rasmer", 0, 1, "JXO"}},
    PlacedDamage{"JXO", "UPDATE \"Rasmer\" SET f1 = f1 + 20 WHERE rowid IN (3, 4);", {"Rasmer", 3, 1}},
    // An element row's group changed: its mass of 0 is no fault of the mass.
    PlacedDamage{"Qo", "UPDATE \"Секции\" SET f11 = 5 WHERE rowid = 456;", {"Секции", 456, 11}},
    // Every coil's model changed: the first row's is named, not the first
    // drop left at 0 by a model that allowed it.
    PlacedDamage{"Qo", "UPDATE \"Teploobm\" SET f2 = 'X1';", {"Teploobm", 1, 2, "SectionAD"}},
    // A drop below 0 in an earlier row than a model changed.
    PlacedDamage{"Qo", "UPDATE \"Teploobm\" SET f5 = -1 WHERE rowid = 2; UPDATE \"Teploobm\" SET f2 = 'X1' WHERE rowid = 4;",
                 {"Teploobm", 2, 5}}), PlacedName);

// Values the readers take otherwise than the file holds them: a ranking
// that single precision reads as 0, a name that shows nothing.
INSTANTIATE_TEST_SUITE_P(ReadOtherwise, PlacedCatalogueDamage, ::testing::Values(
    PlacedDamage{"Frq", "UPDATE \"Dir\" SET f2 = 1e-300;", {"Dir", 1, 2}},
    PlacedDamage{"Frq", "UPDATE \"Dir\" SET f2 = 4.9e-324 WHERE rowid = 3;", {"Dir", 3, 2}},
    PlacedDamage{"Frq", "UPDATE \"frq\" SET f2 = 1e-46 WHERE rowid = 2;", {"frq", 2, 2}},
    PlacedDamage{"Qo", "UPDATE \"Engine\" SET f1 = ' ' WHERE rowid = 2;", {"Engine", 2, 1}},
    PlacedDamage{"Qo", "UPDATE \"Fans\" SET f1 = '  ' || char(9) WHERE rowid = 4;", {"Fans", 4, 1}}), PlacedName);

// A fan whose efficiency falls to 0 or below within the flows the
// selections ask it at, named at the columns of its curve.
INSTANTIATE_TEST_SUITE_P(FanEfficiency, PlacedCatalogueDamage, ::testing::Values(
    PlacedDamage{"Qo", "UPDATE \"Fans\" SET f13 = -1 WHERE rowid = 2;", AtCurve("Fans", 2, 11, 5)},
    PlacedDamage{"Qo", "UPDATE \"Fans\" SET f13 = -1;", AtCurve("Fans", 1, 11, 5)},
    PlacedDamage{"Qo", "UPDATE \"Fans\" SET f12 = 0 WHERE rowid = 7;", AtCurve("Fans", 7, 11, 5)},
    // Above 0 up to the fan's largest flow, below 0 at 1.2 times it.
    PlacedDamage{"Qo", "UPDATE \"Fans\" SET f13 = -1e-6 WHERE rowid = 2;", AtCurve("Fans", 2, 11, 5)}), PlacedName);

// Tables beyond their readers' row counters, a view in place of a table,
// a size whose sections offer coils that the coil table lists at other
// sizes only.
INSTANTIATE_TEST_SUITE_P(TablesAsRead, PlacedCatalogueDamage, ::testing::Values(
    PlacedDamage{"Qo", FansGrownTo(256), RowsBeyond("Fans", 255)},
    PlacedDamage{"Qo", FansGrownTo(300), RowsBeyond("Fans", 255)},
    PlacedDamage{"VIR", SilencersGrownTo(255), RowsBeyond("SGa", 254)},
    PlacedDamage{"Qo", "ALTER TABLE \"Секции\" RENAME TO \"Old\"; CREATE VIEW \"Секции\" AS SELECT * FROM \"Old\";",
                 {"Секции"}},
    PlacedDamage{"Qo", "DELETE FROM \"Teploobm\" WHERE f1 = 12;", {"Teploobm", 0, 1, "Секции"}},
    PlacedDamage{"Qo", "DELETE FROM \"Teploobm\" WHERE f1 = 35 AND f2 = 'C2';", {"Teploobm", 0, 1, "Секции"}}), PlacedName);

// Values the readers keep in a byte or in 16 bits, beyond that width: a
// section code or unit size above 255 (kept as 255, another section), a
// motor speed above 32767 rpm, a section's dimension an end element keeps
// in 16 bits or rounds to none, a gap beyond 16 bits or with a fraction
// the correction drops, a series' whole number beyond 16 bits.
INSTANTIATE_TEST_SUITE_P(ReadInTheirWidth, PlacedCatalogueDamage, ::testing::Values(
    PlacedDamage{"Qo", "UPDATE \"Секции\" SET f9 = 300 WHERE f2 = 'F4';", {"Секции", 25, 9}},
    PlacedDamage{"Qo", "UPDATE \"Секции\" SET f9 = 256 WHERE f2 = 'F4';", {"Секции", 25, 9}},
    PlacedDamage{"Qo", "UPDATE \"Секции\" SET f9 = 259 WHERE f2 = 'F4';", {"Секции", 25, 9}},
    PlacedDamage{"Qo", "UPDATE \"Секции\" SET f1 = 256 WHERE rowid = 3;", {"Секции", 3, 1}},
    PlacedDamage{"JXO", "UPDATE \"Секции\" SET f1 = 256;", {"Секции", 1, 1}},
    PlacedDamage{"Qo", "UPDATE \"EngineF\" SET f1 = 268 WHERE rowid = 2;", {"EngineF", 2, 1}},
    PlacedDamage{"Qo", "UPDATE \"Engine\" SET f3 = 40000 WHERE rowid = 2;", {"Engine", 2, 3}},
    PlacedDamage{"JXO", "UPDATE \"Engine\" SET f3 = 32768 WHERE rowid = 3;", {"Engine", 3, 3}},
    PlacedDamage{"Qo", "UPDATE \"Секции\" SET f4 = 40000 WHERE rowid = 3;", {"Секции", 3, 4}},
    PlacedDamage{"Qo", "UPDATE \"Секции\" SET f6 = 0.4 WHERE rowid = 4;", {"Секции", 4, 6}},
    PlacedDamage{"Qo", "UPDATE \"Zazor\" SET f2 = 20000 WHERE rowid = 2;", {"Zazor", 2, 2}},
    PlacedDamage{"Qo", "UPDATE \"Zazor\" SET f2 = -10.5 WHERE rowid = 1;", {"Zazor", 1, 2}},
    // The series' whole numbers, which the series loader keeps in 16 bits.
    PlacedDamage{"VOV", "UPDATE \"VOV\" SET f19 = 40000 WHERE rowid = 2;", {"VOV", 2, 19}},
    PlacedDamage{"VOV", "UPDATE \"Mass\" SET f6 = 32768 WHERE rowid = 3;", {"Mass", 3, 6}},
    PlacedDamage{"COQ", "UPDATE \"COQ\" SET f12 = 40000 WHERE rowid = 1;", {"COQ", 1, 12}},
    PlacedDamage{"JXO", "UPDATE \"Rasmer\" SET f2 = 40000 WHERE rowid = 2;", {"Rasmer", 2, 2}}), PlacedName);

// A series fan's pressure curve that rises or is flat over its flow range
// (its square term turned round, or taken out in any form), named at all
// the columns of the curve, whichever of them is damaged: the selections
// would find a duty where the rising curve meets the system, or none.
INSTANTIATE_TEST_SUITE_P(SeriesFanCurveShape, PlacedCatalogueDamage, ::testing::Values(
    PlacedDamage{"QJDY", "UPDATE \"FanDY\" SET f6 = -f6;", AtCurve("FanDY", 1, 2, 7)},
    PlacedDamage{"QJDY", "UPDATE \"FanDY\" SET f6 = 0 WHERE rowid = 2;", AtCurve("FanDY", 2, 2, 7)},
    PlacedDamage{"QJDY", "UPDATE \"FanDY\" SET f6 = -0.0 WHERE rowid = 2;", AtCurve("FanDY", 2, 2, 7)},
    PlacedDamage{"QJDY", "UPDATE \"FanDY\" SET f6 = 1e-40 WHERE rowid = 2;", AtCurve("FanDY", 2, 2, 7)},
    PlacedDamage{"VOV", "UPDATE \"FanBJX\" SET f6 = -f6;", AtCurve("FanBJX", 1, 2, 7)},
    PlacedDamage{"COQ", "UPDATE \"FanCOQ\" SET f6 = -f6;", AtCurve("FanCOQ", 1, 2, 7)},
    PlacedDamage{"VOV", "UPDATE \"Fan\" SET f6 = -f6 WHERE rowid = 3;", AtCurve("Fan", 3, 2, 7)},
    PlacedDamage{"VOV", "UPDATE \"FanDIJ\" SET f6 = -f6;", AtCurve("FanDIJ", 1, 2, 7)},
    PlacedDamage{"VIR", "UPDATE \"Fan\" SET f3 = -f3 WHERE rowid = 2;", AtCurve("Fan", 2, 2, 4)}), PlacedName);

// A compact fan's efficiency above 100 % or at none, named at the columns
// of its efficiency curve.
INSTANTIATE_TEST_SUITE_P(CompactFanEfficiency, PlacedCatalogueDamage, ::testing::Values(
    PlacedDamage{"JXO", "UPDATE \"Fan\" SET f14 = 200 WHERE rowid = 1;", AtCurve("Fan", 1, 14, 5)},
    PlacedDamage{"JXO", "UPDATE \"Fan\" SET f14 = 32767 WHERE rowid = 5;", AtCurve("Fan", 5, 14, 5)},
    PlacedDamage{"JXO", "UPDATE \"Fan\" SET f15 = 0 WHERE rowid = 23;", AtCurve("Fan", 23, 14, 5)}), PlacedName);

// A face area no section has, whose face velocity would show as none; a
// name that is a number single precision does not hold, or what a broken
// number is written as.
INSTANTIATE_TEST_SUITE_P(ShownAsNoneOrAsANumber, PlacedCatalogueDamage, ::testing::Values(
    PlacedDamage{"Qo", "UPDATE \"Секции\" SET f10 = 256 WHERE rowid = 5;", {"Секции", 5, 10}},
    PlacedDamage{"JXO", "UPDATE \"Секции\" SET f10 = 100 WHERE rowid = 2;", {"Секции", 2, 10}},
    PlacedDamage{"Qo", "UPDATE \"Engine\" SET f1 = 1e39 WHERE rowid = 2;", {"Engine", 2, 1}},
    PlacedDamage{"Qo", "UPDATE \"Engine\" SET f1 = 'inf' WHERE rowid = 3;", {"Engine", 3, 1}},
    PlacedDamage{"VOV", "UPDATE \"VOV\" SET f1 = '-nan' WHERE rowid = 2;", {"VOV", 2, 1}},
    PlacedDamage{"QJDY", "UPDATE \"DY\" SET f1 = ' -Infinity ' WHERE rowid = 4;", {"DY", 4, 1}}), PlacedName);

// Series tables longer than the series loader keeps: the curve records
// and models beyond 55, the sizes beyond 19, the first rectangular line's
// models beyond 35, any table beyond 254 records, told as too many rows.
INSTANTIATE_TEST_SUITE_P(SeriesRowLimits, PlacedCatalogueDamage, ::testing::Values(
    PlacedDamage{"COQ", GrownBy("FanCOQ", 25, 31), RowsBeyond("FanCOQ", 55)},
    PlacedDamage{"QJDY", GrownBy("FanDY", 22, 34), RowsBeyond("FanDY", 55)},
    PlacedDamage{"QJDY", GrownBy("DY", 7, 13, 1), RowsBeyond("DY", 19)},
    PlacedDamage{"COQ", GrownBy("COQ", 8, 12, 1), RowsBeyond("COQ", 19)},
    PlacedDamage{"VOV", GrownBy("VOV", 8, 28, 1), RowsBeyond("VOV", 35)},
    PlacedDamage{"VOV", GrownBy("BJX", 10, 46, 1), RowsBeyond("BJX", 55)},
    // The compact tables the series loader walks, beyond its 254 records.
    PlacedDamage{"JXO", GrownBy("Rasmer", 8, 247), RowsBeyond("Rasmer", 254)}), PlacedName);

// The rows of table `table` of `rows` rows, numbered by their positions,
// in the reverse order.
std::string Reversed(const std::string& table, int rows)
{
    const std::string quoted = "\"" + table + "\"", last = std::to_string(rows + 1);
    return "CREATE TABLE \"Old\" AS SELECT * FROM " + quoted + "; DELETE FROM " + quoted + "; INSERT INTO " + quoted
         + " SELECT * FROM \"Old\" ORDER BY rowid DESC; DROP TABLE \"Old\"; UPDATE " + quoted + " SET f0 = " + last
         + " - f0;";
}

// Sound tables whose rows are not in the order their readers walk: a
// spectrum table reversed, its speeds falling within a code, a code in two
// blocks; the speed bands reversed; a fan's six sound rows cut short, out
// of order, or a fan's rows held twice.
INSTANTIATE_TEST_SUITE_P(SoundRowOrder, PlacedCatalogueDamage, ::testing::Values(
    PlacedDamage{"Qo", Reversed("Acoustics2", 24), {"Acoustics2", 2, 2}},
    PlacedDamage{"Qo", "UPDATE \"Acoustics2\" SET f2 = 4000 - f2 WHERE f1 = 63;", {"Acoustics2", 30, 2}},
    PlacedDamage{"Qo", "UPDATE \"Acoustics2\" SET f1 = 45 WHERE rowid = 20;", {"Acoustics2", 20, 1}},
    PlacedDamage{"Qo", Reversed("Acoustics", 48), {"Acoustics", 2, 2}},
    PlacedDamage{"VOV", "DELETE FROM \"Acoustic\" WHERE rowid > 1;", {"Acoustic", 2, 3}},
    PlacedDamage{"VIR", "UPDATE \"Acoustic\" SET f3 = 7 - f3 WHERE f1 = 2;", {"Acoustic", 7, 3}},
    PlacedDamage{"VIR", "UPDATE \"Acoustic\" SET f1 = 1 WHERE f1 = 2;", {"Acoustic", 7, 1}}), PlacedName);

// A key deleted whole that no sample unit reads, so that their runs show
// the same whether the check names it or not: the check names the table,
// the key column and the key.
INSTANTIATE_TEST_SUITE_P(KeysNoSampleUnitReads, PlacedCatalogueDamage, ::testing::Values(
    // The last silencer row a line's duct size may read.
    PlacedDamage{"VOV", "DELETE FROM \"SGa\" WHERE f2 = 12;", KeyLacking("SGa", silencer_column::kRow, "12")},
    PlacedDamage{"VIR", "DELETE FROM \"SGa\" WHERE f2 = 12;", KeyLacking("SGa", silencer_column::kRow, "12")},
    // The round line's return valve, which no sample line holds.
    PlacedDamage{"VIR", "DELETE FROM \"Mass\" WHERE f2 = 13;", KeyLacking("Mass", mass_column::kCode, "13")},
    // The ranking of a drive variant between two ranked ones.
    PlacedDamage{"Frq", "DELETE FROM \"frq\" WHERE f1 = 21;", KeyLacking("frq", ranking_column::kVariant, "21")},
    PlacedDamage{"Frq", "DELETE FROM \"Dir\" WHERE f1 = 11;", KeyLacking("Dir", ranking_column::kVariant, "11")}), PlacedName);

// Keys that a table lacks against another that names them, and rows whose
// keys name nothing there: one key lacking and one row holding a key named
// nowhere is that row's key changed, and the row is named; two keys lacking
// are not the one row's doing, and the table's key column is named.
INSTANTIATE_TEST_SUITE_P(KeysNamedElsewhere, PlacedCatalogueDamage, ::testing::Values(
    PlacedDamage{"JXO", "UPDATE \"Rasmer\" SET f1 = 13 WHERE rowid = 3; DELETE FROM \"Rasmer\" WHERE rowid = 4;",
                 {"Rasmer", 0, 1, "JXO"}},
    PlacedDamage{"JXO", "UPDATE \"Rasmer\" SET f1 = 13 WHERE rowid = 3;", {"Rasmer", 3, 1, "JXO"}}), PlacedName);

// A wheel class's speed bands that leave a speed out: a band starting more
// than 1 rpm above the end of the one before it (the rpm between fall in
// none); one starting 1 rpm above it leaves none out (below).
INSTANTIATE_TEST_SUITE_P(SpeedBandGaps, PlacedCatalogueDamage, ::testing::Values(
    PlacedDamage{"Qo", "UPDATE \"Acoustics\" SET f2 = 538 WHERE rowid = 2;", {"Acoustics", 2, 2}},
    PlacedDamage{"Qo", "UPDATE \"Acoustics\" SET f3 = 599 WHERE rowid = 1; UPDATE \"Acoustics\" SET f2 = 601 WHERE rowid = 2;",
                 {"Acoustics", 2, 2}}), PlacedName);

// A speed band that ends below its start holds no speed: the readers take
// the band from its first speed to its last, both included. (Below: a band
// of one speed holds it.)
INSTANTIATE_TEST_SUITE_P(SpeedBandsReversed, PlacedCatalogueDamage, ::testing::Values(
    PlacedDamage{"Qo", "UPDATE \"Acoustics\" SET f3 = 530 WHERE rowid = 2; UPDATE \"Acoustics\" SET f2 = 531 WHERE rowid = 3;",
                 {"Acoustics", 2, 3}},
    PlacedDamage{"Qo", "UPDATE \"Acoustics\" SET f3 = 1072 WHERE rowid = 7; UPDATE \"Acoustics\" SET f2 = 1073 WHERE rowid = 8;",
                 {"Acoustics", 7, 3}}), PlacedName);

// What the readers take as it stands stays whole: a table at its readers'
// limit, a small ranking single precision holds, a name with a blank
// inside, a fan efficiency low but above 0, a coil the catalogue never
// lists at any size, a view of the file's own.
class UndamagedCatalogueChange : public ::testing::TestWithParam<PlacedDamage> {};

TEST_P(UndamagedCatalogueChange, IsWhole)
{
    const CatalogueVerdict verdict = VerdictAfter(GetParam().db, GetParam().sql);
    EXPECT_TRUE(verdict.Whole()) << verdict.fault.table << " " << verdict.fault.row << " " << verdict.fault.column;
}

INSTANTIATE_TEST_SUITE_P(AsRead, UndamagedCatalogueChange, ::testing::Values(
    PlacedDamage{"Qo", FansGrownTo(255)},
    PlacedDamage{"VIR", SilencersGrownTo(254)},
    PlacedDamage{"Frq", "UPDATE \"Dir\" SET f2 = 1e-30 WHERE rowid = 3;"},
    PlacedDamage{"Qo", "UPDATE \"Engine\" SET f1 = 'QM 075-2' WHERE rowid = 2;"},
    // An efficiency of some 3 % at 1.2 times the largest flow.
    PlacedDamage{"Qo", "UPDATE \"Fans\" SET f13 = -9e-7 WHERE rowid = 2;"},
    PlacedDamage{"Qo", "DELETE FROM \"Teploobm\" WHERE f2 = 'C2';"},
    // A view besides the tables.
    PlacedDamage{"Qo", "CREATE VIEW \"Coolers\" AS SELECT * FROM \"Teploobm\" WHERE f2 = 'C1';"},
    // A section code and a size at the top of a byte; a gap below the
    // standard one; a plug fan's shaft power of some hundreds of W, where
    // the other compact fans keep an efficiency.
    PlacedDamage{"Qo", "UPDATE \"Секции\" SET f9 = 255 WHERE f2 = 'F4';"},
    PlacedDamage{"Qo", "UPDATE \"Zazor\" SET f2 = -16383 WHERE rowid = 1;"},
    PlacedDamage{"JXO", "UPDATE \"Fan\" SET f14 = 200 WHERE rowid = 24;"},
    // A face area of 99 m2; names that are numbers single precision holds.
    PlacedDamage{"Qo", "UPDATE \"Секции\" SET f10 = 99 WHERE rowid = 5;"},
    PlacedDamage{"Qo", "UPDATE \"Engine\" SET f1 = 1e38 WHERE rowid = 2;"},
    PlacedDamage{"Qo", "UPDATE \"Engine\" SET f1 = '2,5' WHERE rowid = 2;"},
    // A speed band starting 1 rpm above the end of the one before it.
    PlacedDamage{"Qo", "UPDATE \"Acoustics\" SET f3 = 600 WHERE rowid = 1; UPDATE \"Acoustics\" SET f2 = 601 WHERE rowid = 2;"},
    // A speed band of one speed.
    PlacedDamage{"Qo", "UPDATE \"Acoustics\" SET f3 = 537 WHERE rowid = 2; UPDATE \"Acoustics\" SET f2 = 538 WHERE rowid = 3;"},
    // Series tables at the loader's limits.
    PlacedDamage{"COQ", GrownBy("FanCOQ", 25, 30)},
    PlacedDamage{"QJDY", GrownBy("DY", 7, 12, 1)}), PlacedName);

} // namespace
} // namespace qo
