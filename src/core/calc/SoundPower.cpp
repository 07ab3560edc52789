#include "calc/SoundPower.h"

#include <array>
#include <cmath>
#include <memory>
#include <optional>

#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "platform/CatalogueFiles.h"
#include "platform/CatalogueScan.h"
#include "treatment/CalcError.h"
#include "treatment/Psychrometrics.h"

namespace qo {

namespace {

using BandValues = std::array<float, 7>; // 125 .. 8000 Hz

constexpr BandValues kAWeight{-16.1f, -8.6f, -3.2f, 0.0f, 1.2f, 1.0f, -1.1f};
constexpr BandValues kCasingLoss{10.0f, 13.4f, 19.7f, 21.8f, 19.6f, 29.0f, 32.0f};
constexpr BandValues kCompactCasingLoss{7.1f, 9.5f, 14.0f, 15.5f, 13.9f, 20.6f, 22.7f};
constexpr BandValues kSilencer{9.3f, 14.2f, 23.7f, 28.5f, 30.4f, 30.8f, 30.1f};
constexpr BandValues kNoSilencerSide{2.5f, 2.5f, 2.5f, 3.5f, 3.5f, 6.0f, 6.0f};

// The fan code: the first two characters of the model as a number; none
// when they are not a number.
std::optional<double> FanCode(const std::string& key) { return ParseNumber(key.substr(0, 2)); }

bool InBand(const Recordset& r, float x) { return FieldNumber(r, 2) <= x && x <= FieldNumber(r, 3); }

// Steps 3 and 4: the outlet spectrum at speed x of the fan code, or of the
// compact fan whose key `compactKey` field 7 of "Acoustics" holds (its row
// gives the code).
void OutletSpectrum(Database* db, std::optional<double> code, std::optional<double> compactKey, float x,
                    CircuitData::Bands& out)
{
    if (db == nullptr) return;
    double y = 0;
    auto bands = db->OpenRecordset("Acoustics");
    ScanFirst(bands.get(), RowCounter::Bits8,
              [&](const Recordset& r) {
                  const bool keyed = compactKey ? NumberKeyMatches(r.Field(7), *compactKey) : NumberKeyMatches(r.Field(1), *code);
                  return keyed && InBand(r, x);
              },
              [&](const Recordset& r) {
                  y = FieldNumber(r, 4) + 1;
                  if (compactKey) code = FanCode(FieldText(r, 1));
              });
    if (!code) return;
    auto spectra = db->OpenRecordset("Acoustics2");
    Recordset* rs = spectra.get();
    if (!ScanFirst(rs, RowCounter::Bits8, {FieldKey(1, *code)}, [](const Recordset&) {})) return;
    double stored = 0;
    bool storedHere = false;
    while (!rs->EOF_() && NumberKeyMatches(rs->Field(1), *code)) {
        const double abscissa = FieldNumber(*rs, 2);
        storedHere = false;
        if (stored == 0 || abscissa <= y) {
            stored = abscissa;
            storedHere = true;
            for (int k = 3; k <= 9; ++k) out[k] = static_cast<float>(FieldNumber(*rs, k));
        }
        if (abscissa >= y) break;
        rs->MoveNext();
    }
    if (rs->EOF_() || !NumberKeyMatches(rs->Field(1), *code) || storedHere) return;
    for (int k = 3; k <= 9; ++k)
        out[k] = Interpol(out[k], static_cast<float>(FieldNumber(*rs, k)), static_cast<float>(stored),
                          static_cast<float>(FieldNumber(*rs, 2)), static_cast<float>(y));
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

void AcousticLw(Model& m, const std::string& key, float x)
{
    CircuitData& c = m.circuits;
    const int s = c.CurSide;
    const int f = m.sections.FanPos[s];
    if (m.sections.SecType[f] != 57 && m.run.InCalc != 0) {
        try {
            if (Family(m) == UnitFamily::Sectional) {
                if (const auto code = FanCode(key)) OutletSpectrum(m.catalogue.DbMain.get(), code, std::nullopt, x, c.SndOut[s]);
            } else if (m.unit.FanNo >= 1 && m.unit.FanNo <= SeriesCatalogue::kRows) {
                // Other families read the main catalogue's tables by the compact fan's key.
                const auto qo = OpenCatalogue(m.unit.AppPath, "Qo");
                const double fanKey = m.series.CatInt[static_cast<std::size_t>(m.unit.FanNo)][1];
                OutletSpectrum(qo.get(), std::nullopt, fanKey, x, c.SndOut[s]);
            }
        } catch (const CalcError&) {
            // A spectrum that does not interpolate keeps the rows read so far.
        }
    }
    if (f == 0) return;
    const Attenuation a = SideAttenuation(m, f, s);
    const BandValues& casing = Family(m) == UnitFamily::Sectional ? kCasingLoss : kCompactCasingLoss;
    std::array<double, 3> total{};
    for (int k = 3; k <= 9; ++k) {
        const int b = k - 3;
        c.SndSur[s][k] = c.SndOut[s][k] - casing[b];
        if (m.sections.SecType[f] != 57) c.SndIn[s][k] = c.SndOut[s][k] - 2.0f;
        c.SndOut[s][k] -= a.out[b];
        c.SndIn[s][k] -= a.in[b];
        int row = 0;
        for (CircuitData::PerSide<CircuitData::Bands>* arr : {&c.SndIn, &c.SndOut, &c.SndSur})
            total[row++] += std::pow(10.0, ((*arr)[s][k] + kAWeight[b]) / 10);
        for (auto* arr : {&c.SndIn, &c.SndOut, &c.SndSur}) (*arr)[s][k] = Whole((*arr)[s][k]);
    }
    int row = 0;
    for (auto* arr : {&c.SndIn, &c.SndOut, &c.SndSur}) (*arr)[s][0] = Whole(10 * std::log10(total[row++]));
}

} // namespace qo
