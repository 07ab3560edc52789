/*
 * Builds the designation texts of channel elements, either from the first three characters of a
 * cell of the loaded series catalogue or from fixed codes with a literal size part.
 */
#include "channel/Designations.h"

#include "model/UnitFamily.h"

namespace qo {

namespace {
constexpr const char* kActuatorSuffix[] = {"", " Z24", " Z220", " A24", " P24", " P220"};
}

// Counts UTF-8 lead bytes and skips continuation bytes (10xxxxxx). For a two-byte Cyrillic text, n
// = 3 keeps 6 bytes. An n of 0 or less gives an empty text.
std::string FirstCharacters(const std::string& text, int n)
{
    std::size_t end = 0;
    for (int k = 0; k < n && end < text.size(); ++k) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    }
    return text.substr(0, end);
}

std::string DesignationPrefix(const Model& m, int code, int size, int entry)
{
    // The element table of the series the line has loaded; a cell outside it
    // reads as empty.
    const auto& table = m.series.CatStr3;
    // The size and entry bounds come from the first element of the table.
    if (code < 0 || size < 0 || entry < 0 || static_cast<std::size_t>(code) >= table.size() ||
        static_cast<std::size_t>(size) >= table[0].size() || static_cast<std::size_t>(entry) >= table[0][0].size())
        return {};
    return FirstCharacters(table[static_cast<std::size_t>(code)][static_cast<std::size_t>(size)][static_cast<std::size_t>(entry)], 3);
}

std::string DamperDesignation(int actuator)
{
    // An actuator outside 0 to 5 gets no suffix.
    return std::string("OQ XX-XX") + (actuator >= 0 && actuator <= 5 ? kActuatorSuffix[actuator] : "");
}

std::string FilterDesignation(const Model& m, int type, const std::string& filterClass)
{
    // Filter prefixes sit at code 2, size 1, entry type + 1.
    return DesignationPrefix(m, 2, 1, type + 1) + " (" + filterClass + ")";
}

std::string HeaterDesignation(const Model& m, bool electric, const std::string& power)
{
    // The electric prefix is at code 3, size 1, entry 1; the water heater's at code 3, size 3,
    // entry 30.
    return electric ? DesignationPrefix(m, 3, 1, 1) + " /" + power : DesignationPrefix(m, 3, 3, 30);
}

std::string CoolerDesignation(bool freon) { return freon ? "CJD XX-XX" : "BYZ XX-XX"; }

std::string SilencerDesignation(const Model& m, const std::string& length)
{
    return DesignationPrefix(m, 6, 1, 1) + " /" + length;
}

std::string SeriesDesignation(UnitFamily family, int seriesIndex)
{
    if (family == UnitFamily::RoundLine) return "VIR";
    return seriesIndex == 0 ? "VOV" : "GIZ";
}

std::string RecuperatorDesignation() { return "IZ XX-XX"; }

// No space separates the layout code from "XX-XX".
std::string MixingDesignation(const std::string& layout) { return FirstCharacters(layout, 3) + "XX-XX"; }

} // namespace qo
