// Damage that the readers would take as values: a spectrum that no longer
// reaches the speed its bands read it at, a ranking given twice, a compact
// fan the compact catalogue lists without sound bands or with bands short
// of its top speed, a step of the belt
// drive's sheave pairs or a motor only the belt drive takes out of its
// table. Each is refused, naming the table, the row or key and the table
// (and file) it disagrees with; the sample catalogue, and what the readers
// read as it stands, stay whole.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "core/support/TempCatalogue.h"
#include "platform/CatalogueColumns.h"
#include "platform/CatalogueVerdict.h"
#include "run/CatalogueCheck.h"
#include "texts/CataloguePlace.h"

namespace qo {
namespace {

struct ReadAsValue {
    const char* db;
    std::string sql;
    CataloguePlace fault = {};
    friend void PrintTo(const ReadAsValue& d, std::ostream* os) { *os << d.db << ".db: " << d.sql; }
};

// The files whose checks read one another (the rankings the main catalogue's
// variants, the main catalogue the compact one's fans), copied once for the
// suite; a case spoils its file and copies the sample back when it ends.
class KeysAsRead : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = std::make_unique<test::TempCatalogue>();
        for (const char* db : {"Qo", "Frq", "JXO"}) folder_->CopySample(db);
    }
    static void TearDownTestSuite() { folder_.reset(); }

    // The verdict on file `db` after `sql`, the sample put back after it.
    static CatalogueVerdict VerdictAfter(const char* db, const std::string& sql)
    {
        folder_->Build(db, sql);
        const CatalogueVerdict verdict = CheckedCatalogue(folder_->path(), db);
        folder_->CopySample(db);
        return verdict;
    }

    static std::unique_ptr<test::TempCatalogue> folder_;
};

std::unique_ptr<test::TempCatalogue> KeysAsRead::folder_;

class KeysAsReadDamaged : public KeysAsRead, public ::testing::WithParamInterface<ReadAsValue> {};

TEST_P(KeysAsReadDamaged, IsNamedWhereItLies)
{
    const CatalogueVerdict verdict = VerdictAfter(GetParam().db, GetParam().sql);
    EXPECT_EQ(verdict.state, CatalogueState::Damaged);
    EXPECT_EQ(verdict.fault, GetParam().fault);
}

std::string ReadAsValueName(const ::testing::TestParamInfo<ReadAsValue>& info)
{
    return std::string(info.param.db) + "_" + std::to_string(info.index);
}

// A spectrum's last or first speed taken out, where bands read it: the
// reader would give the level of the speed left at its end for that of the
// one taken out (some 6 dB apart). The end left is named, against the
// bands. (The compact class 28 has its rows 125..130, the sectional class
// 45 its rows 1..14.)
INSTANTIATE_TEST_SUITE_P(SpectrumEnds, KeysAsReadDamaged, ::testing::Values(
    ReadAsValue{"Qo", "DELETE FROM \"Acoustics2\" WHERE f1 = 28 AND f2 = 3031;",
                {"Acoustics2", 129, spectrum_column::kSpeed, "Acoustics"}},
    ReadAsValue{"Qo", "DELETE FROM \"Acoustics2\" WHERE f1 = 28 AND f2 = 758;",
                {"Acoustics2", 125, spectrum_column::kSpeed, "Acoustics"}},
    ReadAsValue{"Qo", "DELETE FROM \"Acoustics2\" WHERE f1 = 45 AND f2 = 3031;",
                {"Acoustics2", 13, spectrum_column::kSpeed, "Acoustics"}},
    // A band reading its spectrum above the spectrum's last speed.
    ReadAsValue{"Qo", "UPDATE \"Acoustics\" SET f4 = 3100 WHERE rowid = 129;",
                {"Acoustics2", 130, spectrum_column::kSpeed, "Acoustics"}}), ReadAsValueName);

// A ranking given twice: the selection would take the last one.
INSTANTIATE_TEST_SUITE_P(RankingTwice, KeysAsReadDamaged, ::testing::Values(
    ReadAsValue{"Frq", "INSERT INTO \"frq\" (f0, f1, f2) VALUES (40, 33, 1.0);", {"frq", 40, ranking_column::kVariant}},
    ReadAsValue{"Frq", "INSERT INTO \"Dir\" (f0, f1, f2) VALUES (23, 5, 1.0);", {"Dir", 23, ranking_column::kVariant}},
    ReadAsValue{"Frq", "UPDATE \"frq\" SET f1 = 2 WHERE f1 = 1;", {"frq", 2, ranking_column::kVariant}}), ReadAsValueName);

// A compact fan with a wheel of its own that the compact catalogue lists
// and the main catalogue keeps no sound bands for: the main catalogue lacks
// them, and the compact catalogue's table that lists the fan is named with
// its file.
INSTANTIATE_TEST_SUITE_P(CompactFanWithoutSound, KeysAsReadDamaged, ::testing::Values(
    ReadAsValue{"Qo", "DELETE FROM \"Acoustics\" WHERE f7 <> 99;",
                InOtherFile(KeyLacking("Acoustics", speed_band_column::kCompactFan, "1", "JXO"), "JXO.db")},
    ReadAsValue{"Qo", "DELETE FROM \"Acoustics\" WHERE f7 = 12;",
                InOtherFile(KeyLacking("Acoustics", speed_band_column::kCompactFan, "12", "JXO"), "JXO.db")},
    ReadAsValue{"Qo", "DELETE FROM \"Acoustics\" WHERE f7 = 23;",
                InOtherFile(KeyLacking("Acoustics", speed_band_column::kCompactFan, "23", "JXO"), "JXO.db")}),
    ReadAsValueName);

// A step of the sheave pairs (1..28) or a motor that only the belt drive
// takes (no drive variant names it) taken out: the belt drive's search
// would choose another transmission without a word.
INSTANTIATE_TEST_SUITE_P(BeltDriveRows, KeysAsReadDamaged, ::testing::Values(
    ReadAsValue{"Qo", "DELETE FROM \"Rates\" WHERE f1 = 6;", KeyLacking("Rates", rate_column::kStep, "6")},
    ReadAsValue{"Qo", "DELETE FROM \"Rates\" WHERE f1 = 12;", KeyLacking("Rates", rate_column::kStep, "12")},
    ReadAsValue{"Qo", "DELETE FROM \"Rates\" WHERE f1 = 1;", KeyLacking("Rates", rate_column::kStep, "1")},
    ReadAsValue{"Qo", "DELETE FROM \"Engine\" WHERE f0 = 19;", KeyLacking("Engine", motor_column::kNumber, "19")},
    ReadAsValue{"Qo", "DELETE FROM \"Engine\" WHERE f0 = 1;", KeyLacking("Engine", motor_column::kNumber, "1")},
    ReadAsValue{"Qo", "DELETE FROM \"EngineOMB\" WHERE f0 = 17;", KeyLacking("EngineOMB", motor_column::kNumber, "17")},
    ReadAsValue{"Qo", "DELETE FROM \"EngineSalmik\" WHERE f0 = 22;",
                KeyLacking("EngineSalmik", motor_column::kNumber, "22")}), ReadAsValueName);

// What the readers read as it stands: the sample; a spectrum's speed that no
// band reads (the sectional class 50's last, above its last band's) taken
// out; the compact plug fans, whose sound the duct-line catalogue keeps,
// with no bands here; a ranking of a variant the catalogue does not list;
// the belt drive's steps and motors numbered on without a gap.
class KeysAsReadWhole : public KeysAsRead, public ::testing::WithParamInterface<ReadAsValue> {};

TEST_P(KeysAsReadWhole, IsWhole)
{
    const CatalogueVerdict verdict = VerdictAfter(GetParam().db, GetParam().sql);
    EXPECT_TRUE(verdict.Whole()) << verdict.fault.table << " " << verdict.fault.row << " " << verdict.fault.column;
}

INSTANTIATE_TEST_SUITE_P(AsRead, KeysAsReadWhole, ::testing::Values(
    ReadAsValue{"Qo", ""},
    ReadAsValue{"Frq", ""},
    ReadAsValue{"JXO", ""},
    ReadAsValue{"Qo", "DELETE FROM \"Acoustics2\" WHERE f1 = 50 AND f2 = 3031;"},
    // A band reading its spectrum at the spectrum's first and last speeds.
    ReadAsValue{"Qo", "UPDATE \"Acoustics\" SET f4 = 3030 WHERE rowid = 128;"},
    ReadAsValue{"Qo", "UPDATE \"Acoustics\" SET f4 = 757 WHERE rowid = 125;"},
    ReadAsValue{"Frq", "INSERT INTO \"frq\" (f0, f1, f2) VALUES (40, 40, 1.0);"},
    // A step and a motor added after the last.
    ReadAsValue{"Qo", "INSERT INTO \"Rates\" VALUES (29, 29, 3.6, 4.5);"},
    ReadAsValue{"Qo", "INSERT INTO \"Engine\" SELECT 25, 'QM5500-4', 55.0, f3, f4, 101.0, f6, f7, f8 FROM \"Engine\" WHERE f0 = 24;"}),
    ReadAsValueName);

// The speeds the compact selection runs a compact fan at, from the compact
// catalogue: its bands in the main catalogue cover them up to the highest
// (a speed above their end falls in no band, and the fan's sound would be
// read as none or another's). Each case spoils the compact catalogue
// (`compact`, left whole by its own check) and then the main one, whose
// verdict names the end of the fan's bands against the compact fans, or
// finds it whole (no fault). Fan 4 ("JXO" row 4: "Fan" row 4, reference
// speed 2950 rpm, motor 4 at 2850 rpm) has its last band in row 129 (2829
// and up) after its band 2145..2828 in row 128; fan 9 (reference 1680 rpm,
// motor 7 at 1400 rpm) its last, 1626 and up, in row 157.
struct TopSpeedCase {
    std::string compact;
    std::string main;
    int faultRow = 0; // 0: whole
    friend void PrintTo(const TopSpeedCase& c, std::ostream* os) { *os << "JXO.db: " << c.compact << " Qo.db: " << c.main; }
};

class KeysAsReadTopSpeed : public KeysAsRead, public ::testing::WithParamInterface<TopSpeedCase> {};

TEST_P(KeysAsReadTopSpeed, BandsReachTheFansTopSpeed)
{
    const TopSpeedCase& c = GetParam();
    folder_->Build("JXO", c.compact);
    const bool compactWhole = CheckedCatalogue(folder_->path(), "JXO").Whole();
    const CatalogueVerdict verdict = VerdictAfter("Qo", c.main);
    folder_->CopySample("JXO");
    ASSERT_TRUE(compactWhole);
    if (c.faultRow == 0) {
        EXPECT_TRUE(verdict.Whole()) << verdict.fault.table << " " << verdict.fault.row << " " << verdict.fault.column;
    } else {
        EXPECT_EQ(verdict.fault,
                  InOtherFile(CataloguePlace{"Acoustics", c.faultRow, speed_band_column::kHighestSpeed, "JXO"}, "JXO.db"));
    }
}

constexpr const char* kFan4TopBandOut = "DELETE FROM \"Acoustics\" WHERE rowid = 129; ";

INSTANTIATE_TEST_SUITE_P(CompactFans, KeysAsReadTopSpeed, ::testing::Values(
    // The top band taken out: the fan's speeds above 2828 rpm in none.
    TopSpeedCase{"", kFan4TopBandOut, 128},
    // The band before it ending at the reference speed, or 1 rpm short.
    TopSpeedCase{"", std::string(kFan4TopBandOut) + "UPDATE \"Acoustics\" SET f3 = 2950 WHERE rowid = 128;"},
    TopSpeedCase{"", std::string(kFan4TopBandOut) + "UPDATE \"Acoustics\" SET f3 = 2949 WHERE rowid = 128;", 128},
    // A reference speed above the highest the selection regulates to.
    TopSpeedCase{"UPDATE \"Fan\" SET f5 = 3500 WHERE f0 = 4;",
                 std::string(kFan4TopBandOut) + "UPDATE \"Acoustics\" SET f3 = 3300 WHERE rowid = 128;"},
    TopSpeedCase{"UPDATE \"Fan\" SET f5 = 3500 WHERE f0 = 4;",
                 std::string(kFan4TopBandOut) + "UPDATE \"Acoustics\" SET f3 = 3299 WHERE rowid = 128;", 128},
    // A motor faster than the reference speed (motor 6, 2890 rpm), which
    // the selection runs the fan at.
    TopSpeedCase{"UPDATE \"JXO\" SET f4 = 6 WHERE f0 = 9;", "UPDATE \"Acoustics\" SET f3 = 2890 WHERE rowid = 157;"},
    TopSpeedCase{"UPDATE \"JXO\" SET f4 = 6 WHERE f0 = 9;", "UPDATE \"Acoustics\" SET f3 = 2889 WHERE rowid = 157;", 157},
    // A fan never regulated runs at its motor's speed alone.
    TopSpeedCase{"UPDATE \"JXO\" SET f5 = 0 WHERE f0 = 4;",
                 std::string(kFan4TopBandOut) + "UPDATE \"Acoustics\" SET f3 = 2850 WHERE rowid = 128;"},
    TopSpeedCase{"UPDATE \"JXO\" SET f5 = 0 WHERE f0 = 4;",
                 std::string(kFan4TopBandOut) + "UPDATE \"Acoustics\" SET f3 = 2849 WHERE rowid = 128;", 128}));

// The main catalogue is judged against the compact one's fans while that is
// there and whole; without it, by itself. The run names the file that lists
// a variant the rankings lack together with the one that lacks it.
TEST(KeysAsReadAcrossFiles, TheCompactFansSoundIsJudgedWhenTheCompactCatalogueIsThere)
{
    const test::TempCatalogue folder;
    folder.CopySample("Qo");
    folder.Build("Qo", "DELETE FROM \"Acoustics\" WHERE f7 = 3;");
    EXPECT_TRUE(CheckedCatalogue(folder.path(), "Qo").Whole());
    folder.CopySample("JXO");
    EXPECT_EQ(CheckedCatalogue(folder.path(), "Qo").fault,
              InOtherFile(KeyLacking("Acoustics", speed_band_column::kCompactFan, "3", "JXO"), "JXO.db"));
}

TEST(KeysAsReadAcrossFiles, AVariantTheRankingsLackNamesTheFileThatListsIt)
{
    const test::TempCatalogue folder;
    folder.CopySample("Frq");
    folder.CopySample("Qo");
    folder.Build("Qo", "INSERT INTO \"EngineF\" SELECT 40, f1, f2, f3 FROM \"EngineF\" WHERE f0 = 39;");
    ASSERT_TRUE(CheckedCatalogue(folder.path(), "Qo").Whole());
    const CatalogueVerdict verdict = CheckedCatalogue(folder.path(), "Frq");
    EXPECT_EQ(verdict.fault, InOtherFile(KeyLacking("frq", ranking_column::kVariant, "40", "EngineF"), "Qo.db"));
    EXPECT_EQ(CatalogueVerdictText(0, "Frq.db", verdict),
              "Файл базы данных Frq.db испорчен: таблица \"frq\", поле f1 = 40, не сходится с таблицей \"EngineF\" файла Qo.db! "
              "Расчёт остановлен!");
    EXPECT_EQ(CatalogueVerdictText(1, "Frq.db", verdict),
              "The database file Frq.db is damaged: table \"frq\", field f1 = 40, does not match table \"EngineF\" of file Qo.db! "
              "Calculation is stop!");
}

} // namespace
} // namespace qo
