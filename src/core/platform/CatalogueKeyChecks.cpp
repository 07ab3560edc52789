/*
 * Compares a catalogue table's columns as key strings (ColumnKeys) with sets built from the same
 * table or from other tables, and reports the first place where a key is repeated, unfound,
 * lacking, or not the one its kind fixes. Tables of the same file come through OpenedTables, so
 * each one is opened once however many checks ask for it. A table that does not open makes its
 * check report nothing. Row numbers in the places are 1-based positions among the counted rows,
 * and row 0 names a whole column where no single row is at fault.
 */
#include "platform/CatalogueKeyChecks.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/CatalogueScan.h"

namespace qo {

namespace {

// The sizes a series table offers (OfferedSizes).
std::vector<std::string> SizesOffered(OpenedTables& tables, const OfferedSizes& o)
{
    Recordset* series = tables.Open(o.table);
    if (!series) return {}; // a table of another edition, not in this file
    // With column 0 the series offers one size per row, so its sizes are the row positions as
    // number keys: a table of 3 counted rows offers "1", "2" and "3".
    if (o.column != 0) return ColumnKeys(series, o.column);
    std::vector<std::string> positions;
    for (int row = 1, rows = CountedRows(*series, RowCounter::Bits16); row <= rows; ++row) positions.push_back(NumberKey(row));
    return positions;
}

// The largest key a key column names: its mostKey, or, for a column that
// has none, the largest key a row holds (the values are within their
// bounds already, whole numbers).
int MostKeyNamed(Recordset* rs, int column, const BoundColumn& c)
{
    if (c.mostKey > 0) return c.mostKey;
    // Starting at 0, a table with no rows gives 0, and values that are not numbers count as 0.
    double most = 0;
    ScanAll(rs, RowCounter::Bits16, [&](const Recordset& row) { most = std::max(most, FieldNumber(row, column)); });
    return static_cast<int>(most);
}

} // namespace

std::optional<CataloguePlace> FirstRepeatedKey(Recordset* rs, const TableBounds& t)
{
    std::set<std::string> seen;
    // The set's insert returns false for a key seen before, so the later row is reported: keys 4,
    // 7, 4 give row 3.
    const std::vector<std::string> keys = ColumnKeys(rs, t.uniqueKey);
    for (std::size_t r = 0; r < keys.size(); ++r)
        if (!seen.insert(keys[r]).second) return CataloguePlace{t.table, static_cast<int>(r) + 1, t.uniqueKey};
    return std::nullopt;
}

std::optional<CataloguePlace> FirstUnfoundKey(OpenedTables& tables, Recordset* rs, const TableBounds& t,
                                              const KeyReference& r)
{
    Recordset* keyTable = tables.Open(r.table);
    if (!keyTable) return std::nullopt; // a table of another edition, not in this file
    // Both sides join their two columns in the same way, so a pair matches only when both of its
    // parts match.
    const std::vector<std::string> named = ColumnKeys(keyTable, r.keyColumn, r.secondKeyColumn);
    const std::set<std::string> keys(named.begin(), named.end());
    const std::vector<std::string> values = ColumnKeys(rs, r.column, r.secondColumn);
    // The first value that is missing from the key table's set gives its index plus one as the
    // row, with the referred table as the place's other table.
    for (std::size_t row = 0; row < values.size(); ++row)
        if (!keys.contains(values[row])) return CataloguePlace{t.table, static_cast<int>(row) + 1, r.column, r.table};
    return std::nullopt;
}

std::optional<CataloguePlace> KeyNotHeld(OpenedTables& namingFile, Recordset* rs, const TableBounds& t, const KeyReference& r)
{
    Recordset* naming = namingFile.Open(r.table);
    // A naming table that the other file lacks reports nothing.
    if (!naming) return std::nullopt;
    const std::vector<std::string> held = ColumnKeys(rs, r.column);
    std::vector<std::string> named = ColumnKeys(naming, r.keyColumn);
    // When namingRows is positive, only that many leading rows of the naming table count as naming
    // keys.
    if (r.namingRows > 0 && named.size() > static_cast<std::size_t>(r.namingRows)) named.resize(static_cast<std::size_t>(r.namingRows));
    const std::set<std::string> heldKeys(held.begin(), held.end()), namedKeys(named.begin(), named.end());
    // The check passes when every named key is held. Otherwise lacking is the first named key that
    // this table does not hold.
    const auto lacking = std::find_if(named.begin(), named.end(), [&heldKeys](const std::string& key) { return !heldKeys.contains(key); });
    if (lacking == named.end()) return std::nullopt;
    const auto notIn = [](const std::vector<std::string>& keys, const std::set<std::string>& in) {
        std::vector<std::size_t> rows;
        for (std::size_t row = 0; row < keys.size(); ++row)
            if (!in.contains(keys[row])) rows.push_back(row);
        return rows;
    };
    // unnamedRows are the rows of this table whose key no named row names. lackingRows are the
    // naming rows whose key this table lacks.
    const std::vector<std::size_t> unnamedRows = notIn(held, namedKeys), lackingRows = notIn(named, heldKeys);
    const bool oneLacks = std::all_of(lackingRows.begin(), lackingRows.end(), [&](std::size_t row) { return named[row] == *lacking; });
    // For example, with held 1, 2, 5 and named 1, 2, 3, 3, both lacking rows name 3 and only the
    // row holding 5 is unnamed, so that row (row 3) is taken as the one whose key was changed.
    if (oneLacks && unnamedRows.size() == 1) {
        const CataloguePlace changed{t.table, static_cast<int>(unnamedRows[0]) + 1, r.column, r.table};
        return r.file ? InOtherFile(changed, r.file) : changed;
    }
    // For another file, the lacking key itself is reported in this table's column, and the place
    // is wrapped with that file's name.
    if (r.file) return InOtherFile(KeyLacking(t.table, r.column, *lacking, r.table), r.file);
    // When one naming row alone lacks its key, that row of the naming table is named, against this
    // table.
    if (lackingRows.size() == 1) return CataloguePlace{r.table, static_cast<int>(lackingRows[0]) + 1, r.keyColumn, t.table};
    // Row 0 names the column because no single row is at fault.
    return CataloguePlace{t.table, 0, r.column, r.table};
}

std::optional<CataloguePlace> FirstKeyNotItsKinds(Recordset* rs, const TableBounds& t)
{
    const KeyFixedByKind& fixed = t.fixedKey;
    int row = 0;
    // ScanFirst stops at the first match, so row then holds the 1-based position of the row that
    // failed.
    if (!ScanFirst(rs, RowCounter::Bits16, [&](const Recordset& r) {
            ++row;
            const int key = fixed.keyOf(static_cast<int>(FieldNumber(r, fixed.kindColumn)));
            // A negative key from keyOf means the kind fixes no key. The comparison is made as
            // floats, so a difference smaller than float precision passes.
            return key >= 0 && static_cast<float>(FieldNumber(r, fixed.column)) != static_cast<float>(key);
        }, [](const Recordset&) {}))
        return std::nullopt;
    return CataloguePlace{t.table, row, fixed.column};
}

std::optional<CataloguePlace> FirstKindLackingASize(Recordset* rs, const TableBounds& t)
{
    // Every kind held must appear at every size held. For example, kinds A and B, sizes 1 and 2,
    // and rows (A,1), (A,2), (B,1) lack (B,2) and fail. Kinds and sizes are walked in sorted
    // string order.
    const std::vector<std::string> kinds = ColumnKeys(rs, t.everySize.kind), sizes = ColumnKeys(rs, t.everySize.size);
    std::set<std::pair<std::string, std::string>> held;
    for (std::size_t r = 0; r < kinds.size(); ++r) held.emplace(kinds[r], sizes[r]);
    for (const std::string& kind : std::set<std::string>(kinds.begin(), kinds.end()))
        for (const std::string& size : std::set<std::string>(sizes.begin(), sizes.end()))
            if (!held.contains({kind, size})) return CataloguePlace{t.table, 0, t.everySize.kind};
    return std::nullopt;
}

std::optional<CataloguePlace> FirstOfferedElementLacking(OpenedTables& tables, Recordset* rs, const TableBounds& t)
{
    const KindsAtEverySize& e = t.everySize;
    const std::vector<std::string> kinds = ColumnKeys(rs, e.kind), sizes = ColumnKeys(rs, e.size), entries = ColumnKeys(rs, e.entry);
    std::set<std::string> held;
    // The separator keeps the three parts apart, so kind "1" with size "23" never matches kind
    // "12" with size "3".
    for (std::size_t r = 0; r < kinds.size(); ++r) held.insert(kinds[r] + "\x02" + sizes[r] + "\x02" + entries[r]);
    const std::set<std::string> heldKinds(kinds.begin(), kinds.end()), heldSizes(sizes.begin(), sizes.end());
    for (const OfferedSizes& o : e.sizes)
        for (const std::string& size : SizesOffered(tables, o)) {
            // A size the series offers that no row holds is named against the series table.
            if (!heldSizes.contains(size)) return KeyLacking(t.table, e.size, size, o.table);
            for (const OfferedElement& element : e.offered) {
                const std::string kind = NumberKey(element.kind), entry = NumberKey(element.entry);
                // Only the first missing element at a size is reported. It is named by its kind
                // when no row holds that kind at all, and otherwise by its entry.
                if (held.contains(kind + "\x02" + size + "\x02" + entry)) continue;
                if (!heldKinds.contains(kind)) return KeyLacking(t.table, e.kind, kind);
                return KeyLacking(t.table, e.entry, entry);
            }
        }
    return std::nullopt;
}

std::optional<CataloguePlace> FirstKeyNotHeld(Recordset* rs, const TableBounds& t)
{
    const auto column = std::find_if(t.columns.begin(), t.columns.end(), [&t](const BoundColumn& c) { return c.column == t.everyKey; });
    // Without a bound column for everyKey there is no least key to start from, so nothing is
    // checked.
    if (column == t.columns.end()) return std::nullopt;
    const std::vector<std::string> keys = ColumnKeys(rs, t.everyKey);
    const std::set<std::string> held(keys.begin(), keys.end());
    // Every whole key from LeastKey up to the largest named key must be held: least 1, most 4 and
    // keys 1, 2, 4 give 3 as lacking. The lookup uses NumberKey so that it matches the form
    // ColumnKeys gives.
    for (int key = LeastKey(*column), most = MostKeyNamed(rs, t.everyKey, *column); key <= most; ++key)
        if (!held.contains(NumberKey(key))) return KeyLacking(t.table, t.everyKey, std::to_string(key));
    return std::nullopt;
}

std::optional<CataloguePlace> FirstOfferedSizeUnlisted(OpenedTables& tables, Recordset* rs, const TableBounds& t)
{
    const ListedAtOfferedSizes& l = t.listedAtSizes;
    Recordset* offering = tables.Open(l.offeringTable);
    // An offering table that this file lacks reports nothing.
    if (!offering) return std::nullopt;
    const std::vector<std::string> models = ColumnKeys(rs, l.model), sizes = ColumnKeys(rs, l.size);
    std::set<std::pair<std::string, std::string>> listed;
    for (std::size_t r = 0; r < models.size(); ++r) listed.emplace(models[r], sizes[r]);
    const std::set<std::string> listedModels(models.begin(), models.end());
    const std::vector<std::string> offered = ColumnKeys(offering, l.offeredDesignation),
                                   offeredSizes = ColumnKeys(offering, l.offeredSize);
    const auto declared = [&l](const std::string& model) {
        return std::any_of(l.models.begin(), l.models.end(), [&model](const char* m) { return model == m; });
    };
    // Each offered (designation, size) pair must be listed. A model that the table lists at other
    // sizes names the size column. A model it lists nowhere is reported only when it is among the
    // declared models, and any other designation is passed over.
    for (std::size_t r = 0; r < offered.size(); ++r) {
        if (listed.contains({offered[r], offeredSizes[r]})) continue;
        if (listedModels.contains(offered[r])) return CataloguePlace{t.table, 0, l.size, l.offeringTable};
        if (declared(offered[r])) return KeyLacking(t.table, l.model, offered[r], l.offeringTable);
    }
    // This runs only when byRows names a table and that table opens. For each declared designation
    // there, every size it is offered at must be listed together with that table's key in the rows
    // column.
    if (Recordset* rowTable = l.byRows.table ? tables.Open(l.byRows.table) : nullptr) {
        const std::vector<std::string> rows = ColumnKeys(rs, l.byRows.rows);
        std::set<std::string> listedRows; // model, size, rows
        for (std::size_t r = 0; r < models.size(); ++r) listedRows.insert(models[r] + "\x02" + sizes[r] + "\x02" + rows[r]);
        const std::vector<std::string> kept = ColumnKeys(rowTable, l.byRows.designation), keys = ColumnKeys(rowTable, l.byRows.key);
        for (std::size_t k = 0; k < kept.size(); ++k) {
            if (!declared(kept[k])) continue;
            for (std::size_t r = 0; r < offered.size(); ++r)
                if (offered[r] == kept[k] && !listedRows.contains(kept[k] + "\x02" + offeredSizes[r] + "\x02" + keys[k]))
                    return KeyLacking(t.table, l.byRows.rows, keys[k], l.byRows.table);
        }
    }
    return std::nullopt;
}

} // namespace qo
