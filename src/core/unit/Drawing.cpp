/*
 * Fills the section and end-element tables of a sectional unit from the catalogue recordset, then
 * re-lays and redraws the unit. Drawing sets both headers, stops for a damaged catalogue and
 * derives the end-element codes. It then fills the end table before the section table, passing one
 * running mass total through both so that Text11 shows their sum. Each fill also copies
 * designations and dimensions into the section list, which the position shift and layout that
 * follow read. Compact units are handed to their own tables, and units without sections get
 * header-only tables.
 */
#include "unit/Drawing.h"

#include "unit/DrawU2.h"
#include "numbers/Numbers.h"
#include "platform/CatalogueColumns.h"
#include "platform/CatalogueScan.h"
#include "texts/LangText.h"
#include "unit/CompactTables.h"
#include "unit/DamagedSections.h"
#include "unit/ElementComposition.h"
#include "unit/EndElements.h"
#include "unit/Layout.h"

namespace qo {

namespace {

// Both tables are laid out with ten columns whatever header they show.
constexpr int kColumns = 10;

// Header format strings ("^" centres, "<" left-aligns, ">" right-aligns).
constexpr LangText kSectionHeaderOneTier = {
    "^##|<Секция|<Наименование|>Ш, мм|>В, мм|>Д, мм|>Масса, кг|>dP, Па|",
    "^##|<Section|<Name|>W, mm|>H, mm|>L, mm|>Mass, kg|>dP, Pa|",
};
constexpr LangText kSectionHeaderTwoTier = {
    "^##|<Секция|<Наименование|>Ш, мм|>В, мм|>Д, мм|>Масса, кг|>dP, Па|>Прит./выт.|>|",
    "^##|<Section|<Name|>W, mm|>H, mm|>L, mm|>Mass, kg|>dP, Pa|>Supply/Exhoust|>|",
};
constexpr LangText kEndHeader = {
    "^##|<Конц. элемент|<Наименование |>Ш, мм|>В, мм|>Д, мм|>Масса, кг|>Кол.|>Ш(внутр.), мм|>В(внутр.), мм",
    "^##|<End Element|<Name |>W, мм|>H, мм|>L, мм|>Mass, kg|>Qty.|>W(in.), mm|>H(in.), mm",
};

std::string NameField(const Recordset& rs, int lang)
{
    // The English name column is used when LangEng is 1, the Russian one otherwise.
    return FieldText(rs, lang == 1 ? section_column::kNameEn : section_column::kNameRu);
}

float AsSingle(const Recordset& rs, int field) { return static_cast<float>(FieldNumber(rs, field)); }

// Adds the number a cell shows; a cell that holds no number adds nothing.
void AddMass(float& total, const std::string& text, int count = 1)
{
    // count multiplies the cell's value, so an end element showing 12.5 with count 4 adds 50.
    if (const auto value = ParseNumber(text)) total += static_cast<float>(*value) * static_cast<float>(count);
}

void FillEndTable(Model& m, Recordset* rs, const EndCounts& counts, float& total)
{
    GridContents& grid = m.sections.Tables.MSFlexGrid2;
    // One row for each end-element code that was counted at least once, appended below the rows
    // already there, so the row numbers run from 1 in code order.
    for (std::size_t c = 0; c < kEndElementCodes.size(); ++c) {
        if (counts[c] == 0) continue;
        const int code = kEndElementCodes[c];
        const int row = grid.Rows();
        grid.SetRows(row + 1);
        ForEachSectionRow(rs, code, m.unit.SizeNo, [&](const Recordset& r) {
            for (int t = 0; t <= 1; ++t)
                for (int k = 0; k < 8; ++k) {
                    // Every end slot on either tier that uses this code takes the catalogue
                    // designation and dimensions, so slots sharing a code share the same values.
                    if (m.sections.EndCode[k][t] != code) continue;
                    grid.At(row, 0) = std::to_string(row);
                    // Grid columns 1..7 from the designation on; the count replaces the seventh.
                    for (int k = 0; k < 7; ++k) grid.At(row, 1 + k) = FieldText(r, section_column::kDesignation + k);
                    grid.At(row, 2) = NameField(r, m.unit.LangEng);
                    grid.At(row, 8) = FieldText(r, section_column::kInnerWidth);
                    grid.At(row, 9) = FieldText(r, section_column::kInnerHeight);
                    m.sections.EndName[k][t] = FieldText(r, section_column::kDesignation);
                    m.sections.EndL[k][t] = CInt(FieldNumber(r, section_column::kLength));
                    m.sections.EndH[k][t] = CInt(FieldNumber(r, section_column::kHeight));
                    m.sections.EndW[k][t] = CInt(FieldNumber(r, section_column::kWidth));
                }
        });
        // The mass is added once per code, after every catalogue row for it has been read; a row
        // the catalogue left empty adds nothing.
        AddMass(total, grid.At(row, 6), counts[c]);
        grid.At(row, 7) = std::to_string(counts[c]);
    }
}

void FillSectionTable(Model& m, Recordset* rs, float& total)
{
    GridContents& grid = m.sections.Tables.MSFlexGrid1;
    // One grid row for each section plus the header row; row i belongs to section i.
    grid.SetRows(m.sections.NSec + 1);
    for (int i = 1; i <= m.sections.NSec; ++i) {
        ForEachSectionRow(rs, m.sections.SecType[i], m.unit.SizeNo, [&](const Recordset& r) {
            grid.At(i, 0) = std::to_string(i);
            for (int k = 0; k < 5; ++k) grid.At(i, 1 + k) = FieldText(r, section_column::kDesignation + k);
            grid.At(i, 2) = NameField(r, m.unit.LangEng);
            // Any section not on tier 0 shows the catalogue's upper mass.
            grid.At(i, 6) = FieldText(r, m.sections.SecTier[i] == 0 ? section_column::kMass : section_column::kUpperMass);
            m.sections.SecName[i] = FieldText(r, section_column::kDesignation);
            m.sections.SecL[i] = AsSingle(r, section_column::kLength);
            m.sections.SecH[i] = AsSingle(r, section_column::kHeight);
            m.sections.SecW[i] = AsSingle(r, section_column::kWidth);
            // The mass is added inside the row callback, so each catalogue row it receives for the
            // section adds its mass.
            AddMass(total, grid.At(i, 6));
        });
    }
}

// A unit without sections (an opened file may hold one): its tables show
// their headers only, its length and mass are those of no section, and the
// drawing is painted again (empty), so that nothing of the unit before it
// stays on view.
void ShowEmptyUnit(Model& m)
{
    SectionTables& tables = m.sections.Tables;
    tables.MSFlexGrid1.SetHeader(kSectionHeaderOneTier.In(m.unit.LangEng), kColumns);
    tables.MSFlexGrid1.SetRows(1);
    tables.MSFlexGrid2.SetHeader(kEndHeader.In(m.unit.LangEng), kColumns);
    tables.MSFlexGrid2.SetRows(1);
    m.view.main.Text5.Text = SingleText(0);
    m.view.main.Text11.Text = SingleText(0);
    ++m.view.main.Picture1Redraws;
}

} // namespace

void Drawing(Model& m)
{
    // Compact units fill their own tables only when they have sections, and return before the
    // catalogue check.
    if (Family(m) == UnitFamily::Compact) {
        if (m.sections.NSec > 0) GridUnitT8(m);
        return;
    }
    if (Family(m) != UnitFamily::Sectional || !m.catalogue.RsSec) return;
    if (m.sections.NSec == 0) {
        ShowEmptyUnit(m);
        return;
    }
    Recordset* rs = m.catalogue.RsSec.get();

    // Headers are set before the damage check, so a damaged catalogue still shows the column
    // captions.
    m.sections.Tables.MSFlexGrid1.SetHeader(
        m.sections.TwoTier == 0 ? kSectionHeaderOneTier.In(m.unit.LangEng) : kSectionHeaderTwoTier.In(m.unit.LangEng), kColumns);
    m.sections.Tables.MSFlexGrid2.SetHeader(kEndHeader.In(m.unit.LangEng), kColumns);
    if (ShowNoDamagedSections(m)) return;
    chkFan(m);
    // EndL and EndH are cleared and the end table is cut back to its header, so codes no longer
    // present leave no row or length behind.
    m.sections.EndL = {};
    m.sections.EndH = {};
    m.sections.Tables.MSFlexGrid2.SetRows(1);

    // The codes must exist before FillEndTable, which matches each one against EndCode.
    const EndCounts counts = DeriveEndCodes(m);
    // The total gathers the end elements first and then the sections.
    float total = 0;
    FillEndTable(m, rs, counts, total);
    FillSectionTable(m, rs, total);
    m.view.main.Text11.Text = SingleText(total);

    // The sections are as long as the catalogue has them again: the tiers
    // are chained anew, also where PosShift leaves the unit alone (S4, a
    // run going on).
    PosShift(m);
    LayoutXY(m);
    DrawU2(m);
}

} // namespace qo
