// A damaged catalogue file, whichever family reads it: a table dropped, or a
// text, an empty field, a value beyond any catalogue's range or a negative
// amount where the selection reads a number. Choosing the family and running
// it (F5) ends within a time limit with a message naming the file and the
// table, reports no success and leaves the unit as it was before the step
// that read the damage: the family switch refuses the family, or the run
// stops.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/run/FamilyRuns.h"
#include "core/shell/LoaderFixture.h"
#include "core/support/TempCatalogue.h"
#include "core/support/Watchdog.h"
#include "platform/CatalogueBounds.h"
#include "platform/CatalogueVerdict.h"
#include "run/RunDriver.h"
#include "shell/StartProg.h"

namespace qo {
namespace {

struct CatalogueDamage {
    std::string db;
    std::string table;
    std::string sql; // what happened to the table
    int entry;       // the unit-family menu entry that reads it
    int ductShape;   // the settings' duct shape: 0 rectangular, 1 round, 2 both
    const char* place = nullptr; // the row and field the message names after the table, when the case says
};

void PrintTo(const CatalogueDamage& d, std::ostream* os) { *os << d.db << ".db: " << d.sql; }

constexpr const char* kDatabases[] = {"Qo", "Frq", "JXO", "VOV", "VIR", "COQ", "QJDY"};

// What the user sees of the unit: its family, its sections and its series.
struct ShownUnit {
    std::uint8_t family;
    std::uint8_t sections;
    std::array<std::uint8_t, 22> codes;
    std::string firstModel;
    std::uint8_t models;
    explicit ShownUnit(const Model& m)
        : family(m.unit.UnitType), sections(m.sections.NSec), codes{}, firstModel(m.series.CatName[1]),
          models(m.series.CatRows)
    {
        for (std::size_t i = 0; i < codes.size() && i < m.sections.SecType.size(); ++i) codes[i] = m.sections.SecType[i];
    }
    bool operator==(const ShownUnit&) const = default;
};

// One folder of sample databases for every case; a case spoils its own
// copy and copies the sample back when it ends.
class DamagedCatalogue : public test::LoaderTest {
protected:
    static void SetUpTestSuite()
    {
        folder_ = std::make_unique<test::TempCatalogue>();
        for (const char* db : kDatabases) folder_->CopySample(db);
    }
    static void TearDownTestSuite()
    {
        started_.clear();
        folder_.reset();
    }

    // Damages the copy, chooses the family that reads it and runs it (F5):
    // the family switch refuses the family, or the run stops, with the one
    // message, and the unit stays as it was before that step.
    void ExpectNamedAndTheUnitStays(const CatalogueDamage& d)
    {
        SCOPED_TRACE(d.db + " " + d.sql);
        const StartedUnit& started = Started(d.ductShape);
        folder_->Build(d.db, d.sql);
        RunDamaged(d, started);
        folder_->CopySample(d.db);
    }

private:
    // Every case begins with the program started and the sectional family
    // chosen. Done once per duct shape on the undamaged sample, with the
    // catalogue files whose fields it reads: a damage of another file cannot
    // reach it, so such a case goes on from a copy of this unit rather than
    // starting the program again (most of its time); a damage of one of
    // these files starts the program on the damaged file.
    struct StartedUnit {
        Model m;
        std::string problem; // what kept the start from ending as every case needs; "" when none
        std::set<std::string> filesRead;
    };

    // The start of every case on `m`, whose settings are set up: an empty
    // text when the family switch took the sectional family without a message.
    static std::string Start(Model& m, ScriptedPrompt& prompt, int ductShape)
    {
        m.unit.AppPath = folder_->path();
        m.view.settings.Combo1 = ductShape;
        StartProg(m);
        if (mnuU_Click(m, prompt, 0) != LoadResult::Ok) return "the sectional family was not loaded";
        if (!prompt.shown.empty()) return prompt.shown[0].text;
        m.view.props.Combo2.ListIndex = 0; // the sectional selection reads both rankings
        return {};
    }

    const StartedUnit& Started(int ductShape)
    {
        std::unique_ptr<StartedUnit>& started = started_[ductShape];
        if (!started) {
            started = std::make_unique<StartedUnit>();
            m = Model();
            LoaderTest::SetUp();
            started->m = m;
            test::FieldsRead read;
            ScriptedPrompt quiet;
            SetFieldReadRecorder(&read);
            started->problem = Start(started->m, quiet, ductShape);
            SetFieldReadRecorder(nullptr);
            for (const auto& [file, table, column] : read.fields) started->filesRead.insert(file);
        }
        return *started;
    }

    void RunDamaged(const CatalogueDamage& d, const StartedUnit& started)
    {
        const test::Watchdog watchdog("the case of " + d.db + " " + d.sql, std::chrono::seconds(60));
        prompt = ScriptedPrompt();
        if (started.problem.empty() && started.filesRead.count(d.db + ".db") == 0) {
            m = started.m;
        }
        else {
            m = Model();
            LoaderTest::SetUp();
            ASSERT_EQ(Start(m, prompt, d.ductShape), "");
        }
        const ShownUnit before(m);
        if (d.entry != 0) {
            const LoadResult load = mnuU_Click(m, prompt, d.entry);
            ASSERT_NE(load, LoadResult::Fatal);
            if (load == LoadResult::Refused) {
                ExpectNamedDamage(d);
                EXPECT_TRUE(ShownUnit(m) == before);
                return;
            }
            ASSERT_TRUE(prompt.shown.empty()) << prompt.shown[0].text;
        }
        const ShownUnit loaded(m);
        EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Stopped);
        ExpectNamedDamage(d);
        EXPECT_TRUE(ShownUnit(m) == loaded);
    }

    // The one message: it names the file and the table, and no success is reported.
    void ExpectNamedDamage(const CatalogueDamage& d) const
    {
        ASSERT_EQ(prompt.shown.size(), 1u);
        const std::string& text = prompt.shown[0].text;
        EXPECT_NE(text.find(d.db + ".db"), std::string::npos) << text;
        EXPECT_NE(text.find("\"" + d.table + "\""), std::string::npos) << text;
        if (d.place) {
            EXPECT_NE(text.find("\"" + d.table + "\"" + d.place), std::string::npos) << text;
        }
        EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Exclamation);
        EXPECT_EQ(m.run.CalcOk(), 0);
        EXPECT_NE(m.view.main.Label4, "Расчёт выполнен успешно!");
    }

    static std::unique_ptr<test::TempCatalogue> folder_;
    static std::map<int, std::unique_ptr<StartedUnit>> started_; // by duct shape
};

std::unique_ptr<test::TempCatalogue> DamagedCatalogue::folder_;
std::map<int, std::unique_ptr<DamagedCatalogue::StartedUnit>> DamagedCatalogue::started_;

class ListedDamage : public DamagedCatalogue, public ::testing::WithParamInterface<CatalogueDamage> {};

TEST_P(ListedDamage, IsNamedAndTheUnitStays) { ExpectNamedAndTheUnitStays(GetParam()); }

std::string CaseName(const ::testing::TestParamInfo<CatalogueDamage>& info)
{
    return info.param.db + "_" + std::to_string(info.index);
}

// The sectional units: the fan table and the two rankings. (A main
// catalogue without its fan table is refused by the family switch as the
// end of the program.)
INSTANTIATE_TEST_SUITE_P(Sectional, ListedDamage, ::testing::Values(
    CatalogueDamage{"Qo", "Fans", "UPDATE \"Fans\" SET f5 = NULL;", 0, 0},
    CatalogueDamage{"Qo", "Fans", "UPDATE \"Fans\" SET f2 = 1e300;", 0, 0},
    CatalogueDamage{"Qo", "Fans", "UPDATE \"Fans\" SET f3 = -1000;", 0, 0},
    CatalogueDamage{"Qo", "Fans", "UPDATE \"Fans\" SET f4 = 'fast';", 0, 0},
    CatalogueDamage{"Qo", "Fans", "UPDATE \"Fans\" SET f4 = 16000000;", 0, 0}, // a speed the walks step through for ever
    CatalogueDamage{"Qo", "Fans", "UPDATE \"Fans\" SET f2 = 0;", 0, 0},        // a fan without a flow range
    CatalogueDamage{"Qo", "Fans", "UPDATE \"Fans\" SET f6 = -1;", 0, 0}, // the pressure falls below 0 inside the flow range
    CatalogueDamage{"Qo", "Fans", "UPDATE \"Fans\" SET f12 = 1e300;", 0, 0},
    CatalogueDamage{"Frq", "frq", "DROP TABLE \"frq\";", 0, 0},
    CatalogueDamage{"Frq", "frq", "UPDATE \"frq\" SET f2 = NULL;", 0, 0},
    CatalogueDamage{"Frq", "frq", "UPDATE \"frq\" SET f2 = 1e300;", 0, 0},
    CatalogueDamage{"Frq", "frq", "UPDATE \"frq\" SET f2 = -1000;", 0, 0},
    CatalogueDamage{"Frq", "frq", "UPDATE \"frq\" SET f1 = 'first';", 0, 0},
    CatalogueDamage{"Frq", "Dir", "UPDATE \"Dir\" SET f1 = NULL WHERE f0 = 2;", 0, 0},
    CatalogueDamage{"Frq", "Dir", "UPDATE \"Dir\" SET f2 = -5;", 0, 0}), CaseName);

// The compact units: the fan, motor and size tables of JXO.
INSTANTIATE_TEST_SUITE_P(Compact, ListedDamage, ::testing::Values(
    CatalogueDamage{"JXO", "Fan", "UPDATE \"Fan\" SET f3 = 1e300;", 8, 0},
    CatalogueDamage{"JXO", "Fan", "UPDATE \"Fan\" SET f3 = 16777216;", 8, 0}, // a flow no march in steps of 1 m3/h passes
    CatalogueDamage{"JXO", "Fan", "UPDATE \"Fan\" SET f4 = -1000;", 8, 0},
    CatalogueDamage{"JXO", "Fan", "UPDATE \"Fan\" SET f7 = NULL;", 8, 0},
    CatalogueDamage{"JXO", "Fan", "UPDATE \"Fan\" SET f6 = -1000;", 8, 0}, // a curve below 0 at no flow
    CatalogueDamage{"JXO", "Fan", "UPDATE \"Fan\" SET f14 = 'x';", 8, 0},
    CatalogueDamage{"JXO", "Engine", "UPDATE \"Engine\" SET f2 = -1;", 8, 0},
    CatalogueDamage{"JXO", "Engine", "UPDATE \"Engine\" SET f3 = 0;", 8, 0}, // a motor that does not turn
    CatalogueDamage{"JXO", "JXO", "DROP TABLE \"JXO\";", 8, 0}), CaseName);

// The duct lines, in either shape and in both: the series that the family
// switch loads, and the other shape's that the run reads.
INSTANTIATE_TEST_SUITE_P(DuctLines, ListedDamage, ::testing::Values(
    CatalogueDamage{"VIR", "Fan", "DROP TABLE \"Fan\";", 3, 2},
    CatalogueDamage{"VIR", "Fan", "UPDATE \"Fan\" SET f2 = 'x';", 3, 2},
    CatalogueDamage{"VIR", "Fan", "UPDATE \"Fan\" SET f2 = NULL;", 3, 2},
    CatalogueDamage{"VIR", "Fan", "UPDATE \"Fan\" SET f2 = 1e300;", 3, 2},
    CatalogueDamage{"VIR", "VIR", "UPDATE \"VIR\" SET f2 = -1000;", 3, 2},
    CatalogueDamage{"VIR", "Fan", "UPDATE \"Fan\" SET f5 = -10;", 3, 2}, // a pressure below 0 at no flow
    CatalogueDamage{"VIR", "Fan", "UPDATE \"Fan\" SET f2 = 1e300;", 7, 1},
    CatalogueDamage{"VOV", "Fan", "DROP TABLE \"Fan\";", 7, 2},
    CatalogueDamage{"VOV", "Fan", "UPDATE \"Fan\" SET f2 = 1e300;", 7, 2},
    CatalogueDamage{"VOV", "VOV", "UPDATE \"VOV\" SET f3 = -1000;", 7, 2},
    CatalogueDamage{"VOV", "Fan", "UPDATE \"Fan\" SET f2 = 1e300;", 3, 0},
    CatalogueDamage{"VOV", "Mass", "UPDATE \"Mass\" SET f5 = -5;", 3, 0},
    CatalogueDamage{"VOV", "FanBJX", "UPDATE \"FanBJX\" SET f2 = 1e300;", 1, 0},
    CatalogueDamage{"VOV", "BJX", "UPDATE \"BJX\" SET f2 = -1000;", 1, 0},
    CatalogueDamage{"VOV", "DIJ", "UPDATE \"DIJ\" SET f4 = NULL;", 6, 0}), CaseName);

// The mini supply units and the roof fans.
INSTANTIATE_TEST_SUITE_P(SingleFans, ListedDamage, ::testing::Values(
    CatalogueDamage{"COQ", "FanCOQ", "UPDATE \"FanCOQ\" SET f2 = 1e300;", 2, 0},
    CatalogueDamage{"COQ", "COQ", "UPDATE \"COQ\" SET f4 = -1000;", 2, 0},
    CatalogueDamage{"QJDY", "FanDY", "UPDATE \"FanDY\" SET f2 = 1e300;", 4, 0},
    CatalogueDamage{"COQ", "FanCOQ", "UPDATE \"FanCOQ\" SET f7 = -1000;", 2, 0}, // a pressure falling below 0
    CatalogueDamage{"QJDY", "FanDY", "UPDATE \"FanDY\" SET f2 = 1e300;", 4, 0},
    CatalogueDamage{"QJDY", "DY", "UPDATE \"DY\" SET f3 = NULL;", 4, 0},
    CatalogueDamage{"QJDY", "DY", "UPDATE \"DY\" SET f3 = 0;", 4, 0}), CaseName);

// Damage that no single value of a column shows: an emptied table, a key
// held twice, a curve that values within their bounds make impossible.
INSTANTIATE_TEST_SUITE_P(TablesKeysAndCurves, ListedDamage, ::testing::Values(
    CatalogueDamage{"Qo", "Engine", "DELETE FROM \"Engine\";", 0, 0},
    CatalogueDamage{"Qo", "SectionAD", "DELETE FROM \"SectionAD\";", 0, 0},
    // A motor renumbered: the number it left, which a variant names, is named.
    CatalogueDamage{"Qo", "Engine", "UPDATE \"Engine\" SET f0 = 30 WHERE f0 = 4;", 0, 0, ", поле f0 = 4"},
    CatalogueDamage{"Qo", "Engine", "UPDATE \"Engine\" SET f0 = 5 WHERE f0 = 4;", 0, 0},  // two motors under one number
    CatalogueDamage{"Qo", "EngineF", "INSERT INTO \"EngineF\" SELECT * FROM \"EngineF\" WHERE f0 = 1;", 0, 0},
    CatalogueDamage{"Qo", "EngineD", "UPDATE \"EngineD\" SET f2 = '999Z';", 0, 0}, // a wheel the fan table lacks
    CatalogueDamage{"Qo", "Fans", "INSERT INTO \"Fans\" SELECT * FROM \"Fans\" WHERE f0 = 1;", 0, 0},
    CatalogueDamage{"Qo", "Fans", "UPDATE \"Fans\" SET f12 = 0;", 0, 0},  // no efficiency above the constant
    CatalogueDamage{"Qo", "Fans", "UPDATE \"Fans\" SET f13 = -1;", 0, 0}, // an efficiency below 0
    CatalogueDamage{"Qo", "Fans", "UPDATE \"Fans\" SET f14 = -1;", 0, 0},
    CatalogueDamage{"Qo", "Fans", "UPDATE \"Fans\" SET f15 = -1;", 0, 0},
    CatalogueDamage{"Qo", "Fans", "UPDATE \"Fans\" SET f11 = 500;", 0, 0}, // an efficiency above 100 %
    CatalogueDamage{"JXO", "Fan", "UPDATE \"Fan\" SET f6 = 16777216;", 8, 0}, // pressures no fan makes
    CatalogueDamage{"JXO", "Fan", "UPDATE \"Fan\" SET f12 = 16777216;", 8, 0},
    CatalogueDamage{"VOV", "FanBJX", "UPDATE \"FanBJX\" SET f8 = 16777216;", 1, 0},
    CatalogueDamage{"VOV", "FanDIJ", "UPDATE \"FanDIJ\" SET f2 = 16777216;", 6, 0},
    // A filter whose key is not its class, which the sections are found by.
    CatalogueDamage{"JXO", "Секции", "UPDATE \"Секции\" SET f14 = '0' WHERE f9 = 3 AND f1 = 4;", 8, 0},
    CatalogueDamage{"JXO", "Секции", "UPDATE \"Секции\" SET f14 = 1e-300 WHERE f9 = 50;", 8, 0},
    // The last fan of the series gone, its curve left; the other way round.
    CatalogueDamage{"VIR", "VIR", "DELETE FROM \"VIR\" WHERE f0 = 6;", 7, 1},
    CatalogueDamage{"VIR", "Fan", "DELETE FROM \"Fan\" WHERE f0 = 6;", 7, 1},
    // An element kind missing at one size of the line.
    CatalogueDamage{"VIR", "Mass", "DELETE FROM \"Mass\" WHERE f2 = 1 AND f3 = 6;", 7, 1},
    CatalogueDamage{"VOV", "Mass", "DELETE FROM \"Mass\" WHERE f2 = 1 AND f3 = 2;", 3, 0}), CaseName);

constexpr const char* kSilentFan =
    "UPDATE \"Acoustic\" SET f7 = 0, f8 = 0, f9 = 0, f10 = 0, f11 = 0, f12 = 0, f13 = 0, f14 = 0;";

// Damage that values within the bounds of the single fields once ran to a
// success: a compact fan's size without its cross-section, a fan's sound
// power of 0 dB (or next to it) in every band, a speed band naming no
// spectrum or no compact fan, a coil's drop term emptied (read as 0) or
// negative, a ranking naming no variant or ranking none. Each is named with
// its row and field (the family switch's message on a series file names the
// table; the verdict its row and field, below).
INSTANTIATE_TEST_SUITE_P(WithinTheFieldBounds, ListedDamage, ::testing::Values(
    CatalogueDamage{"JXO", "Rasmer", "DELETE FROM \"Rasmer\" WHERE f1 = 8;", 8, 0},
    CatalogueDamage{"Qo", "Acoustics2", "UPDATE \"Acoustics2\" SET f3 = 0, f4 = 0, f5 = 0, f6 = 0, f7 = 0, f8 = 0, f9 = 0;", 0, 0,
                    ", строка 1, поле f3"},
    CatalogueDamage{"Qo", "Acoustics2", "UPDATE \"Acoustics2\" SET f9 = 1e-300;", 0, 0, ", строка 1, поле f9"},
    CatalogueDamage{"Qo", "Acoustics2", "UPDATE \"Acoustics2\" SET f5 = 20 WHERE f0 = 3;", 8, 0, ", строка 3, поле f5"},
    CatalogueDamage{"Qo", "Acoustics", "UPDATE \"Acoustics\" SET f1 = 0;", 8, 0,
                    ", строка 1, поле f1, не сходится с таблицей \"Acoustics2\""},
    CatalogueDamage{"Qo", "Acoustics", "UPDATE \"Acoustics\" SET f7 = 0 WHERE f0 = 2;", 8, 0, ", строка 2, поле f7"},
    CatalogueDamage{"VOV", "Acoustic", kSilentFan, 1, 0},
    CatalogueDamage{"VIR", "Acoustic", "UPDATE \"Acoustic\" SET f14 = 0 WHERE f0 = 4;", 7, 1},
    CatalogueDamage{"Qo", "Teploobm", "UPDATE \"Teploobm\" SET f6 = NULL WHERE f0 = 2;", 0, 0, ", строка 2, поле f6"},
    CatalogueDamage{"Qo", "Teploobm", "UPDATE \"Teploobm\" SET f7 = NULL;", 0, 0, ", строка 1, поле f7"},
    CatalogueDamage{"Qo", "Teploobm", "UPDATE \"Teploobm\" SET f3 = -1;", 0, 0, ", строка 1, поле f3"},
    CatalogueDamage{"Qo", "Teploobm", "UPDATE \"Teploobm\" SET f4 = -1 WHERE f0 = 3;", 0, 0, ", строка 3, поле f4"},
    CatalogueDamage{"Frq", "Dir", "UPDATE \"Dir\" SET f1 = 0;", 0, 0, ", строка 1, поле f1"},
    CatalogueDamage{"Frq", "Dir", "UPDATE \"Dir\" SET f2 = 0;", 0, 0, ", поле f2"},
    CatalogueDamage{"Frq", "frq", "UPDATE \"frq\" SET f2 = 0;", 0, 0, ", поле f2"}), CaseName);

// Damage the selections once read otherwise than the check judged it: a
// ranking single precision reads as 0, a fan efficiency below 0, a fan
// table longer than its readers walk, a coil size without its coils, a
// size given to one row alone.
INSTANTIATE_TEST_SUITE_P(AsTheReadersRead, ListedDamage, ::testing::Values(
    CatalogueDamage{"Frq", "Dir", "UPDATE \"Dir\" SET f2 = 1e-300;", 0, 0, ", строка 1, поле f2"},
    CatalogueDamage{"Frq", "frq", "UPDATE \"frq\" SET f2 = 4.9e-324 WHERE f0 = 2;", 0, 0, ", строка 2, поле f2"},
    CatalogueDamage{"Qo", "Fans", "UPDATE \"Fans\" SET f13 = -1;", 0, 0, ", строка 1, поля f11–f15"},
    CatalogueDamage{"Qo", "Fans", "UPDATE \"Fans\" SET f12 = 0 WHERE f0 = 3;", 0, 0, ", строка 3, поля f11–f15"},
    CatalogueDamage{"Qo", "Fans",
                    "WITH RECURSIVE n(k) AS (SELECT 11 UNION ALL SELECT k + 1 FROM n WHERE k < 300) INSERT INTO \"Fans\" "
                    "SELECT k, 'W' || k, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15 FROM n, \"Fans\" "
                    "WHERE \"Fans\".f0 = 1;",
                    0, 0, ", строк больше 255"},
    CatalogueDamage{"Qo", "Teploobm", "DELETE FROM \"Teploobm\" WHERE f1 = 12;", 0, 0,
                    ", поле f1, не сходится с таблицей \"Секции\""},
    CatalogueDamage{"VOV", "Mass", "UPDATE \"Mass\" SET f3 = 13 WHERE f0 = 2;", 3, 0, ", строка 2, поле f3"},
    CatalogueDamage{"JXO", "JXO", "UPDATE \"JXO\" SET f2 = 13 WHERE f0 = 5;", 8, 0, ", строка 5, поле f2"}), CaseName);

// A fan curve judged as a whole (its pressure falling, its power or its
// efficiency holding over the fan's flow range) is named at all of its
// columns, which hold the damaged one wherever in the curve it lies.
INSTANTIATE_TEST_SUITE_P(CurveColumns, ListedDamage, ::testing::Values(
    CatalogueDamage{"QJDY", "FanDY", "UPDATE \"FanDY\" SET f6 = -f6;", 4, 0, ", строка 1, поля f2–f8"},
    CatalogueDamage{"QJDY", "FanDY", "UPDATE \"FanDY\" SET f6 = 1e-40 WHERE f0 = 2;", 4, 0, ", строка 2, поля f2–f8"},
    CatalogueDamage{"VOV", "FanBJX", "UPDATE \"FanBJX\" SET f6 = -f6;", 1, 0, ", строка 1, поля f2–f8"},
    CatalogueDamage{"COQ", "FanCOQ", "UPDATE \"FanCOQ\" SET f6 = -f6;", 2, 0, ", строка 1, поля f2–f8"},
    CatalogueDamage{"VOV", "FanDIJ", "UPDATE \"FanDIJ\" SET f6 = -f6;", 7, 2, ", строка 1, поля f2–f8"},
    CatalogueDamage{"VIR", "Fan", "UPDATE \"Fan\" SET f3 = -f3 WHERE f0 = 2;", 7, 1, ", строка 2, поля f2–f5"},
    CatalogueDamage{"VOV", "Fan", "UPDATE \"Fan\" SET f11 = -1000 WHERE f0 = 3;", 3, 0, ", строка 3, поля f9–f11"},
    CatalogueDamage{"VIR", "Fan", "UPDATE \"Fan\" SET f8 = -1000 WHERE f0 = 2;", 7, 1, ", строка 2, поля f6–f8"},
    CatalogueDamage{"JXO", "Fan", "UPDATE \"Fan\" SET f15 = 0 WHERE f0 = 23;", 8, 0, ", строка 23, поля f14–f18"},
    CatalogueDamage{"Qo", "Fans", "UPDATE \"Fans\" SET f7 = -1e6 WHERE f0 = 2;", 0, 0, ", строка 2, поля f5–f9"}), CaseName);

// Damage that once ran to a success with a result left empty or to "no
// variants": a line's sound table cut to one row (every fan's sound levels
// empty), every compact section at a size index no byte keeps.
INSTANTIATE_TEST_SUITE_P(EmptiedResults, ListedDamage, ::testing::Values(
    CatalogueDamage{"VOV", "Acoustic", "DELETE FROM \"Acoustic\" WHERE rowid > 1;", 3, 0, ", строка 2, поле f3"},
    CatalogueDamage{"JXO", "Секции", "UPDATE \"Секции\" SET f1 = 256;", 8, 0, ", строка 1, поле f1"}), CaseName);

// A key gone whole, with every row that holds it: an element code, a size
// or an element's entry of a duct line, a silencer's row, a wheel class's
// speed bands or one of them, a coil model or its row count, a filter's
// drops. The check compares the keys a table holds with those its readers
// need (the elements the composition reads at every size the series
// offers, every silencer row, every speed of every wheel, every coil at
// every size whose sections hold it, every element that stands in the air
// with a drop of its own) and names the key gone.
INSTANTIATE_TEST_SUITE_P(KeysGoneWhole, ListedDamage, ::testing::Values(
    CatalogueDamage{"VIR", "Mass", "DELETE FROM \"Mass\" WHERE f2 = 1;", 7, 1, ", поле f2 = 1"},
    CatalogueDamage{"VIR", "Mass", "DELETE FROM \"Mass\" WHERE f3 = 6;", 7, 1, ", поле f3 = 6, не сходится с таблицей \"VIR\""},
    CatalogueDamage{"VIR", "Mass", "DELETE FROM \"Mass\" WHERE f4 = 30;", 7, 1, ", поле f4 = 30"},
    CatalogueDamage{"VOV", "Mass", "DELETE FROM \"Mass\" WHERE f2 = 1;", 3, 0, ", поле f2 = 1"},
    CatalogueDamage{"VOV", "Mass", "DELETE FROM \"Mass\" WHERE f3 = 1;", 3, 0, ", поле f3 = 1, не сходится с таблицей \"VOV\""},
    CatalogueDamage{"VIR", "SGa", "DELETE FROM \"SGa\" WHERE f2 = 11;", 7, 1, ", поле f2 = 11"},
    CatalogueDamage{"VOV", "SGa", "DELETE FROM \"SGa\" WHERE f2 = 1;", 3, 0, ", поле f2 = 1"},
    CatalogueDamage{"Qo", "Acoustics", "DELETE FROM \"Acoustics\" WHERE f1 = 63;", 0, 0,
                    ", поле f1 = 63, не сходится с таблицей \"Fans\""},
    CatalogueDamage{"Qo", "Acoustics", "DELETE FROM \"Acoustics\" WHERE f1 = 63 AND f2 = 934;", 0, 0},
    CatalogueDamage{"Qo", "Acoustics", "DELETE FROM \"Acoustics\" WHERE f1 = 63 AND f2 = 0;", 0, 0},
    CatalogueDamage{"Qo", "Acoustics", "DELETE FROM \"Acoustics\" WHERE f1 = 63 AND f3 = 9999;", 0, 0},
    CatalogueDamage{"Qo", "Teploobm", "DELETE FROM \"Teploobm\" WHERE f2 = 'N1';", 0, 0,
                    ", поле f2 = N1, не сходится с таблицей \"Секции\""},
    CatalogueDamage{"Qo", "Teploobm", "DELETE FROM \"Teploobm\" WHERE f2 = 'C1';", 0, 0,
                    ", поле f2 = C1, не сходится с таблицей \"Секции\""},
    CatalogueDamage{"Qo", "Teploobm", "DELETE FROM \"Teploobm\" WHERE f8 = 2;", 0, 0,
                    ", поле f8 = 2, не сходится с таблицей \"SectionAD\""},
    CatalogueDamage{"Qo", "SectionAD", "DELETE FROM \"SectionAD\" WHERE f1 = 'F3';", 0, 0,
                    ", поле f1 = F3, не сходится с таблицей \"Секции\""}), CaseName);

// A series fan's largest flow far beyond the flows its whole curve gives
// pressure at is named in the series table and its field, against the
// curve table; a curve that does not hold over its fan's flows is named at
// the curve.
INSTANTIATE_TEST_SUITE_P(LargestFlowBeyondTheCurve, ListedDamage, ::testing::Values(
    CatalogueDamage{"COQ", "COQ", "UPDATE \"COQ\" SET f4 = 32768;", 2, 0, ", строка 1, поле f4, не сходится с таблицей \"FanCOQ\""},
    CatalogueDamage{"QJDY", "DY", "UPDATE \"DY\" SET f3 = 1e6;", 4, 0, ", строка 1, поле f3, не сходится с таблицей \"FanDY\""},
    CatalogueDamage{"VOV", "VOV", "UPDATE \"VOV\" SET f2 = 1e6;", 3, 0, ", строка 1, поле f2, не сходится с таблицей \"Fan\""},
    CatalogueDamage{"VOV", "GZ", "UPDATE \"GZ\" SET f2 = 1e6;", 6, 0, ", строка 1, поле f2, не сходится с таблицей \"FanDIJ\""},
    CatalogueDamage{"VIR", "VIR", "UPDATE \"VIR\" SET f2 = 100000 WHERE f0 = 2;", 7, 1,
                    ", строка 2, поле f2, не сходится с таблицей \"Fan\""},
    CatalogueDamage{"VOV", "Fan", "UPDATE \"Fan\" SET f5 = 32768;", 3, 0, ", строка 1, поля f2–f8"}), CaseName);

// The verdict on a series file damaged as above names the row and the field.
struct NamedPlace {
    const char* db;
    const char* sql;
    CataloguePlace fault;
    friend void PrintTo(const NamedPlace& d, std::ostream* os) { *os << d.db << ".db: " << d.sql; }
};

class SeriesDamagePlace : public ::testing::TestWithParam<NamedPlace> {};

TEST_P(SeriesDamagePlace, IsNamedWithItsRowAndField)
{
    const test::TempCatalogue folder;
    folder.CopySample(GetParam().db);
    folder.Build(GetParam().db, GetParam().sql);
    const CatalogueVerdict verdict = CheckedCatalogue(folder.path(), GetParam().db);
    EXPECT_EQ(verdict.state, CatalogueState::Damaged);
    EXPECT_EQ(verdict.fault, GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(WithinTheFieldBounds, SeriesDamagePlace, ::testing::Values(
    // No row of the size table holds size 8, which the fan table names.
    NamedPlace{"JXO", "DELETE FROM \"Rasmer\" WHERE f1 = 8;", {"Rasmer", 0, 1, "JXO"}},
    NamedPlace{"VOV", kSilentFan, {"Acoustic", 1, 7}},
    NamedPlace{"VIR", "UPDATE \"Acoustic\" SET f14 = 0 WHERE f0 = 4;", {"Acoustic", 4, 14}}));

// A value a damaged file may hold where a column is read, as SQL and as the
// reader sees it.
struct DamagedValue {
    const char* sql;
    Variant read;
};

const DamagedValue kDamagedValues[] = {
    {"NULL", Variant()},
    {"'x'", Variant(std::string("x"))},
    {"''", Variant(std::string())},
    {"'NaN'", Variant(std::string("NaN"))},
    {"-1", Variant(std::int64_t{-1})},
    {"0", Variant(std::int64_t{0})},
    {"4.9e-324", Variant(4.9e-324)}, // the smallest positive number
    {"16777216", Variant(std::int64_t{16777216})}, // 2^24
    {"1e300", Variant(1e300)},
    {"9e999", Variant(std::numeric_limits<double>::infinity())},
    {"-9e999", Variant(-std::numeric_limits<double>::infinity())},
};

// The family menu entry (and duct shape) whose run reads catalogue file `file`.
std::pair<int, int> FamilyReading(const std::string& file)
{
    if (file == "JXO.db") return {8, 0};
    if (file == "VOV.db") return {3, 0};
    if (file == "VIR.db") return {7, 1};
    if (file == "COQ.db") return {2, 0};
    if (file == "QJDY.db") return {4, 0};
    return {0, 0}; // Qo.db, Frq.db
}

// Every column of a table in the list of bounds, every value its bound
// refuses, in every row of the table.
std::vector<CatalogueDamage> EveryRefusedValue(const TableBounds& t)
{
    const std::string file = t.file;
    const auto [entry, shape] = FamilyReading(file);
    std::vector<CatalogueDamage> cases;
    for (const BoundColumn& c : t.columns)
    for (const DamagedValue& v : kDamagedValues) {
        if (ColumnFits(v.read, c)) continue;
        const std::string sql =
            "UPDATE \"" + std::string(t.table) + "\" SET f" + std::to_string(c.column) + " = " + v.sql + ";";
        cases.push_back({file.substr(0, file.size() - 3), t.table, sql, entry, shape});
    }
    return cases;
}

// One test per table of the list, so that a table added to it is tried.
class EveryBoundColumn : public DamagedCatalogue, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(EveryBoundColumn, RefusedValuesAreNamed)
{
    for (const CatalogueDamage& d : EveryRefusedValue(CatalogueTableBounds()[GetParam()])) ExpectNamedAndTheUnitStays(d);
}

INSTANTIATE_TEST_SUITE_P(ListOfBounds, EveryBoundColumn, ::testing::Range<std::size_t>(0, CatalogueTableBounds().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             const std::string file = CatalogueTableBounds()[info.param].file;
                             return file.substr(0, file.size() - 3) + "_" + std::to_string(info.param);
                         });

} // namespace
} // namespace qo
