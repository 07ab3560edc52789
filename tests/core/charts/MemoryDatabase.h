#pragma once
// A catalogue database of memory tables for the series tests, and records
// built field by field.
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/Catalogue.h"

namespace qo::test {

using Fields = std::vector<Variant>;
using Table = std::vector<Fields>;

// A record of `count` fields, all 0 but the given ones.
inline Fields Rec(int count, std::initializer_list<std::pair<int, Variant>> set)
{
    Fields f(static_cast<std::size_t>(count), Variant(0.0));
    for (const auto& [i, v] : set) f[static_cast<std::size_t>(i)] = v;
    return f;
}

class MemoryDatabase : public Database {
public:
    std::map<std::string, Table> tables;

    std::shared_ptr<Recordset> OpenRecordset(const std::string& table) override
    {
        const auto it = tables.find(table);
        return it == tables.end() ? nullptr : MakeMemoryRecordset(it->second);
    }
};

} // namespace qo::test
