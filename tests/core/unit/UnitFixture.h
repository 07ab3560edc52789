#pragma once
// A small unit and catalogue for the unit-composition tests: an in-memory
// "Секции" table and helpers that compose sections on their tiers.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/Model.h"
#include "platform/Catalogue.h"

namespace qo::test {

// The fields of one row of "Секции" for unit size `size`.
inline std::vector<Variant> SectionFields(int size, int code, const std::string& designation, double length,
                                       double mass, double area = 1.0, double upperMass = -1)
{
    return {Variant(std::int64_t{0}), Variant(std::int64_t{size}), Variant(designation),
            Variant("Секция " + designation), Variant(1400.0), Variant(1000.0), Variant(length), Variant(mass),
            Variant(std::int64_t{0}), Variant(std::int64_t{code}), Variant(area), Variant(std::int64_t{1}),
            Variant(std::int64_t{1300}), Variant(std::int64_t{900}), Variant(upperMass < 0 ? mass + 10 : upperMass),
            Variant("Section " + designation)};
}

// Size 12 rows for every code the tests use: length 1000 mm (fan 1100,
// two-tier sections 1500, end elements 150), mass 100 + code kg.
inline std::shared_ptr<Recordset> SampleSections()
{
    std::vector<std::vector<Variant>> rows;
    const int codes[] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 18, 25, 26, 27, 31, 41,
                         42, 43, 44, 45, 46, 47, 53, 54, 55, 56, 57, 60, 62};
    for (int code : codes) {
        double length = 1000;
        if (code == 13 || code == 14) length = 1100;
        if ((code >= 42 && code <= 47) || (code >= 54 && code <= 56)) length = 1500;
        rows.push_back(SectionFields(12, code, "K" + std::to_string(code), length, 100 + code));
    }
    for (int code : {16, 17, 19, 20, 38, 40})
        rows.push_back(SectionFields(12, code, "E" + std::to_string(code), 150, code));
    return MakeMemoryRecordset(std::move(rows));
}

struct Placed {
    int code;
    int tier;
    float x = -1; // x start in mm; -1: behind the previous section of its tier
};

// A sectional unit of size 12 with the given sections in list order, tables
// and layout not yet rebuilt. Sections without an x start follow each other
// on their tier from x = 0, 1000 mm apart.
inline void Compose(Model& m, const std::vector<Placed>& sections)
{
    SetFamily(m, UnitFamily::Sectional);
    m.unit.SizeNo = 12;
    m.catalogue.RsSec = SampleSections();
    m.sections.NSec = static_cast<std::uint8_t>(sections.size());
    m.sections.CurSec = 1;
    float x[3] = {0, 0, 0};
    for (std::size_t k = 0; k < sections.size(); ++k) {
        const int i = static_cast<int>(k) + 1;
        const Placed& s = sections[k];
        m.sections.SecType[i] = static_cast<std::uint8_t>(s.code);
        m.sections.SecTier[i] = static_cast<std::uint8_t>(s.tier);
        float start = s.x >= 0 ? s.x : s.tier == 2 ? std::max(x[0], x[1]) : x[s.tier];
        m.sections.SecX1[i] = start;
        m.sections.SecX2[i] = start + 1000;
        if (s.tier == 2) x[0] = x[1] = start + 1000;
        else x[s.tier] = start + 1000;
    }
}

} // namespace qo::test
