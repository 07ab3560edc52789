#pragma once
// A sheet's pages as the device that prints them shows them: a canvas on a
// Qt paint device that paints as the print windows paint and keeps, in
// device pixels, the box of every text (measured with that device's font
// metrics), every line and every filled box it drew, so that a test reads
// where the ink of each text stands on the printed page.
#include <string>
#include <vector>

#include "QtCanvas.h"
#include "core/sheets/PageLayout.h"

namespace qo::test {

using PrintedText = PageText; // the ink: the text's box less its leading and trailing blanks
using PrintedLine = PageLine;

using PrintedPicture = PagePicture; // device pixels

struct PrintedPage {
    double width = 0, height = 0; // device pixels
    std::vector<PrintedText> texts;
    std::vector<PrintedLine> lines;
    std::vector<PrintedPicture> pictures;
    std::vector<PageCircle> circles;
    std::vector<PageCover> covers;
    std::vector<PageCircle> points;
};

// The page's texts, lines, circles and pictures, for the checks every page goes through.
PageContents ContentsOf(const PrintedPage& page);

// A QtCanvas that records what it paints onto the current page of `pages`.
class RecordedQtCanvas : public QtCanvas {
public:
    RecordedQtCanvas(QPaintDevice& device, std::vector<PrintedPage>& pages, PictureSource pictures = {});

protected:
    void DrawLine(double x1, double y1, double x2, double y2, Colour colour) override;
    void DrawBox(double x1, double y1, double x2, double y2, Colour colour, BoxKind kind) override;
    void DrawCircle(double x, double y, double radius, Colour colour) override;
    void DrawPoint(double x, double y, Colour colour) override;
    void DrawText(double x, double y, const std::string& text) override;
    void DrawPicture(const std::string& picture, double x, double y, double width, double height) override;

private:
    std::vector<PrintedPage>& pages_;
    double endX_ = -1, endY_ = -1; // device point where the last text ended
    int phrase_ = 0;
    AverageCharWidth average_;
};

// "text" for every text whose ink passes an edge of its page.
std::vector<std::string> TextsPastThePage(const PrintedPage& page);
// "name" for every picture whose box passes an edge of its page.
std::vector<std::string> PicturesPastThePage(const PrintedPage& page);
// "first | second" for every two texts whose ink meets, or, on one text
// line and of different phrases, stands closer than a fifth of the line's
// height (a text run into the next one).
std::vector<std::string> TextsOverTexts(const PrintedPage& page);
// "text" for every text through whose letters a line runs (through its
// middle half, along it or across it), unless the text was painted later on
// its own white box, which hides the line there.
std::vector<std::string> TextsCrossedByLines(const PrintedPage& page);
// The heading (bold, 11 pt or more) that stands lowest on the page above its
// footer (the texts below 8 pt), with no line of its block under it; empty
// when the lowest text is no heading.
std::string HeadingAtTheFoot(const PrintedPage& page);
// True when a text of the top tenth of `page` stands in the top third of `first`.
bool RepeatsTheHeader(const PrintedPage& page, const PrintedPage& first);
// The texts of the page that stand on one text line with `text` and after it, joined.
std::string LineFrom(const PrintedPage& page, const std::string& text);

} // namespace qo::test
