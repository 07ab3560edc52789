#include "unit/Drawing.h"

#include <array>

#include "drawing/DrawU2.h"
#include "model/Numbers.h"
#include "shell/NeighbourStandIns.h"
#include "unit/ElementComposition.h"
#include "unit/EndElements.h"
#include "unit/Layout.h"

namespace qo {

namespace {

constexpr int kColumns = 10;

// Header format strings ("^" centres, "<" left-aligns, ">" right-aligns), [LangEng].
constexpr std::array<const char*, 2> kSectionHeaderOneTier = {
    "^##|<Секция|<Наименование|>Ш, мм|>В, мм|>Д, мм|>Масса, кг|>dP, Па|",
    "^##|<Section|<Name|>W, mm|>H, mm|>L, mm|>Mass, kg|>dP, Pa|",
};
constexpr std::array<const char*, 2> kSectionHeaderTwoTier = {
    "^##|<Секция|<Наименование|>Ш, мм|>В, мм|>Д, мм|>Масса, кг|>dP, Па|>Прит./выт.|>|",
    "^##|<Section|<Name|>W, mm|>H, mm|>L, mm|>Mass, kg|>dP, Pa|>Supply/Exhoust|>|",
};
constexpr std::array<const char*, 2> kEndHeader = {
    "^##|<Конц. элемент|<Наименование |>Ш, мм|>В, мм|>Д, мм|>Масса, кг|>Кол.|>Ш(внутр.), мм|>В(внутр.), мм",
    "^##|<End Element|<Name |>W, мм|>H, мм|>L, мм|>Mass, kg|>Qty.|>W(in.), mm|>H(in.), mm",
};

// Catalogue fields of "Секции".
enum Field {
    kSize = 1, kDesignation = 2, kNameRu = 3, kWidth = 4, kHeight = 5, kLength = 6, kMass = 7,
    kSpare = 8, kCode = 9, kInnerWidth = 12, kInnerHeight = 13, kUpperMass = 14, kNameEn = 15,
};

bool RowMatches(const Recordset& rs, int code, int size)
{
    return rs.Field(kCode).toDouble() == code && rs.Field(kSize).toDouble() == size;
}

std::string NameField(const Recordset& rs, int lang)
{
    return rs.Field(lang == 1 ? kNameEn : kNameRu).toText();
}

float AsSingle(const Variant& v) { return static_cast<float>(v.toDouble()); }

// Adds the number a cell shows; a cell that holds no number adds nothing.
void AddMass(float& total, const std::string& text, int count = 1)
{
    if (const auto value = ParseNumber(text)) total += static_cast<float>(*value) * static_cast<float>(count);
}

void FillEndTable(Model& m, Recordset& rs, const EndCounts& counts, float& total)
{
    GridContents& grid = m.Tables.MSFlexGrid2;
    for (std::size_t c = 0; c < kEndElementCodes.size(); ++c) {
        if (counts[c] == 0) continue;
        const int code = kEndElementCodes[c];
        const int row = grid.Rows();
        grid.SetRows(row + 1);
        for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
            if (!RowMatches(rs, code, m.SizeNo)) continue;
            for (int t = 0; t <= 1; ++t)
                for (int k = 0; k < 8; ++k) {
                    if (m.EndCode[k][t] != code) continue;
                    grid.At(row, 0) = std::to_string(row);
                    for (int col = 1; col <= 7; ++col) grid.At(row, col) = rs.Field(col + 1).toText();
                    grid.At(row, 2) = NameField(rs, m.LangEng);
                    grid.At(row, 8) = rs.Field(kInnerWidth).toText();
                    grid.At(row, 9) = rs.Field(kInnerHeight).toText();
                    m.EndName[k][t] = rs.Field(kDesignation).toText();
                    m.EndL[k][t] = CInt(rs.Field(kLength).toDouble());
                    m.EndH[k][t] = CInt(rs.Field(kHeight).toDouble());
                    m.EndW[k][t] = CInt(rs.Field(kWidth).toDouble());
                }
        }
        AddMass(total, grid.At(row, 6), counts[c]);
        grid.At(row, 7) = std::to_string(counts[c]);
    }
}

void FillSectionTable(Model& m, Recordset& rs, float& total)
{
    GridContents& grid = m.Tables.MSFlexGrid1;
    grid.SetHeader(m.TwoTier == 0 ? kSectionHeaderOneTier[m.LangEng & 1] : kSectionHeaderTwoTier[m.LangEng & 1],
                   kColumns);
    grid.SetRows(m.NSec + 1);
    for (int i = 1; i <= m.NSec; ++i) {
        for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
            if (!RowMatches(rs, m.SecType[i], m.SizeNo)) continue;
            grid.At(i, 0) = std::to_string(i);
            for (int col = 1; col <= 5; ++col) grid.At(i, col) = rs.Field(col + 1).toText();
            grid.At(i, 2) = NameField(rs, m.LangEng);
            grid.At(i, 6) = rs.Field(m.SecTier[i] == 0 ? kMass : kUpperMass).toText();
            m.SecName[i] = rs.Field(kDesignation).toText();
            m.SecL[i] = AsSingle(rs.Field(kLength));
            m.SecH[i] = AsSingle(rs.Field(kHeight));
            m.SecW[i] = AsSingle(rs.Field(kWidth));
            AddMass(total, grid.At(i, 6));
        }
    }
}

} // namespace

void Drawing(Model& m)
{
    if (m.UnitType == 8) {
        if (m.NSec > 0) GridUnitT8(m);
        return;
    }
    if (m.UnitType != 0 || m.NSec == 0 || !m.RsSec) return;
    Recordset& rs = *m.RsSec;

    chkFan(m);
    m.EndL = {};
    m.EndH = {};
    m.Tables.MSFlexGrid2.SetHeader(kEndHeader[m.LangEng & 1], kColumns);
    m.Tables.MSFlexGrid2.SetRows(1);

    const EndCounts counts = DeriveEndCodes(m);
    float total = 0;
    FillEndTable(m, rs, counts, total);
    FillSectionTable(m, rs, total);
    m.Text11.Text = SingleText(total);

    PosShift(m);
    DrawU2(m);
}

} // namespace qo
