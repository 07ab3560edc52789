/*
 * Holds the fixed table of editions and answers questions about the one in force: which edition an
 * office index names, which unit families and sizes it offers, and the size in a series entry. The
 * edition in force is chosen from the office index kept in the settings, and every other lookup
 * takes an edition from this table.
 */
#include "program/Editions.h"

#include <cstring>

#include "model/Model.h"
#include "model/Settings.h"
#include "model/UnitFamily.h"
#include "numbers/Numbers.h"

namespace qo {
namespace {

constexpr Rgb kNavy{0, 0, 128};
constexpr Rgb kGrey{159, 165, 161};
// The unit sizes before any edition drops the large ones.
constexpr std::array<int, 8> kSizes{6, 7, 8, 12, 20, 25, 30, 35};
// Value-initialised, so all nine captions are null. It is used by the editions that have no
// English captions.
constexpr std::array<const char*, 9> kNoEnglish{};

// Double blanks and the missing blank before a parenthesis are part of the
// firms' captions. Every edition names its own round line (QIR's is its CIQ
// series, as its duct-line entry says), so that no status or caption of a
// round line names another firm's series.
const std::array<Edition, 4> kEditions{{
    {0, "TAVO", "DOZ", true, kNavy, "TAVO_ZEFA ", "https://tavo.example/", 0,
     {"Установки DOZ", "Установки BJX", "Установки COQ",
      "Установки канальные VOV (GIZ) (прямоугольные), VIR (круглые)", "Крышные  вентиляторы DY",
      "Осевые вентиляторы ZQ", nullptr, "Установки VIR (круглые)", "Установки канальные JXO (изол)"},
     kNoEnglish, false, ".qop", "TAVOZEFA", "Файлы (TAVO_ZEFA) (*.qop)|*.qop|", "Файлы (TAVO_ZEFA) (*.qop)|*.qop|",
     "zakaz@tavo.example"},
    {3, "QIR", "ORVATA-K", true, kNavy, "QIR_Zefa ", "https://qir.example/", 3,
     {"Установки ORVATA-K", "Установки PULMAR", "Установки TOSKAVI",
      "Установки канальные IQ (IQX) (прямоугольные), CIQ (круглые)", "Крышные  вентиляторы ZIQ", nullptr,
      nullptr, "Установки CIQ (круглые)", "Установки канальные SERUBAN (изол)"},
     kNoEnglish, false, ".qzp", "QIRZEFA", "Файлы (QIR_ZEFA) (*.qzp)|*.qzp|", "Файлы (QIR_ZEFA) (*.qzp)|*.qzp|",
     "zakaz@qir.example"},
    {4, "OMB", "BQZ", false, kNavy, "OMB ", "https://omb.example/", 4,
     {"Установки BQZ", "Установки BQD", "Установки GOX", "Установки канальные DIC (прямоугольные), XOG (круглые)",
      "Крышные вентиляторы OZB", "Осевые вентиляторы ZQ",
      "Установки канальные DIJ (прямоугольные), XOG (круглые)", "Установки XOG (круглые)",
      "Установки канальные CYB (изол)"},
     {"BQZ units", "BQD units", "GOX units", "Channel units DIC (rect.), XOG (round)", "Roof fans OZB",
      "Axial fans ZQ", "Channel units DIJ (rect.), XOG (round)", "XOG (round)", "Channel units CYB (isolated)"},
     true, ".omb", "OMBZEFA", "Файлы (OMB_ZEFA) (*.omb)|*.omb|", "Файлы (OMB_ZEFA) (*.omb)|*.omb|",
     "zakaz@omb.example"},
    {5, "SALMIK", "OB", true, kGrey, "Salmik ", "https://salmik.example/", 5,
     {"Установки OB", nullptr, nullptr, "Установки канальные YB (прямоугольные), JO (круглые)",
      "Крышные вентиляторы XC", "Осевые вентиляторы ZQ", "Установки канальные GZ(прямоугольные), JO (круглые)",
      "Установки JO (круглые)", "Установки канальные OB (изол)"},
     kNoEnglish, true, ".sal", "SALMIKZEFA", "Файлы (SALMIK_ZEFA) (*.sal)|*.sal|",
     "Файлы (Salmik_ZEFA) (*.sal)|*.sal|", "zakaz@salmik.example"},
}};

} // namespace

const Edition& EditionOf(int officeIndex)
{
    // Entries with Index 0 are never matched here, so the first edition is what index 0, or any
    // index not in the table, gets.
    for (const Edition& e : kEditions)
        if (e.Index != 0 && e.Index == officeIndex) return e;
    return kEditions[0];
}

const Edition& CurrentEdition(const Model& m) { return EditionOf(Settings(m.view.settings).OfficeIndex()); }

bool OffersFamily(const Edition& e, int unitType)
{
    constexpr int kSecondRectangularLine = static_cast<int>(UnitFamily::SecondRectangularLine);
    // Types outside the caption table are not offered. The second rectangular line is offered only
    // where Family6Visible is set.
    if (unitType < 0 || unitType >= static_cast<int>(e.FamilyRu.size())) return false;
    return unitType != kSecondRectangularLine || e.Family6Visible;
}

bool OffersUnit(const Edition& e, const Model& m)
{
    // Both the unit's type and its rectangular family must be offered.
    return OffersFamily(e, m.unit.UnitType) && OffersFamily(e, static_cast<int>(m.unit.RectangularFamily));
}

std::vector<int> EditionSizes(const Edition& e)
{
    std::vector<int> sizes;
    // Without LargeSizes, 30 and 35 are dropped, leaving 6, 7, 8, 12, 20 and 25.
    for (int s : kSizes)
        if (e.LargeSizes || s < 30) sizes.push_back(s);
    return sizes;
}

std::uint8_t SizeFromEntry(const Edition& e, const std::string& entry)
{
    const std::size_t prefix = std::strlen(e.SeriesPrefix);
    // The size follows the series prefix: with a three-letter prefix, entry XYZ12 reads 12 before
    // CByte converts it. An entry no longer than the prefix is read as empty text.
    return CByte(Val(entry.size() > prefix ? entry.substr(prefix) : std::string()));
}

} // namespace qo
