/*
 * Records, in device pixels, each line, box side, filled box, circle, point, text and picture that
 * the Qt canvas paints, onto the last page of a vector the caller owns, and then hands the call on
 * to QtCanvas. Each recorded shape except pictures gets an order number, so the checks can tell
 * which of two shapes was painted over the other. Texts are grouped into phrases: a text that
 * starts where the previous one ended stays in its phrase. The free functions read a finished page
 * and return the texts or pictures that break one layout rule.
 */
#include "PrintedPage.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace qo::test {
namespace {

// A text that ends on the edge, within the rounding of its measure, is on the page.
constexpr double kEdge = 0.01;

// The order is the count of shapes already on the page, pictures not counted. Callers evaluate it
// inside push_back's argument, before the push, so a page holding 2 texts and 4 lines gives the
// next shape 6.
int Next(PrintedPage& page)
{
    return static_cast<int>(page.texts.size() + page.lines.size() + page.circles.size() + page.covers.size() +
                            page.points.size());
}

// The inner part of the ink: a quarter of the height off the top and the
// foot, a blank's worth at the ends, which a neighbour may touch.
struct Inner {
    double x1, y1, x2, y2;
};

// For a text 40 px wide and 12 px high, quarter is 3 and end is min(3, 10) = 3. For one 8 px wide,
// end is min(3, 2) = 2, so a short text keeps an inner part.
Inner InnerOf(const PrintedText& t)
{
    const double quarter = (t.y2 - t.y1) / 4;
    const double end = std::min(quarter, (t.x2 - t.x1) / 4);
    return {t.x1 + end, t.y1 + quarter, t.x2 - end, t.y2 - quarter};
}

// Texts printed one right after the other touch; their ends may differ by the rounding of the measure.
bool Overlap(double a1, double a2, double b1, double b2) { return std::min(a2, b2) - std::max(a1, b1) > kEdge; }

} // namespace

// Pushes a new device-sized page, so pages_.back() always exists for the Draw calls. The caller's
// vector must outlive the canvas.
RecordedQtCanvas::RecordedQtCanvas(QPaintDevice& device, std::vector<PrintedPage>& pages, PictureSource pictures)
    : QtCanvas(device, std::move(pictures)), pages_(pages)
{
    pages_.push_back(PrintedPage{static_cast<double>(DeviceWidth()), static_cast<double>(DeviceHeight()), {}, {}, {}, {}, {}, {}});
}

void RecordedQtCanvas::DrawLine(double x1, double y1, double x2, double y2, Colour colour)
{
    PrintedPage& page = pages_.back();
    page.lines.push_back({DeviceX(x1), DeviceY(y1), DeviceX(x2), DeviceY(y2), Next(page)});
    QtCanvas::DrawLine(x1, y1, x2, y2, colour);
}

void RecordedQtCanvas::DrawBox(double x1, double y1, double x2, double y2, Colour colour, BoxKind kind)
{
    PrintedPage& page = pages_.back();
    const double l = DeviceX(x1), t = DeviceY(y1), r = DeviceX(x2), b = DeviceY(y2);
    // Each side is its own line with its own order, so a side is checked against texts like any
    // line.
    for (const PrintedLine& side : {PrintedLine{l, t, r, t}, PrintedLine{r, t, r, b}, PrintedLine{r, b, l, b}, PrintedLine{l, b, l, t}})
        page.lines.push_back({side.x1, side.y1, side.x2, side.y2, Next(page)});
    if (kind == BoxKind::Filled)
        page.covers.push_back({std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b), Next(page), {}});
    QtCanvas::DrawBox(x1, y1, x2, y2, colour, kind);
}

void RecordedQtCanvas::DrawCircle(double x, double y, double radius, Colour colour)
{
    PrintedPage& page = pages_.back();
    page.circles.push_back({DeviceX(x), DeviceY(y), DeviceWidthOf(radius), Next(page)});
    QtCanvas::DrawCircle(x, y, radius, colour);
}

void RecordedQtCanvas::DrawPoint(double x, double y, Colour colour)
{
    PrintedPage& page = pages_.back();
    page.points.push_back({DeviceX(x), DeviceY(y), 0, Next(page)});
    QtCanvas::DrawPoint(x, y, colour);
}

void RecordedQtCanvas::DrawText(double x, double y, const std::string& text)
{
    const double startX = DeviceX(x), startY = DeviceY(y);
    // A text that starts within 0.01 px of the last text's end continues that phrase; anything
    // else opens a new one.
    if (std::abs(startX - endX_) > 0.01 || std::abs(startY - endY_) > 0.01) ++phrase_;
    // The end includes trailing blanks, because the whole string is measured.
    endX_ = startX + DeviceTextWidth(text);
    endY_ = startY;
    // An opaque text records a cover of its full box, blanks included, before the text itself. The
    // cover's order is therefore one less than the text's.
    if (!font.transparent)
        pages_.back().covers.push_back({std::min(startX, endX_), startY, std::max(startX, endX_), startY + DeviceLineHeight(),
                                        Next(pages_.back()), text});
    // A text made only of blanks leaves a cover but no text entry.
    const std::size_t first = text.find_first_not_of(' ');
    if (first != std::string::npos) {
        const std::size_t last = text.find_last_not_of(' ');
        // For "  AB", first is 2 and last is 3, so lead is the width of "  " and the ink spans
        // only "AB".
        const double lead = DeviceTextWidth(text.substr(0, first));
        const double inked = DeviceTextWidth(text.substr(first, last - first + 1));
        const double left = DeviceX(x) + lead, top = DeviceY(y);
        PrintedPage& page = pages_.back();
        page.texts.push_back({text, left, top, left + inked, top + DeviceLineHeight(), font, Next(page), phrase_,
                              DeviceWidthOf(average_.Of(*this))});
    }
    QtCanvas::DrawText(x, y, text);
}

void RecordedQtCanvas::DrawPicture(const std::string& picture, double x, double y, double width, double height)
{
    const double x1 = DeviceX(x), y1 = DeviceY(y), x2 = DeviceX(x + width), y2 = DeviceY(y + height);
    // Pictures get normalised corners but no order number.
    pages_.back().pictures.push_back({picture, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
    QtCanvas::DrawPicture(picture, x, y, width, height);
}

std::vector<std::string> PicturesPastThePage(const PrintedPage& page)
{
    // kEdge lets a box end up to 0.01 px past an edge and still count as on the page.
    std::vector<std::string> cut;
    for (const PrintedPicture& p : page.pictures)
        if (p.x1 < -kEdge || p.y1 < -kEdge || p.x2 > page.width + kEdge || p.y2 > page.height + kEdge) cut.push_back(p.name);
    return cut;
}

PageContents ContentsOf(const PrintedPage& page)
{
    return {page.texts, page.lines, page.circles, page.pictures, page.covers, page.points};
}

std::vector<std::string> TextsPastThePage(const PrintedPage& page)
{
    std::vector<std::string> cut;
    for (const PrintedText& t : page.texts)
        if (t.x1 < -kEdge || t.y1 < -kEdge || t.x2 > page.width + kEdge || t.y2 > page.height + kEdge) cut.push_back(t.text);
    return cut;
}

std::vector<std::string> TextsOverTexts(const PrintedPage& page)
{
    std::vector<std::string> pairs;
    for (std::size_t a = 0; a < page.texts.size(); ++a)
        for (std::size_t b = a + 1; b < page.texts.size(); ++b) {
            const PrintedText& i = page.texts[a];
            const PrintedText& j = page.texts[b];
            const bool reprint = Reprinted(i, j);
            // Lines that only touch are apart: they must share more than a quarter of the lower one's height.
            const double down = std::min(i.y2, j.y2) - std::max(i.y1, j.y1);
            const double lower = std::min(i.y2 - i.y1, j.y2 - j.y1);
            // Texts of different phrases get i's span widened by a fifth of the lower height. With
            // a lower height of 10, gap is 2, so a text starting 1.5 px after i ends still
            // overlaps by 0.5 and is reported.
            const double gap = i.phrase == j.phrase ? 0 : 0.2 * lower;
            if (!reprint && Overlap(i.x1 - gap, i.x2 + gap, j.x1, j.x2) && down > 0.25 * lower)
                pairs.push_back(i.text + " | " + j.text);
        }
    return pairs;
}

std::vector<std::string> TextsCrossedByLines(const PrintedPage& page)
{
    std::vector<std::string> crossed;
    for (const PrintedText& t : page.texts) {
        const Inner box = InnerOf(t);
        for (const PrintedLine& l : page.lines) {
            // An opaque text painted after the line lies on its own cover, which hides the line.
            // Lines painted later are still counted.
            const bool hidden = !t.font.transparent && t.order > l.order;
            if (!hidden && LineCrossesBox(l, box.x1, box.y1, box.x2, box.y2)) {
                crossed.push_back(t.text);
                break;
            }
        }
    }
    return crossed;
}

std::string HeadingAtTheFoot(const PrintedPage& page)
{
    const PrintedText* lowest = nullptr;
    for (const PrintedText& t : page.texts)
        if (t.font.size >= 8 && (!lowest || t.y1 > lowest->y1)) lowest = &t;
    return lowest && lowest->font.bold && lowest->font.size >= 11 ? lowest->text : std::string();
}

bool RepeatsTheHeader(const PrintedPage& page, const PrintedPage& first)
{
    for (const PrintedText& t : page.texts) {
        // Only texts whose foot lies in the top tenth count. Passing the first page as both
        // arguments compares it with itself.
        if (t.y2 > page.height / 10) continue;
        for (const PrintedText& f : first.texts)
            if (f.text == t.text && f.y2 < first.height / 3) return true;
    }
    return false;
}

std::string LineFrom(const PrintedPage& page, const std::string& text)
{
    // When several texts have the same string, the first one found anchors the line.
    const auto found = std::find_if(page.texts.begin(), page.texts.end(), [&](const PrintedText& t) { return t.text == text; });
    if (found == page.texts.end()) return {};
    std::vector<const PrintedText*> line;
    for (const PrintedText& t : page.texts)
        if (std::abs(t.y1 - found->y1) < 0.5 && t.x1 >= found->x1) line.push_back(&t);
    std::sort(line.begin(), line.end(), [](const PrintedText* a, const PrintedText* b) { return a->x1 < b->x1; });
    std::string joined;
    for (const PrintedText* t : line) joined += t->text;
    return joined;
}

} // namespace qo::test
