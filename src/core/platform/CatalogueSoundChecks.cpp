#include "platform/CatalogueSoundChecks.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "numbers/Numbers.h"
#include "platform/CatalogueColumns.h"
#include "platform/CatalogueScan.h"
#include "platform/CompactFanSpeeds.h"
#include "platform/SeriesColumns.h"

namespace qo {

namespace {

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

// The first row of "Acoustics" whose band `misplaced` judges out of order:
// it is told whether the row follows a band of the same code and compact
// fan, the speed the row's band starts at and the end of the band before.
std::optional<CataloguePlace> FirstSpeedBandMisplaced(
    Recordset* rs, const TableBounds& t, const std::function<bool(bool after, double lowest, double highestBefore)>& misplaced)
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
            const bool fault = misplaced(after, lowest, highest);
            run = rowRun;
            highest = FieldNumber(r, kHighestSpeed);
            return fault;
        }, [](const Recordset&) {}))
        return std::nullopt;
    return CataloguePlace{t.table, row, kLowestSpeed};
}

// The first row of "Acoustics" whose band ends below its start: the readers
// take a speed from the band's first speed to its last, both included, and
// such a band holds none.
std::optional<CataloguePlace> FirstSpeedBandReversed(Recordset* rs, const TableBounds& t)
{
    using namespace speed_band_column;
    int row = 0;
    if (!ScanFirst(rs, RowCounter::Bits16, [&](const Recordset& r) {
            ++row;
            return FieldNumber(r, kHighestSpeed) < FieldNumber(r, kLowestSpeed);
        }, [](const Recordset&) {}))
        return std::nullopt;
    return CataloguePlace{t.table, row, kHighestSpeed};
}

// The first row of "Acoustics" whose band does not start above the end of
// the band before it, of the same code and compact fan: the readers take
// the first band a speed is in, and the later one would hold none.
std::optional<CataloguePlace> FirstSpeedBandOverlapping(Recordset* rs, const TableBounds& t)
{
    return FirstSpeedBandMisplaced(rs, t, [](bool after, double lowest, double highestBefore) {
        return after && !(lowest > highestBefore);
    });
}

// The first row of "Acoustics" that leaves a speed between its band and the
// one before it, starting more than 1 rpm above that band's end, or that
// starts a run of bands above no speed: the speeds left out fall in none.
std::optional<CataloguePlace> FirstSpeedLeftOut(Recordset* rs, const TableBounds& t)
{
    return FirstSpeedBandMisplaced(rs, t, [](bool after, double lowest, double highestBefore) {
        return after ? lowest > highestBefore + 1 : lowest != 0;
    });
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

// The wheel class of a wheel model: its two leading digits, as a key.
std::optional<std::string> WheelClass(const Variant& model)
{
    const std::optional<double> code = ParseNumber(model.toText().substr(0, 2));
    if (!code) return std::nullopt;
    return NumberKey(*code);
}

// Where the speed bands of one key end: the highest speed they reach and
// the row of that end.
struct BandsEnd {
    double speed;
    int row;
};

// The end of the speed bands of each key of column `keyColumn` of the table
// of speed bands rs.
std::map<std::string, BandsEnd> BandsEnds(Recordset* rs, int keyColumn)
{
    std::map<std::string, BandsEnd> ends;
    int row = 0;
    ScanAll(rs, RowCounter::Bits16, [&](const Recordset& r) {
        ++row;
        const BandsEnd end{FieldNumber(r, speed_band_column::kHighestSpeed), row};
        auto [at, added] = ends.try_emplace(KeyText(r.Field(keyColumn)), end);
        if (!added && end.speed > at->second.speed) at->second = end;
    });
    return ends;
}

// The one rule of the speeds a key's bands cover, a wheel class's or a
// compact fan's: up to the highest speed its fans run at (the readers take
// the band a speed is in, and a speed above their end is in none, whose
// level they cannot read). Bands that end below `top` are named at the row
// of their end, against the table `other` that gives that speed.
std::optional<CataloguePlace> BandsShortOf(const BandsEnd& end, double top, const TableBounds& t, const std::string& other)
{
    if (end.speed >= top) return std::nullopt;
    return CataloguePlace{t.table, end.row, speed_band_column::kHighestSpeed, other};
}

} // namespace

std::optional<CataloguePlace> FirstSoundRowOutOfOrder(Recordset* rs, const TableBounds& t)
{
    switch (t.soundOrder) {
    case SoundRowOrder::SpectraBySpeed: return FirstSpectrumOutOfOrder(rs, t);
    case SoundRowOrder::SpeedBands:
        if (auto fault = FirstSpeedBandReversed(rs, t)) return fault;
        if (auto fault = FirstSpeedBandOverlapping(rs, t)) return fault;
        return FirstSpeedLeftOut(rs, t);
    case SoundRowOrder::SixRowsPerFan: return FirstSoundRowOutOfBlock(rs, t);
    case SoundRowOrder::None: break;
    }
    return std::nullopt;
}

std::optional<CataloguePlace> FirstSpeedUncovered(OpenedTables& tables, Recordset* rs, const TableBounds& t)
{
    Recordset* wheels = tables.Open(t.speeds.table);
    if (!wheels) return std::nullopt;
    const std::map<std::string, BandsEnd> ends = BandsEnds(rs, speed_band_column::kCode);
    std::optional<CataloguePlace> fault;
    ScanFirst(wheels, RowCounter::Bits16, [&](const Recordset& wheel) {
        const std::optional<std::string> wheelClass = WheelClass(wheel.Field(t.speeds.model));
        if (!wheelClass) return false; // a wheel of no class has no sound, which the run tells
        const auto at = ends.find(*wheelClass);
        if (at == ends.end()) fault = KeyLacking(t.table, speed_band_column::kCode, *wheelClass, t.speeds.table);
        else fault = BandsShortOf(at->second, FieldNumber(wheel, t.speeds.largestSpeed), t, t.speeds.table);
        return fault.has_value();
    }, [](const Recordset&) {});
    return fault;
}

std::optional<CataloguePlace> FirstCompactSpeedUncovered(OpenedTables& compact, Recordset* rs, const TableBounds& t)
{
    const std::map<std::string, BandsEnd> ends = BandsEnds(rs, speed_band_column::kCompactFan);
    for (const CompactFanTopSpeed& top : CompactFanTopSpeeds(compact)) {
        const auto at = ends.find(top.fan);
        if (at == ends.end()) continue; // a fan without bands is left to the check of its key
        if (auto fault = BandsShortOf(at->second, top.speed, t, kCompactFansTable)) return InOtherFile(*fault, t.speeds.compactFile);
    }
    return std::nullopt;
}

std::optional<CataloguePlace> FirstAbscissaUnreached(OpenedTables& tables, Recordset* rs, const TableBounds& t)
{
    Recordset* bands = tables.Open(t.abscissasOf);
    if (!bands) return std::nullopt;
    // Of each code: the first and the last speed of its spectrum (its rows
    // are one block of rising speeds already), with their rows.
    struct Reach {
        double first, last;
        int firstRow, lastRow;
    };
    std::map<std::string, Reach> spectra;
    int row = 0;
    ScanAll(rs, RowCounter::Bits16, [&](const Recordset& r) {
        ++row;
        const double speed = FieldNumber(r, spectrum_column::kSpeed);
        const auto [at, added] = spectra.try_emplace(KeyText(r.Field(spectrum_column::kCode)), Reach{speed, speed, row, row});
        if (!added) {
            at->second.last = speed;
            at->second.lastRow = row;
        }
    });
    std::optional<CataloguePlace> fault;
    ScanFirst(bands, RowCounter::Bits16, [&](const Recordset& band) {
        const auto at = spectra.find(KeyText(band.Field(speed_band_column::kCode)));
        if (at == spectra.end()) return false;
        const double abscissa = speed_band_column::Abscissa(FieldNumber(band, speed_band_column::kLevel));
        if (abscissa > at->second.last) fault = CataloguePlace{t.table, at->second.lastRow, spectrum_column::kSpeed, t.abscissasOf};
        else if (abscissa < at->second.first)
            fault = CataloguePlace{t.table, at->second.firstRow, spectrum_column::kSpeed, t.abscissasOf};
        return fault.has_value();
    }, [](const Recordset&) {});
    return fault;
}

} // namespace qo
