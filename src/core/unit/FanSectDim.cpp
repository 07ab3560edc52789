#include "unit/FanSectDim.h"

#include <string>

#include "drawing/DrawU2.h"
#include "model/Numbers.h"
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

// The mass of a long fan section, or `previous` for a size without an entry.
float LongMass(int size, int code, int tier, float previous)
{
    for (const auto& row : kLongFanMass) {
        if (row.size != size) continue;
        if (code == 13) return static_cast<float>(tier == 0 ? row.code13Lower : row.code13Other);
        return static_cast<float>(tier == 0 ? row.code14Lower : row.code14Other);
    }
    return previous;
}

int LengthClass(int wheel, float power, bool omb)
{
    int length = 1100;
    if ((wheel >= 71 && (omb ? power >= 5.5f : power > 7.5f)) || wheel == 10) length = 1625;
    if ((wheel == 10 || wheel == 11) && power > 18.0f) length = 2150;
    return length;
}

void SetCell(GridContents& grid, int row, int col, const std::string& text)
{
    if (row < grid.Rows() && col < grid.Cols) grid.At(row, col) = text;
}

} // namespace

void FanSectDim(Model& m)
{
    GridContents& grid = m.Tables.MSFlexGrid1;
    const bool omb = m.Nastr.Combo2 == kEditionOmb;
    int length = 0;  // carried from one fan section to the next
    float mass = 0;  // likewise
    for (int i = 1; i <= m.NSec; ++i) {
        const int code = m.SecType[i];
        const int k = m.SecSide[i] & 1;
        if (code == 13 || code == 14) {
            const int wheel = static_cast<int>(Val(m.FanMark[k].substr(0, 2)));
            length = LengthClass(wheel, m.MotN[k], omb);
            if (length > 1100) mass = LongMass(m.SizeNo, code, m.SecTier[i], mass);
            SetCell(grid, i, 5, std::to_string(length));
            m.SecL[i] = static_cast<float>(length);
        }
        if ((code == 1 || code == 2 || code == 13 || code == 14) && length >= 1101)
            SetCell(grid, i, 6, SingleText(mass));
    }

    float total = 0;
    for (int row = 1; row < grid.Rows(); ++row)
        if (grid.Cols > 6)
            if (const auto value = ParseNumber(grid.At(row, 6))) total += static_cast<float>(*value);
    m.Text11.Text = SingleText(total);

    LayoutXY(m);
    DrawU2(m);
}

} // namespace qo
