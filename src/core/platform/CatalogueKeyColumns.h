#pragma once
// A catalogue table's keys as its checks compare them (CatalogueContents.h),
// and the tables of one file as the checks open them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Catalogue.h"

namespace qo {

// A key as the readers compare it: a number as a number, a text exactly;
// Null, which matches no key, is a key of its own that equals none.
std::string KeyText(const Variant& v);

// The values of column `column` (and `second`, when one is given) in the
// counted rows, as keys.
std::vector<std::string> ColumnKeys(Recordset* rs, int column, int second = -1);

// A number as a key, as KeyText gives it.
std::string NumberKey(double v);

// The tables of one file, each opened once however often it is asked for.
class OpenedTables {
public:
    explicit OpenedTables(Database& db) : db_(db) {}
    Recordset* Open(const std::string& table)
    {
        auto [at, added] = tables_.try_emplace(table);
        if (added) at->second = db_.OpenRecordset(table);
        return at->second.get();
    }

private:
    Database& db_;
    std::map<std::string, std::shared_ptr<Recordset>> tables_;
};

} // namespace qo
