// Damage done to a catalogue file after its family was chosen and its unit
// composed (or before the program started), as another program or a broken
// disk would do it: the file gone, emptied, cut short, overwritten, locked,
// a page spoilt, a table or column dropped, a key, a row or a value that
// means nothing. The next run (F5) stops with one message naming the file
// (and the table where one is at fault) and reports no success; the same
// file put back runs as before.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/run/CompactUnits.h"
#include "core/run/SampleUnits.h"
#include "core/shell/LoaderFixture.h"
#include "core/support/TempCatalogue.h"
#include "platform/CatalogueFiles.h"
#include "run/RunDriver.h"
#include "shell/StartProg.h"

namespace qo {
namespace {

// What happens to the file: SQL run on it, or one of the file actions below.
enum class FileAction { Sql, PlainText, Emptied, Removed, CutInHalf, HeaderSpoilt, Locked, PageSpoilt };

struct FileDamage {
    const char* row;   // what the user met
    const char* db;    // "Qo"
    FileAction action;
    std::string what;  // the SQL, or the table whose page is spoilt
    int entry;         // the unit-family menu entry whose run reads the file
    int ductShape;     // 0 rectangular, 1 round
    const char* table; // the table the message names; nullptr: the file alone
    bool beforeStart = false; // damaged before the program starts, so that the tables it keeps hold the damage
    const char* field = nullptr; // the field the message names after the table, as it says it
};

std::ostream& operator<<(std::ostream& os, const FileDamage& d) { return os << d.row << ": " << d.db << ".db " << d.what; }

constexpr const char* kSampleFiles[] = {"Qo", "Frq", "JXO", "VOV", "VIR", "COQ", "QJDY"};

// The compact unit of the damage found: a damper, a heater, a cooler's
// element and a fan section in one stream.
void ComposeFourSections(Model& m) { test::ComposeCompact(m, {{3, 0, 0}, {10, 0, 1}, {12, 0, 2}, {13, 0, 3}}); }

// Overwrites `count` bytes of the file from `offset` with `byte`.
void Overwrite(const std::string& path, std::uintmax_t offset, int count, char byte)
{
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(offset));
    f.write(std::string(static_cast<std::size_t>(count), byte).data(), count);
}

// The offset of the first page of `table` in the file.
std::uintmax_t PageOf(const std::string& path, const std::string& table)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master WHERE name = ?1",
                       -1, &st, nullptr);
    sqlite3_bind_text(st, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    std::uintmax_t offset = 0;
    if (sqlite3_step(st) == SQLITE_ROW)
        offset = static_cast<std::uintmax_t>(sqlite3_column_int64(st, 0) - 1) * static_cast<std::uintmax_t>(sqlite3_column_int64(st, 1));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return offset;
}

// A write lock on a file held by another program (a child process) while
// it writes, until the lock ends.
class WriteLock {
public:
    explicit WriteLock(const std::string& path)
    {
        int locked[2], release[2];
        if (::pipe(locked) != 0 || ::pipe(release) != 0) return;
        child_ = ::fork();
        if (child_ == 0) {
            ::close(locked[0]);
            ::close(release[1]);
            sqlite3* db = nullptr;
            sqlite3_open(path.c_str(), &db);
            sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
            char byte = 1;
            (void)::write(locked[1], &byte, 1);
            (void)::read(release[0], &byte, 1); // until the parent closes its end
            ::_exit(0);
        }
        ::close(locked[1]);
        ::close(release[0]);
        release_ = release[1];
        char byte = 0;
        (void)::read(locked[0], &byte, 1); // the child holds the lock, or has ended
        ::close(locked[0]);
    }
    ~WriteLock()
    {
        ::close(release_);
        if (child_ > 0) ::waitpid(child_, nullptr, 0);
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

private:
    pid_t child_ = -1;
    int release_ = -1;
};

class CatalogueFileDamage : public test::LoaderTest, public ::testing::WithParamInterface<FileDamage> {
protected:
    static void SetUpTestSuite()
    {
        folder_ = std::make_unique<test::TempCatalogue>();
        for (const char* db : kSampleFiles) folder_->CopySample(db);
    }
    static void TearDownTestSuite() { folder_.reset(); }
    void TearDown() override
    {
        lock_.reset();
        folder_->CopySample(GetParam().db);
    }

    // Starts the program on the sample copy, chooses the family and composes
    // its unit: the wizard's filter, heater, cooler and fan of size 12, or
    // the compact unit of four sections.
    void ChooseFamily(const FileDamage& d)
    {
        m = Model();
        LoaderTest::SetUp();
        m.unit.AppPath = folder_->path();
        m.view.settings.Combo1 = d.ductShape;
        StartProg(m);
        ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
        if (d.entry == 0) {
            test::ApplyWizardUnit(m, prompt, "10000", "300");
            prompt = ScriptedPrompt(); // the wizard's question
        } else {
            ASSERT_EQ(mnuU_Click(m, prompt, d.entry), LoadResult::Ok);
        }
        if (d.entry == 8) ComposeFourSections(m);
        m.view.props.Combo2.ListIndex = 0;
        ASSERT_TRUE(prompt.shown.empty()) << prompt.shown[0].text;
    }

    void Damage(const FileDamage& d)
    {
        const std::string path = CatalogueFilePath(folder_->path(), d.db);
        switch (d.action) {
        case FileAction::Sql: folder_->Build(d.db, d.what); break;
        case FileAction::PlainText: folder_->WriteBroken(d.db); break;
        case FileAction::Emptied: std::ofstream(path, std::ios::trunc); break;
        case FileAction::Removed: std::filesystem::remove(path); break;
        case FileAction::CutInHalf: std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2); break;
        case FileAction::HeaderSpoilt: Overwrite(path, 0, 16, 'x'); break;
        case FileAction::Locked: lock_ = std::make_unique<WriteLock>(path); break;
        case FileAction::PageSpoilt: Overwrite(path, PageOf(path, d.what) + 4096 - 64, 64, '\xff'); break;
        }
    }

    std::unique_ptr<WriteLock> lock_;
    static std::unique_ptr<test::TempCatalogue> folder_;
};

std::unique_ptr<test::TempCatalogue> CatalogueFileDamage::folder_;

TEST_P(CatalogueFileDamage, TheRunNamesTheFileAndReportsNoSuccess)
{
    const FileDamage& d = GetParam();
    ChooseFamily(d);
    Model undamaged = m;
    ScriptedPrompt undamagedPrompt;
    ASSERT_EQ(mnuRun_Click(undamaged, undamagedPrompt), RunOutcome::Ended);
    ASSERT_EQ(undamaged.run.CalcOk(), 1) << "the undamaged unit runs";

    Damage(d);
    if (d.beforeStart) {
        prompt = ScriptedPrompt();
        ChooseFamily(d);
    }
    EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Stopped);
    ASSERT_EQ(prompt.shown.size(), 1u);
    const std::string& text = prompt.shown[0].text;
    EXPECT_NE(text.find(std::string(d.db) + ".db"), std::string::npos) << text;
    if (d.table) {
        EXPECT_NE(text.find("\"" + std::string(d.table) + "\""), std::string::npos) << text;
    }
    if (d.field) {
        EXPECT_NE(text.find("\"" + std::string(d.table) + "\"" + d.field), std::string::npos) << text;
    }
    EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Exclamation);
    EXPECT_EQ(m.run.CalcOk(), 0);
    EXPECT_NE(m.view.main.Label4, "Расчёт выполнен успешно!");
}

// The file put back, the verdict kept for the damaged file is not given
// for it: the run goes on as before.
TEST_P(CatalogueFileDamage, TheFilePutBackRunsAgain)
{
    const FileDamage& d = GetParam();
    if (d.beforeStart) GTEST_SKIP() << "the program keeps the damaged tables it read until their family is chosen again";
    ChooseFamily(d);
    Damage(d);
    mnuRun_Click(m, prompt);
    lock_.reset();
    folder_->CopySample(d.db);
    prompt = ScriptedPrompt();
    EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    EXPECT_EQ(m.run.CalcOk(), 1);
}

std::string DamageName(const ::testing::TestParamInfo<FileDamage>& info)
{
    return std::string(info.param.db) + "_" + std::to_string(info.index);
}

constexpr int kSectional = 0, kMonoblock = 1, kMini = 2, kRoof = 4, kRound = 7, kCompact = 8;
constexpr FileAction kSql = FileAction::Sql;

INSTANTIATE_TEST_SUITE_P(FoundByUsers, CatalogueFileDamage, ::testing::Values(
    // A file the run does not open itself: the compact unit's sound reads the main catalogue.
    FileDamage{"file", "Qo", FileAction::PlainText, "", kCompact, 0, nullptr},
    FileDamage{"file", "Qo", FileAction::Emptied, "", kCompact, 0, nullptr},
    FileDamage{"file", "Qo", FileAction::Removed, "", kCompact, 0, nullptr},
    FileDamage{"file", "Qo", FileAction::CutInHalf, "", kCompact, 0, nullptr},
    FileDamage{"file", "Qo", FileAction::HeaderSpoilt, "", kCompact, 0, nullptr},
    FileDamage{"file", "Qo", FileAction::Locked, "", kCompact, 0, nullptr},
    // A dropped or renamed table.
    FileDamage{"table", "Qo", kSql, "DROP TABLE \"Acoustics2\";", kSectional, 0, "Acoustics2"},
    FileDamage{"table", "Qo", kSql, "ALTER TABLE \"Acoustics2\" RENAME TO \"Old\";", kSectional, 0, "Acoustics2"},
    FileDamage{"table", "Qo", kSql, "DROP TABLE \"Acoustics\";", kCompact, 0, "Acoustics"},
    FileDamage{"table", "Qo", kSql, "DROP TABLE \"Acoustics2\";", kCompact, 0, "Acoustics2"},
    // A missing column.
    FileDamage{"column", "VIR", kSql, "ALTER TABLE \"Mass\" DROP COLUMN f6;", kRound, 1, "Mass"},
    // A key that finds nothing: the drop rows of the unit's elements (their
    // designations keep rows, none with the element's key), and the coils'
    // rows, those "Teploobm" offers and the cooler's own, left with none in
    // either table. (Another designation left without any row is an element
    // without a drop, which the catalogue may hold.)
    FileDamage{"key", "Qo", kSql, "UPDATE \"SectionAD\" SET f8 = 1 WHERE f8 = 0;", kSectional, 0, "SectionAD", true, ", поле f8 = 0"},
    FileDamage{"key", "Qo", kSql, "UPDATE \"SectionAD\" SET f8 = 7 WHERE f1 = 'F3';", kSectional, 0, "SectionAD", true, ", поле f8 = 0"},
    FileDamage{"key", "Qo", kSql, "UPDATE \"SectionAD\" SET f8 = 99 WHERE f1 = 'C1' AND f8 = 3;", kSectional, 0, "Teploobm"},
    FileDamage{"key", "Qo", kSql, "DELETE FROM \"SectionAD\" WHERE f1 = 'N1' AND f8 = 2;", kSectional, 0, "Teploobm"},
    FileDamage{"key", "Qo", kSql, "DELETE FROM \"SectionAD\" WHERE f1 = 'C1'; DELETE FROM \"Teploobm\" WHERE f2 = 'C1';",
               kSectional, 0, "SectionAD", true, ", поле f1"},
    // Zero, or next to nothing, where zero means nothing.
    FileDamage{"zero", "Qo", kSql, "UPDATE \"Секции\" SET f7 = 0;", kSectional, 0, "Секции"},
    FileDamage{"zero", "VOV", kSql, "UPDATE \"BJX\" SET f5 = 0;", kMonoblock, 0, "BJX"},
    FileDamage{"zero", "VOV", kSql, "UPDATE \"BJX\" SET f3 = 1e-300;", kMonoblock, 0, "BJX"},
    FileDamage{"zero", "COQ", kSql, "UPDATE \"COQ\" SET f11 = 0;", kMini, 0, "COQ"},
    FileDamage{"zero", "QJDY", kSql, "UPDATE \"DY\" SET f14 = 0;", kRoof, 0, "DY"},
    // Empty and negative coil data.
    FileDamage{"coil", "Qo", kSql, "UPDATE \"Teploobm\" SET f5 = NULL;", kSectional, 0, "Teploobm"},
    FileDamage{"coil", "Qo", kSql, "UPDATE \"Teploobm\" SET f5 = -1;", kSectional, 0, "Teploobm"},
    FileDamage{"coil", "Qo", kSql, "UPDATE \"Teploobm\" SET f5 = 0;", kSectional, 0, "Teploobm"},
    // Text in a number column, and a name the series does not give.
    FileDamage{"text", "VIR", kSql, "UPDATE \"VIR\" SET f1 = 'abc';", kRound, 1, "VIR"},
    FileDamage{"text", "VIR", kSql, "UPDATE \"VIR\" SET f2 = 'abc';", kRound, 1, "VIR"},
    // Negative sizes.
    FileDamage{"size", "VIR", kSql, "UPDATE \"Mass\" SET f7 = -1;", kRound, 1, "Mass"},
    FileDamage{"size", "VIR", kSql, "UPDATE \"Mass\" SET f8 = -1;", kRound, 1, "Mass"},
    // Duplicated and deleted rows.
    FileDamage{"rows", "COQ", kSql, "INSERT INTO \"COQ\" SELECT * FROM \"COQ\" WHERE f0 = 6;", kMini, 0, "COQ"},
    FileDamage{"rows", "QJDY", kSql, "INSERT INTO \"DY\" SELECT * FROM \"DY\" WHERE f0 = 2;", kRoof, 0, "DY"},
    FileDamage{"rows", "VIR", kSql, "DELETE FROM \"Fan\" WHERE f0 = 6;", kRound, 1, "Fan"},
    // Spoilt pages.
    FileDamage{"page", "Qo", FileAction::PageSpoilt, "SectionAD", kSectional, 0, "SectionAD"},
    FileDamage{"page", "Qo", FileAction::PageSpoilt, "Engine", kSectional, 0, "Engine"},
    // Empty motor names, in every edition's motor table.
    FileDamage{"name", "Qo", kSql, "UPDATE \"Engine\" SET f1 = NULL;", kSectional, 0, "Engine"},
    FileDamage{"name", "Qo", kSql, "UPDATE \"EngineOMB\" SET f1 = NULL;", kSectional, 0, "EngineOMB"},
    FileDamage{"name", "Qo", kSql, "UPDATE \"EngineSalmik\" SET f1 = '';", kSectional, 0, "EngineSalmik"},
    // The designations of one size changed: the elements its sections are
    // made of are found nowhere; the first row that held one is named.
    FileDamage{"designation", "Qo", kSql, "UPDATE \"Секции\" SET f2 = 'abc' WHERE f1 = 12;", kSectional, 0, "Секции", false,
               ", строка 52, поле f2!"}), DamageName);

} // namespace
} // namespace qo
