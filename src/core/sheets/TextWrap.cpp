/*
 * Breaks a text into pieces after each blank or plus sign. Pieces are appended to a line while the
 * line, trailing blanks dropped, fits the width measured on the canvas.
 */
#include "sheets/TextWrap.h"

namespace qo {
namespace {

std::string TrimmedRight(std::string s)
{
    // With no non-blank character, find_last_not_of returns npos, npos + 1 is 0, and the whole
    // string is erased.
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

std::string TrimmedLeft(const std::string& s)
{
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

// The text in pieces, each ending after a break (a blank or a plus sign).
std::vector<std::string> Pieces(const std::string& text)
{
    std::vector<std::string> pieces(1);
    for (const char ch : text) {
        pieces.back() += ch;
        if (ch == ' ' || ch == '+') pieces.emplace_back();
    }
    // A text ending in a break would leave an empty last piece; it is dropped, and an empty text
    // yields no pieces.
    if (pieces.back().empty()) pieces.pop_back();
    return pieces;
}

} // namespace

std::vector<std::string> WrapText(const Canvas& c, const std::string& text, double width)
{
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& piece : Pieces(text)) {
        const std::string longer = line + piece;
        // A line that is still blank never breaks, so a first piece wider than the width keeps its
        // own line.
        if (!TrimmedRight(line).empty() && c.TextWidth(TrimmedRight(longer)) > width) {
            lines.push_back(TrimmedRight(line));
            line = TrimmedLeft(piece);
        } else {
            line = longer;
        }
    }
    // An empty or all-blank text still yields one line, "".
    if (!TrimmedRight(line).empty() || lines.empty()) lines.push_back(TrimmedRight(line));
    return lines;
}

} // namespace qo
