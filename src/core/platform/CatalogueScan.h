#pragma once
// The one way the program walks a catalogue table. Every reader:
// - counts rows in a counter of fixed width (8 or 16 bits), so it walks at
//   most 255 or 32767 rows of a table;
// - moves to the first row only when the table has rows;
// - compares numeric keys as numbers and text keys exactly; an empty (Null)
//   key field never matches;
// - either walks the whole table, a later matching row overwriting the values
//   of an earlier one (ScanLast), or stops at the first match (ScanFirst).
// A missing table (a null recordset) reads nothing.
#include <functional>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "platform/Catalogue.h"
#include "platform/CatalogueBounds.h"
#include "platform/RowCounter.h"

namespace qo {

// The number of rows a reader with this counter walks: the record count,
// at most 255 (8 bits) or 32767 (16 bits).
int CountedRows(const Recordset& rs, RowCounter counter);

// One key of a lookup: field `field` of the row must equal `value`, a number
// (compared as a number) or a text (compared exactly).
struct FieldKey {
    int field;
    std::variant<double, std::string> value;
    FieldKey(int f, double v) : field(f), value(v) {}
    FieldKey(int f, int v) : field(f), value(static_cast<double>(v)) {}
    FieldKey(int f, std::string v) : field(f), value(std::move(v)) {}
    FieldKey(int f, const char* v) : field(f), value(std::string(v)) {}
};

// True when field value v equals the number key (a text field counts when it
// holds a number); Null never matches.
bool NumberKeyMatches(const Variant& v, double key);
// True when field value v as text equals the text key exactly; Null never matches.
bool TextKeyMatches(const Variant& v, const std::string& key);
// True when the current row of rs matches every key.
bool RowMatches(const Recordset& rs, std::initializer_list<FieldKey> keys);

using RowPredicate = std::function<bool(const Recordset&)>;
using RowAction = std::function<void(const Recordset&)>;

// Walks the whole table and runs onMatch on every matching row, in row order,
// so values taken from a later row overwrite those of an earlier one.
// Returns the number of matching rows.
int ScanLast(Recordset* rs, RowCounter counter, const RowPredicate& match, const RowAction& onMatch);
int ScanLast(Recordset* rs, RowCounter counter, std::initializer_list<FieldKey> keys, const RowAction& onMatch);

// Runs onMatch on the first matching row and stops there; the recordset stays
// on that row. Returns whether a row matched.
bool ScanFirst(Recordset* rs, RowCounter counter, const RowPredicate& match, const RowAction& onMatch);
bool ScanFirst(Recordset* rs, RowCounter counter, std::initializer_list<FieldKey> keys, const RowAction& onMatch);

// Walks every row the counter reaches, running onRow on each.
void ScanAll(Recordset* rs, RowCounter counter, const RowAction& onRow);

// Moves to row `rowNumber` (1-based): to the first row, then forward by
// rowNumber - 1. Returns false (and does not move) when the table has no such
// row or is missing.
bool MoveToRow(Recordset* rs, int rowNumber);

// A numeric field as the reader keeps it; Null (and a text that is no number)
// counts as 0.
double FieldNumber(const Recordset& rs, int field);

// The polynomial of q whose `count` coefficients, lowest power first, stand
// in the current row of rs from column `first` (each as FieldNumber reads it).
double RowPolynomial(const Recordset& rs, int first, int count, double q);
// The same of `count` coefficients kept highest power first.
double DescendingRowPolynomial(const Recordset& rs, int first, int count, double q);

// True when field value v is what a numeric column holds: a number or a
// text that reads as one. An empty field (Null) and a text that is no
// number are damaged values, which FieldNumber would read as a valid 0.
bool HoldsNumber(const Variant& v);

// True when the table is there and every row the counter reaches holds a
// number within its bound (FieldFits) in each of `columns`. A reader asks it
// before it takes the numbers, so that a damaged table is named as damaged
// rather than read as zeros or as values no catalogue holds.
bool NumbersRead(Recordset* rs, RowCounter counter, const std::vector<BoundColumn>& columns);

// A text field; Null gives "".
std::string FieldText(const Recordset& rs, int field);

} // namespace qo
