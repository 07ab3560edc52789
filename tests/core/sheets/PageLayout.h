#pragma once
// What a reader of a recorded page sees: the ink of each text (its box less
// leading and trailing blanks), and the texts printed over another text or
// inside a box of the page.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/RecordingCanvas.h"

namespace qo::test {

struct Ink {
    std::string text;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The inked part of the text `d` of the page, measured in its own font;
// a blank text leaves none.
inline bool InkOfText(RecordingCanvas& page, const Drawn& d, Ink& ink)
{
    const std::size_t first = d.text.find_first_not_of(' ');
    if (first == std::string::npos) return false;
    const std::size_t last = d.text.find_last_not_of(' ');
    const Font kept = page.font;
    page.font = d.font;
    const double lead = page.TextWidth(d.text.substr(0, first));
    const double inked = page.TextWidth(d.text.substr(first, last - first + 1));
    page.font = kept;
    ink = {d.text, d.x1 + lead, d.y1, d.x1 + lead + inked, d.y2};
    return true;
}

// The inked part of every text of the page.
inline std::vector<Ink> InkOf(RecordingCanvas& page)
{
    std::vector<Ink> inks;
    Ink ink;
    for (const Drawn& d : page.OfKind(Primitive::Text))
        if (InkOfText(page, d, ink)) inks.push_back(ink);
    return inks;
}

// The inked part of the texts drawn since the page was last cleared: what
// a picture drawn on it shows.
inline std::vector<Ink> InkSinceLastClear(RecordingCanvas& page)
{
    const std::vector<Drawn> recorded = page.Recorded();
    std::size_t from = 0;
    for (std::size_t k = 0; k < recorded.size(); ++k)
        if (recorded[k].kind == Primitive::Clear) from = k + 1;
    std::vector<Ink> inks;
    Ink ink;
    for (std::size_t k = from; k < recorded.size(); ++k)
        if (recorded[k].kind == Primitive::Text && InkOfText(page, recorded[k], ink)) inks.push_back(ink);
    return inks;
}

// Two boxes share ink: they meet across, and down by more than a quarter of
// the lower one's height (lines that only touch are apart).
inline bool Meet(const Ink& a, double x1, double y1, double x2, double y2)
{
    const double across = std::min(a.x2, x2) - std::max(a.x1, x1);
    const double down = std::min(a.y2, y2) - std::max(a.y1, y1);
    return across > 0 && down > 0.25 * std::min(a.y2 - a.y1, y2 - y1);
}

// "first | second" for every pair of the inks printed over each other; a
// text printed again at its own place is no pair.
inline std::vector<std::string> InksOverInks(const std::vector<Ink>& inks)
{
    std::vector<std::string> pairs;
    for (std::size_t a = 0; a < inks.size(); ++a)
        for (std::size_t b = a + 1; b < inks.size(); ++b) {
            const Ink& i = inks[a];
            const Ink& j = inks[b];
            const bool reprint = i.text == j.text && i.x1 == j.x1 && i.y1 == j.y1;
            if (!reprint && Meet(i, j.x1, j.y1, j.x2, j.y2)) pairs.push_back(i.text + " | " + j.text);
        }
    return pairs;
}

// "first | second" for every pair of texts printed over each other, of the
// texts from y = `from` down.
inline std::vector<std::string> TextsOverTexts(RecordingCanvas& page, double from = -1e300)
{
    std::vector<Ink> inks = InkOf(page);
    std::erase_if(inks, [from](const Ink& ink) { return ink.y1 < from; });
    std::vector<std::string> pairs;
    for (std::size_t a = 0; a < inks.size(); ++a)
        for (std::size_t b = a + 1; b < inks.size(); ++b)
            if (Meet(inks[a], inks[b].x1, inks[b].y1, inks[b].x2, inks[b].y2))
                pairs.push_back(inks[a].text + " | " + inks[b].text);
    return pairs;
}

// The texts through whose middle half a rule runs (a horizontal line
// across at least half the page).
inline std::vector<std::string> TextsCrossedByRules(RecordingCanvas& page)
{
    std::vector<std::string> crossed;
    const std::vector<Ink> inks = InkOf(page);
    for (const Drawn& rule : page.OfKind(Primitive::Line)) {
        if (rule.y1 != rule.y2 || std::abs(rule.x2 - rule.x1) < page.ScaleWidth() / 2) continue;
        for (const Ink& ink : inks) {
            const double quarter = (ink.y2 - ink.y1) / 4;
            const bool across = std::min(ink.x2, std::max(rule.x1, rule.x2)) > std::max(ink.x1, std::min(rule.x1, rule.x2));
            if (across && rule.y1 > ink.y1 + quarter && rule.y1 < ink.y2 - quarter) crossed.push_back(ink.text);
        }
    }
    return crossed;
}

// The texts whose ink passes an edge of the page.
inline std::vector<std::string> TextsPastTheEdges(RecordingCanvas& page)
{
    std::vector<std::string> cut;
    for (const Ink& ink : InkOf(page))
        if (ink.x1 < 0 || ink.y1 < 0 || ink.x2 > page.ScaleWidth() || ink.y2 > page.ScaleHeight()) cut.push_back(ink.text);
    return cut;
}

// The texts whose ink lies in the box from (x1, y1) to (x2, y2).
inline std::vector<std::string> TextsInBox(RecordingCanvas& page, double x1, double y1, double x2, double y2)
{
    std::vector<std::string> covered;
    for (const Ink& ink : InkOf(page))
        if (Meet(ink, x1, y1, x2, y2)) covered.push_back(ink.text);
    return covered;
}

} // namespace qo::test
