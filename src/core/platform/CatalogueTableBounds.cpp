// The list of every catalogue column the program reads, with its bound.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/CatalogueBounds.h"
#include "platform/CatalogueColumns.h"
#include "platform/CatalogueScan.h"
#include "platform/CompactFanSpeeds.h"
#include "platform/SeriesColumns.h"

namespace qo {

namespace {

using B = ValueBound;

// `count` consecutive columns from `first`, each with `bound`.
void Span(std::vector<BoundColumn>& c, int first, int count, ValueBound bound, bool mayBeEmpty = false)
{
    for (int k = 0; k < count; ++k) c.push_back({first + k, bound, mayBeEmpty});
}

std::vector<BoundColumn> Columns(std::initializer_list<BoundColumn> columns) { return columns; }

// The group of the element rows of "Секции": elements that sections hold,
// which add no mass of their own.
constexpr RowsWithout kElementRows{section_column::kGroup, "8"};

// "Секции" of both catalogues: sizes, codes and groups find rows, the size
// compared with the unit's and the code kept as a unit's section, both in a
// byte; the dimensions are divided by or drawn, an end element's kept in 16
// bits, and the free area divided by; a section's mass is summed into the
// unit's, only an element row's is 0; the inner dimensions, read for end
// elements, are empty in the other rows, which reads as 0.
std::vector<BoundColumn> SectionColumns()
{
    using namespace section_column;
    return {{kSize, B::BytePosition},  {kDesignation, B::Text}, {kNameRu, B::Text},  {kWidth, B::Dimension},
            {kHeight, B::Dimension},   {kLength, B::Dimension}, {kMass, B::Quantity, false, kElementRows},
            {kCode, B::BytePosition},
            {kFreeArea, B::Area},      {kGroup, B::Position}, {kInnerWidth, B::Amount, true},
            {kInnerHeight, B::Amount, true}};
}

std::vector<BoundColumn> MainSectionColumns()
{
    auto c = SectionColumns();
    c.push_back({section_column::kUpperMass, B::Quantity, false, kElementRows});
    c.push_back({section_column::kNameEn, B::Text});
    return c;
}

std::vector<BoundColumn> CompactSectionColumns()
{
    auto c = SectionColumns();
    c.push_back({compact_section_column::kVariantKey, B::NumberText});
    Span(c, compact_section_column::kDesignation3, 4, B::Text);
    return c;
}

// The motor tables: the number is the key the drive variants name; power,
// speed and current are divided by or shown, the speed kept in 16 bits;
// MotF6, which the designation shows after the power, and the sizes a belt
// drive takes the motor for are whole numbers from 1.
std::vector<BoundColumn> MotorColumns()
{
    using namespace motor_column;
    return {{kNumber, B::Position},    {kDesignation, B::Text}, {kPower, B::Quantity},      {kSpeed, B::MotorSpeed},
            {kCurrent, B::Quantity},   {kMotF6, B::Position},   {kLeastSize, B::Position}, {kLargestSize, B::Position}};
}

std::vector<BoundColumn> VariantColumns()
{
    using namespace variant_column;
    return {{kNumber, B::Position}, {kSize, B::BytePosition}, {kFanModel, B::Text}, {kMotorNumber, B::WholeNumber}};
}

// A drive variant names its fan wheel and its motor, in the motor table of
// each edition.
std::vector<KeyReference> VariantKeys()
{
    using namespace variant_column;
    std::vector<KeyReference> keys{{kFanModel, "Fans", fan_column::kModel}};
    for (const char* motors : motor_column::kEditionTables)
        keys.push_back({kMotorNumber, motors, motor_column::kNumber});
    return keys;
}

// "SectionAD": the drop of an element grows with the face velocity, so its
// coefficients are never negative.
std::vector<BoundColumn> DropColumns()
{
    std::vector<BoundColumn> c{{drop_column::kDesignation, B::Text}, {drop_column::kKey, B::WholeNumber}};
    Span(c, drop_column::kCoefficients, 6, B::Amount);
    return c;
}

// "Teploobm": a coil's water-side drop grows with the water flow at every
// flow, so no coefficient is negative; a water coil's drop grows with the
// square of the water flow, so its quadratic term is positive; only the
// direct-expansion coolers ("C2") drop by the constant alone. The quartic
// and cubic terms, which a coil's curve may lack, may be empty (read as 0);
// the terms every curve holds may not, since an emptied one would be read
// as 0 and give another drop.
std::vector<BoundColumn> CoilColumns()
{
    using namespace coil_column;
    return {{kSize, B::BytePosition},
            {kModel, B::Text},
            {kRows, B::WholeNumber},
            {kConnection1, B::Text},
            {kConnection2, B::Text},
            {kQuarticTerm, B::Amount, true},
            {kQuarticTerm + 1, B::Amount, true},
            {kQuarticTerm + 2, B::Quantity, false, {kModel, "C2"}},
            {kQuarticTerm + 3, B::Amount},
            {kConstantTerm, B::Amount}};
}

// "Zazor": a gap is wider or narrower than the standard one, and the
// quadratics correct the curves either way.
std::vector<BoundColumn> GapColumns()
{
    using namespace gap_column;
    std::vector<BoundColumn> c{{kFanModel, B::Text}, {kGap, B::Gap}};
    Span(c, kPressureCurve, 6, B::Coefficient);
    return c;
}

// "Acoustics": a speed band may start at 0 rpm, but ends at a speed; the
// level it names is a speed of "Acoustics2"; the compact fan it belongs to
// is the row of its "Fan" (JXO), counted from 1.
std::vector<BoundColumn> SpeedBandColumns(ValueBound code)
{
    using namespace speed_band_column;
    return {{kCode, code}, {kLowestSpeed, B::Amount}, {kHighestSpeed, B::Quantity}, {kLevel, B::Quantity},
            {kCompactFan, B::Position}};
}

// "Acoustics2": the outlet spectrum of a fan in every band.
std::vector<BoundColumn> SpectrumColumns()
{
    std::vector<BoundColumn> c{{spectrum_column::kCode, B::WholeNumber}, {spectrum_column::kSpeed, B::Quantity}};
    Span(c, spectrum_column::kBand125, 7, B::FanSoundLevel);
    return c;
}

// A series fan row from `first`: its CatData as the series loader bounds it.
void FanRow(std::vector<BoundColumn>& c, int first, int count, SeriesFanRow row)
{
    for (int k = 0; k < count; ++k) c.push_back({first + k, row.Bound(k)});
}

std::vector<BoundColumn> MonoblockColumns()
{
    using namespace monoblock_column;
    std::vector<BoundColumn> c{{kName, B::Text},          {kWidth, B::Dimension},         {kHeight, B::Dimension},
                               {kSectionWidth, B::Dimension}, {kSectionHeight, B::Dimension}, {kLength, B::Dimension}};
    FanRow(c, kData, 7, kMonoblockFanRow);
    Span(c, kName3, 3, B::Text);
    return c;
}

// "VOV", "DIJ" and "GZ": the fan row, whose size index the load takes as
// the row of its size, its whole numbers (CatInt, some of them 0, the fan's
// length in 7) with the cross-section of its size; the second series of
// "VOV" has a mass and a length of its own.
std::vector<BoundColumn> LineFanColumns(bool secondSeries)
{
    using namespace line_fan_column;
    std::vector<BoundColumn> c{{kName, B::Text}, {kSectionWidth, B::Dimension}, {kSectionHeight, B::Dimension}};
    FanRow(c, kData, 10, secondSeries ? kLineFanRow : kSecondLineFanRow);
    for (BoundColumn& size : c)
        if (size.column == kSizeIndex) size = {.column = kSizeIndex, .bound = B::Position, .mostKey = kMostSeriesSizes};
    Span(c, kIntegers + 2, 5, B::ShortAmount);
    c.push_back({kIntegers + 7, B::Dimension});
    Span(c, kIntegers + 8, 2, B::ShortAmount);
    if (secondSeries) Span(c, kSecondSeries, 2, B::Dimension);
    return c;
}

std::vector<BoundColumn> RoundFanColumns()
{
    using namespace round_fan_column;
    std::vector<BoundColumn> c{{kName, B::RoundName}, {kDiameterLess1, B::Dimension}};
    FanRow(c, kData, 6, kRoundFanRow);
    Span(c, kIntegers, 2, B::Dimension);
    Span(c, kName3, 3, B::RoundName);
    return c;
}

std::vector<BoundColumn> MiniColumns()
{
    using namespace mini_column;
    std::vector<BoundColumn> c{{kName, B::Text}, {kSectionWidth, B::Dimension}, {kSectionHeight, B::Dimension}};
    FanRow(c, kData, 9, kMiniFanRow);
    for (int f : {kIntegers + 1, kIntegers + 4}) c.push_back({f, B::ShortAmount});
    for (int f : {kIntegers, kIntegers + 5}) c.push_back({f, B::Dimension}); // the length and the width
    Span(c, kName3, 2, B::Text);
    return c;
}

std::vector<BoundColumn> RoofColumns()
{
    using namespace roof_column;
    std::vector<BoundColumn> c{{kName, B::Text}, {kSide, B::Dimension}, {kIntegers, B::Dimension}};
    FanRow(c, kData, 9, kRoofFanRow);
    Span(c, kSide + 1, 4, B::Dimension);
    Span(c, kName3, 3, B::Text);
    return c;
}

// The curves of a series' fans in a curve table (curve_column): seven
// pressure terms, highest power first, and, where the series keeps one, a
// power quadratic; each curve row named by the series row of its position
// or (record >= 0) by the series' column `record`.
FanCurvesOf SeriesCurves(std::vector<const char*> fans, int record, int largestFlow, int count, bool power)
{
    return {.fans = std::move(fans),
            .record = record,
            .largestFlow = largestFlow,
            .pressure = curve_column::kCurve,
            .count = count,
            .power = power ? curve_column::kSecondCurve : -1};
}

std::vector<BoundColumn> CurveColumns(int first, int count)
{
    std::vector<BoundColumn> c;
    Span(c, first, count, B::Coefficient);
    return c;
}

// "Mass": the keys find the element (code, size index and entry counted
// from 1); every element is weighed and measured, its mass and length summed
// into the line's, except the rectangular series' block entries (code 10),
// which the composition takes from the block's series row instead; the round
// series shows every element's width and height.
std::vector<BoundColumn> MassColumns(bool round)
{
    using namespace mass_column;
    constexpr RowsWithout kBlockEntries{kCode, "10"};
    const RowsWithout unweighed = round ? RowsWithout{} : kBlockEntries;
    std::vector<BoundColumn> c{{kDesignation, B::Text},
                               {.column = kCode, .bound = B::Position, .mostKey = kMostElementCodes},
                               {.column = kSizeIndex, .bound = B::Position, .mostKey = kMostElementSizes},
                               {.column = kEntry, .bound = B::Position, .mostKey = kMostElementEntries},
                               {kMass, B::Quantity, false, unweighed}, {kLength, B::Dimension, false, unweighed}};
    if (round) {
        Span(c, round_mass_column::kWidth, 2, B::Dimension);
        Span(c, round_mass_column::kDesignation3, 3, B::Text);
    } else {
        Span(c, kDesignation3, 3, B::Text);
    }
    return c;
}

// "Mass" holds every element code at every size index: the composition
// offers every kind of element whatever the line's size, and looks the
// element up (its code, the size of the line's fan and its entry) at the
// size of the line's fan. The elements it reads are held at every size the
// line's series offer (an electric heater's stages, which differ by size,
// aside): the round line's damper, filters, water heater, fan, silencers
// and return valve; the rectangular lines' damper, filters, water heaters,
// coolers, fan, silencer, recuperator, flexible insert, fan unit, mixing
// sections and the second line's fan.
KindsAtEverySize ElementKindsBySize(bool round)
{
    using namespace mass_column;
    if (round)
        return {kCode, kSizeIndex, kEntry, {{1, 1}, {2, 1}, {2, 2}, {2, 3}, {3, 30}, {5, 1}, {6, 1}, {6, 2}, {13, 1}}, {{"VIR", 0}}};
    return {kCode,
            kSizeIndex,
            kEntry,
            {{1, 1}, {2, 1}, {2, 2}, {2, 3}, {3, 30}, {3, 31}, {4, 1}, {4, 2}, {5, 1}, {6, 1}, {7, 1}, {9, 1}, {10, 1}, {11, 1},
             {11, 2}, {12, 1}},
            {{"VOV", line_fan_column::kSizeIndex}, {"DIJ", line_fan_column::kSizeIndex}, {"GZ", line_fan_column::kSizeIndex}}};
}

// "Acoustic": the fan and the position find the row; the abscissa is a
// pressure; the totals and bands are a fan's sound power levels.
std::vector<BoundColumn> AcousticColumns()
{
    using namespace acoustic_column;
    std::vector<BoundColumn> c{{.column = kFan, .bound = B::Position, .mostKey = kMostSoundFans},
                               {.column = kPosition, .bound = B::Position, .mostKey = kSoundPositions},
                               {kAbscissa, B::Quantity}};
    Span(c, kAbscissa + 1, 10, B::FanSoundLevel);
    return c;
}

// "SGa": a silencer's losses by the row of its duct size, each of which the
// acoustic calculation may read (a round line two per size, its short and
// long silencer).
std::vector<BoundColumn> SilencerColumns()
{
    std::vector<BoundColumn> c{{.column = silencer_column::kRow, .bound = B::Position, .mostKey = kMostSilencerRows}};
    Span(c, silencer_column::kBands, 8, B::SoundLevel);
    return c;
}

// "JXO": the size and the rows of its fan and motor are counted from 1; the
// switches and the acoustic key are whole numbers.
std::vector<BoundColumn> CompactFanColumns()
{
    using namespace compact_fan_column;
    std::vector<BoundColumn> c{{.column = kNumber, .bound = B::Position, .mostKey = kMostSeriesModels}, {kName, B::Text}};
    Span(c, kIntegers, 3, B::Position);
    Span(c, kIntegers + 3, 3, B::WholeNumber);
    return c;
}

// "JXO" reaches the rows of its fan's curve and of its motor by their
// positions, which the numbered column 0 of each table holds: a position the
// table lacks is no fan or motor (every edition's motor table is checked, as
// any of them may be the one read).
std::vector<KeyReference> CompactFanRowReferences()
{
    using namespace compact_fan_column;
    std::vector<KeyReference> references{{kFanRow, "Fan", 0}};
    for (const char* motors : motor_column::kEditionTables) references.push_back({kMotorRow, motors, 0});
    return references;
}

// The mini supply units and the roof fans name their curve's record in the
// first entry of their fan row, found by position in the numbered curve table.
KeyReference CurveRecordReference(int column, const char* curveTable) { return {column, curveTable, 0}; }

std::vector<BoundColumn> CompactCurveColumns()
{
    std::vector<BoundColumn> c;
    FanRow(c, compact_curve_column::kData, 3, kCompactFanRow);
    Span(c, compact_curve_column::kCurve, 7, B::Coefficient);
    Span(c, compact_curve_column::kSecondCurve, 5, B::Coefficient);
    return c;
}

std::vector<BoundColumn> WithText(std::vector<BoundColumn> c, int textColumn)
{
    c.push_back({textColumn, B::Text});
    return c;
}

// A motor table of the main catalogue: each motor held once under its
// number, which the drive variants name, the numbers running from 1 without
// a gap, so that a motor taken out that only the belt drive's search reads
// is found too.
TableBounds MainMotors(const char* table)
{
    return {.file = "Qo.db",
            .table = table,
            .columns = MotorColumns(),
            .uniqueKey = motor_column::kNumber,
            .counter = motor_column::kRowCounter,
            .everyKey = motor_column::kNumber};
}

// A drive variant table, its rows numbered by their positions, which the
// rankings name.
TableBounds DriveVariants(const char* table)
{
    return {.file = "Qo.db",
            .table = table,
            .columns = VariantColumns(),
            .numberedRows = true,
            .references = VariantKeys(),
            .counter = variant_column::kRowCounter};
}

// A ranking table of the variant table `variants` of the main catalogue:
// one ranking for each of its variants, by their positions (of two, the
// selection would take the last).
TableBounds RankingTable(const char* table, const char* variants)
{
    return {.file = "Frq.db",
            .table = table,
            .columns = RankingTableBounds(),
            .uniqueKey = ranking_column::kVariant,
            .notAllZero = ranking_column::kRanking,
            .keysNamedIn = {{.column = ranking_column::kVariant, .table = variants, .keyColumn = variant_column::kNumber, .file = "Qo.db"}},
            .counter = ranking_column::kRowCounter,
            .everyKey = ranking_column::kVariant};
}

// A motor table of the compact catalogue, whose motors the compact fans
// reach by their positions.
TableBounds CompactMotors(const char* table)
{
    return {.file = "JXO.db",
            .table = table,
            .columns = MotorColumns(),
            .numberedRows = true,
            .counter = motor_column::kRowCounter};
}

} // namespace

const std::vector<TableBounds>& CatalogueTableBounds()
{
    static const std::vector<TableBounds> tables{
        // A section's group is its code's.
        {.file = "Qo.db",
         .table = "Секции",
         .columns = MainSectionColumns(),
         .numberedRows = true,
         .elements = {section_column::kDesignation, section_column::kSize, section_column::kCode},
         .fixedByKind = {section_column::kGroup, section_column::kCode},
         .counter = section_column::kRowCounter},
        {.file = "Qo.db",
         .table = "Fans",
         .columns = WithText(FanTableBounds(), fan_column::kModel),
         .uniqueKey = fan_column::kModel,
         .pressureCurve = kFanPressureCurve,
         .efficiencyCurve = fan_column::kEfficiencyCurve,
         .counter = fan_column::kRowCounter},
        MainMotors("Engine"),
        MainMotors("EngineOMB"),
        MainMotors("EngineSalmik"),
        DriveVariants("EngineF"),
        DriveVariants("EngineD"),
        // The belt drive's sheaves and belts: opened with the motor table, no
        // row read.
        {.file = "Qo.db", .table = "Sheaves", .rowsRead = false},
        {.file = "Qo.db", .table = "Belts", .rowsRead = false},
        // The belt drive's search walks every step: one taken out is found
        // by the gap it leaves in the steps.
        {.file = "Qo.db",
         .table = "Rates",
         .columns = Columns({{rate_column::kStep, B::BytePosition}, {rate_column::kRatio2A, B::Quantity},
                             {rate_column::kRatio3B, B::Quantity}}),
         .counter = rate_column::kRowCounter,
         .everyKey = rate_column::kStep},
        {.file = "Qo.db",
         .table = "SectionAD",
         .columns = DropColumns(),
         .counter = drop_column::kRowCounter,
         .dropsOf = {"Секции", section_column::kDesignation, section_column::kCode}},
        // The rows a coil is chosen with find the coil's air-side drop; a
        // coil listed is listed at every size whose sections hold it, and
        // the water coils, whose water-side drop the coil calculation
        // reads here, at every such size with every row count their
        // air-side drops are kept for (a freon cooler the table does not
        // list has no refrigerant-side drop).
        {.file = "Qo.db",
         .table = "Teploobm",
         .columns = CoilColumns(),
         .references = {{coil_column::kModel, "SectionAD", drop_column::kDesignation, coil_column::kRows, drop_column::kKey}},
         .listedAtSizes = {coil_column::kModel, coil_column::kSize, "Секции", section_column::kDesignation,
                           section_column::kSize, {"N1", "C1"},
                           {coil_column::kRows, "SectionAD", drop_column::kDesignation, drop_column::kKey}},
         .counter = coil_column::kRowCounter},
        {.file = "Qo.db", .table = "Zazor", .columns = GapColumns(), .counter = gap_column::kRowCounter},
        // A wheel class's speed bands name its spectra and cover every
        // speed of its wheels; every compact fan with a wheel of its own
        // (the compact catalogue's first fans, whose sound is kept here, not
        // with the plug fans') has its bands, under the row of its "Fan",
        // and they cover every speed the compact selection runs it at.
        {.file = "Qo.db",
         .table = "Acoustics",
         .columns = SpeedBandColumns(B::WholeNumber),
         .references = {{speed_band_column::kCode, "Acoustics2", spectrum_column::kCode}},
         .keysNamedIn = {{.column = speed_band_column::kCompactFan,
                          .table = kCompactFansTable,
                          .keyColumn = compact_fan_column::kFanRow,
                          .file = "JXO.db",
                          .namingRows = compact_fan_column::kEfficiencyFans}},
         .soundOrder = SoundRowOrder::SpeedBands,
         .counter = speed_band_column::kRowCounter,
         .speeds = {"Fans", fan_column::kModel, fan_column::kLargestSpeed, "JXO.db"}},
        // A spectrum reaches from the first to the last speed its bands
        // read it at.
        {.file = "Qo.db",
         .table = "Acoustics2",
         .columns = SpectrumColumns(),
         .soundOrder = SoundRowOrder::SpectraBySpeed,
         .counter = spectrum_column::kRowCounter,
         .abscissasOf = "Acoustics"},
        // Every drive variant the main catalogue lists has its ranking: a
        // ranking taken out between two ranked variants is named by its key,
        // and so is one the rankings lack after their last, which only the
        // variant table of the main catalogue tells.
        RankingTable("frq", "EngineF"),
        RankingTable("Dir", "EngineD"),
        {.file = "Frq.db", .table = "ZIZ", .columns = Columns({{version_column::kVersion, B::Text}}), .firstRowAlone = true},
        // A section whose key its code fixes (a filter's class, or none) is
        // looked up by that key whatever variant is chosen.
        {.file = "JXO.db",
         .table = "Секции",
         .columns = CompactSectionColumns(),
         .numberedRows = true,
         .fixedKey = {compact_section_column::kVariantKey, section_column::kCode, compact_section_column::FixedVariantKey},
         .counter = section_column::kRowCounter},
        {.file = "JXO.db",
         .table = "JXO",
         .columns = CompactFanColumns(),
         .uniqueKey = compact_fan_column::kName,
         .numberedRows = true,
         .references = CompactFanRowReferences(),
         .mostRows = kMostSeriesModels},
        // The first fans of "JXO" keep an efficiency in their second curve.
        {.file = "JXO.db",
         .table = "Fan",
         .columns = CompactCurveColumns(),
         .numberedRows = true,
         .pressureCurve = {compact_curve_column::kCurve, 7, compact_curve_column::kData + kCompactFanRow.largestFlow},
         .fanCurves = {.fans = {"JXO"},
                       .record = compact_fan_column::kFanRow,
                       .largestFlow = compact_curve_column::kData + kCompactFanRow.largestFlow,
                       .flowInCurve = true,
                       .efficiency = compact_curve_column::kSecondCurve,
                       .efficiencyRows = compact_fan_column::kEfficiencyFans},
         .mostRows = kMostSeriesRecords},
        CompactMotors("Engine"),
        CompactMotors("EngineOMB"),
        CompactMotors("EngineSalmik"),
        // Every compact fan's size index has its cross-section.
        {.file = "JXO.db",
         .table = "Rasmer",
         .columns = Columns({{.column = compact_size_column::kSizeIndex, .bound = B::Position, .mostKey = kMostSeriesSizes},
                             {compact_size_column::kWidth, B::Dimension},
                             {compact_size_column::kHeight, B::Dimension}}),
         .keysNamedIn = {{compact_size_column::kSizeIndex, "JXO", compact_fan_column::kIntegers}},
         .mostRows = kMostSeriesRecords},
        {.file = "JXO.db", .table = "Acoustics", .columns = SpeedBandColumns(B::Text), .mostRows = kMostSeriesRecords},
        {.file = "VOV.db",
         .table = "BJX",
         .columns = MonoblockColumns(),
         .uniqueKey = monoblock_column::kName,
         .numberedRows = true,
         .mostRows = kMostSeriesModels},
        {.file = "VOV.db",
         .table = "FanBJX",
         .columns = CurveColumns(curve_column::kCurve, 7),
         .numberedRows = true,
         .rowsOf = "BJX",
         .fanCurves = SeriesCurves({"BJX"}, -1, monoblock_column::kData + kMonoblockFanRow.largestFlow, 7, false),
         .mostRows = kMostSeriesModels},
        {.file = "VOV.db",
         .table = "VOV",
         .columns = LineFanColumns(true),
         .uniqueKey = line_fan_column::kName,
         .numberedRows = true,
         .mostRows = kMostLineModels},
        {.file = "VOV.db",
         .table = "Fan",
         .columns = CurveColumns(curve_column::kCurve, 10),
         .numberedRows = true,
         .rowsOf = "VOV",
         .fanCurves = SeriesCurves({"VOV"}, -1, line_fan_column::kData + kLineFanRow.largestFlow, 7, true),
         .mostRows = kMostSeriesModels},
        {.file = "VOV.db",
         .table = "DIJ",
         .columns = LineFanColumns(false),
         .uniqueKey = line_fan_column::kName,
         .numberedRows = true,
         .mostRows = kMostSeriesModels},
        {.file = "VOV.db",
         .table = "GZ",
         .columns = LineFanColumns(false),
         .uniqueKey = line_fan_column::kName,
         .numberedRows = true,
         .mostRows = kMostSeriesModels},
        {.file = "VOV.db",
         .table = "FanDIJ",
         .columns = CurveColumns(curve_column::kCurve, 10),
         .numberedRows = true,
         .rowsOf = "DIJ",
         .fanCurves = SeriesCurves({"DIJ", "GZ"}, -1, line_fan_column::kData + kSecondLineFanRow.largestFlow, 7, true),
         .mostRows = kMostSeriesModels},
        {.file = "VOV.db",
         .table = "Mass",
         .columns = MassColumns(false),
         .everySize = ElementKindsBySize(false),
         .mostRows = kMostSeriesRecords},
        {.file = "VOV.db",
         .table = "Acoustic",
         .columns = AcousticColumns(),
         .numberedRows = true,
         .soundOrder = SoundRowOrder::SixRowsPerFan,
         .mostRows = kMostSeriesRecords},
        {.file = "VOV.db", .table = "SGa", .columns = SilencerColumns(), .mostRows = kMostSeriesRecords, .everyKey = silencer_column::kRow},
        {.file = "VIR.db",
         .table = "VIR",
         .columns = RoundFanColumns(),
         .uniqueKey = round_fan_column::kName,
         .numberedRows = true,
         .mostRows = kMostSeriesSizes},
        {.file = "VIR.db",
         .table = "Fan",
         .columns = CurveColumns(round_curve_column::kCurve, 7),
         .numberedRows = true,
         .rowsOf = "VIR",
         .fanCurves = {.fans = {"VIR"},
                       .largestFlow = round_fan_column::kData + kRoundFanRow.largestFlow,
                       .pressure = round_curve_column::kCurve,
                       .count = 4,
                       .power = round_curve_column::kSecondCurve},
         .mostRows = kMostSeriesModels},
        {.file = "VIR.db",
         .table = "Mass",
         .columns = MassColumns(true),
         .everySize = ElementKindsBySize(true),
         .mostRows = kMostSeriesRecords},
        {.file = "VIR.db",
         .table = "Acoustic",
         .columns = AcousticColumns(),
         .numberedRows = true,
         .soundOrder = SoundRowOrder::SixRowsPerFan,
         .mostRows = kMostSeriesRecords},
        {.file = "VIR.db", .table = "SGa", .columns = SilencerColumns(), .mostRows = kMostSeriesRecords, .everyKey = silencer_column::kRow},
        {.file = "COQ.db",
         .table = "COQ",
         .columns = MiniColumns(),
         .uniqueKey = mini_column::kName,
         .numberedRows = true,
         .references = {CurveRecordReference(mini_column::kData, "FanCOQ")},
         .mostRows = kMostSeriesSizes},
        {.file = "COQ.db",
         .table = "FanCOQ",
         .columns = CurveColumns(curve_column::kCurve, 7),
         .numberedRows = true,
         .fanCurves = SeriesCurves({"COQ"}, mini_column::kData, mini_column::kData + kMiniFanRow.largestFlow, 7, false),
         .mostRows = kMostSeriesModels},
        {.file = "QJDY.db",
         .table = "DY",
         .columns = RoofColumns(),
         .uniqueKey = roof_column::kName,
         .numberedRows = true,
         .references = {CurveRecordReference(roof_column::kData, "FanDY")},
         .mostRows = kMostSeriesSizes},
        {.file = "QJDY.db",
         .table = "FanDY",
         .columns = CurveColumns(curve_column::kCurve, 7),
         .numberedRows = true,
         .fanCurves = SeriesCurves({"DY"}, roof_column::kData, roof_column::kData + kRoofFanRow.largestFlow, 7, false),
         .mostRows = kMostSeriesModels},
    };
    return tables;
}

int RowLimit(const TableBounds& t)
{
    if (!t.rowsRead || t.firstRowAlone) return 0;
    return t.mostRows > 0 ? std::min(t.mostRows, MostRows(t.counter)) : MostRows(t.counter);
}

std::vector<std::string> FilesNamingKeysOf(const std::string& file)
{
    std::vector<std::string> files;
    for (const TableBounds& t : CatalogueTableBounds()) {
        if (file != t.file) continue;
        for (const KeyReference& r : t.keysNamedIn)
            if (r.file && std::find(files.begin(), files.end(), r.file) == files.end()) files.emplace_back(r.file);
    }
    return files;
}

const TableBounds* FindTableBounds(const std::string& file, const std::string& table)
{
    for (const TableBounds& t : CatalogueTableBounds())
        if (file == t.file && table == t.table) return &t;
    return nullptr;
}

std::optional<ValueBound> FindColumnBound(const std::string& file, const std::string& table, int column)
{
    const TableBounds* t = FindTableBounds(file, table);
    if (!t) return std::nullopt;
    for (const BoundColumn& c : t->columns)
        if (c.column == column) return c.bound;
    if (t->numberedRows && column == 0) return ValueBound::Position; // read by the check of the numbering
    return std::nullopt;
}

} // namespace qo
