#pragma once
// Contents of the main window's section table (MSFlexGrid1) and end-element
// table (MSFlexGrid2) as the unit operations compute them; the window copies
// them into its grids.
#include <array>
#include <string>
#include <vector>

namespace qo {

// One grid: row 0 is the header; every row has `Cols` cells.
struct GridContents {
    std::string FormatString; // header: texts separated by "|", each led by "^" centre, "<" left, ">" right
    int Cols = 0;
    std::vector<std::vector<std::string>> Cells;

    int Rows() const { return static_cast<int>(Cells.size()); }
    // Sets the row count, keeping the rows that remain and adding empty ones.
    void SetRows(int rows);
    // Sets the header and the column count; row 0 takes the header texts.
    void SetHeader(const std::string& format, int cols);
    // Alignment character of a column as the header gives it ('<' when none).
    char Alignment(int col) const;

    std::string& At(int row, int col) { return Cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col)); }
    const std::string& At(int row, int col) const
    {
        return Cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col));
    }
};

struct SectionTables {
    GridContents MSFlexGrid1; // sections, row i = position i
    GridContents MSFlexGrid2; // end elements, one row per code
    // Variant tables of the compact units per stream (column 0 the
    // variant's designation) and their selected rows.
    std::array<GridContents, 2> MSFlexGrid3{};
    std::array<int, 2> MSFlexGrid3Row{};
    // The supply table's tag: the catalogue row of the chosen supply fan as
    // decimal text, kept when the exhaust pass lists other fans.
    std::string MSFlexGrid3Tag;

    // The verdict on the section catalogue the tables were last built from
    // (unit/DamagedSections.h), its one home: true when the file was found
    // damaged, so that the tables hold no row of it and the unit is neither
    // named, measured nor drawn until they are built again.
    bool FromDamagedCatalogue = false;

    // Both grids keep their headers and lose every row below them; no
    // catalogue is found damaged for the rows they do not hold.
    void ClearRows();
};

} // namespace qo
