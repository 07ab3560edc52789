/*
 * Builds and reads the grid contents that the main window copies into its grids. A header format
 * string is split at "|", and each entry loses its leading alignment character before it becomes a
 * row-0 text. Alignment reads that character back per column. ClearRows empties all four tables
 * down to their headers and drops the variant selection and the damaged-catalogue verdict.
 */
#include "model/SectionTables.h"

namespace qo {

namespace {

// The header entries of a format string, each with its alignment character.
std::vector<std::string> HeaderEntries(const std::string& format)
{
    std::vector<std::string> entries;
    std::size_t start = 0;
    // The loop runs while start <= size, so a trailing "|" yields a last empty entry: "^A|<B|"
    // gives "^A", "<B" and "", and an empty format gives one empty entry.
    while (start <= format.size()) {
        const std::size_t end = format.find('|', start);
        entries.push_back(format.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return entries;
}

bool IsAlignment(char c) { return c == '^' || c == '<' || c == '>'; }

} // namespace

void GridContents::SetRows(int rows)
{
    // Added rows take Cols empty cells, so with Cols still 0 they hold no cells until SetHeader
    // resizes them.
    Cells.resize(static_cast<std::size_t>(rows), std::vector<std::string>(static_cast<std::size_t>(Cols)));
}

void GridContents::SetHeader(const std::string& format, int cols)
{
    FormatString = format;
    Cols = cols;
    // Existing rows are resized first so that Cells[0] has room for every header text, and with no
    // rows a header row is added.
    for (auto& row : Cells) row.resize(static_cast<std::size_t>(cols));
    if (Cells.empty()) SetRows(1);
    const std::vector<std::string> entries = HeaderEntries(format);
    for (int col = 0; col < cols; ++col) {
        // Columns beyond the header's entries get an empty text.
        std::string text = static_cast<std::size_t>(col) < entries.size() ? entries[static_cast<std::size_t>(col)] : "";
        if (!text.empty() && IsAlignment(text[0])) text.erase(0, 1);
        Cells[0][static_cast<std::size_t>(col)] = text;
    }
}

char GridContents::Alignment(int col) const
{
    const std::vector<std::string> entries = HeaderEntries(FormatString);
    if (col < 0 || static_cast<std::size_t>(col) >= entries.size()) return '<';
    const std::string& entry = entries[static_cast<std::size_t>(col)];
    // Any entry not led by '^' or '>', including an empty one, reads as left.
    return !entry.empty() && (entry[0] == '^' || entry[0] == '>') ? entry[0] : '<';
}

// The variant tables lose their rows too: no variant stays chosen.
void SectionTables::ClearRows()
{
    for (GridContents* grid : {&MSFlexGrid1, &MSFlexGrid2, &MSFlexGrid3[0], &MSFlexGrid3[1]})
        if (grid->Rows() > 1) grid->SetRows(1);
    MSFlexGrid3Row = {};
    MSFlexGrid3Tag.clear();
    FromDamagedCatalogue = false;
}

} // namespace qo
