// The real whole-file write, with the flush to disk that the program does:
// a new file, a replaced file, and failures that keep what was there.
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/support/AnotherUser.h"
#include "core/support/TempFolder.h"

namespace qo {
namespace {

namespace fs = std::filesystem;

// The program's own flush for the length of a test; the other core tests
// run without it (core/support/NoDiskFlush.cpp).
class AtomicFileTest : public testing::Test {
protected:
    AtomicFileTest() { SetDiskFlush(DiskFlush::Wait); }
    ~AtomicFileTest() override { SetDiskFlush(DiskFlush::Skip); }

    // The folder's entries other than the named one: temporary files left behind.
    std::size_t OtherEntries(const std::string& name) const
    {
        std::size_t n = 0;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            if (entry.path().filename() != name) ++n;
        return n;
    }

    test::TempFolder folder;
};

TEST_F(AtomicFileTest, WritesANewFileAndReplacesAnOldOneWhole)
{
    const std::string file = folder.File("unit.qop");
    ASSERT_TRUE(WriteFileAtomically(file, std::string("first\0second", 12)).ok);
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(file, bytes));
    EXPECT_EQ(bytes, std::string("first\0second", 12));
    const fs::perms perms = fs::status(file).permissions();
    EXPECT_NE(perms & fs::perms::others_read, fs::perms::none) << "an ordinary document";

    ASSERT_TRUE(WriteFileAtomically(file, "short").ok);
    ASSERT_TRUE(ReadWholeFile(file, bytes));
    EXPECT_EQ(bytes, "short");
    EXPECT_EQ(OtherEntries("unit.qop"), 0u);
}

TEST_F(AtomicFileTest, AFailedWriteIsReportedAndKeepsWhatWasThere)
{
    const FileWriteResult noFolder = WriteFileAtomically(folder.File("missing/unit.qop"), "x");
    EXPECT_FALSE(noFolder.ok);
    EXPECT_NE(noFolder.error.find("missing/unit.qop"), std::string::npos);

    // A folder in the file's place cannot be replaced: it stays, and the
    // temporary file is removed.
    const std::string taken = folder.File("taken");
    fs::create_directory(taken);
    EXPECT_FALSE(WriteFileAtomically(taken, "x").ok);
    EXPECT_TRUE(fs::is_directory(taken));
    EXPECT_EQ(OtherEntries("taken"), 0u);
}

// A folder its user may not write to, over a file the user may: the save
// writes a new file beside the old one and renames it, so the folder is
// what refuses, and is named; the old file keeps its bytes.
TEST_F(AtomicFileTest, AReadOnlyFolderIsNamedAsWhatRefuses)
{
    const std::string readOnly = folder.File("read-only");
    fs::create_directory(readOnly);
    const std::string file = readOnly + "/old.qop";
    std::ofstream(file) << "old";
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write
                              | fs::perms::others_read | fs::perms::others_write);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec
                                  | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                                       | fs::perms::others_read | fs::perms::others_exec);
    const auto refused = test::AsAnotherUser([&file] {
        return NotReplaceableReason(file) + "|" + WriteFileAtomically(file, "new").error;
    });
    fs::permissions(readOnly, fs::perms::owner_all);
    ASSERT_TRUE(refused.has_value());
    const std::string reason = readOnly + ": Permission denied";
    EXPECT_EQ(*refused, reason + "|" + reason);
    std::string kept;
    ASSERT_TRUE(ReadWholeFile(file, kept));
    EXPECT_EQ(kept, "old");
    EXPECT_EQ(OtherEntries("read-only"), 0u);
}

} // namespace
} // namespace qo
