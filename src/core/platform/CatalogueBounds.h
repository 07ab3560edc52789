#pragma once
// What a catalogue may hold in every column the program reads, and why;
// every other value is damage of its file and table, named as such and
// never used. The columns are those of platform/CatalogueColumns.h and
// platform/SeriesColumns.h.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Catalogue.h"
#include "platform/CatalogueColumns.h"
#include "platform/RowCounter.h"

namespace qo {

// 2^24: from here on a flow marched in steps of 1 m3/h in single precision
// stops advancing (x + 1 == x).
constexpr double kLongestMarch = 16777216.0;

// 2^16 rpm: the selections walk a fan's speed 1 rpm at a time up to its
// largest speed; no fan wheel comes within a tenth of this speed.
constexpr double kFastestSpeed = 65536.0;

// The range of a quantity in the catalogue's units (m3/h, Pa, rpm, kW, A,
// kg, mm, m2): no catalogue quantity is below a thousandth of its unit (the
// smallest, a free area, is some hundredths of a m2) nor reaches a million
// of it (the largest, a flow, some tens of thousands of m3/h); a value
// beyond either is no catalogue's and makes the arithmetic that divides by
// it or sums it lose its meaning.
constexpr double kSmallestQuantity = 1e-3;
constexpr double kLargestQuantity = 1e6;

// 100 m2: the free area of a section is at most its face, and no unit's
// face comes near it (the largest are some m2); the face velocity the
// program shows of a larger one, some hundredths of a m/s, reads as none.
constexpr double kLargestArea = 100.0;

// 200 dB: no sound power level or silencer loss comes near it; the sound
// sums raise 10 to a tenth of the level, which a level of some thousands
// would take beyond any number.
constexpr double kLoudestLevel = 200.0;

// 20 dB: the sound power of a running fan in any octave band is above it
// (a whisper's; the smallest fans of the catalogue give some 50 dB and more
// in every band). A level at or below it is no fan's, and the casing and
// silencer losses taken from it would leave levels of 0 dB and below.
constexpr double kQuietestFanLevel = 20.0;

enum class ValueBound {
    // A curve coefficient: any sign, but a finite number that single
    // precision holds, the width the catalogue keeps its numbers in.
    Coefficient,
    // A quantity that may be 0 (a ranking that takes no part, a top speed
    // that is none, a coefficient of a drop that does not grow): never
    // negative and below kLargestQuantity, and 0 or a value single
    // precision holds as other than 0 (the rankings are read in single
    // precision, where a smaller value is the 0 that takes no part).
    Amount,
    // A flow, pressure, speed, power, current, mass, dimension or area: the
    // program divides by it or shows it, so it is a positive number from
    // kSmallestQuantity to kLargestQuantity.
    Quantity,
    // A fan's largest flow, m3/h: at least 1, since the fan curve is walked
    // in steps of a part of it, and below kLongestMarch, which the march
    // along the fan curve could not pass; no fan comes near it.
    LargestFlow,
    // A fan's or motor's speed, rpm: at least 1, since the charts divide by
    // it, and below kFastestSpeed.
    Speed,
    // A motor's rated speed, rpm, which a run keeps in a 16-bit field: a
    // Speed of at most 32767 (a faster one would be kept as another).
    MotorSpeed,
    // A section's or element's free area, m2: a Quantity below kLargestArea.
    Area,
    // A dimension of a section, element or series fan, mm (a series' size
    // table keeps cm), which its reader keeps in a 16-bit field: from 1 (a
    // smaller one rounds to none) to 32767.
    Dimension,
    // An amount a reader keeps as a 16-bit whole number (a series' whole
    // numbers that may be 0): an Amount of at most 32767.
    ShortAmount,
    // An inlet gap, mm, which the gap correction keeps in a 16-bit field and
    // subtracts from another: a whole number from -16383 to 16383, so that
    // the difference of two stays in 16 bits too.
    Gap,
    // A silencer's loss in a band, dB: from 0 to below kLoudestLevel.
    SoundLevel,
    // A fan's sound power level, in a band or in total, dB: above
    // kQuietestFanLevel and below kLoudestLevel.
    FanSoundLevel,
    // A code, group, key number or switch: a whole number from 0 to 32767,
    // the widest counter that walks the catalogue's rows; a value beyond
    // finds no row.
    WholeNumber,
    // A size, size index, row or position, counted from 1: a whole number
    // from 1 to 32767.
    Position,
    // A unit size, size index or section code that a unit keeps in a byte:
    // a whole number from 1 to 255 (a larger one would be kept as another
    // size or section).
    BytePosition,
    // A text the program shows or compares as it stands (a designation, a
    // name, a text key): any text but an empty one or one of blanks
    // only, which would show nothing and match no key, and but a number
    // single precision does not hold or the text of one ("inf", "nan"),
    // which is what a broken number leaves, never a name.
    Text,
    // A key kept as a text that the program also reads as a number (a
    // variant key of the compact sections: rows, a heater's kW, a fan
    // key): a text or number that reads as an Amount.
    NumberText,
    // A round duct fan's name: a text that starts with one of the round
    // series' names (kRoundSeriesNames), by which a listed variant is known
    // as a round line.
    RoundName,
};

// The names that start the designations of the round duct fans, in every
// edition.
inline constexpr const char* kRoundSeriesNames[] = {"VIR", "CIQ", "XOG", "JO"};

// True when `name` starts with one of kRoundSeriesNames.
bool RoundSeriesName(const std::string& name);

// True when number v is within `bound`.
bool ValueFits(double v, ValueBound bound);

// True when field value v holds a number within `bound`: a number, or a
// text that reads as one; an empty field (Null) holds none. A text bound
// takes a text that is not empty, or a number.
bool FieldFits(const Variant& v, ValueBound bound);

// The rows of a table that a column does not apply to: those whose column
// `column` holds `key` (compared as text; -1: none).
struct RowsWithout {
    int column = -1;
    const char* key = "";
};

// One column a reader takes a value from, with its bound; `mayBeEmpty`
// where the catalogue leaves the field empty for 0 (or for rows that do not
// use it); `zeroIn`, the rows that do not use a positive column, where it
// holds 0 or is empty; `mostKey`, for a key its reader takes as an index
// into an array, the largest it takes (0: the column is no such key). The
// check judges the column by it and the reader reads its range from it
// (LeastKey to mostKey), so that both hold the one range.
struct BoundColumn {
    int column;
    ValueBound bound;
    bool mayBeEmpty = false;
    RowsWithout zeroIn = {};
    int mostKey = 0;
};

// The least key a column of whole numbers holds: 1 for a position, else 0.
int LeastKey(const BoundColumn& c);

// True when field value v is what column c may hold in any row.
bool ColumnFits(const Variant& v, const BoundColumn& c);
// True when the current row of rs holds what column c may hold there.
bool RowFits(const Recordset& rs, const BoundColumn& c);

// True when a fan curve (pressure or power by flow) gives a value that is
// not negative and below kLargestQuantity (no fan makes a million Pa or W)
// everywhere inside the fan's flow range, from no flow up to (not
// including) its largest flow, where a pressure curve may end at zero.
// Checked at even steps of the range.
bool CurveHoldsInFlowRange(const std::function<double(double)>& curve, double largestFlow);

// True when a fan's efficiency curve, %, is above 0 (the shaft power
// divides by it) and at most 100 everywhere above no flow (where a curve
// may start at 0) up to and including `flow`, the largest the selections
// ask it at. Checked at even steps.
bool EfficiencyHoldsUpTo(const std::function<double(double)>& curve, double flow);

// True when a fan's pressure curve falls over its flow range: it gives less
// pressure at the fan's largest flow than at no flow (the selections find
// the point where a system's rising drop meets the falling curve, which a
// rising or flat curve meets elsewhere or nowhere), and a pressure within
// bounds in between (CurveHoldsInFlowRange).
bool FanCurveFalls(const std::function<double(double)>& pressure, double largestFlow);

// True when a fan's pressure curve that does not fall over its fan's flow
// range (FanCurveFalls) is a fan's curve over a far shorter one: it gives a
// pressure within bounds at no flow and on up to a flow below a tenth of
// the fan's largest flow `largestFlow`, where it gives none. A curve
// damaged in a coefficient rises, leaves its bounds or ends its pressure
// elsewhere within its fan's flows; one whole that ends this far short of
// them is the curve of a fan whose largest flow lies beyond any it gives
// pressure at, and the largest flow is named.
bool LargestFlowBeyondCurve(const std::function<double(double)>& pressure, double largestFlow);

// True when a fan's efficiency curve holds (EfficiencyHoldsUpTo) up to the
// largest flow the selections ask a fan at: 1.2 times its largest flow
// `largestFlow` and 16 m3/h more.
bool FanEfficiencyHolds(const std::function<double(double)>& efficiency, double largestFlow);
// The same of the efficiency curve of a "Fans" row.
bool FanEfficiencyHolds(const Recordset& row);
// The same of a compact fan's efficiency curve at the flows where its
// pressure curve gives a pressure above 0: the compact selections take a
// duty wherever the fan gives pressure, and beyond they take none.
bool FanEfficiencyHoldsWithPressure(const std::function<double(double)>& efficiency,
                                    const std::function<double(double)>& pressure, double largestFlow);

// The columns of the catalogue tables the selections read, with their bounds.

// A fan row of a series catalogue (CatData, platform/SeriesColumns.h): the
// fan's largest flow, its speed (rpm), the entries a series leaves at 0 (a
// limit that is none, an entry it does not use), and positive quantities
// (pressures, powers, currents, masses, flows, sizes, record numbers) in
// every other entry.
struct SeriesFanRow {
    int largestFlow;
    int speed;
    unsigned amounts; // bit k: entry k may be 0
    constexpr ValueBound Bound(int k) const
    {
        if (k == largestFlow) return ValueBound::LargestFlow;
        if (k == speed) return ValueBound::Speed;
        return (amounts >> k & 1u) != 0 ? ValueBound::Amount : ValueBound::Quantity;
    }
};
// The monoblocks ("BJX": Lmax, Pmax, rpm, kW, -, two masses).
constexpr SeriesFanRow kMonoblockFanRow{0, 2, 1u << 4};
// The first rectangular line ("VOV": Lmax, Pmax, rpm, kW, -, mass, -, size, -).
constexpr SeriesFanRow kLineFanRow{0, 2, 1u << 4 | 1u << 6 | 1u << 8};
// The second rectangular line ("DIJ", "GZ"): a current in entry 4, a top
// speed in entry 6 (0: none) and a power cap in entry 8.
constexpr SeriesFanRow kSecondLineFanRow{0, 2, 1u << 6};
// The round line ("VIR": Lmax, Pmax, rpm, kW, A, mass).
constexpr SeriesFanRow kRoundFanRow{0, 2, 0};
// "Fan" of the compact units: Lmax, Pmax and the reference speed, by which
// its chart scales the motor's speed.
constexpr SeriesFanRow kCompactFanRow{0, 2, 0};
// The mini supply units: fan record, heater kW, Lmax, Pmax, rpm, kW, -,
// mass, least flow.
constexpr SeriesFanRow kMiniFanRow{2, 4, 1u << 6};
// The roof fans: fan record, Lmax, Pmax, rpm, a flow at no pressure (0:
// none), -, kW, -, mass.
constexpr SeriesFanRow kRoofFanRow{1, 3, 1u << 4 | 1u << 5 | 1u << 7};

// "Fans" (Qo): the fan's limits are amounts, the curves coefficients; the
// pressure curve is checked within the fan's flow range besides.
const std::vector<BoundColumn>& FanTableBounds();

// "frq" and "Dir" (Frq): the variant is a position in its variant table,
// counted from 1; its ranking an amount (0: the variant is never taken).
const std::vector<BoundColumn>& RankingTableBounds();

// A column whose value is a key of another table of the same file, looked
// up in that table's key column: the value is there (when the table is). A
// key of two columns names its second column in both tables too. A table
// of another catalogue file (`file`, "Qo.db") is named only for the keys it
// names that this table holds (TableBounds::keysNamedIn): the check of this
// file reads that one too, and names this one where a key lacks.
struct KeyReference {
    int column;
    const char* table;
    int keyColumn;
    int secondColumn = -1;
    int secondKeyColumn = -1;
    const char* file = nullptr; // nullptr: the table is of the same file
    // The rows of the other table, from its first, that name keys here (0:
    // all of them): the later rows name none in this table.
    int namingRows = 0;
};

// A fan's pressure curve kept in its row: `count` coefficients from column
// `first`, lowest power first, of the flow in m3/h up to the fan's largest
// flow in column `largestFlow` (first = -1: the table keeps none).
struct PressureCurveColumns {
    int first = -1;
    int count = 0;
    int largestFlow = -1;
};

// The pressure curve of a "Fans" row (Qo): the list declares it, and the
// sectional selection reads it by this declaration.
inline constexpr PressureCurveColumns kFanPressureCurve{fan_column::kPressureCurve, 5, fan_column::kLargestFlow};

// True when the pressure curve `curve` of the current row of rs falls over
// its fan's flow range (FanCurveFalls), evaluated as the readers evaluate it.
bool RowCurveFalls(const Recordset& rs, const PressureCurveColumns& curve);

// The fan curves a curve table holds for the fans of its series tables,
// each row the curve of the series rows that name it (the series row of
// the same position, or the row whose position the series row's column
// `record` names), each over that fan's flow range (its largest flow in
// the series' column `largestFlow`, or in the curve row's own column when
// `flowInCurve`). The pressure curve (`pressure`, -1: none checked here)
// falls (FanCurveFalls), the power curve holds (CurveHoldsInFlowRange), and
// the efficiency curve of the first `efficiencyRows` series rows, five
// terms from `efficiency`, holds where the table's own pressure curve
// (TableBounds::pressureCurve) gives pressure
// (FanEfficiencyHoldsWithPressure).
// The terms of a fan's power curve and of its efficiency curve.
inline constexpr int kPowerCurveTerms = 3;
inline constexpr int kEfficiencyCurveTerms = 5;

struct FanCurvesOf {
    std::vector<const char*> fans = {};
    int record = -1;
    int largestFlow = -1;
    bool flowInCurve = false;
    // Pressure and power curves: `count` and 3 terms, highest power first.
    int pressure = -1;
    int count = 0;
    int power = -1;
    // Lowest power first.
    int efficiency = -1;
    int efficiencyRows = 0;
};

// A column whose value its row's kind fixes: where `keyOf` gives the kind
// in column `kindColumn` a key (not a negative one), the column holds that
// key, compared as the readers compare it, in single precision (column -1:
// the table has none).
struct KeyFixedByKind {
    int column = -1;
    int kindColumn = -1;
    int (*keyOf)(int kind) = nullptr;
};

// A column whose value the row's kind fixes, whatever its size (a section's
// group, which its code gives): every row of one kind holds the same value
// (-1: the table has none).
struct ColumnFixedByKind {
    int column = -1;
    int kindColumn = -1;
};

// The row counts a model is chosen with: the table's column `rows`, and the
// table `table` that keeps a model's row counts (its designation and key
// columns) (table nullptr: no such rule).
struct RowsOffered {
    int rows = -1;
    const char* table = nullptr;
    int designation = -1;
    int key = -1;
};

// The models a table lists by size, and the table that offers them at its
// sizes (its designation and size columns): a model the table lists at some
// size is listed at every size the other table offers it (model -1: no such
// rule), and so is every model of `models`, which the readers look up
// wherever the other table offers it, at every row count `byRows` keeps for
// it. Another model listed at no size is one the catalogue does not list,
// which the readers take as such.
struct ListedAtOfferedSizes {
    int model = -1;
    int size = -1;
    const char* offeringTable = nullptr;
    int offeredDesignation = -1;
    int offeredSize = -1;
    std::vector<const char*> models = {};
    RowsOffered byRows = {};
};

// The wheels whose speeds a table of speed bands covers: the table `table`
// of the same file, its model column, whose two leading digits give the
// wheel class the bands are kept under, and its largest-speed column
// (table nullptr: no such rule); and the compact catalogue file whose fans
// with a wheel of their own the bands cover too, under their key column
// (platform/CompactFanSpeeds.h; nullptr: none), when that file is whole.
struct SpeedsCovered {
    const char* table = nullptr;
    int model = -1;
    int largestSpeed = -1;
    const char* compactFile = nullptr;
};

// The section table whose elements (platform/SectionElements.h) a drop
// table gives the drops of, by designation: its designation and code
// columns (table nullptr: no such rule).
struct DropsOfElements {
    const char* table = nullptr;
    int designation = -1;
    int code = -1;
};

// An element the composition of a duct line reads: its kind (code) and
// its entry.
struct OfferedElement {
    int kind;
    int entry;
};

// The sizes a series offers: the values of column `column` of its table
// `table`, or (column 0 of a table with numbered rows) its rows' positions.
struct OfferedSizes {
    const char* table;
    int column;
};

// The columns of a table's kinds and sizes where every kind it holds is
// held at every size it holds (-1: the table has no such rule); and, so
// that a kind or size gone whole is found too, the elements the
// composition reads (their kind and `entry` column) at every size the
// series tables offer.
struct KindsAtEverySize {
    int kind = -1;
    int size = -1;
    int entry = -1;
    std::vector<OfferedElement> offered = {};
    std::vector<OfferedSizes> sizes = {};
};

// The columns of a section table whose sections are made of elements
// (platform/SectionElements.h), each looked up by its designation at the
// section's size (-1: the table has no such rule).
struct ElementsAtTheirSize {
    int designation = -1;
    int size = -1;
    int code = -1;
};

// The order of its rows that a sound table's readers walk it in (the
// columns are those of platform/CatalogueColumns.h and
// platform/SeriesColumns.h).
enum class SoundRowOrder {
    None,
    // "Acoustics2": the rows of a code are one block, their speeds rising
    // (the reader walks a code's rows from its first one up to the speed
    // it asks, and reads between two rows).
    SpectraBySpeed,
    // "Acoustics" (Qo): in a run of rows of one code and one compact fan,
    // each speed band starts above the end of the one before (the readers
    // take the first band a speed is in).
    SpeedBands,
    // "Acoustic": six rows per fan, its positions 1 to 6 in order, one block
    // per fan (the reader takes the five rows after a fan's first as its
    // other positions).
    SixRowsPerFan,
};

// A catalogue table and the bound of every column the program reads of it.
struct TableBounds {
    const char* file;  // "Qo.db"
    const char* table;
    std::vector<BoundColumn> columns = {}; // none for a table no row of which is read
    // A key the readers look up as one row, so that no two rows hold it
    // (-1: none): of two, one reader would take the first and another the
    // last.
    int uniqueKey = -1;
    // Column 0 holds the row's position, so that a row taken out is found:
    // the rankings name rows by it, the readers reach series, curve and
    // sound rows by their position (a series row is a size or a model, a
    // curve row its model's curve, six sound rows one fan's), and the rows
    // of the sections are every section and element the units are built of.
    bool numberedRows = false;
    std::vector<KeyReference> references = {};
    // The table whose rows this one follows row by row (a curve table its
    // fan table's), so that both hold as many rows; nullptr: none.
    const char* rowsOf = nullptr;
    // The fan curves of its rows: a fan gives less pressure at its largest
    // flow than at no flow (the selections find the point where a system's
    // rising drop meets the falling curve) and a pressure within bounds in
    // between (CurveHoldsInFlowRange).
    PressureCurveColumns pressureCurve = {};
    // The key its rows' kinds fix, where the readers look a row up by a key
    // they know from its kind alone, so that a row holding another is found
    // by none.
    KeyFixedByKind fixedKey = {};
    // The kinds held at every size: a line of any size may hold every kind
    // of element the composition offers, and each is looked up at the
    // line's size.
    KindsAtEverySize everySize = {};
    // False for a table the program opens and reads no row of: it may be
    // empty, but must be there.
    bool rowsRead = true;
    // A column that is not 0 in every row (-1: none): a ranking table whose
    // every ranking is 0 leaves its selection no variant to take.
    int notAllZero = -1;
    // The keys another table of the file, or of another catalogue file,
    // names, which this one holds (its column `column`, the other table and
    // its column `keyColumn`): a key without its row is named in this table,
    // which lacks the row.
    std::vector<KeyReference> keysNamedIn = {};
    // Every element a section row is made of has its row at that row's
    // size: an element found at no size of its section is found by no run,
    // which would calculate it without its free area and drop.
    ElementsAtTheirSize elements = {};
    // The first of the five columns of a fan's efficiency curve (-1: none):
    // the curve holds up to the largest flow the selections ask it at
    // (FanEfficiencyHolds).
    int efficiencyCurve = -1;
    ColumnFixedByKind fixedByKind = {};
    ListedAtOfferedSizes listedAtSizes = {};
    FanCurvesOf fanCurves = {};
    SoundRowOrder soundOrder = SoundRowOrder::None;
    // The row counter its readers walk it with: the kRowCounter of its
    // columns (platform/CatalogueColumns.h), the series loader's
    // (kSeriesRowCounter).
    RowCounter counter = RowCounter::Bits8;
    // Fewer rows than the counter walks, where the series loader's arrays
    // keep fewer (kMostSeriesRecords and below); 0: as many as it walks.
    int mostRows = 0;
    // True for a table its readers read at its first row alone ("ZIZ"):
    // further rows are read by none, and may be there.
    bool firstRowAlone = false;
    // A key column whose every key, from the least its bound takes to its
    // mostKey, the table holds (-1: none): its readers reach each. A column
    // without a mostKey holds every key up to the largest a row holds: a
    // key between two held is one whose rows were taken out.
    int everyKey = -1;
    // The wheels whose every speed, from none to their largest, a wheel
    // class's speed bands cover, no speed falling between two bands.
    SpeedsCovered speeds = {};
    // Every element the sections hold has its drops, but those that stand
    // in the air without a drop of their own (platform/ElementDropRows.h).
    DropsOfElements dropsOf = {};
    // The table of speed bands (speed_band_column) of the same file whose
    // every band's abscissa (speed_band_column::Abscissa) the spectra of
    // its code (spectrum_column) reach, from their first speed to their
    // last (nullptr: no such rule): the reader interpolates between the two
    // speeds about it, and beyond a spectrum's ends it would read the
    // level of its end as that of another speed.
    const char* abscissasOf = nullptr;
};

// Every table of every catalogue file the program reads, with its columns'
// bounds.
const std::vector<TableBounds>& CatalogueTableBounds();

// The other catalogue files ("Qo.db") whose tables name keys that tables of
// catalogue file `file` hold (KeyReference::file), in the order of the list:
// the check of `file` reads them too.
std::vector<std::string> FilesNamingKeysOf(const std::string& file);

// The most rows the readers of the table walk (its counter's, or its
// mostRows), 0 for a table no reader walks beyond its first row: the rows
// beyond the limit are read by none of them.
int RowLimit(const TableBounds& t);

// The list's entry of `table` in catalogue file `file` ("Qo.db"), nullptr
// when the list holds none.
const TableBounds* FindTableBounds(const std::string& file, const std::string& table);

// The bound of column `column` of `table` in catalogue file `file` ("Qo.db"),
// none when the list holds no bound for it; column 0 of a table with
// numbered rows is a Position.
std::optional<ValueBound> FindColumnBound(const std::string& file, const std::string& table, int column);

} // namespace qo
