/*
 * Derives what each section is made of from the section codes and the catalogue. ElmtChart fills
 * element counts and names from the fixed element rows. Fmin then looks up free areas of one size,
 * by those element names in a sectional unit and by section code otherwise, and keeps the smallest
 * area and the fan's area. Because Fmin reads ElmName, ElmtChart has to run before it in a
 * sectional unit. chkFan separately records each circuit's fan position and the number of fan
 * sections.
 */
#include "unit/ElementComposition.h"

#include <optional>

#include "platform/CatalogueColumns.h"
#include "platform/SectionElements.h"

namespace qo {

namespace {

// Sections whose free area is the fan's, when the rows are looked up by code.
constexpr CodeSet kFanAreaCodes{"1 13 14 57"};

// Keeps the running minimum of the free areas.
struct Minimum {
    // Empty until the first area is offered, so the minimum is not seeded with 0.
    std::optional<float> value;
    void Offer(float a)
    {
        // Offers of 5, then 3, then 4 leave 3.
        if (!value || *value > a) value = a;
    }
};

float FreeArea(const Recordset& rs) { return static_cast<float>(FieldNumber(rs, section_column::kFreeArea)); }

} // namespace

void ForEachSectionRow(Recordset* rs, int code, int size, const RowAction& apply)
{
    ScanLast(rs, section_column::kRowCounter, {FieldKey(section_column::kCode, code), FieldKey(section_column::kSize, size)}, apply);
}

void ElmtChart(Model& m)
{
    for (int i = 1; i <= m.sections.NSec; ++i) {
        const SectionElements* row = FindSectionElements(m.sections.SecType[i]);
        if (!row) {
            // A code without an element row is one element named as its section.
            m.sections.SecNElm[i] = 1;
            m.sections.ElmName[i][1] = m.sections.SecName[i];
            continue;
        }
        // A slot with an empty name keeps whatever ElmName that slot already held.
        m.sections.SecNElm[i] = static_cast<std::uint8_t>(row->count);
        for (int j = 1; j <= 3; ++j)
            if (*row->slots[j - 1] != '\0') m.sections.ElmName[i][j] = row->slots[j - 1];
    }
}

float Fmin(Model& m, int size)
{
    Minimum minimum;
    Recordset* rs = m.catalogue.RsSec.get();
    // A null section table ends the loop at once, and AreaMin becomes 0.
    for (int i = 1; i <= m.sections.NSec && rs; ++i) {
        if (Family(m) == UnitFamily::Sectional) {
            // At most three slots are read, even when SecNElm is larger.
            for (int j = 1; j <= m.sections.SecNElm[i] && j <= 3; ++j) {
                const std::string& name = m.sections.ElmName[i][j];
                const FieldKey designation(section_column::kDesignation, name), ofSize(section_column::kSize, size);
                ScanLast(rs, section_column::kRowCounter, {designation, ofSize}, [&](const Recordset& row) {
                    const float a = FreeArea(row);
                    // The two-tier section at PosRec still gets its slot area but never lowers the
                    // minimum.
                    if (i != m.sections.PosRec) minimum.Offer(a);
                    m.sections.ElmArea[i][j] = a;
                    // Each matching row overwrites AreaFan, so the last fan row scanned wins.
                    if (IsFanDesignation(name)) m.sections.AreaFan = a;
                });
            }
        } else {
            const int code = m.sections.SecType[i];
            ForEachSectionRow(rs, code, size, [&](const Recordset& row) {
                const float a = FreeArea(row);
                minimum.Offer(a);
                // Outside the sectional family, both slots take the section's single area.
                m.sections.ElmArea[i][1] = a;
                m.sections.ElmArea[i][2] = a;
                if (kFanAreaCodes.Contains(code)) m.sections.AreaFan = a;
            });
        }
    }
    m.sections.AreaMin = minimum.value.value_or(0.0f);
    return m.sections.AreaMin;
}

void chkFan(Model& m)
{
    m.sections.FanCount = 0;
    // Reset first so repeated calls do not add to an earlier count.
    m.sections.FanPos = {};
    for (int i = 1; i <= m.sections.NSec; ++i) {
        if (!section::kFanCodes.Contains(m.sections.SecType[i])) continue;
        // The low bit of the side picks circuit 0 or 1, and a later fan overwrites an earlier one.
        // For fans at 2 (side 0) and 5 (side 2), FanPos[0] = 5 and FanCount = 2.
        m.sections.FanPos[m.sections.SecSide[i] & 1] = static_cast<std::uint8_t>(i);
        ++m.sections.FanCount;
    }
}

} // namespace qo
