#include "calc/SoundPower.h"

#include <array>
#include <cmath>
#include <memory>
#include <optional>

#include "model/AWeighting.h"
#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "platform/CatalogueFiles.h"
#include "platform/CatalogueColumns.h"
#include "platform/CatalogueScan.h"
#include "platform/KeptTables.h"
#include "platform/SeriesColumns.h"
#include "treatment/CalcError.h"
#include "treatment/Psychrometrics.h"

namespace qo {

namespace {

using BandValues = std::array<float, 7>; // 125 .. 8000 Hz

constexpr BandValues kCasingLoss{10.0f, 13.4f, 19.7f, 21.8f, 19.6f, 29.0f, 32.0f};
constexpr BandValues kCompactCasingLoss{7.1f, 9.5f, 14.0f, 15.5f, 13.9f, 20.6f, 22.7f};
constexpr BandValues kSilencer{9.3f, 14.2f, 23.7f, 28.5f, 30.4f, 30.8f, 30.1f};
constexpr BandValues kNoSilencerSide{2.5f, 2.5f, 2.5f, 3.5f, 3.5f, 6.0f, 6.0f};

// The fan code: the first two characters of the model as a number; none
// when they are not a number.
std::optional<double> FanCode(const std::string& key) { return ParseNumber(key.substr(0, 2)); }

// Column `column` of the current series fan's integer row; 0 when FanNo is no row.
int SeriesFanKey(const Model& m, int column)
{
    const int row = m.unit.FanNo;
    return row >= 1 && row <= SeriesCatalogue::kRows ? m.series.CatInt[row][column] : 0;
}

bool InBand(const Recordset& r, float x)
{
    return FieldNumber(r, speed_band_column::kLowestSpeed) <= x && x <= FieldNumber(r, speed_band_column::kHighestSpeed);
}

// The column of band k (3..9 of CircuitData::Bands, 125..8000 Hz) in a table
// whose 125 Hz column is band125.
int BandColumn(int band125, int k) { return band125 + k - 3; }

// Step 3: the abscissa of the fan's speed band in "Acoustics" (0 when no band
// matches). A compact unit's fan is found by its catalogue key, whose row
// also gives the fan code the spectra are filed under.
double SpeedBandAbscissa(Recordset* bands, const Model& m, std::string& key, float x)
{
    const bool compact = Family(m) != UnitFamily::Sectional;
    const int compactKey = SeriesFanKey(m, 1);
    const std::optional<double> code = compact ? std::nullopt : FanCode(key);
    double y = 0;
    ScanFirst(
        bands, speed_band_column::kRowCounter,
        [&](const Recordset& r) {
            const bool fan = compact ? NumberKeyMatches(r.Field(speed_band_column::kCompactFan), compactKey)
                                     : code && NumberKeyMatches(r.Field(speed_band_column::kCode), *code);
            return fan && InBand(r, x);
        },
        [&](const Recordset& r) {
            y = speed_band_column::Abscissa(FieldNumber(r, speed_band_column::kLevel));
            if (compact) key = FieldText(r, speed_band_column::kCode);
        });
    return y;
}

// Step 4: the outlet spectrum of the fan code at abscissa y in "Acoustics2";
// false when the table has no row of the code.
bool OutletSpectrum(Recordset* rs, double code, double y, CircuitData::Bands& out)
{
    if (!ScanFirst(rs, spectrum_column::kRowCounter, {FieldKey(spectrum_column::kCode, code)}, [](const Recordset&) {})) return false;
    double stored = 0;
    bool storedHere = false;
    while (!rs->EOF_() && NumberKeyMatches(rs->Field(spectrum_column::kCode), code)) {
        const double abscissa = FieldNumber(*rs, spectrum_column::kSpeed);
        storedHere = false;
        if (stored == 0 || abscissa <= y) {
            stored = abscissa;
            storedHere = true;
            for (int k = 3; k <= 9; ++k) out[k] = static_cast<float>(FieldNumber(*rs, BandColumn(spectrum_column::kBand125, k)));
        }
        if (abscissa >= y) break;
        rs->MoveNext();
    }
    if (rs->EOF_() || !NumberKeyMatches(rs->Field(spectrum_column::kCode), code) || storedHere) return true;
    for (int k = 3; k <= 9; ++k)
        out[k] = Interpol(out[k], static_cast<float>(FieldNumber(*rs, BandColumn(spectrum_column::kBand125, k))),
                          static_cast<float>(stored), static_cast<float>(FieldNumber(*rs, spectrum_column::kSpeed)),
                          static_cast<float>(y));
    return true;
}

// Steps 2 to 4: the fan-wheel tables of the main catalogue; false when they
// hold no spectrum of the fan.
bool WheelSpectrum(const Model& m, std::string key, float x, const WheelSoundTables& tables, CircuitData::Bands& out)
{
    if (tables.bands == nullptr || tables.spectra == nullptr) return false;
    const double y = SpeedBandAbscissa(tables.bands.get(), m, key, x);
    const auto code = FanCode(key);
    return code && OutletSpectrum(tables.spectra.get(), *code, y, out);
}

// Step 5: a channel fan (section code 57) reads six rows of "Acoustic" in the
// duct-line catalogue: inlet, outlet and surroundings, each at a lower and an
// upper abscissa, interpolated to the fan's static pressure; false unless
// all six rows were read.
bool ChannelFanSpectra(Model& m, int s)
{
    const std::shared_ptr<Database> db = OpenCatalogue(m.unit.AppPath, "VOV");
    if (db == nullptr) return false;
    CircuitData& c = m.circuits;
    const int fanKey = SeriesFanKey(m, 5);
    auto table = db->OpenRecordset("Acoustic");
    Recordset* rs = table.get();
    const FieldKey fan(acoustic_column::kFan, fanKey), firstPosition(acoustic_column::kPosition, 1);
    if (!ScanFirst(rs, kSeriesRowCounter, {fan, firstPosition}, [](const Recordset&) {})) return false;
    const float lower = static_cast<float>(FieldNumber(*rs, acoustic_column::kAbscissa));
    for (CircuitData::PerSide<CircuitData::Bands>* row : {&c.SndIn, &c.SndOut, &c.SndSur}) {
        if (rs->EOF_()) return false;
        for (int k = 3; k <= 9; ++k) (*row)[s][k] = static_cast<float>(FieldNumber(*rs, BandColumn(acoustic_column::kBand125, k)));
        rs->MoveNext();
        if (rs->EOF_()) return false;
        const float upper = static_cast<float>(FieldNumber(*rs, acoustic_column::kAbscissa));
        for (int k = 3; k <= 9; ++k)
            (*row)[s][k] = Interpol((*row)[s][k], static_cast<float>(FieldNumber(*rs, BandColumn(acoustic_column::kBand125, k))),
                                    lower, upper, c.FanRes3[s]);
        rs->MoveNext();
    }
    return true;
}

struct Attenuation {
    BandValues in{}, out{};
};

// Steps 7 and 8: silencers and sections on the inlet and outlet side of fan f.
Attenuation SideAttenuation(const Model& m, int f, int s)
{
    const SectionList& sec = m.sections;
    const std::uint8_t recCode = sec.SecType[sec.PosRec];
    const bool exhaustSides = sec.SecStream[f] != 0 && recCode != 43 && recCode != 56;
    int before = 0, after = 0, inletSilencers = 0, outletSilencers = 0;
    bool flagInlet = true;
    Attenuation a;
    for (int i = 1; i <= sec.NSec; ++i) {
        if (sec.SecSide[i] != s && sec.SecTier[i] != 2) continue;
        const std::uint8_t code = sec.SecType[i];
        const bool mixing = code == 45 || code == 18;
        if (sec.SecX1[i] < sec.SecX1[f] && !mixing) {
            ++before;
            flagInlet = !exhaustSides;
        }
        if (sec.SecX1[i] > sec.SecX1[f] && !mixing) {
            ++after;
            flagInlet = exhaustSides;
        }
        if (code == 15 || code == 29 || code == 30 || code == 31 || code == 41) {
            int& n = flagInlet ? inletSilencers : outletSilencers;
            BandValues& side = flagInlet ? a.in : a.out;
            ++n;
            if (n <= 2)
                for (int k = 0; k < 7; ++k) side[k] += static_cast<float>(std::pow(0.9, n - 1)) * kSilencer[k];
        }
    }
    if (sec.NSec > 1) {
        const int inletSections = exhaustSides ? after : before;
        const int outletSections = exhaustSides ? before : after;
        if (inletSections > 0 && inletSilencers == 0)
            for (int k = 0; k < 7; ++k) a.in[k] += kNoSilencerSide[k];
        if (outletSections > 0 && outletSilencers == 0)
            for (int k = 0; k < 7; ++k) a.out[k] += kNoSilencerSide[k];
    }
    return a;
}

float Whole(double v) { return static_cast<float>(RoundFormat(v, 0)); }

} // namespace

WheelSoundTables ReadWheelSoundTables(Model& m)
{
    if (Family(m) != UnitFamily::Sectional) {
        // Read on every run of a compact unit: kept while the file stays.
        const auto tables = KeptCatalogueTables(m.unit.AppPath, "Qo", {"Acoustics", "Acoustics2"});
        return {tables[0], tables[1]};
    }
    const std::shared_ptr<Database>& db = m.catalogue.DbMain;
    if (db == nullptr) return {};
    return {db->OpenRecordset("Acoustics"), db->OpenRecordset("Acoustics2")};
}

void AcousticLw(Model& m, const std::string& key, float x)
{
    const int s = m.circuits.CurSide;
    const bool wheel = m.sections.SecType[m.sections.FanPos[s]] != 57 && m.run.InCalc != 0;
    AcousticLw(m, key, x, wheel ? ReadWheelSoundTables(m) : WheelSoundTables{});
}

void AcousticLw(Model& m, const std::string& key, float x, const WheelSoundTables& tables)
{
    CircuitData& c = m.circuits;
    const int s = c.CurSide;
    const int f = m.sections.FanPos[s];
    const bool channelFan = m.sections.SecType[f] == 57;
    if (channelFan || m.run.InCalc != 0) {
        bool found = false;
        try {
            found = channelFan ? ChannelFanSpectra(m, s) : WheelSpectrum(m, key, x, tables, c.SndOut[s]);
        } catch (const CalcError&) {
            // A spectrum that does not interpolate gives no levels.
        }
        c.SoundKnown[s] = found;
    }
    // A fan without sound data has no levels: no row keeps the numbers of
    // another fan or of the lookup's first steps.
    if (!c.SoundKnown[s]) {
        for (auto* arr : {&c.SndIn, &c.SndOut, &c.SndSur}) (*arr)[s] = {};
        return;
    }
    if (f == 0) return;
    const Attenuation a = SideAttenuation(m, f, s);
    const bool sectional = Family(m) == UnitFamily::Sectional;
    std::array<double, 3> total{};
    for (int k = 3; k <= 9; ++k) {
        const int b = k - 3;
        if (sectional) c.SndSur[s][k] = c.SndOut[s][k] - kCasingLoss[b];
        else if (channelFan) c.SndSur[s][k] -= 7.0f;
        else c.SndSur[s][k] = c.SndOut[s][k] - kCompactCasingLoss[b];
        if (!channelFan) c.SndIn[s][k] = c.SndOut[s][k] - 2.0f;
        c.SndOut[s][k] -= a.out[b];
        c.SndIn[s][k] -= a.in[b];
        int row = 0;
        for (CircuitData::PerSide<CircuitData::Bands>* arr : {&c.SndIn, &c.SndOut, &c.SndSur})
            total[row++] += std::pow(10.0, ((*arr)[s][k] + AWeightOfOctave(b + 1)) / 10); // b counts from 125 Hz
        for (auto* arr : {&c.SndIn, &c.SndOut, &c.SndSur}) (*arr)[s][k] = Whole((*arr)[s][k]);
    }
    int row = 0;
    for (auto* arr : {&c.SndIn, &c.SndOut, &c.SndSur}) (*arr)[s][0] = Whole(10 * std::log10(total[row++]));
}

} // namespace qo
