#include "charts/SeriesLoad.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "charts/ChartScale.h"
#include "charts/SizeByFan.h"
#include "numbers/Numbers.h"
#include "numbers/Polynomial.h"
#include "platform/CatalogueBounds.h"
#include "platform/CatalogueColumns.h"
#include "platform/CatalogueScan.h"
#include "model/SeriesScratch.h"
#include "platform/SeriesColumns.h"

namespace qo {
namespace {

// A load ends at the first place it cannot read whole: the reads throw that
// place (a CataloguePlace), and LoadSeries reports it.

// A series catalogue file: the database and its name ("VOV.db"), under
// which the list of bounds keeps its tables.
struct SeriesFile {
    Database& db;
    const char* name;
};

// Field reads of record `row` (from 1) of a table; anything the arrays
// cannot take ends the load, naming the row and the field.
class Record {
public:
    Record(const Recordset& rs, const char* file, std::string table, int row)
        : rs_(rs), bounds_(FindTableBounds(file, table)), table_(std::move(table)), row_(row)
    {
    }

    bool HoldsNumber(int f) const { return qo::HoldsNumber(rs_.Field(f)); }
    // A number that its column may hold in this row by the list of bounds
    // (platform/CatalogueBounds.h).
    double Number(int f) const
    {
        if (!RowFits(rs_, ColumnOf(f))) Fail(f);
        return FieldNumber(rs_, f);
    }
    float Single(int f) const { return static_cast<float>(Number(f)); }
    // Value v of field f (-1: a value the row gives as a whole) as a 16-bit
    // integer.
    std::int16_t Integer(double v, int f = -1) const
    {
        const double r = RoundHalfEven(v);
        if (!std::isfinite(r) || r < std::numeric_limits<std::int16_t>::min() || r > std::numeric_limits<std::int16_t>::max())
            Fail(f);
        return static_cast<std::int16_t>(r);
    }
    std::int16_t IntegerField(int f) const { return Integer(Number(f), f); }
    // A key or row number that must lie in lo..hi.
    int Index(double v, int lo, int hi, int f = -1) const
    {
        const int i = Integer(v, f);
        if (i < lo || i > hi) Fail(f);
        return i;
    }
    // A key the load takes as an index into array `into`, in the range the
    // list of bounds declares for its column (LeastKey to mostKey), the
    // range the check judged; the arrays are sized by the same constants,
    // and a column whose declared range the array does not hold is read as
    // no key.
    template <typename Array> int Key(int f, const Array& into) const
    {
        const BoundColumn& c = ColumnOf(f);
        if (c.mostKey <= 0 || static_cast<std::size_t>(c.mostKey) >= into.size()) Fail(f);
        return Index(Number(f), LeastKey(c), c.mostKey, f);
    }
    std::string Text(int f) const
    {
        if (rs_.Field(f).isNull()) Fail(f);
        return FieldText(rs_, f);
    }
    // Ends the load at field f of the row (-1: the row as a whole).
    [[noreturn]] void Fail(int f = -1) const { throw CataloguePlace{table_, row_, f}; }

private:
    // A column the list does not name holds no number the load may take.
    const BoundColumn& ColumnOf(int f) const
    {
        if (bounds_)
            for (const BoundColumn& c : bounds_->columns)
                if (c.column == f) return c;
        Fail(f);
    }

    const Recordset& rs_;
    const TableBounds* bounds_;
    std::string table_;
    int row_;
};

// A table missing fails as a whole, and so does one the list of bounds does
// not hold (the load reads no table the check did not judge); one with more
// records than the list says its reader keeps (RowLimit), as a table of too
// many rows.
std::shared_ptr<Recordset> Open(const SeriesFile& file, const std::string& table)
{
    auto rs = file.db.OpenRecordset(table);
    const TableBounds* bounds = FindTableBounds(file.name, table);
    if (!rs || !bounds) throw CataloguePlace{table};
    const int limit = RowLimit(*bounds);
    if (rs->RecordCount() > limit) throw RowsBeyond(table, limit);
    return rs;
}

// Walks every record of the table; row r (1-based) of the pass.
void Pass(const SeriesFile& file, const std::string& table, const std::function<void(const Record&, int)>& onRow)
{
    auto rs = Open(file, table);
    int r = 0;
    ScanAll(rs.get(), kSeriesRowCounter, [&](const Recordset& row) {
        ++r;
        onRow(Record(row, file.name, table, r), r);
    });
}

// Column of a name: the edition's own column, else the common one.
int NameColumn(int edition, int ed3, int ed4, int ed5, int common)
{
    switch (edition) {
    case 3: return ed3;
    case 4: return ed4;
    case 5: return ed5;
    default: return common;
    }
}

// How a series keeps its fans' curves.
struct CurveForm {
    const char* table;      // the curve table, named when a curve fails
    bool descending;        // the pressure curve's coefficients, highest power first (else lowest first)
    bool power;             // CatPoly2 holds a power (or efficiency) curve
    SeriesFanRow row;       // where the fan row keeps its largest flow
    bool curveFromColumn0;  // a model names its curve record in CatData column 0 (else its own row)
    int pressureColumn;     // the curve table's first column of each pressure curve
    int pressureTerms;      // and its columns, named together when the curve fails
    int secondColumn = -1;
    int secondTerms = 0;
    int efficiencyRows = 0; // the first models, whose CatPoly2 is an efficiency, %
    // The table and column that keep a fan's largest flow: the series
    // table's, in the fan's row, or (flowInCurve) the curve table's, in the
    // curve's row.
    const char* flowTable = nullptr;
    int flowColumn = -1;
    bool flowInCurve = false;
};

// Each fan's curves hold within its flow range, its pressure falling and an
// efficiency within 0..100 %; a curve that does not is damage of its table,
// named at the curve's columns, unless it is a whole curve that gives no
// pressure short of the fan's largest flow, which is then named where it is
// kept, against the curve table (as the catalogue check names it). A model
// naming a curve record the table does not hold is reported by the
// selection, not here.
void CheckCurves(const SeriesCatalogue& c, int rows, const CurveForm& form)
{
    for (int r = 1; r <= rows; ++r) {
        const std::optional<int> curve = form.curveFromColumn0 ? SingleFanCurveRow(c, r) : std::optional<int>(r);
        if (!curve) continue;
        const auto& pressure = c.CatPoly[static_cast<std::size_t>(*curve)];
        const auto& second = c.CatPoly2[static_cast<std::size_t>(*curve)];
        const auto pressureAt = [&](double L) {
            return form.descending ? DescendingPolynomial(pressure, L) : AscendingPolynomial(pressure, L);
        };
        // The duct series' power is a quadratic, highest power first.
        const auto powerAt = [&](double L) {
            return form.descending ? DuctFanPower(second, L) : AscendingPolynomial(second, L);
        };
        const double largestFlow = c.CatData[static_cast<std::size_t>(r)][static_cast<std::size_t>(form.row.largestFlow)];
        if (!FanCurveFalls(pressureAt, largestFlow)) {
            if (!LargestFlowBeyondCurve(pressureAt, largestFlow)) throw AtCurve(form.table, *curve, form.pressureColumn, form.pressureTerms);
            if (form.flowInCurve) throw CataloguePlace{form.flowTable, *curve, form.flowColumn};
            throw CataloguePlace{form.flowTable, r, form.flowColumn, form.table};
        }
        if ((form.power && !CurveHoldsInFlowRange(powerAt, largestFlow))
            || (r <= form.efficiencyRows && !FanEfficiencyHoldsWithPressure(powerAt, pressureAt, largestFlow)))
            throw AtCurve(form.table, *curve, form.secondColumn, form.secondTerms);
    }
}

std::int16_t SizeTenth(const Record& rec, int f) { return rec.Integer(rec.Number(f) / 10, f); }

// Element table, sound table and band factors of the channel series.
void ElementAndSoundPasses(SeriesCatalogue& c, const SeriesFile& db, int unitType, int edition)
{
    const bool round = unitType == 7;
    Pass(db, "Mass", [&](const Record& rec, int) {
        using namespace mass_column;
        const int t = rec.Key(kCode, c.CatStr3);
        const int v = rec.Key(kSizeIndex, c.CatStr3[0]);
        const int n = rec.Key(kEntry, c.CatStr3[0][0]);
        const int name = round ? NameColumn(edition, round_mass_column::kDesignation3, round_mass_column::kDesignation4,
                                            round_mass_column::kDesignation5, kDesignation)
                               : NameColumn(edition, kDesignation3, kDesignation4, kDesignation5, kDesignation);
        c.CatStr3[t][v][n] = rec.Text(name);
        c.MassF5[t][v][n] = rec.Single(kMass);
        if (round && rec.HoldsNumber(round_mass_column::kWidth)) c.MassF7[t][v][n] = rec.IntegerField(round_mass_column::kWidth);
        if (round && rec.HoldsNumber(round_mass_column::kHeight)) c.MassF8[t][v][n] = rec.IntegerField(round_mass_column::kHeight);
        c.MassF6[t][v][n] = rec.IntegerField(kLength);
    });
    Pass(db, "Acoustic", [&](const Record& rec, int) {
        const int f = rec.Key(acoustic_column::kFan, c.CatSnd);
        const int p = rec.Key(acoustic_column::kPosition, c.CatSnd[0]);
        for (int k = 0; k < 11; ++k) c.CatSnd[f][p][k + 1] = rec.Single(acoustic_column::kAbscissa + k);
        c.CatSndFilled[f] = static_cast<std::uint8_t>(c.CatSndFilled[f] | SoundPositionBit(p));
    });
    Pass(db, "SGa", [&](const Record& rec, int) {
        const int i = rec.Key(silencer_column::kRow, c.CatSGa);
        for (int k = 0; k < 8; ++k) c.CatSGa[i][k + 1] = rec.Single(silencer_column::kBands + k);
    });
}

void LoadChannel(SeriesCatalogue& c, std::uint8_t& chanSize, const SeriesFile& db, int unitType, int edition)
{
    const char* seriesTable = unitType == 1 ? "BJX" : unitType == 3 ? "VOV" : unitType == 7 ? "VIR" : edition == 5 ? "GZ" : "DIJ";
    const char* curveTable = unitType == 1 ? "FanBJX" : unitType == 6 ? "FanDIJ" : "Fan";
    for (const char* table : {curveTable, seriesTable, "Acoustic", "SGa"}) Open(db, table);
    c.CatPoly = {};
    // The sound rows are the series' own: a row it does not fill has no data.
    c.CatSnd = {};
    c.CatSndFilled = {};
    int rows = 0;
    Pass(db, seriesTable, [&](const Record& rec, int r) {
        rows = r;
        switch (unitType) {
        case 1: {
            using namespace monoblock_column;
            chanSize = SizeOfRow(1, r, c, chanSize);
            const int s = rec.Index(static_cast<double>(chanSize), 1, SeriesCatalogue::kSizes);
            c.SizeTab[s] = {SizeTenth(rec, kSectionWidth), SizeTenth(rec, kSectionHeight)};
            for (int k = 0; k <= 6; ++k) c.CatData[r][k] = rec.Single(kData + k);
            c.CatInt[r][0] = rec.IntegerField(kLength);
            c.CatInt[r][1] = rec.IntegerField(kHeight);
            c.CatInt[r][2] = rec.IntegerField(kWidth);
            c.CatName[r] = rec.Text(NameColumn(edition, kName3, kName4, kName5, kName));
            break;
        }
        case 7: {
            using namespace round_fan_column;
            c.SizeTab[r][0] = rec.Integer(rec.Number(kDiameterLess1) + 1, kDiameterLess1);
            for (int k = 0; k <= 5; ++k) c.CatData[r][k] = rec.Single(kData + k);
            for (int k = 0; k <= 2; ++k) c.CatInt[r][k] = rec.IntegerField(kIntegers + k);
            c.CatName[r] = rec.Text(NameColumn(edition, kName3, kName4, kName5, kName));
            break;
        }
        default: {
            using namespace line_fan_column;
            const int s = rec.Key(kSizeIndex, c.SizeTab);
            c.SizeTab[s] = {SizeTenth(rec, kSectionWidth), SizeTenth(rec, kSectionHeight)};
            for (int k = 0; k <= 9; ++k) {
                c.CatData[r][k] = rec.Single(kData + k);
                c.CatInt[r][k] = rec.IntegerField(kIntegers + k);
                if (unitType == 3 && k <= 1) c.CatInt2[r][k] = rec.IntegerField(kSecondSeries + k);
            }
            c.CatName[r] = rec.Text(kName);
            break;
        }
        }
    });
    const int curve = unitType == 7 ? round_curve_column::kCurve : curve_column::kCurve;
    const int second = unitType == 7 ? round_curve_column::kSecondCurve : curve_column::kSecondCurve;
    // The round line's curve fills the coefficients 3..6 only.
    const int first = unitType == 7 ? 3 : 0;
    Pass(db, curveTable, [&](const Record& rec, int r) {
        for (int k = first; k <= 6; ++k) c.CatPoly[r][k] = rec.Number(curve + k - first);
        if (unitType == 1) return;
        for (int k = 0; k < kPowerCurveTerms; ++k) c.CatPoly2[r][k] = rec.Number(second + k);
    });
    const int flowColumn = unitType == 1 ? monoblock_column::kData + kMonoblockFanRow.largestFlow
                           : unitType == 7 ? round_fan_column::kData + kRoundFanRow.largestFlow
                                           : line_fan_column::kData + kLineFanRow.largestFlow;
    CheckCurves(c, rows, {curveTable, true, unitType != 1, kLineFanRow, false, curve, 7 - first, second, kPowerCurveTerms, 0,
                          seriesTable, flowColumn});
    ElementAndSoundPasses(c, db, unitType, edition);
    c.CatRows = static_cast<std::uint8_t>(rows);
}

// Mini supply units (2, "COQ") and roof fans (4, "DY"): one design.
void LoadSingleFans(SeriesCatalogue& c, const SeriesFile& db, int unitType, int edition)
{
    const bool mini = unitType == 2;
    const char* seriesTable = mini ? "COQ" : "DY";
    const char* curveTable = mini ? "FanCOQ" : "FanDY";
    Open(db, curveTable);
    Open(db, seriesTable);
    int curves = 0;
    Pass(db, curveTable, [&](const Record& rec, int r) {
        curves = r;
        for (int k = 0; k <= 6; ++k) c.CatPoly[r][k] = rec.Number(curve_column::kCurve + k);
    });
    c.CurveRows = static_cast<std::uint8_t>(curves);
    int rows = 0;
    Pass(db, seriesTable, [&](const Record& rec, int r) {
        rows = r;
        // A roof fan's connection is square.
        c.SizeTab[r] = {SizeTenth(rec, mini ? mini_column::kSectionWidth : roof_column::kSide),
                        SizeTenth(rec, mini ? mini_column::kSectionHeight : roof_column::kSide)};
        const int data = mini ? mini_column::kData : roof_column::kData;
        const int integers = mini ? mini_column::kIntegers : roof_column::kIntegers;
        for (int k = 0; k <= 8; ++k) {
            c.CatData[r][k] = rec.Single(data + k);
            if (k <= 5) c.CatInt[r][k] = rec.IntegerField(integers + k);
        }
        // The mini units have no names of edition 5.
        const int name =
            mini ? NameColumn(edition, mini_column::kName3, mini_column::kName4, mini_column::kName, mini_column::kName)
                 : NameColumn(edition, roof_column::kName3, roof_column::kName4, roof_column::kName5, roof_column::kName);
        c.CatName[r] = rec.Text(name);
    });
    const SeriesFanRow fanRow = mini ? kMiniFanRow : kRoofFanRow;
    CheckCurves(c, rows, {curveTable, true, false, fanRow, true, curve_column::kCurve, 7, -1, 0, 0, seriesTable,
                          (mini ? mini_column::kData : roof_column::kData) + fanRow.largestFlow});
    c.CatRows = static_cast<std::uint8_t>(rows);
}

// Moves to the record of a table reached by position that field `field` of
// record `from` names.
int ToRecord(Recordset* rs, const Record& from, int field, int number)
{
    if (!MoveToRow(rs, number)) from.Fail(field);
    return number;
}

void LoadCompact(SeriesCatalogue& c, const SeriesFile& db, Recordset* motors)
{
    auto fans = Open(db, "Fan");
    for (const char* table : {"JXO", "Acoustics", "Rasmer"}) Open(db, table);
    if (!motors) throw CataloguePlace{"Engine"};
    c.CatPoly = {};
    Pass(db, "Rasmer", [&](const Record& rec, int) {
        const int s = rec.Key(compact_size_column::kSizeIndex, c.SizeTab);
        c.SizeTab[s] = {rec.IntegerField(compact_size_column::kWidth), rec.IntegerField(compact_size_column::kHeight)};
    });
    int rows = 0;
    Pass(db, "JXO", [&](const Record& rec, int r) {
        rows = r;
        for (int k = 0; k <= 5; ++k) c.CatInt[r][k] = rec.IntegerField(compact_fan_column::kIntegers + k);
        c.CatName[rec.Key(compact_fan_column::kNumber, c.CatName)] = rec.Text(compact_fan_column::kName);
        // The edition's motor table, bounded as each is.
        const Record motor(*motors, db.name, "Engine",
                           ToRecord(motors, rec, compact_fan_column::kMotorRow, c.CatInt[r][2]));
        c.CatData[r][3] = motor.Single(motor_column::kPower);
        c.CatData[r][4] = motor.Single(motor_column::kCurrent);
        c.CatData[r][6] = motor.Single(motor_column::kSpeed);
        const Record fan(*fans, db.name, "Fan", ToRecord(fans.get(), rec, compact_fan_column::kFanRow, c.CatInt[r][1]));
        for (int k = 0; k <= 2; ++k) c.CatData[r][k] = fan.Single(compact_curve_column::kData + k);
        for (int k = 0; k <= 6; ++k) {
            c.CatPoly[r][k] = fan.Number(compact_curve_column::kCurve + k);
            if (k <= 4) c.CatPoly2[r][k] = fan.Number(compact_curve_column::kSecondCurve + k);
        }
    });
    CheckCurves(c, rows, {"Fan", false, true, kCompactFanRow, false, compact_curve_column::kCurve, 7,
                          compact_curve_column::kSecondCurve, 5, compact_fan_column::kEfficiencyFans, "Fan",
                          compact_curve_column::kData + kCompactFanRow.largestFlow, true});
    c.CatRows = static_cast<std::uint8_t>(rows);
}

} // namespace

SeriesLoad LoadSeries(SeriesCatalogue& series, std::uint8_t& chanSize, Database* db, int unitType, int edition,
                      Recordset* motors)
{
    if (!db) return {false, {}};
    const SeriesScratch staged(series);
    std::uint8_t size = chanSize;
    try {
        switch (unitType) {
        case 1: case 3: case 6: LoadChannel(*staged, size, {*db, "VOV.db"}, unitType, edition); break;
        case 7: LoadChannel(*staged, size, {*db, "VIR.db"}, unitType, edition); break;
        case 2: LoadSingleFans(*staged, {*db, "COQ.db"}, unitType, edition); break;
        case 4: LoadSingleFans(*staged, {*db, "QJDY.db"}, unitType, edition); break;
        case 8: LoadCompact(*staged, {*db, "JXO.db"}, motors); break;
        default: return {false, {}};
        }
    } catch (const CataloguePlace& failure) {
        return {false, failure};
    }
    series = std::move(*staged);
    chanSize = size;
    return {};
}

} // namespace qo
