#include "platform/CatalogueContents.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "numbers/Numbers.h"
#include "platform/CatalogueBounds.h"
#include "platform/CatalogueColumns.h"
#include "platform/CatalogueScan.h"
#include "platform/ElementDropRows.h"
#include "platform/SeriesColumns.h"
#include "platform/SectionElements.h"

namespace qo {

namespace {

// A key as the readers compare it: a number as a number, a text exactly;
// Null, which matches no key, is a key of its own that equals none.
std::string KeyText(const Variant& v)
{
    if (v.isNull()) return "\x01";
    if (HoldsNumber(v)) return Variant(v.toDouble()).toText();
    return v.toText();
}

// The values of column `column` (and `second`, when one is given) in the
// counted rows, as keys.
std::vector<std::string> ColumnKeys(Recordset* rs, int column, int second = -1)
{
    std::vector<std::string> keys;
    ScanAll(rs, RowCounter::Bits16, [&](const Recordset& row) {
        std::string key = KeyText(row.Field(column));
        if (second >= 0) key += "\x02" + KeyText(row.Field(second));
        keys.push_back(std::move(key));
    });
    return keys;
}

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

// The first row that holds the key of an earlier row again.
std::optional<CataloguePlace> FirstRepeatedKey(Recordset* rs, const TableBounds& t)
{
    std::set<std::string> seen;
    const std::vector<std::string> keys = ColumnKeys(rs, t.uniqueKey);
    for (std::size_t r = 0; r < keys.size(); ++r)
        if (!seen.insert(keys[r]).second) return CataloguePlace{t.table, static_cast<int>(r) + 1, t.uniqueKey};
    return std::nullopt;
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

// The first row whose key names no row of the table it refers to.
std::optional<CataloguePlace> FirstUnfoundKey(OpenedTables& tables, Recordset* rs, const TableBounds& t,
                                              const KeyReference& r)
{
    Recordset* keyTable = tables.Open(r.table);
    if (!keyTable) return std::nullopt; // a table of another edition, not in this file
    const std::vector<std::string> named = ColumnKeys(keyTable, r.keyColumn, r.secondKeyColumn);
    const std::set<std::string> keys(named.begin(), named.end());
    const std::vector<std::string> values = ColumnKeys(rs, r.column, r.secondColumn);
    for (std::size_t row = 0; row < values.size(); ++row)
        if (!keys.contains(values[row])) return CataloguePlace{t.table, static_cast<int>(row) + 1, r.column, r.table};
    return std::nullopt;
}

// A key that another table names and this one does not hold. When one key
// lacks and one row of this table holds a key the other names nowhere, that
// row's key was changed, and the row is named; else, when one row of the
// other table alone names the lacking key, that row's key was changed, and
// it is named; else this table's key column, since the row that lacks is
// none of its rows.
std::optional<CataloguePlace> KeyNotHeld(OpenedTables& tables, Recordset* rs, const TableBounds& t, const KeyReference& r)
{
    Recordset* naming = tables.Open(r.table);
    if (!naming) return std::nullopt;
    const std::vector<std::string> held = ColumnKeys(rs, r.column), named = ColumnKeys(naming, r.keyColumn);
    const std::set<std::string> heldKeys(held.begin(), held.end()), namedKeys(named.begin(), named.end());
    const auto lacking = std::find_if(named.begin(), named.end(), [&heldKeys](const std::string& key) { return !heldKeys.contains(key); });
    if (lacking == named.end()) return std::nullopt;
    const auto notIn = [](const std::vector<std::string>& keys, const std::set<std::string>& in) {
        std::vector<std::size_t> rows;
        for (std::size_t row = 0; row < keys.size(); ++row)
            if (!in.contains(keys[row])) rows.push_back(row);
        return rows;
    };
    const std::vector<std::size_t> unnamedRows = notIn(held, namedKeys), lackingRows = notIn(named, heldKeys);
    const bool oneLacks = std::all_of(lackingRows.begin(), lackingRows.end(), [&](std::size_t row) { return named[row] == *lacking; });
    if (oneLacks && unnamedRows.size() == 1)
        return CataloguePlace{t.table, static_cast<int>(unnamedRows[0]) + 1, r.column, r.table};
    if (lackingRows.size() == 1) return CataloguePlace{r.table, static_cast<int>(lackingRows[0]) + 1, r.keyColumn, t.table};
    return CataloguePlace{t.table, 0, r.column, r.table};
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

std::optional<CataloguePlace> FirstSpectrumOutOfOrder(Recordset* rs, const TableBounds& t)
{
    using namespace spectrum_column;
    std::set<std::string> codesDone;
    std::string code;
    double speed = 0;
    int row = 0, column = -1;
    if (!ScanFirst(rs, RowCounter::Bits16, [&](const Recordset& r) {
            ++row;
            const std::string rowCode = KeyText(r.Field(kCode));
            const double rowSpeed = FieldNumber(r, kSpeed);
            const bool sameBlock = row > 1 && rowCode == code;
            if (!sameBlock && !codesDone.insert(rowCode).second) column = kCode;
            else if (sameBlock && !(rowSpeed > speed)) column = kSpeed;
            code = rowCode;
            speed = rowSpeed;
            return column >= 0;
        }, [](const Recordset&) {}))
        return std::nullopt;
    return CataloguePlace{t.table, row, column};
}

// The first row of "Acoustics" whose band does not start above the end of
// the band before it, of the same code and compact fan (`leftOut` false);
// or (`leftOut`) that leaves a speed between them, starting more than
// 1 rpm above that end, or starts a run of bands above no speed, so that
// the speeds below it fall in none.
std::optional<CataloguePlace> FirstSpeedBandOutOfOrder(Recordset* rs, const TableBounds& t, bool leftOut)
{
    using namespace speed_band_column;
    std::string run;
    double highest = 0;
    int row = 0;
    if (!ScanFirst(rs, RowCounter::Bits16, [&](const Recordset& r) {
            ++row;
            const std::string rowRun = KeyText(r.Field(kCode)) + "\x02" + KeyText(r.Field(kCompactFan));
            const double lowest = FieldNumber(r, kLowestSpeed);
            const bool after = row > 1 && rowRun == run;
            const bool fault = !leftOut ? after && !(lowest > highest) : after ? lowest > highest + 1 : lowest != 0;
            run = rowRun;
            highest = FieldNumber(r, kHighestSpeed);
            return fault;
        }, [](const Recordset&) {}))
        return std::nullopt;
    return CataloguePlace{t.table, row, kLowestSpeed};
}

// The first row of "Acoustic" out of its fan's block of six: a position
// other than the row's place in its block, a fan other than its block's
// first row's or one an earlier block held; a table that ends within a
// block lacks the row after its end.
std::optional<CataloguePlace> FirstSoundRowOutOfBlock(Recordset* rs, const TableBounds& t)
{
    using namespace acoustic_column;
    constexpr int kPositions = 6;
    std::set<std::string> fansDone;
    std::string fan;
    std::optional<CataloguePlace> fault;
    int row = 0;
    ScanFirst(rs, RowCounter::Bits16, [&](const Recordset& r) {
        const int position = row++ % kPositions + 1;
        const std::string rowFan = KeyText(r.Field(kFan));
        if (!NumberKeyMatches(r.Field(kPosition), position)) fault = CataloguePlace{t.table, row, kPosition};
        else if (position == 1 ? !fansDone.insert(rowFan).second : rowFan != fan) fault = CataloguePlace{t.table, row, kFan};
        fan = rowFan;
        return fault.has_value();
    }, [](const Recordset&) {});
    if (!fault && row % kPositions != 0) fault = CataloguePlace{t.table, row + 1, kPosition};
    return fault;
}

// The first row out of the order the readers of a sound table walk it in.
std::optional<CataloguePlace> FirstSoundRowOutOfOrder(Recordset* rs, const TableBounds& t)
{
    switch (t.soundOrder) {
    case SoundRowOrder::SpectraBySpeed: return FirstSpectrumOutOfOrder(rs, t);
    case SoundRowOrder::SpeedBands:
        if (auto fault = FirstSpeedBandOutOfOrder(rs, t, false)) return fault;
        return FirstSpeedBandOutOfOrder(rs, t, true);
    case SoundRowOrder::SixRowsPerFan: return FirstSoundRowOutOfBlock(rs, t);
    case SoundRowOrder::None: break;
    }
    return std::nullopt;
}

// The first row whose key is not the one its kind fixes; the kinds are
// within their bounds already.
std::optional<CataloguePlace> FirstKeyNotItsKinds(Recordset* rs, const TableBounds& t)
{
    const KeyFixedByKind& fixed = t.fixedKey;
    int row = 0;
    if (!ScanFirst(rs, RowCounter::Bits16, [&](const Recordset& r) {
            ++row;
            const int key = fixed.keyOf(static_cast<int>(FieldNumber(r, fixed.kindColumn)));
            return key >= 0 && static_cast<float>(FieldNumber(r, fixed.column)) != static_cast<float>(key);
        }, [](const Recordset&) {}))
        return std::nullopt;
    return CataloguePlace{t.table, row, fixed.column};
}

// The first kind (in the order of the keys) that the table lacks at a size
// it holds: named by the kind's column, since no row is there to name.
std::optional<CataloguePlace> FirstKindLackingASize(Recordset* rs, const TableBounds& t)
{
    const std::vector<std::string> kinds = ColumnKeys(rs, t.everySize.kind), sizes = ColumnKeys(rs, t.everySize.size);
    std::set<std::pair<std::string, std::string>> held;
    for (std::size_t r = 0; r < kinds.size(); ++r) held.emplace(kinds[r], sizes[r]);
    for (const std::string& kind : std::set<std::string>(kinds.begin(), kinds.end()))
        for (const std::string& size : std::set<std::string>(sizes.begin(), sizes.end()))
            if (!held.contains({kind, size})) return CataloguePlace{t.table, 0, t.everySize.kind};
    return std::nullopt;
}

// A number as a key, as KeyText gives it.
std::string NumberKey(double v) { return KeyText(Variant(v)); }

// The sizes a series table offers (OfferedSizes).
std::vector<std::string> SizesOffered(OpenedTables& tables, const OfferedSizes& o)
{
    Recordset* series = tables.Open(o.table);
    if (!series) return {}; // a table of another edition, not in this file
    if (o.column != 0) return ColumnKeys(series, o.column);
    std::vector<std::string> positions;
    for (int row = 1, rows = CountedRows(*series, RowCounter::Bits16); row <= rows; ++row) positions.push_back(NumberKey(row));
    return positions;
}

// An element the composition reads that the table lacks at a size a series
// offers, named at the key gone, against the series table where it is the
// size: a size no row holds, a kind no row holds, or the element's entry.
std::optional<CataloguePlace> FirstOfferedElementLacking(OpenedTables& tables, Recordset* rs, const TableBounds& t)
{
    const KindsAtEverySize& e = t.everySize;
    const std::vector<std::string> kinds = ColumnKeys(rs, e.kind), sizes = ColumnKeys(rs, e.size), entries = ColumnKeys(rs, e.entry);
    std::set<std::string> held;
    for (std::size_t r = 0; r < kinds.size(); ++r) held.insert(kinds[r] + "\x02" + sizes[r] + "\x02" + entries[r]);
    const std::set<std::string> heldKinds(kinds.begin(), kinds.end()), heldSizes(sizes.begin(), sizes.end());
    for (const OfferedSizes& o : e.sizes)
        for (const std::string& size : SizesOffered(tables, o)) {
            if (!heldSizes.contains(size)) return CataloguePlace{t.table, 0, e.size, o.table, 0, -1, size};
            for (const OfferedElement& element : e.offered) {
                const std::string kind = NumberKey(element.kind), entry = NumberKey(element.entry);
                if (held.contains(kind + "\x02" + size + "\x02" + entry)) continue;
                if (!heldKinds.contains(kind)) return CataloguePlace{t.table, 0, e.kind, {}, 0, -1, kind};
                return CataloguePlace{t.table, 0, e.entry, {}, 0, -1, entry};
            }
        }
    return std::nullopt;
}

// The first key from the least to the largest of its column that no row holds.
std::optional<CataloguePlace> FirstKeyNotHeld(Recordset* rs, const TableBounds& t)
{
    const auto column = std::find_if(t.columns.begin(), t.columns.end(), [&t](const BoundColumn& c) { return c.column == t.everyKey; });
    if (column == t.columns.end()) return std::nullopt;
    const std::vector<std::string> keys = ColumnKeys(rs, t.everyKey);
    const std::set<std::string> held(keys.begin(), keys.end());
    for (int key = LeastKey(*column); key <= column->mostKey; ++key)
        if (!held.contains(NumberKey(key))) return CataloguePlace{t.table, 0, t.everyKey, {}, 0, -1, std::to_string(key)};
    return std::nullopt;
}

// The wheel class of a wheel model: its two leading digits, as a key.
std::optional<std::string> WheelClass(const Variant& model)
{
    const std::optional<double> code = ParseNumber(model.toText().substr(0, 2));
    if (!code) return std::nullopt;
    return NumberKey(*code);
}

// The first wheel whose class's speed bands do not reach its largest speed:
// a class with no band is named by its key, one whose bands end below the
// speed at its last band's end, against the wheel table. The bands run from
// no speed on without a speed between two (FirstSpeedBandOutOfOrder).
std::optional<CataloguePlace> FirstSpeedUncovered(OpenedTables& tables, Recordset* rs, const TableBounds& t)
{
    using namespace speed_band_column;
    Recordset* wheels = tables.Open(t.speeds.table);
    if (!wheels) return std::nullopt;
    std::map<std::string, std::pair<double, int>> reach; // class: the end of its bands, the row of that end
    int row = 0;
    ScanAll(rs, RowCounter::Bits16, [&](const Recordset& r) {
        ++row;
        auto [at, added] = reach.try_emplace(KeyText(r.Field(kCode)), FieldNumber(r, kHighestSpeed), row);
        if (!added && FieldNumber(r, kHighestSpeed) > at->second.first) at->second = {FieldNumber(r, kHighestSpeed), row};
    });
    std::optional<CataloguePlace> fault;
    ScanFirst(wheels, RowCounter::Bits16, [&](const Recordset& wheel) {
        const std::optional<std::string> wheelClass = WheelClass(wheel.Field(t.speeds.model));
        if (!wheelClass) return false; // a wheel of no class has no sound, which the run tells
        const auto at = reach.find(*wheelClass);
        if (at == reach.end()) fault = CataloguePlace{t.table, 0, kCode, t.speeds.table, 0, -1, *wheelClass};
        else if (at->second.first < FieldNumber(wheel, t.speeds.largestSpeed))
            fault = CataloguePlace{t.table, at->second.second, kHighestSpeed, t.speeds.table};
        return fault.has_value();
    }, [](const Recordset&) {});
    return fault;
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
                fault = CataloguePlace{t.table, 0, drop_column::kDesignation, d.table, 0, -1, element};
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

// A model the table lists at some size and not at a size whose sections
// hold it, named in the table's size column against the offering table.
std::optional<CataloguePlace> FirstOfferedSizeUnlisted(OpenedTables& tables, Recordset* rs, const TableBounds& t)
{
    const ListedAtOfferedSizes& l = t.listedAtSizes;
    Recordset* offering = tables.Open(l.offeringTable);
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
    for (std::size_t r = 0; r < offered.size(); ++r) {
        if (listed.contains({offered[r], offeredSizes[r]})) continue;
        if (listedModels.contains(offered[r])) return CataloguePlace{t.table, 0, l.size, l.offeringTable};
        if (declared(offered[r])) return CataloguePlace{t.table, 0, l.model, l.offeringTable, 0, -1, offered[r]};
    }
    if (Recordset* rowTable = l.byRows.table ? tables.Open(l.byRows.table) : nullptr) {
        const std::vector<std::string> rows = ColumnKeys(rs, l.byRows.rows);
        std::set<std::string> listedRows; // model, size, rows
        for (std::size_t r = 0; r < models.size(); ++r) listedRows.insert(models[r] + "\x02" + sizes[r] + "\x02" + rows[r]);
        const std::vector<std::string> kept = ColumnKeys(rowTable, l.byRows.designation), keys = ColumnKeys(rowTable, l.byRows.key);
        for (std::size_t k = 0; k < kept.size(); ++k) {
            if (!declared(kept[k])) continue;
            for (std::size_t r = 0; r < offered.size(); ++r)
                if (offered[r] == kept[k] && !listedRows.contains(kept[k] + "\x02" + offeredSizes[r] + "\x02" + keys[k]))
                    return CataloguePlace{t.table, 0, l.byRows.rows, l.byRows.table, 0, -1, keys[k]};
        }
    }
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

std::optional<CataloguePlace> FirstFault(OpenedTables& tables, const TableBounds& t, Recordset* rs)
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
    if (t.dropsOf.table)
        if (auto fault = FirstElementWithoutDrops(tables, rs, t)) return fault;
    for (const KeyReference& r : t.keysNamedIn)
        if (auto fault = KeyNotHeld(tables, rs, t, r)) return fault;
    if (t.listedAtSizes.model >= 0)
        if (auto fault = FirstOfferedSizeUnlisted(tables, rs, t)) return fault;
    if (t.notAllZero >= 0)
        if (auto fault = ZeroInEveryRow(rs, t)) return fault;
    if (t.elements.designation >= 0)
        if (auto fault = FirstElementNotAtItsSize(rs, t)) return AtLoneRow(rs, t, {t.elements.size}, *fault);
    return std::nullopt;
}

} // namespace

std::optional<CataloguePlace> FirstDamage(Database& db, const std::string& file)
{
    OpenedTables tables(db);
    for (const TableBounds& t : CatalogueTableBounds()) {
        if (file != t.file) continue;
        Recordset* rs = tables.Open(t.table);
        if (!rs) continue;
        if (auto fault = FirstFault(tables, t, rs)) return fault;
    }
    return std::nullopt;
}

} // namespace qo
