#pragma once
// An in-memory table of catalogue sections for the catalogue tests: rows of
// 19 fields, filled by the few fields the catalogue window reads.
#include <memory>
#include <string>
#include <vector>

#include "platform/Catalogue.h"

namespace qo::test {

// One row: size (field 1), designation (2), Russian name (3), code (9),
// group (11), English name (15 in the sectional table, 18 in the compact
// one), designations of editions 3..5 (15..17, compact table).
struct SectionRow {
    int size;
    std::string designation;
    std::string nameRu;
    int code;
    int group;
    std::string nameEn = "en";
};

inline std::shared_ptr<Recordset> SectionTable(const std::vector<SectionRow>& rows, bool compact = false)
{
    std::vector<std::vector<Variant>> table;
    for (const SectionRow& r : rows) {
        std::vector<Variant> f(19);
        f[1] = Variant(std::int64_t{r.size});
        f[2] = Variant(r.designation);
        f[3] = Variant(r.nameRu);
        f[9] = Variant(std::int64_t{r.code});
        f[11] = Variant(std::int64_t{r.group});
        if (compact) {
            f[15] = Variant("E3-" + r.designation);
            f[16] = Variant("E4-" + r.designation);
            f[17] = Variant("E5-" + r.designation);
            f[18] = Variant(r.nameEn);
        } else {
            f[15] = Variant(r.nameEn);
        }
        table.push_back(std::move(f));
    }
    return MakeMemoryRecordset(std::move(table));
}

} // namespace qo::test
