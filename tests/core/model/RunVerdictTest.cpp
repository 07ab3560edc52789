// The run's verdict is set whole: RunVerdict::Set writes CalcOk,
// ElementProblem and ProblemPos together, and no other code of the program
// writes any of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "model/Model.h"

namespace qo {
namespace {

TEST(RunVerdict, EachVerdictSetsAllThreeFlags)
{
    RunVerdict v;
    v.Set(Verdict::ElementProblem, 4);
    EXPECT_EQ(v, (RunVerdict{0, true, 4}));
    // A later problem keeps the element reported first.
    v.Set(Verdict::ElementProblem, 7);
    EXPECT_EQ(v, (RunVerdict{0, true, 4}));
    v.Set(Verdict::Valid, 7);
    EXPECT_EQ(v, (RunVerdict{1, false, 0}));
    v.Set(Verdict::ElementProblem);
    EXPECT_EQ(v, (RunVerdict{0, true, 0}));
    // A problem whose element was not known takes the first one named.
    v.Set(Verdict::ElementProblem, 3);
    EXPECT_EQ(v, (RunVerdict{0, true, 3}));
    v.Set(Verdict::NotCalculated, 3);
    EXPECT_EQ(v, (RunVerdict{0, false, 0}));
}

std::string FileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every assignment or step of a verdict flag, and every assignment of a
// verdict as a whole, in the program's sources.
std::vector<std::string> VerdictWrites(const std::string& text)
{
    static const std::regex write(R"(\b(CalcOk|ElementProblem|ProblemPos)\s*(=[^=]|\+=|-=|\+\+|--)|RunVerdict\s*&\s*>\s*\([^)]*\)\s*=[^=])");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), write); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    return found;
}

TEST(RunVerdict, OnlyItsOwnOperationWritesIt)
{
    // The scan sees a write as it is written elsewhere.
    EXPECT_EQ(VerdictWrites("m.run.CalcOk = 1; m.run.ProblemPos++; static_cast<RunVerdict&>(m.run) = {};").size(), 3u);
    EXPECT_TRUE(VerdictWrites("if (m.run.CalcOk == 1) return; Verdict::ElementProblem;").empty());

    const std::filesystem::path src = std::filesystem::path(QO_SOURCE_DIR) / "src";
    const std::filesystem::path own = src / "core/model/RunResults";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        ++files;
        if (entry.path().parent_path() / entry.path().stem() == own) continue;
        EXPECT_EQ(VerdictWrites(FileText(entry.path())), std::vector<std::string>{}) << entry.path();
    }
    EXPECT_GT(files, 100); // the sources were found
}

} // namespace
} // namespace qo
