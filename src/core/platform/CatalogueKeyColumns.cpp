/*
 * Turns field values into the string keys that the checks compare as sets, and opens the other
 * catalogue files on demand, remembering each file and its tables.
 */
#include "platform/CatalogueKeyColumns.h"

#include <memory>
#include <utility>

#include "platform/CatalogueScan.h"

namespace qo {

std::string KeyText(const Variant& v)
{
    // Null becomes a fixed marker instead of the empty text, so it differs from an empty text
    // value.
    if (v.isNull()) return "\x01";
    // A number, or a text that parses as one, is rewritten through a double, so 2 stored as text
    // and 2 stored as a number give one key.
    if (HoldsNumber(v)) return Variant(v.toDouble()).toText();
    return v.toText();
}

std::vector<std::string> ColumnKeys(Recordset* rs, int column, int second)
{
    std::vector<std::string> keys;
    ScanAll(rs, RowCounter::Bits16, [&](const Recordset& row) {
        std::string key = KeyText(row.Field(column));
        if (second >= 0) key += "\x02" + KeyText(row.Field(second));
        keys.push_back(std::move(key));
    });
    return keys;
}

std::string NumberKey(double v) { return KeyText(Variant(v)); }

OpenedTables* OtherFileTables::Of(const std::string& file)
{
    // try_emplace records each file on its first request, even one that fails to open, so opening
    // is tried only once per file. The Database kept in files_ outlives the OpenedTables that
    // refers to it.
    auto [at, added] = files_.try_emplace(file);
    if (added) {
        at->second = open_ ? open_(file) : nullptr;
        if (at->second) tables_[file] = std::make_unique<OpenedTables>(*at->second);
    }
    const auto tables = tables_.find(file);
    return tables == tables_.end() ? nullptr : tables->second.get();
}

} // namespace qo
