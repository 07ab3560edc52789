#pragma once
// What a reader of a recorded page sees: the ink of each text (its box less
// leading and trailing blanks), and the texts printed over another text or
// inside a box of the page.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/RecordingCanvas.h"
#include "sheets/SheetColumns.h"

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

// What a page shows, in one unit (device pixels of a printed page, user
// units of a recorded one): the ink of each text with the font's average
// character width, the lines (a box as its four sides) and the circles, each
// with the how-manieth thing painted it was.
struct PageText {
    std::string text;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Font font;
    int order = 0;
    int phrase = 0; // texts printed one right after the other share their phrase
    double charWidth = 0;
};

struct PageLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int order = 0;
};

struct PageCircle {
    double x = 0, y = 0, radius = 0;
    int order = 0;
};

// A pasted picture's box.
struct PagePicture {
    std::string name;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A box painted over what the page had there: a filled box, or the ground
// of a text printed on its own box (`text` names it), whole with its blanks.
struct PageCover {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int order = 0;
    std::string text;
};

struct PageContents {
    std::vector<PageText> texts;
    std::vector<PageLine> lines;
    std::vector<PageCircle> circles;
    std::vector<PagePicture> pictures;
    std::vector<PageCover> covers;
    std::vector<PageCircle> points; // the dots set one by one: their centres
};

// A text box less a fiftieth of its height all round: a line that only
// touches the box, within the rounding of the measure, stands clear of it.
struct TextBox {
    double x1, y1, x2, y2;
    explicit TextBox(const PageText& t)
    {
        const double margin = (t.y2 - t.y1) / 50;
        x1 = t.x1 + margin, y1 = t.y1 + margin, x2 = t.x2 - margin, y2 = t.y2 - margin;
    }
};

// A part of the line lies inside the box from (x1, y1) to (x2, y2)
// (Liang-Barsky clipping).
inline bool LineCrossesBox(const PageLine& l, double x1, double y1, double x2, double y2)
{
    double t0 = 0, t1 = 1;
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {l.x1 - x1, x2 - l.x1, l.y1 - y1, y2 - l.y1};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double r = q[k] / p[k];
        if (p[k] < 0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
    }
    return t1 > t0;
}

// The circle's outline runs through the box: the box's nearest point lies
// inside the circle and its farthest one outside.
inline bool CircleCrossesBox(const PageCircle& c, const TextBox& box)
{
    const double nearX = std::clamp(c.x, box.x1, box.x2) - c.x, nearY = std::clamp(c.y, box.y1, box.y2) - c.y;
    const double farX = std::max(std::abs(box.x1 - c.x), std::abs(box.x2 - c.x));
    const double farY = std::max(std::abs(box.y1 - c.y), std::abs(box.y2 - c.y));
    return std::hypot(nearX, nearY) < c.radius && std::hypot(farX, farY) > c.radius;
}

// A text on its own opaque box painted after a shape hides the shape there.
inline bool Hides(const PageText& t, int shapeOrder) { return !t.font.transparent && t.order > shapeOrder; }

// "text" for every text whose box a line or a circle crosses anywhere.
inline std::vector<std::string> TextsCrossedByShapes(const PageContents& page)
{
    std::vector<std::string> crossed;
    for (const PageText& t : page.texts) {
        const TextBox box(t);
        const bool byLine = std::any_of(page.lines.begin(), page.lines.end(), [&](const PageLine& l) {
            return !Hides(t, l.order) && LineCrossesBox(l, box.x1, box.y1, box.x2, box.y2);
        });
        const bool byCircle = std::any_of(page.circles.begin(), page.circles.end(), [&](const PageCircle& c) {
            return !Hides(t, c.order) && CircleCrossesBox(c, box);
        });
        if (byLine || byCircle) crossed.push_back(t.text);
    }
    return crossed;
}

// What a box painted later hides: "ground | text" for every text whose ink
// the ground of a later text meets, "box | text" for every text whose ink a
// later filled box meets, and "box | line" for every line or dot that runs
// into a later filled box. A text's ground may hide lines: it keeps a number
// readable over the symbols it stands on.
inline std::vector<std::string> HiddenByLaterBoxes(const PageContents& page)
{
    std::vector<std::string> hidden;
    for (const PageCover& cover : page.covers) {
        const std::string name = cover.text.empty() ? "box" : "ground of '" + cover.text + "'";
        for (const PageText& t : page.texts) {
            if (t.order >= cover.order) continue;
            const Ink ink{t.text, t.x1, t.y1, t.x2, t.y2};
            const double margin = (t.y2 - t.y1) / 50;
            if (Meet(ink, cover.x1 + margin, cover.y1 + margin, cover.x2 - margin, cover.y2 - margin))
                hidden.push_back(name + " | " + t.text);
        }
        if (!cover.text.empty()) continue;
        const double margin = std::min(cover.x2 - cover.x1, cover.y2 - cover.y1) / 50;
        const bool line = std::any_of(page.lines.begin(), page.lines.end(), [&](const PageLine& l) {
            return l.order < cover.order &&
                   LineCrossesBox(l, cover.x1 + margin, cover.y1 + margin, cover.x2 - margin, cover.y2 - margin);
        });
        const bool dot = std::any_of(page.points.begin(), page.points.end(), [&](const PageCircle& p) {
            return p.order < cover.order && p.x > cover.x1 + margin && p.x < cover.x2 - margin && p.y > cover.y1 + margin &&
                   p.y < cover.y2 - margin;
        });
        if (line || dot) hidden.push_back(name + " | line");
    }
    return hidden;
}

// Two texts stand on one text line: they share more than half the lower one's height.
// The same text printed again over itself (a bold face drawn twice).
inline bool Reprinted(const PageText& a, const PageText& b)
{
    return a.text == b.text && std::abs(a.x1 - b.x1) < 0.5 && std::abs(a.y1 - b.y1) < 0.5;
}

inline bool OnOneLine(const PageText& a, const PageText& b)
{
    const double down = std::min(a.y2, b.y2) - std::max(a.y1, b.y1);
    return down > 0.5 * std::min(a.y2 - a.y1, b.y2 - b.y1);
}

// "first | second" for every two texts of one text line, not printed one
// right after the other, with less than an average character width of the
// wider font between their inks.
inline std::vector<std::string> TextsTooClose(const PageContents& page)
{
    std::vector<std::string> pairs;
    for (std::size_t a = 0; a < page.texts.size(); ++a)
        for (std::size_t b = a + 1; b < page.texts.size(); ++b) {
            const PageText& i = page.texts[a];
            const PageText& j = page.texts[b];
            if (Reprinted(i, j) || i.phrase == j.phrase || !OnOneLine(i, j)) continue;
            const double gap = std::max(j.x1 - i.x2, i.x1 - j.x2);
            // A gap of exactly the width, within the rounding of the measure, is wide enough.
            const double width = std::max(i.charWidth, j.charWidth);
            if (gap < width * (1 - 1e-6)) pairs.push_back(i.text + " | " + j.text);
        }
    return pairs;
}

inline bool HasLetter(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char ch) {
        return (ch & 0x80) != 0 || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
    });
}

// The texts of one phrase joined: what was printed one right after the other.
struct Phrase {
    std::string text;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool bold = true;
    double size = 0;
    double charWidth = 0;
    std::size_t last = 0; // the index of its last text on the page
};

inline std::vector<Phrase> PhrasesOf(const PageContents& page)
{
    std::vector<Phrase> phrases;
    int current = -1;
    for (std::size_t k = 0; k < page.texts.size(); ++k) {
        const PageText& t = page.texts[k];
        if (phrases.empty() || t.phrase != current) {
            phrases.push_back({t.text, t.x1, t.y1, t.x2, t.y2, t.font.bold, t.font.size, t.charWidth, k});
            current = t.phrase;
            continue;
        }
        Phrase& p = phrases.back();
        p.last = k;
        p.text += t.text;
        p.x2 = std::max(p.x2, t.x2);
        p.bold = p.bold && t.font.bold;
        p.size = std::min(p.size, t.font.size);
    }
    return phrases;
}

// A heading: a phrase all in bold of 8 pt or more with a letter in it (a
// bold number alone marks a position, a phrase with an exclamation is a
// message), with no other text within three characters of it on its text
// line (a label's value).
inline bool Heading(const Phrase& h, const std::vector<Phrase>& phrases)
{
    if (!h.bold || h.size < 8 || !HasLetter(h.text) || h.text.find('!') != std::string::npos) return false;
    const double near = 3 * h.charWidth;
    return std::none_of(phrases.begin(), phrases.end(), [&](const Phrase& o) {
        const double down = std::min(o.y2, h.y2) - std::max(o.y1, h.y1);
        const bool oneLine = down > 0.5 * std::min(o.y2 - o.y1, h.y2 - h.y1);
        return &o != &h && oneLine && o.x2 > h.x1 - near && o.x1 < h.x2 + near;
    });
}

// "text" for every heading with no text under it within the next line and
// a half (a rule between closes its block), no drawing under it within the
// next four lines (a line that is not level, a circle or a picture: a
// drawing the heading names) and whose next text stands neither under it,
// nor on its text line (a block whose lines stand in columns beside its
// title, a heading printed at the end of a line that goes on), nor on the
// next line (a block that starts beside a short heading or under a centred
// one): the last line of a column or of the page, its block going on
// elsewhere.
inline std::vector<std::string> HeadingsEndingAColumn(const PageContents& page)
{
    std::vector<std::string> alone;
    const std::vector<Phrase> phrases = PhrasesOf(page);
    for (const Phrase& h : phrases) {
        if (!Heading(h, phrases)) continue;
        const double height = h.y2 - h.y1;
        // A rule between the heading and the text below closes the heading's block.
        const auto ruled = [&](const PageText& o) {
            return std::any_of(page.lines.begin(), page.lines.end(), [&](const PageLine& l) {
                const double y = (l.y1 + l.y2) / 2;
                return std::abs(l.y1 - l.y2) < 0.01 * height && y > h.y1 + height / 2 && y < o.y1 + height / 4 &&
                       std::min(l.x1, l.x2) < h.x2 && std::max(l.x1, l.x2) > h.x1;
            });
        };
        const auto below = [&](const PageText& o) {
            return o.y1 > h.y1 + height / 2 && o.y1 < h.y2 + 1.5 * height && o.x1 < h.x2 && o.x2 > h.x1;
        };
        const bool under = std::any_of(page.texts.begin(), page.texts.end(), [&](const PageText& o) { return below(o) && !ruled(o); });
        const auto drawn = [&](double x1, double x2, double top) {
            return top > h.y1 + height / 2 && top < h.y2 + 4 * height && x1 < h.x2 && x2 > h.x1;
        };
        const bool drawing =
            std::any_of(page.lines.begin(), page.lines.end(), [&](const PageLine& l) {
                return std::abs(l.y1 - l.y2) >= 0.01 * height &&
                       drawn(std::min(l.x1, l.x2), std::max(l.x1, l.x2), std::min(l.y1, l.y2));
            }) ||
            std::any_of(page.circles.begin(), page.circles.end(),
                        [&](const PageCircle& c) { return drawn(c.x - c.radius, c.x + c.radius, c.y - c.radius); }) ||
            std::any_of(page.pictures.begin(), page.pictures.end(),
                        [&](const PagePicture& p) { return drawn(p.x1, p.x2, p.y1); });
        // The text printed next: under the heading, on its text line or on the next line.
        const PageText* next = h.last + 1 < page.texts.size() ? &page.texts[h.last + 1] : nullptr;
        const bool nextLine = next && next->y1 > h.y1 + height / 2 && next->y1 < h.y2 + 1.5 * height;
        const bool nextFollows = next && (nextLine || std::abs(next->y1 - h.y1) < height / 2);
        if (!under && !drawing && !nextFollows) alone.push_back(h.text);
    }
    return alone;
}

// What the recorded page shows: the ink of its texts, its lines and box
// sides, its circles and its pictures, in user units.
inline PageContents ContentsOf(RecordingCanvas& page)
{
    PageContents contents;
    AverageCharWidth average;
    const Font kept = page.font;
    double endX = 0, endY = 0;
    int phrase = 0, order = 0;
    for (const Drawn& d : page.Recorded()) {
        ++order;
        if (d.kind == Primitive::Line) contents.lines.push_back({d.x1, d.y1, d.x2, d.y2, order});
        if (d.kind == Primitive::Box && d.box == BoxKind::Filled)
            contents.covers.push_back({std::min(d.x1, d.x2), std::min(d.y1, d.y2), std::max(d.x1, d.x2), std::max(d.y1, d.y2), order, {}});
        if (d.kind == Primitive::Box)
            for (const PageLine& side : {PageLine{d.x1, d.y1, d.x2, d.y1, order}, PageLine{d.x2, d.y1, d.x2, d.y2, order},
                                         PageLine{d.x2, d.y2, d.x1, d.y2, order}, PageLine{d.x1, d.y2, d.x1, d.y1, order}})
                contents.lines.push_back(side);
        if (d.kind == Primitive::Circle) contents.circles.push_back({d.x1, d.y1, d.radius, order});
        if (d.kind == Primitive::Point) contents.points.push_back({d.x1, d.y1, 0, order});
        if (d.kind == Primitive::Picture)
            contents.pictures.push_back({d.text, std::min(d.x1, d.x2), std::min(d.y1, d.y2), std::max(d.x1, d.x2), std::max(d.y1, d.y2)});
        if (d.kind != Primitive::Text) continue;
        if (!d.font.transparent) contents.covers.push_back({d.x1, d.y1, d.x2, d.y2, order, d.text});
        // A blank printed between two texts joins them into one phrase.
        if (std::abs(d.x1 - endX) > 1e-6 || std::abs(d.y1 - endY) > 1e-6) ++phrase;
        endX = d.x2;
        endY = d.y1;
        Ink ink;
        if (!InkOfText(page, d, ink)) continue;
        page.font = d.font;
        contents.texts.push_back({d.text, ink.x1, ink.y1, ink.x2, ink.y2, d.font, order, phrase, average.Of(page)});
        page.font = kept;
    }
    return contents;
}

} // namespace qo::test
