// A key the series loader takes as an index into its arrays has one range,
// declared with its column in the list of bounds: the check refuses the key
// above it at its row and field, and the loader, which reads the range from
// the same declaration, refuses the same key at the same place. Every
// declared key range of the list is tried, so that a key range added to the
// list is tried too.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "charts/SeriesLoad.h"
#include "core/support/TempCatalogue.h"
#include "model/SeriesCatalogue.h"
#include "platform/CatalogueBounds.h"
#include "platform/CatalogueFiles.h"
#include "platform/CatalogueVerdict.h"

namespace qo {
namespace {

// A key column of the list: its table and its declaration.
struct DeclaredKey {
    std::string file; // "VOV"
    std::string table;
    BoundColumn column;
    friend void PrintTo(const DeclaredKey& k, std::ostream* os)
    {
        *os << k.file << ".db \"" << k.table << "\" f" << k.column.column;
    }
};

std::vector<DeclaredKey> EveryDeclaredKey()
{
    std::vector<DeclaredKey> keys;
    for (const TableBounds& t : CatalogueTableBounds())
        for (const BoundColumn& c : t.columns)
            if (c.mostKey > 0) {
                const std::string file = t.file;
                keys.push_back({file.substr(0, file.size() - 3), t.table, c});
            }
    return keys;
}

// The family (and edition) whose series load reads table `table` of file `file`.
std::pair<int, int> LoadingFamily(const std::string& file, const std::string& table)
{
    if (file == "JXO") return {8, 0};
    if (file == "VIR") return {7, 0};
    if (table == "GZ") return {6, 5};
    if (table == "DIJ") return {6, 0};
    return {3, 0}; // "VOV" and the line's element and sound tables
}

class DeclaredKeyRange : public ::testing::TestWithParam<DeclaredKey> {};

TEST_P(DeclaredKeyRange, TheCheckAndTheLoaderRefuseTheSameKey)
{
    const DeclaredKey& key = GetParam();
    ASSERT_GE(key.column.mostKey, LeastKey(key.column));
    const test::TempCatalogue folder;
    folder.CopySample(key.file);
    folder.Build(key.file, "UPDATE \"" + key.table + "\" SET f" + std::to_string(key.column.column) + " = "
                               + std::to_string(key.column.mostKey + 1) + " WHERE rowid = 1;");
    const CataloguePlace place{key.table, 1, key.column.column};

    const CatalogueVerdict verdict = CheckedCatalogue(folder.path(), key.file);
    EXPECT_EQ(verdict.state, CatalogueState::Damaged);
    EXPECT_EQ(verdict.fault, place);

    const auto db = OpenCatalogue(folder.path(), key.file);
    ASSERT_TRUE(db);
    const auto motors = db->OpenRecordset("Engine");
    const auto [family, edition] = LoadingFamily(key.file, key.table);
    auto series = std::make_unique<SeriesCatalogue>();
    std::uint8_t size = 1;
    const SeriesLoad load = LoadSeries(*series, size, db.get(), family, edition, motors.get());
    EXPECT_FALSE(load.whole);
    EXPECT_EQ(load.place, place);
}

INSTANTIATE_TEST_SUITE_P(ListOfBounds, DeclaredKeyRange, ::testing::ValuesIn(EveryDeclaredKey()),
                         [](const ::testing::TestParamInfo<DeclaredKey>& info) {
                             return info.param.file + "_" + std::to_string(info.index) + "_f"
                                  + std::to_string(info.param.column.column);
                         });

} // namespace
} // namespace qo
