#include "unit/FanSectDim.h"

#include <array>
#include <optional>
#include <string>

#include "model/Settings.h"
#include "numbers/Numbers.h"
#include "platform/CatalogueColumns.h"
#include "platform/CatalogueScan.h"
#include "unit/DrawU2.h"
#include "unit/ElementComposition.h"
#include "unit/Layout.h"

namespace qo {

namespace {

constexpr int kEditionOmb = 4;

// Mass in kg of the long fan sections by unit size.
struct LongFanMass {
    int size;
    int code13Lower, code13Other, code14Lower, code14Other;
};

constexpr LongFanMass kLongFanMass[] = {
    {7, 315, 310, 322, 317},
    {8, 394, 400, 408, 402},
    {12, 417, 410, 420, 413},
    {20, 574, 564, 583, 573},
    {25, 1010, 993, 1031, 1014},
    {30, 1300, 1300, 1320, 1320},
    {35, 1340, 1340, 1360, 1360},
};

// The mass of a long fan section; none for a size without an entry.
std::optional<int> LongMass(int size, int code, int tier)
{
    for (const auto& row : kLongFanMass) {
        if (row.size != size) continue;
        if (code == section::kFan) return tier == 0 ? row.code13Lower : row.code13Other;
        return tier == 0 ? row.code14Lower : row.code14Other;
    }
    return std::nullopt;
}

// The length, mm, of a fan section for a fan that needs no longer one.
constexpr int kCatalogueFanLength = 1100;

int LengthClass(int wheel, float power, bool omb)
{
    int length = kCatalogueFanLength;
    if ((wheel >= 71 && (omb ? power >= 5.5f : power > 7.5f)) || wheel == 10) length = 1625;
    if ((wheel == 10 || wheel == 11) && power > 18.0f) length = 2150;
    return length;
}

void SetCell(GridContents& grid, int row, int col, const std::string& text)
{
    if (row < grid.Rows() && col < grid.Cols) grid.At(row, col) = text;
}

float Number(const GridContents& grid, int row, int col)
{
    if (col >= grid.Cols) return 0;
    return static_cast<float>(ParseNumber(grid.At(row, col)).value_or(0));
}

// Mass of the end elements (piece mass times quantity) and of the sections,
// as the tables show them.
float TotalMass(const SectionTables& tables)
{
    float total = 0;
    const GridContents& ends = tables.MSFlexGrid2;
    for (int row = 1; row < ends.Rows(); ++row) total += Number(ends, row, 6) * Number(ends, row, 7);
    const GridContents& sections = tables.MSFlexGrid1;
    for (int row = 1; row < sections.Rows(); ++row) total += Number(sections, row, 6);
    return total;
}

bool LengthensWithItsFan(int code) { return code == section::kFan || code == section::kFanTopOutlet; }

// The total mass as the tables show it, then the layout and the drawing.
void FollowNewLengths(Model& m)
{
    m.view.main.Text11.Text = SingleText(TotalMass(m.sections.Tables));
    LayoutXY(m);
    DrawU2(m);
}

// Gives the fan sections of each circuit the length a run gives them
// (`lengths` by circuit) and a long section its mass, in the section list
// and the section table.
void SizeFanSections(Model& m, const std::array<int, 2>& lengths)
{
    GridContents& grid = m.sections.Tables.MSFlexGrid1;
    for (int i = 1; i <= m.sections.NSec; ++i) {
        const int code = m.sections.SecType[i];
        if (!LengthensWithItsFan(code)) continue;
        const int length = lengths[static_cast<std::size_t>(m.sections.SecSide[i] & 1)];
        SetCell(grid, i, 5, std::to_string(length));
        m.sections.SecL[i] = static_cast<float>(length);
        // A long section weighs more; a size without an entry keeps the catalogue mass.
        if (length > kCatalogueFanLength)
            if (const auto mass = LongMass(m.unit.SizeNo, code, m.sections.SecTier[i])) SetCell(grid, i, 6, std::to_string(*mass));
    }
    m.sections.FanSectionsSized = true;
}

} // namespace

bool LengthenedForItsFan(const Model& m, int position)
{
    const auto i = static_cast<std::size_t>(position);
    return m.sections.FanSectionsSized && position >= 1 && position <= m.sections.NSec && LengthensWithItsFan(m.sections.SecType[i]) &&
           m.sections.SecL[i] > static_cast<float>(kCatalogueFanLength);
}

void FanSectDim(Model& m)
{
    const bool omb = Settings(m.view.settings).OfficeIndex() == kEditionOmb;
    std::array<int, 2> lengths{};
    for (std::size_t k = 0; k < 2; ++k)
        lengths[k] = LengthClass(static_cast<int>(Val(m.circuits.FanMark[k].substr(0, 2))), m.circuits.MotN[k], omb);
    SizeFanSections(m, lengths);
    FollowNewLengths(m);
}

void CatalogueFanSections(Model& m)
{
    if (!m.sections.FanSectionsSized || !m.catalogue.RsSec) return;
    m.sections.FanSectionsSized = false;
    GridContents& grid = m.sections.Tables.MSFlexGrid1;
    bool changed = false;
    for (int i = 1; i <= m.sections.NSec; ++i) {
        const int code = m.sections.SecType[i];
        if (!LengthensWithItsFan(code)) continue;
        ForEachSectionRow(m.catalogue.RsSec.get(), code, m.unit.SizeNo, [&](const Recordset& r) {
            const auto length = static_cast<float>(FieldNumber(r, section_column::kLength));
            if (m.sections.SecL[i] == length) return;
            m.sections.SecL[i] = length;
            SetCell(grid, i, 5, FieldText(r, section_column::kLength));
            SetCell(grid, i, 6, FieldText(r, m.sections.SecTier[i] == 0 ? section_column::kMass : section_column::kUpperMass));
            changed = true;
        });
    }
    if (changed) FollowNewLengths(m);
}

} // namespace qo
