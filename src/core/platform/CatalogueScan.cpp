/*
 * Walks a recordset's rows, never more than its row counter allows, and reads fields as numbers or
 * texts. All the Scan functions share Walk, which starts the recordset at its first row and leaves
 * it on the row where the walk stops. A FieldKey with a number matches a numeric text as well as a
 * number.
 */
#include "platform/CatalogueScan.h"

#include <algorithm>

#include "numbers/Numbers.h"
#include "numbers/Polynomial.h"

namespace qo {

int CountedRows(const Recordset& rs, RowCounter counter)
{
    const int limit = MostRows(counter);
    // A negative record count gives 0 rows, and rows past the counter's limit are never walked.
    return std::clamp(rs.RecordCount(), 0, limit);
}

bool NumberKeyMatches(const Variant& v, double key)
{
    // Null matches no key, and a text matches a number key when it parses to that number.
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
    // Every key must match, so an empty list matches any row.
    return std::all_of(keys.begin(), keys.end(), [&rs](const FieldKey& k) {
        const Variant& v = rs.Field(k.field);
        if (const auto* number = std::get_if<double>(&k.value)) return NumberKeyMatches(v, *number);
        return TextKeyMatches(v, std::get<std::string>(k.value));
    });
}

namespace {

// Walks the counted rows from the first; stops when visit returns false.
template <typename Visit> void Walk(Recordset& rs, RowCounter counter, Visit visit)
{
    const int rows = CountedRows(rs, counter);
    // MoveFirst runs only when there is a row. After an early stop, the recordset stays on the row
    // where visit returned false.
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
        // Every match runs onMatch, so the last match's action runs last, and the number of
        // matches is returned.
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
        // The first match runs onMatch and then returns false, which stops the walk on that row.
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
    // Row numbers are 1-based and checked against the full record count rather than a row counter.
    if (!rs || rowNumber < 1 || rowNumber > rs->RecordCount()) return false;
    rs->MoveFirst();
    rs->Move(rowNumber - 1);
    return true;
}

double FieldNumber(const Recordset& rs, int field)
{
    const Variant& v = rs.Field(field);
    // A value that is neither a number nor a numeric text reads as 0.
    return HoldsNumber(v) ? v.toDouble() : 0;
}

double RowPolynomial(const Recordset& rs, int first, int count, double q)
{
    return Polynomial(count, [&rs, first](int k) { return FieldNumber(rs, first + k); }, q);
}

double DescendingRowPolynomial(const Recordset& rs, int first, int count, double q)
{
    // The coefficients run in reverse: with first 5 and count 3, k = 0, 1, 2 read fields 7, 6, 5.
    return Polynomial(count, [&rs, first, count](int k) { return FieldNumber(rs, first + count - 1 - k); }, q);
}

bool HoldsNumber(const Variant& v) { return v.isNumber() || (v.isText() && ParseNumber(v.toText()).has_value()); }

bool NumbersRead(Recordset* rs, RowCounter counter, const std::vector<BoundColumn>& columns)
{
    if (!rs) return false;
    const auto damaged = [&columns](const Recordset& row) {
        return std::any_of(columns.begin(), columns.end(),
                           [&row](const BoundColumn& c) { return !RowFits(row, c); });
    };
    // True when no counted row holds a value outside any column's bound. A null recordset gives
    // false.
    return !ScanFirst(rs, counter, damaged, [](const Recordset&) {});
}

std::string FieldText(const Recordset& rs, int field) { return rs.Field(field).toText(); }

} // namespace qo
