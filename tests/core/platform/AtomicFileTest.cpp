// The real whole-file write, with the flush to disk that the program does:
// a new file, a replaced file, and failures that keep what was there.
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>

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

} // namespace
} // namespace qo
