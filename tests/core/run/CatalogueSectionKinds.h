#pragma once
// The kinds of section a family's catalogue offers in some of its groups,
// and the free areas of the sectional elements, read from the catalogue's
// own section table, so that a walk over them takes its cases and its
// expectations from the catalogue and not from the code under test.
#include <set>
#include <string>
#include <vector>

#include "model/Model.h"
#include "platform/CatalogueColumns.h"
#include "platform/CatalogueFiles.h"
#include "platform/CatalogueScan.h"

namespace qo::test {

struct SectionKind {
    int code, group;
};

// Each section code of table "Секции" of catalogue `db` whose catalogue
// group is one of `groups`, once, in the table's order.
inline std::vector<SectionKind> CatalogueSectionKinds(const char* db, const std::set<int>& groups)
{
    std::vector<SectionKind> kinds;
    std::set<int> seen;
    auto catalogue = OpenCatalogue(QO_CATALOGUE_DIR, db);
    ScanAll(catalogue ? catalogue->OpenRecordset("Секции").get() : nullptr, RowCounter::Bits16, [&](const Recordset& r) {
        const int code = static_cast<int>(FieldNumber(r, section_column::kCode));
        const int group = static_cast<int>(FieldNumber(r, section_column::kGroup));
        if (groups.count(group) != 0 && seen.insert(code).second) kinds.push_back({code, group});
    });
    return kinds;
}

// The free area, m2, of the sectional element or section `designation`
// ("V1", "N1", ...) in the unit size `size` of table "Секции" of the
// sectional catalogue; 0 when it has no such row.
inline double CatalogueFreeArea(const std::string& designation, int size)
{
    double area = 0;
    auto catalogue = OpenCatalogue(QO_CATALOGUE_DIR, "Qo");
    ScanAll(catalogue ? catalogue->OpenRecordset("Секции").get() : nullptr, RowCounter::Bits16, [&](const Recordset& r) {
        if (FieldText(r, section_column::kDesignation) == designation && FieldNumber(r, section_column::kSize) == size)
            area = FieldNumber(r, section_column::kFreeArea);
    });
    return area;
}

// The position of the unit's first section of code `code`; 0 when there is none.
inline int PositionOf(const Model& m, int code)
{
    for (int i = 1; i <= m.sections.NSec; ++i)
        if (m.sections.SecType[i] == code) return i;
    return 0;
}

} // namespace qo::test
