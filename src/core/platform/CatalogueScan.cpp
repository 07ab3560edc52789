#include "platform/CatalogueScan.h"

#include <algorithm>
#include <map>
#include <memory>

#include "numbers/Numbers.h"

namespace qo {

int CountedRows(const Recordset& rs, RowCounter counter)
{
    const int limit = counter == RowCounter::Bits8 ? 255 : 32767;
    return std::clamp(rs.RecordCount(), 0, limit);
}

bool NumberKeyMatches(const Variant& v, double key)
{
    if (v.isNull()) return false;
    if (v.isNumber()) return v.toDouble() == key;
    const auto number = ParseNumber(v.toText());
    return number && *number == key;
}

bool TextKeyMatches(const Variant& v, const std::string& key)
{
    return !v.isNull() && v.toText() == key;
}

bool RowMatches(const Recordset& rs, std::initializer_list<FieldKey> keys)
{
    return std::all_of(keys.begin(), keys.end(), [&rs](const FieldKey& k) {
        const Variant v = rs.Field(k.field);
        if (const auto* number = std::get_if<double>(&k.value)) return NumberKeyMatches(v, *number);
        return TextKeyMatches(v, std::get<std::string>(k.value));
    });
}

namespace {

// Walks the counted rows from the first; stops when visit returns false.
template <typename Visit> void Walk(Recordset& rs, RowCounter counter, Visit visit)
{
    const int rows = CountedRows(rs, counter);
    if (rows > 0) rs.MoveFirst();
    for (int r = 1; r <= rows; ++r) {
        if (!visit(rs)) return;
        rs.MoveNext();
    }
}

} // namespace

int ScanLast(Recordset* rs, RowCounter counter, const RowPredicate& match, const RowAction& onMatch)
{
    if (!rs) return 0;
    int found = 0;
    Walk(*rs, counter, [&](const Recordset& row) {
        if (match(row)) {
            onMatch(row);
            ++found;
        }
        return true;
    });
    return found;
}

int ScanLast(Recordset* rs, RowCounter counter, std::initializer_list<FieldKey> keys, const RowAction& onMatch)
{
    return ScanLast(rs, counter, [keys](const Recordset& row) { return RowMatches(row, keys); }, onMatch);
}

bool ScanFirst(Recordset* rs, RowCounter counter, const RowPredicate& match, const RowAction& onMatch)
{
    if (!rs) return false;
    bool found = false;
    Walk(*rs, counter, [&](const Recordset& row) {
        if (!match(row)) return true;
        onMatch(row);
        found = true;
        return false;
    });
    return found;
}

bool ScanFirst(Recordset* rs, RowCounter counter, std::initializer_list<FieldKey> keys, const RowAction& onMatch)
{
    return ScanFirst(rs, counter, [keys](const Recordset& row) { return RowMatches(row, keys); }, onMatch);
}

void ScanAll(Recordset* rs, RowCounter counter, const RowAction& onRow)
{
    ScanLast(rs, counter, [](const Recordset&) { return true; }, onRow);
}

bool MoveToRow(Recordset* rs, int rowNumber)
{
    if (!rs || rowNumber < 1 || rowNumber > rs->RecordCount()) return false;
    rs->MoveFirst();
    rs->Move(rowNumber - 1);
    return true;
}

double FieldNumber(const Recordset& rs, int field)
{
    const Variant v = rs.Field(field);
    return HoldsNumber(v) ? v.toDouble() : 0;
}

bool HoldsNumber(const Variant& v) { return v.isNumber() || (v.isText() && ParseNumber(v.toText()).has_value()); }

bool NumbersRead(Recordset* rs, RowCounter counter, const std::vector<BoundColumn>& columns)
{
    if (!rs) return false;
    const auto damaged = [&columns](const Recordset& row) {
        return std::any_of(columns.begin(), columns.end(),
                           [&row](const BoundColumn& c) { return !ColumnFits(row.Field(c.column), c); });
    };
    return !ScanFirst(rs, counter, damaged, [](const Recordset&) {});
}

namespace {

// The values of column `column` in the counted rows, as texts.
std::vector<std::string> ColumnTexts(Recordset* rs, int column)
{
    std::vector<std::string> values;
    ScanAll(rs, RowCounter::Bits16, [&](const Recordset& row) {
        const Variant v = row.Field(column);
        values.push_back(v.isNull() ? std::string("\x01") : v.toText()); // Null equals no key
    });
    return values;
}

bool KeysDiffer(Recordset* rs, int column)
{
    std::vector<std::string> keys = ColumnTexts(rs, column);
    std::sort(keys.begin(), keys.end());
    return std::adjacent_find(keys.begin(), keys.end()) == keys.end();
}

bool RowsNumbered(Recordset* rs)
{
    int position = 0;
    return !ScanFirst(rs, RowCounter::Bits16, [&position](const Recordset& row) {
        return !NumberKeyMatches(row.Field(0), ++position);
    }, [](const Recordset&) {});
}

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

bool KeysFound(OpenedTables& tables, Recordset* rs, const KeyReference& r)
{
    Recordset* keyTable = tables.Open(r.table);
    if (!keyTable) return true; // a table of another edition, not in this file
    std::vector<std::string> keys = ColumnTexts(keyTable, r.keyColumn);
    std::sort(keys.begin(), keys.end());
    for (const std::string& value : ColumnTexts(rs, r.column))
        if (!std::binary_search(keys.begin(), keys.end(), value)) return false;
    return true;
}

bool TableHolds(OpenedTables& tables, const TableBounds& t, Recordset* rs)
{
    if (rs->RecordCount() < 1 || !NumbersRead(rs, RowCounter::Bits16, t.columns)) return false;
    if (t.uniqueKey >= 0 && !KeysDiffer(rs, t.uniqueKey)) return false;
    if (t.numberedRows && !RowsNumbered(rs)) return false;
    return std::all_of(t.references.begin(), t.references.end(),
                       [&](const KeyReference& r) { return KeysFound(tables, rs, r); });
}

} // namespace

std::string DamagedTable(Database& db, const std::string& file)
{
    OpenedTables tables(db);
    for (const TableBounds& t : CatalogueTableBounds()) {
        if (file != t.file) continue;
        Recordset* rs = tables.Open(t.table);
        if (!rs) continue; // a missing table is named by the step that needs it
        if (!TableHolds(tables, t, rs)) return t.table;
    }
    return {};
}

std::string FieldText(const Recordset& rs, int field) { return rs.Field(field).toText(); }

} // namespace qo
