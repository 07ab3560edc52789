// Reading a file whole: a failure is reported with the file and the reason,
// never thrown, and a file longer than the caller takes is refused by its
// size before anything is read.
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "core/support/TempFolder.h"
#include "core/support/Watchdog.h"

namespace qo {
namespace {

TEST(FileRead, AFolderIsReportedNotThrown)
{
    test::TempFolder folder;
    std::string bytes = "old";
    bool read = true;
    EXPECT_NO_THROW(read = ReadWholeFile(folder.path(), bytes));
    EXPECT_FALSE(read);
    const FileReadResult r = ReadFileUpTo(folder.path(), bytes, 100);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.missing);
    EXPECT_EQ(r.error, folder.path() + ": Is a directory");
    EXPECT_TRUE(bytes.empty());
}

// A read that fails midway (a failing drive) is reported, not thrown.
TEST(FileRead, AFailingReadIsReported)
{
    std::string bytes;
    bool read = true;
    EXPECT_NO_THROW(read = ReadWholeFile("/proc/self/mem", bytes));
    EXPECT_FALSE(read);
    const FileReadResult r = ReadFileUpTo("/proc/self/mem", bytes, 100);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "/proc/self/mem: Input/output error");
}

TEST(FileRead, SizeDecidesBeforeReading)
{
    test::TempFolder folder;
    const std::string path = folder.File("data");
    std::ofstream(path, std::ios::binary) << "0123456789";
    std::string bytes;
    const FileReadResult fits = ReadFileUpTo(path, bytes, 10);
    EXPECT_TRUE(fits.ok);
    EXPECT_EQ(bytes, "0123456789");
    // A sparse file of 1 GiB is refused at once, without its bytes.
    std::filesystem::resize_file(path, std::uintmax_t{1} << 30);
    const FileReadResult huge = ReadFileUpTo(path, bytes, 10);
    EXPECT_FALSE(huge.ok);
    EXPECT_TRUE(huge.tooLarge);
    EXPECT_EQ(huge.error, path + ": 1073741824 bytes");
    EXPECT_TRUE(bytes.empty());
}

// A pipe nobody writes to and a device are refused at once, named: a read
// that waited for a writer would hold the program for ever.
TEST(FileRead, OnlyARegularFileIsRead)
{
    test::TempFolder folder;
    const std::string pipe = folder.File("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const test::Watchdog watchdog("reading a pipe", std::chrono::seconds(20));
    for (const std::string& path : {pipe, std::string("/dev/zero")}) {
        std::string bytes = "old";
        const FileReadResult r = ReadFileUpTo(path, bytes, 100);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.missing);
        EXPECT_FALSE(r.tooLarge);
        EXPECT_EQ(r.error, path + ": Not a regular file");
        EXPECT_TRUE(bytes.empty());
        EXPECT_FALSE(IsRegularFile(path));
    }
    EXPECT_FALSE(IsRegularFile(folder.path()));
    std::ofstream(folder.File("data")) << "x";
    EXPECT_TRUE(IsRegularFile(folder.File("data")));
}

TEST(FileRead, AMissingFileSaysSo)
{
    std::string bytes;
    const FileReadResult r = ReadFileUpTo("/nonexistent/qo/file", bytes, 10);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.missing);
    EXPECT_EQ(r.error, "/nonexistent/qo/file: No such file or directory");
}

} // namespace
} // namespace qo
