// docs/glossary.md keeps a line for every established name of the core: a
// public function or model field whose name has a digit or a part that is
// not an English word.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/glossary/EstablishedNames.h"

namespace qo {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path)
{
    // A file that cannot be opened gives an empty string, which the test's ASSERT_FALSE checks
    // catch.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> EnglishWords()
{
    std::set<std::string> words;
    std::istringstream in(Read(fs::path(QO_SOURCE_DIR) / "tests/core/glossary/EnglishWords.txt"));
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') words.insert(line);
    return words;
}

std::vector<std::string> Established(const std::string& header, bool fields, const std::set<std::string>& words)
{
    std::vector<std::string> names;
    // Keeps established names once each, in declaration order, so an overloaded function is asked
    // for once.
    for (const std::string& name : test::DeclaredNames(header, fields))
        if (test::IsEstablished(name, words) && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    return names;
}

TEST(Glossary, EveryEstablishedNameHasALine)
{
    // Every header under src/core is scanned, subdirectories included.
    const fs::path core = fs::path(QO_SOURCE_DIR) / "src/core";
    const std::string glossary = Read(fs::path(QO_SOURCE_DIR) / "docs/glossary.md");
    ASSERT_FALSE(glossary.empty());
    const std::set<std::string> words = EnglishWords();
    ASSERT_FALSE(words.empty());
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(core)) {
        if (entry.path().extension() != ".h") continue;
        // Forward slashes on every platform, so the path matches headings such as
        // `model/HeaterPart.h`.
        const std::string file = fs::relative(entry.path(), core).generic_string();
        // rfind at position 0 is a prefix test: fields are checked only for headers under model/.
        const std::vector<std::string> names = Established(Read(entry.path()), file.rfind("model/", 0) == 0, words);
        checked += static_cast<int>(names.size());
        for (const std::string& name : test::MissingFromGlossary(names, file, glossary))
            ADD_FAILURE() << "docs/glossary.md has no line for `" << name << "` under ### `" << file << "`";
    }
    // A lower bound, so a scan that finds almost nothing fails rather than passing with nothing to
    // check.
    EXPECT_GT(checked, 300);
}

// A new established name without a line is found; English names, private
// members and local names are not asked for.
TEST(Glossary, ANewEstablishedNameWithoutALineIsFound)
{
    const std::string header = R"(#pragma once
// A model part.
#include <array>
namespace qo {
struct HeaterPart {
    float Tnagrev2 = 0, OutletTemperature = 0; // "Text5, Label73" in a comment
    std::array<std::uint8_t, 21> SecTier{}, Rows{};
    float words_ = 0;
    int Count() const { int Local7 = 0; return Local7; }
};
enum class Kind { Kind2 };
float RaschTeplo(const HeaterPart& part, float Pdin = 0);
void SaveProject(HeaterPart& part);
} // namespace qo
)";
    // The words are lowercase because IsEstablished lowercases each part before the lookup.
    const std::set<std::string> words = {"heater", "part", "outlet", "temperature", "tier", "rows", "count", "save",
                                         "project", "kind"};
    const std::vector<std::string> names = Established(header, true, words);
    // Tnagrev2 has a digit, and SecTier and RaschTeplo have parts outside the set. The rest are
    // English, private (words_), local (Local7), enumerators (Kind2) or parameters (Pdin).
    EXPECT_EQ(names, (std::vector<std::string>{"Tnagrev2", "SecTier", "RaschTeplo"}));
    const std::string glossary = "### `model/HeaterPart.h`\n\n- `Tnagrev2`: heater outlet, °C.\n- `SecTier`: tier.\n\n"
                                 "### `model/Other.h`\n\n- `RaschTeplo`: elsewhere.\n";
    // RaschTeplo has a line only under another file's heading, so it is reported.
    EXPECT_EQ(test::MissingFromGlossary(names, "model/HeaterPart.h", glossary), (std::vector<std::string>{"RaschTeplo"}));
}

} // namespace
} // namespace qo
