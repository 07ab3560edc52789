#pragma once
// Contents of the main window's section table (MSFlexGrid1) and end-element
// table (MSFlexGrid2) as the unit operations compute them; the window copies
// them into its grids.
#include <algorithm>
#include <string>
#include <vector>

namespace qo {

// One grid: row 0 is the header; every row has `Cols` cells.
struct GridContents {
    std::string FormatString; // header: texts separated by "|", each led by "^" centre, "<" left, ">" right
    int Cols = 0;
    std::vector<std::vector<std::string>> Cells;

    // Sets the header and the column count; row 0 takes the header texts.
    void SetHeader(const std::string& format, int cols)
    {
        FormatString = format;
        Cols = cols;
        for (auto& row : Cells) row.resize(static_cast<std::size_t>(cols));
        if (Cells.empty()) SetRows(1);
        std::size_t start = 0;
        for (int col = 0; col < cols; ++col) {
            std::string text;
            if (start <= format.size()) {
                const std::size_t end = std::min(format.find('|', start), format.size());
                text = format.substr(start, end - start);
                start = end + 1;
            }
            if (!text.empty() && (text[0] == '^' || text[0] == '<' || text[0] == '>')) text.erase(0, 1);
            Cells[0][static_cast<std::size_t>(col)] = text;
        }
    }
    // Alignment character of a column as the header gives it ('<' when none).
    char Alignment(int col) const
    {
        std::size_t start = 0;
        for (int c = 0; c < col && start != std::string::npos; ++c) {
            start = FormatString.find('|', start);
            if (start != std::string::npos) ++start;
        }
        if (start == std::string::npos || start >= FormatString.size()) return '<';
        const char a = FormatString[start];
        return a == '^' || a == '>' ? a : '<';
    }

    int Rows() const { return static_cast<int>(Cells.size()); }
    // Sets the row count, keeping the rows that remain and adding empty ones.
    void SetRows(int rows) { Cells.resize(static_cast<std::size_t>(rows), std::vector<std::string>(static_cast<std::size_t>(Cols))); }
    std::string& At(int row, int col) { return Cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col)); }
    const std::string& At(int row, int col) const { return Cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col)); }
};

struct SectionTables {
    GridContents MSFlexGrid1; // sections, row i = position i
    GridContents MSFlexGrid2; // end elements, one row per code
};

} // namespace qo
