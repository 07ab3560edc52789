// The sample section table of the compact units keeps the rules its readers
// rely on: every compact code at every size index, plausible free areas and
// masses, casings that match the size table, and variant keys that the
// section tables can pick once a variant is chosen.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "numbers/Numbers.h"
#include "platform/CatalogueFiles.h"
#include "platform/CatalogueScan.h"

namespace qo {
namespace {

constexpr int kSizeIndexes = 8;

struct CompactRow {
    int size, code, group;
    std::string name, key;
    double w, h, area, mass, innerW, innerH;
};

std::shared_ptr<Recordset> JxoTable(const char* table)
{
    auto db = OpenCatalogue(QO_CATALOGUE_DIR, "JXO");
    return db ? db->OpenRecordset(table) : nullptr;
}

std::vector<CompactRow> CompactRows()
{
    std::vector<CompactRow> rows;
    ScanAll(JxoTable("Секции").get(), RowCounter::Bits16, [&](const Recordset& r) {
        rows.push_back({static_cast<int>(FieldNumber(r, 1)), static_cast<int>(FieldNumber(r, 9)),
                        static_cast<int>(FieldNumber(r, 11)), FieldText(r, 3), FieldText(r, 14), FieldNumber(r, 4),
                        FieldNumber(r, 5), FieldNumber(r, 10), FieldNumber(r, 7), FieldNumber(r, 12),
                        FieldNumber(r, 13)});
    });
    return rows;
}

// Channel width and height (mm) of each size index from "Rasmer" (stored in cm).
std::map<int, std::pair<double, double>> Channels()
{
    std::map<int, std::pair<double, double>> channels;
    ScanAll(JxoTable("Rasmer").get(), RowCounter::Bits8, [&](const Recordset& r) {
        channels[static_cast<int>(FieldNumber(r, 1))] = {FieldNumber(r, 2) * 10, FieldNumber(r, 3) * 10};
    });
    return channels;
}

bool IsNumber(const std::string& text)
{
    return !text.empty() && ParseNumber(text).has_value();
}

TEST(SampleCompactSections, EveryCompactCodeAndEndElementIsThereForEverySizeIndex)
{
    const auto rows = CompactRows();
    ASSERT_FALSE(rows.empty());
    std::set<std::pair<int, int>> present;
    for (const CompactRow& r : rows) {
        EXPECT_GE(r.size, 1) << r.code;
        EXPECT_LE(r.size, kSizeIndexes) << r.code;
        present.insert({r.code, r.size});
    }
    const int codes[] = {1,  3,  10, 11, 12, 13, 14, 15, 18, 24, 41, 42, 44, 48,
                         49, 50, 51, 52, 53, 54, 55, 57, 60, 63, 64, 19, 20};
    for (int code : codes)
        for (int size = 1; size <= kSizeIndexes; ++size)
            EXPECT_TRUE(present.count({code, size})) << "code " << code << " size index " << size;
    EXPECT_EQ(Channels().size(), static_cast<std::size_t>(kSizeIndexes));
}

TEST(SampleCompactSections, AreasMassesAndCasingsArePlausible)
{
    const auto channels = Channels();
    for (const CompactRow& r : CompactRows()) {
        SCOPED_TRACE("code " + std::to_string(r.code) + " size index " + std::to_string(r.size));
        EXPECT_GE(r.area, 0.05);
        EXPECT_LE(r.area, 0.5);
        EXPECT_GE(r.mass, 5);
        EXPECT_LE(r.mass, 150);
        ASSERT_TRUE(channels.count(r.size));
        const auto [w, h] = channels.at(r.size);
        EXPECT_LE(r.area, w * h / 1e6 + 1e-9); // no more free area than the channel
        EXPECT_EQ(r.w, w + 100);
        // Heat-recovery sections span both tiers.
        EXPECT_EQ(r.h, (h + 100) * (r.group == 15 ? 2 : 1));
        if (r.code == 19 || r.code == 20) {
            EXPECT_EQ(r.group, 10);
            EXPECT_EQ(r.innerW, w);
            EXPECT_EQ(r.innerH, h);
        }
    }
}

TEST(SampleCompactSections, TheRoofIsAnAccessoryNamedForTheTables)
{
    int roofs = 0;
    for (const CompactRow& r : CompactRows()) {
        if (r.name != "Крыша") continue;
        ++roofs;
        EXPECT_EQ(r.group, 10); // never offered as a section
    }
    EXPECT_EQ(roofs, kSizeIndexes);
}

// The keys the section tables compute for a code once a variant is chosen.
std::set<std::string> ExpectedKeys(int code, int size)
{
    // The fans of codes 1, 13 and 14: the two-pole fan, the four-pole fan
    // and, from size index 2 on, the higher-pressure wheel.
    std::set<std::string> fans{std::to_string(size), std::to_string(size + 8)};
    if (size >= 2) fans.insert(std::to_string(size + 15));
    const std::string plug = std::to_string(size + 23);
    switch (code) {
    case 1: {
        // Each fan with a two-row or a three-row heater (23 more).
        std::set<std::string> keys = fans;
        for (const std::string& fan : fans) keys.insert(std::to_string(std::stoi(fan) + 23));
        return keys;
    }
    case 13: case 14: return fans;
    case 57: return {plug};
    case 3: case 49: case 52: case 63: case 64: return {"3"};
    case 50: return {"5"};
    case 51: return {"7"};
    case 10: case 11: return {"3", "4"};
    case 12: return {"2", "3"};
    case 48: {
        // Power steps (kW) the electric heater chooses from by size index.
        static const std::map<int, std::set<std::string>> kSteps{
            {1, {"7.5", "15", "22.5"}}, {2, {"7.5", "15", "22.5"}}, {3, {"15", "22.5", "30"}},
            {4, {"15", "22.5", "30"}}, {5, {"15", "30", "45", "60"}}, {6, {"15", "30", "45", "60"}},
            {7, {"30", "45", "60"}}, {8, {"45", "60"}}};
        return kSteps.at(size);
    }
    default: return {"0"};
    }
}

TEST(SampleCompactSections, VariantKeysAreNumericUniqueAndAscendWithinACodeAndSize)
{
    std::map<std::pair<int, int>, std::vector<std::string>> keys;
    for (const CompactRow& r : CompactRows()) {
        EXPECT_TRUE(IsNumber(r.key)) << r.code << " '" << r.key << "'";
        keys[{r.code, r.size}].push_back(r.key);
    }
    for (const auto& [codeSize, list] : keys) {
        const auto [code, size] = codeSize;
        SCOPED_TRACE("code " + std::to_string(code) + " size index " + std::to_string(size));
        EXPECT_EQ(std::set<std::string>(list.begin(), list.end()), ExpectedKeys(code, size));
        EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size()); // no repeated key
        // Without a chosen variant the first row stands for the section: the smallest key.
        for (std::size_t i = 1; i < list.size(); ++i) EXPECT_LT(*ParseNumber(list[i - 1]), *ParseNumber(list[i]));
    }
}

// Every key of a fan section names a model of the section's size, and every
// model has the rows of each fan section that can list it, so that a listed
// variant can be chosen.
TEST(SampleCompactSections, FanKeysAndModelsOfOneSizeNameEachOther)
{
    // "JXO" row r is fan number r; field 2 is its size index.
    std::map<int, int> modelSize;
    int row = 0;
    ScanAll(JxoTable("JXO").get(), RowCounter::Bits8,
            [&](const Recordset& r) { modelSize[++row] = static_cast<int>(FieldNumber(r, 2)); });
    ASSERT_FALSE(modelSize.empty());
    for (const CompactRow& r : CompactRows()) {
        if (r.code != 1 && r.code != 13 && r.code != 14 && r.code != 57) continue;
        int fan = CInt(*ParseNumber(r.key));
        if (r.code == 1 && fan > 23) fan -= 23; // the three-row heater of code 1
        EXPECT_EQ(fan >= 24, r.code == 57) << "code " << r.code << " key " << r.key;
        // Every key names a model, the plug fans (numbers from 24 on) included.
        ASSERT_TRUE(modelSize.count(fan)) << "fan " << fan;
        EXPECT_EQ(modelSize[fan], r.size) << "fan " << fan;
    }
    std::set<std::tuple<int, int, std::string>> rows;
    for (const CompactRow& r : CompactRows()) rows.insert({r.code, r.size, r.key});
    for (const auto& [fan, size] : modelSize) {
        SCOPED_TRACE("fan " + std::to_string(fan));
        const std::string key = std::to_string(fan);
        if (fan >= 24) {
            EXPECT_TRUE(rows.count({57, size, key}));
            continue;
        }
        for (int code : {13, 14, 1}) EXPECT_TRUE(rows.count({code, size, key})) << "code " << code;
        EXPECT_TRUE(rows.count({1, size, std::to_string(fan + 23)})) << "code 1 with a three-row heater";
    }
}

} // namespace
} // namespace qo
