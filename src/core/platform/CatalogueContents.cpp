#include "platform/CatalogueContents.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "numbers/Numbers.h"
#include "platform/CatalogueBounds.h"
#include "platform/CatalogueColumns.h"
#include "platform/CatalogueKeyChecks.h"
#include "platform/CatalogueKeyColumns.h"
#include "platform/CatalogueScan.h"
#include "platform/CatalogueSoundChecks.h"
#include "platform/ElementDropRows.h"
#include "platform/SectionElements.h"

namespace qo {

namespace {

// The first row (from 1) whose value in column `column` no other row holds,
// in a column whose values rows share (a size, a kind): a row whose size or
// kind was changed to one the table holds nowhere else.
std::optional<int> LoneRow(Recordset* rs, int column)
{
    const std::vector<std::string> keys = ColumnKeys(rs, column);
    std::map<std::string, int> rowsHolding;
    for (const std::string& key : keys) ++rowsHolding[key];
    for (std::size_t r = 0; r < keys.size(); ++r)
        if (rowsHolding[keys[r]] == 1) return static_cast<int>(r) + 1;
    return std::nullopt;
}

// A fault of rows that lack at a size or of a kind, named at the row whose
// value in one of `columns` (tried in order) is held by no other row, the
// row whose damage made the others lack; else as found.
CataloguePlace AtLoneRow(Recordset* rs, const TableBounds& t, std::initializer_list<int> columns, CataloguePlace found)
{
    for (int column : columns)
        if (const auto row = LoneRow(rs, column)) return {t.table, *row, column};
    return found;
}

// The first row (from 1) and column whose value is outside its bound.
std::optional<CataloguePlace> FirstValueOutside(Recordset* rs, const TableBounds& t)
{
    std::optional<CataloguePlace> fault;
    int row = 0;
    ScanFirst(rs, RowCounter::Bits16, [&](const Recordset& r) {
        ++row;
        for (const BoundColumn& c : t.columns)
            if (!RowFits(r, c)) {
                fault = CataloguePlace{t.table, row, c.column};
                return true;
            }
        return false;
    }, [](const Recordset&) {});
    return fault;
}

// The first row whose column 0 is not its position.
std::optional<CataloguePlace> FirstMisnumberedRow(Recordset* rs, const TableBounds& t)
{
    int position = 0;
    if (!ScanFirst(rs, RowCounter::Bits16, [&position](const Recordset& row) {
            return !NumberKeyMatches(row.Field(0), ++position);
        }, [](const Recordset&) {}))
        return std::nullopt;
    return CataloguePlace{t.table, position, 0};
}

// The first row that the table holds and the table it follows does not, or
// the other way round, named in the table that lacks it (at its end: the
// rows of both are numbered by their positions).
std::optional<CataloguePlace> FirstUnpairedRow(OpenedTables& tables, Recordset* rs, const TableBounds& t)
{
    Recordset* followed = tables.Open(t.rowsOf);
    if (!followed) return std::nullopt;
    const int rows = CountedRows(*rs, RowCounter::Bits16), followedRows = CountedRows(*followed, RowCounter::Bits16);
    if (rows == followedRows) return std::nullopt;
    if (rows < followedRows) return CataloguePlace{t.table, rows + 1, -1, t.rowsOf};
    return CataloguePlace{t.rowsOf, followedRows + 1, -1, t.table};
}

// The first row whose fan curve does not fall over the fan's flow range or
// leaves its bounds there; the values are within their bounds already.
std::optional<CataloguePlace> FirstCurveNotFalling(Recordset* rs, const TableBounds& t)
{
    int row = 0;
    if (!ScanFirst(rs, RowCounter::Bits16, [&](const Recordset& r) {
            ++row;
            return !RowCurveFalls(r, t.pressureCurve);
        }, [](const Recordset&) {}))
        return std::nullopt;
    return AtCurve(t.table, row, t.pressureCurve.first, t.pressureCurve.count);
}

// A fan of a series table as its curve row is judged: the curve row (from
// 1), the fan's row (from 1) and its largest flow (when the series keeps it).
struct CurvedFan {
    const char* table;
    int curveRow;
    int fanRow;
    double largestFlow;
};

// The fans of the series tables whose curves the table holds, by the row
// their curves are in.
std::vector<CurvedFan> CurvedFans(OpenedTables& tables, const FanCurvesOf& f)
{
    std::vector<CurvedFan> fans;
    for (const char* table : f.fans) {
        Recordset* series = tables.Open(table);
        if (!series) continue; // a table of another edition, not in this file
        int row = 0;
        ScanAll(series, RowCounter::Bits16, [&](const Recordset& r) {
            ++row;
            const int curveRow = f.record < 0 ? row : static_cast<int>(RoundHalfEven(FieldNumber(r, f.record)));
            fans.push_back({table, curveRow, row, f.flowInCurve ? 0 : FieldNumber(r, f.largestFlow)});
        });
    }
    return fans;
}

// The first curve row (in the order of the rows) whose curves do not hold
// for a fan that names it, at the columns of the curve that does not; the
// values of both tables are within their bounds already, and a row that
// names no curve row is named by the check of its key. A whole pressure
// curve that gives no pressure short of its fan's largest flow
// (LargestFlowBeyondCurve) names the largest flow, in the series row that
// keeps it, against the curve table.
std::optional<CataloguePlace> FirstFanCurveNotHolding(OpenedTables& tables, Recordset* rs, const TableBounds& t)
{
    const FanCurvesOf& f = t.fanCurves;
    std::optional<CataloguePlace> first;
    int firstCurveRow = 0;
    for (const CurvedFan& fan : CurvedFans(tables, f)) {
        if ((first && firstCurveRow <= fan.curveRow) || !MoveToRow(rs, fan.curveRow)) continue;
        const Recordset& r = *rs;
        const double largestFlow = f.flowInCurve ? FieldNumber(r, f.largestFlow) : fan.largestFlow;
        const auto pressure = [&](double q) { return DescendingRowPolynomial(r, f.pressure, f.count, q); };
        const auto power = [&](double q) { return DescendingRowPolynomial(r, f.power, kPowerCurveTerms, q); };
        const auto efficiency = [&](double q) { return RowPolynomial(r, f.efficiency, kEfficiencyCurveTerms, q); };
        const auto ownPressure = [&](double q) { return RowPolynomial(r, t.pressureCurve.first, t.pressureCurve.count, q); };
        std::optional<CataloguePlace> fault;
        if (f.pressure >= 0 && !FanCurveFalls(pressure, largestFlow)) {
            if (!LargestFlowBeyondCurve(pressure, largestFlow)) fault = AtCurve(t.table, fan.curveRow, f.pressure, f.count);
            else if (f.flowInCurve) fault = CataloguePlace{t.table, fan.curveRow, f.largestFlow};
            else fault = CataloguePlace{fan.table, fan.fanRow, f.largestFlow, t.table};
        }
        else if (f.power >= 0 && !CurveHoldsInFlowRange(power, largestFlow))
            fault = AtCurve(t.table, fan.curveRow, f.power, kPowerCurveTerms);
        else if (fan.fanRow <= f.efficiencyRows && !FanEfficiencyHoldsWithPressure(efficiency, ownPressure, largestFlow))
            fault = AtCurve(t.table, fan.curveRow, f.efficiency, kEfficiencyCurveTerms);
        if (!fault) continue;
        first = fault;
        firstCurveRow = fan.curveRow;
    }
    return first;
}

// The elements of a section row: those of its code, or the one named like it.
std::vector<std::string> ElementsOfRow(const Recordset& row, const DropsOfElements& d)
{
    const SectionElements* elements = FindSectionElements(static_cast<int>(FieldNumber(row, d.code)));
    if (!elements) return {FieldText(row, d.designation)};
    std::vector<std::string> names;
    for (const char* element : elements->slots)
        if (*element != '\0') names.emplace_back(element);
    return names;
}

// The first element the sections hold, in the order of their rows, that
// has no row of drops though it stands in the air with a drop of its own:
// named by its designation, against the section table.
std::optional<CataloguePlace> FirstElementWithoutDrops(OpenedTables& tables, Recordset* rs, const TableBounds& t)
{
    const DropsOfElements& d = t.dropsOf;
    Recordset* sections = tables.Open(d.table);
    if (!sections) return std::nullopt;
    const std::vector<std::string> designations = ColumnKeys(rs, drop_column::kDesignation);
    const std::set<std::string> held(designations.begin(), designations.end());
    std::optional<CataloguePlace> fault;
    ScanFirst(sections, RowCounter::Bits16, [&](const Recordset& row) {
        for (const std::string& element : ElementsOfRow(row, d))
            if (HasDropRows(element) && !held.contains(element))
                fault = KeyLacking(t.table, drop_column::kDesignation, element, d.table);
        return fault.has_value();
    }, [](const Recordset&) {});
    return fault;
}

// A row of the section table as the element check reads it: its size (as
// a key and as a number) and its code (as a key and as a number).
struct SectionTableRow {
    std::string size, code;
    double sizeNumber;
    int number;
};

// The row (from 1) of code `code` that held size `size` before its size was
// changed to that of another row of the code: the rows of a code run by
// size, so it is the code's row after the first one of the greatest size
// below `size` (the code's first row when none is below), when another row
// holds its code and size too; 0 when there is none such.
int RowMovedFromSize(const std::vector<SectionTableRow>& rows, const std::string& code, double size)
{
    std::vector<std::size_t> ofCode;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r].code == code) ofCode.push_back(r);
    std::optional<double> below;
    for (std::size_t r : ofCode)
        if (rows[r].sizeNumber < size && (!below || rows[r].sizeNumber > *below)) below = rows[r].sizeNumber;
    std::size_t k = 0;
    if (below) {
        while (rows[ofCode[k]].sizeNumber != *below) ++k;
        ++k;
    }
    if (k >= ofCode.size()) return 0;
    const SectionTableRow& moved = rows[ofCode[k]];
    const auto sameKey = [&moved](const SectionTableRow& row) { return row.code == moved.code && row.size == moved.size; };
    return std::count_if(rows.begin(), rows.end(), sameKey) > 1 ? static_cast<int>(ofCode[k]) + 1 : 0;
}

// The first row whose designation or size an element of the sections of
// its size was to find: an element a section row is made of that no row of
// the section's size holds is looked for in the row of that size whose code
// holds the element at the other sizes, and that row's designation named;
// when the size holds no such row, the row of such a code whose size was
// changed to another row's (RowMovedFromSize), its size named; else the
// table's designation column.
std::optional<CataloguePlace> FirstElementNotAtItsSize(Recordset* rs, const TableBounds& t)
{
    const ElementsAtTheirSize& e = t.elements;
    std::vector<SectionTableRow> rows;
    std::set<std::pair<std::string, std::string>> held;          // designation, size
    std::map<std::string, std::set<std::string>> codesHolding;    // designation: the codes of its rows
    std::map<std::pair<std::string, std::string>, int> rowOfCode; // code, size: the first such row
    ScanAll(rs, RowCounter::Bits16, [&](const Recordset& row) {
        const std::string name = KeyText(row.Field(e.designation)), size = KeyText(row.Field(e.size));
        const std::string code = KeyText(row.Field(e.code));
        rows.push_back({size, code, FieldNumber(row, e.size), static_cast<int>(FieldNumber(row, e.code))});
        held.emplace(name, size);
        codesHolding[name].insert(code);
        rowOfCode.try_emplace({code, size}, static_cast<int>(rows.size()));
    });
    std::optional<CataloguePlace> first;
    for (const SectionTableRow& row : rows) {
        const SectionElements* elements = FindSectionElements(row.number);
        if (!elements) continue;
        for (const char* element : elements->slots) {
            if (*element == '\0' || held.contains({element, row.size})) continue;
            CataloguePlace place{t.table, 0, e.designation};
            for (const std::string& code : codesHolding[element]) {
                const auto at = rowOfCode.find({code, row.size});
                if (at != rowOfCode.end() && (place.row == 0 || at->second < place.row)) place.row = at->second;
            }
            for (const std::string& code : codesHolding[element])
                if (const int moved = RowMovedFromSize(rows, code, row.sizeNumber); place.row == 0 && moved > 0)
                    place = {t.table, moved, e.size};
            if (!first || (place.row != 0 && (first->row == 0 || place.row < first->row))) first = place;
        }
    }
    return first;
}

// The first row whose fan efficiency curve does not hold (FanEfficiencyHolds);
// the values are within their bounds already.
std::optional<CataloguePlace> FirstEfficiencyNotHolding(Recordset* rs, const TableBounds& t)
{
    int row = 0;
    if (!ScanFirst(rs, RowCounter::Bits16, [&row](const Recordset& r) {
            ++row;
            return !FanEfficiencyHolds(r);
        }, [](const Recordset&) {}))
        return std::nullopt;
    return AtCurve(t.table, row, t.efficiencyCurve, kEfficiencyCurveTerms);
}

// The first row whose value differs from the one most rows of its kind hold
// (the earliest of equally many).
std::optional<CataloguePlace> FirstValueNotItsKinds(Recordset* rs, const TableBounds& t)
{
    const std::vector<std::string> kinds = ColumnKeys(rs, t.fixedByKind.kindColumn), values = ColumnKeys(rs, t.fixedByKind.column);
    std::map<std::string, std::map<std::string, int>> rowsHolding; // kind: value: rows
    std::map<std::string, std::string> kindsValue;
    for (std::size_t r = 0; r < kinds.size(); ++r) {
        const int rows = ++rowsHolding[kinds[r]][values[r]];
        const auto [at, added] = kindsValue.try_emplace(kinds[r], values[r]);
        if (!added && rows > rowsHolding[kinds[r]][at->second]) at->second = values[r];
    }
    for (std::size_t r = 0; r < kinds.size(); ++r)
        if (values[r] != kindsValue[kinds[r]]) return CataloguePlace{t.table, static_cast<int>(r) + 1, t.fixedByKind.column};
    return std::nullopt;
}

// Of a fault in the values of a row and one in the keys of a row, the one
// in the earlier row (the values' in the same row): the damage of a row is
// named where the table first holds damage.
std::optional<CataloguePlace> EarlierRow(std::optional<CataloguePlace> values, std::optional<CataloguePlace> keys)
{
    if (!values) return keys;
    if (keys && keys->table == values->table && keys->row >= 1 && keys->row < values->row) return keys;
    return values;
}

// The column that holds 0 in every row, named as the table's column: no row
// is at fault alone.
std::optional<CataloguePlace> ZeroInEveryRow(Recordset* rs, const TableBounds& t)
{
    bool someNonZero = false;
    ScanAll(rs, RowCounter::Bits16, [&](const Recordset& row) { someNonZero = someNonZero || FieldNumber(row, t.notAllZero) != 0; });
    if (someNonZero) return std::nullopt;
    return CataloguePlace{t.table, 0, t.notAllZero};
}

std::optional<CataloguePlace> FirstFault(OpenedTables& tables, OtherFileTables& others, const TableBounds& t, Recordset* rs)
{
    if (const int limit = RowLimit(t); limit > 0 && rs->RecordCount() > limit) return RowsBeyond(t.table, limit);
    if (t.rowsRead && rs->RecordCount() < 1) return CataloguePlace{t.table};
    // A value its kind fixes is named before the values that it rules.
    if (t.fixedByKind.column >= 0)
        if (auto fault = FirstValueNotItsKinds(rs, t)) return fault;
    if (auto fault = FirstValueOutside(rs, t)) {
        for (const KeyReference& r : t.references) fault = EarlierRow(fault, FirstUnfoundKey(tables, rs, t, r));
        return fault;
    }
    if (t.pressureCurve.first >= 0)
        if (auto fault = FirstCurveNotFalling(rs, t)) return fault;
    if (t.efficiencyCurve >= 0)
        if (auto fault = FirstEfficiencyNotHolding(rs, t)) return fault;
    if (t.uniqueKey >= 0)
        if (auto fault = FirstRepeatedKey(rs, t)) return fault;
    if (t.numberedRows)
        if (auto fault = FirstMisnumberedRow(rs, t)) return fault;
    // Both tables numbered as they should be, the shorter one lacks the rows
    // the other holds beyond its end.
    if (t.rowsOf)
        if (auto fault = FirstUnpairedRow(tables, rs, t)) return fault;
    if (t.fixedKey.column >= 0)
        if (auto fault = FirstKeyNotItsKinds(rs, t)) return fault;
    for (const KeyReference& r : t.references)
        if (auto fault = FirstUnfoundKey(tables, rs, t, r)) return fault;
    if (auto fault = FirstSoundRowOutOfOrder(rs, t)) return fault;
    if (t.abscissasOf)
        if (auto fault = FirstAbscissaUnreached(tables, rs, t)) return fault;
    if (!t.fanCurves.fans.empty())
        if (auto fault = FirstFanCurveNotHolding(tables, rs, t)) return fault;
    if (t.everySize.kind >= 0) {
        if (auto fault = FirstKindLackingASize(rs, t)) return AtLoneRow(rs, t, {t.everySize.size, t.everySize.kind}, *fault);
        if (auto fault = FirstOfferedElementLacking(tables, rs, t)) return fault;
    }
    if (t.everyKey >= 0)
        if (auto fault = FirstKeyNotHeld(rs, t)) return fault;
    if (t.speeds.table)
        if (auto fault = FirstSpeedUncovered(tables, rs, t)) return fault;
    if (OpenedTables* compact = t.speeds.compactFile ? others.Of(t.speeds.compactFile) : nullptr)
        if (auto fault = FirstCompactSpeedUncovered(*compact, rs, t)) return fault;
    if (t.dropsOf.table)
        if (auto fault = FirstElementWithoutDrops(tables, rs, t)) return fault;
    for (const KeyReference& r : t.keysNamedIn) {
        OpenedTables* naming = r.file ? others.Of(r.file) : &tables;
        if (!naming) continue; // the other file is missing or not whole: its own check names it
        if (auto fault = KeyNotHeld(*naming, rs, t, r)) return fault;
    }
    if (t.listedAtSizes.model >= 0)
        if (auto fault = FirstOfferedSizeUnlisted(tables, rs, t)) return fault;
    if (t.notAllZero >= 0)
        if (auto fault = ZeroInEveryRow(rs, t)) return fault;
    if (t.elements.designation >= 0)
        if (auto fault = FirstElementNotAtItsSize(rs, t)) return AtLoneRow(rs, t, {t.elements.size}, *fault);
    return std::nullopt;
}

} // namespace

std::optional<CataloguePlace> FirstDamage(Database& db, const std::string& file, const OtherFileTables::Opener& openOther)
{
    OpenedTables tables(db);
    OtherFileTables others(openOther);
    for (const TableBounds& t : CatalogueTableBounds()) {
        if (file != t.file) continue;
        Recordset* rs = tables.Open(t.table);
        if (!rs) continue;
        if (auto fault = FirstFault(tables, others, t, rs)) return fault;
    }
    return std::nullopt;
}

} // namespace qo
