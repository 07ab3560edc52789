#pragma once
// A catalogue table's keys as its checks compare them (CatalogueContents.h),
// and the tables of the catalogue files as the checks open them.
#include <functional>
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

// The tables of the other catalogue files that a file's check reads (whose
// tables name keys the file holds), each file opened once, when first asked
// for, by `open` ("Qo.db": its database; nullptr when it cannot be read).
class OtherFileTables {
public:
    using Opener = std::function<std::shared_ptr<Database>(const std::string& file)>;
    explicit OtherFileTables(Opener open) : open_(std::move(open)) {}
    // The tables of file `file`; nullptr when it cannot be read.
    OpenedTables* Of(const std::string& file);

private:
    Opener open_;
    std::map<std::string, std::shared_ptr<Database>> files_;
    std::map<std::string, std::unique_ptr<OpenedTables>> tables_;
};

} // namespace qo
