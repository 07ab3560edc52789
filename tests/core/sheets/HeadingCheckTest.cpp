// The heading check of the printed and recorded pages: a heading whose
// block goes on at the top of the next column is found; a heading followed
// by its block beside it, under it on the next line, by a drawing it names
// or by the rest of its own line is not, and a message is no heading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sheets/PageLayout.h"

namespace qo {
namespace {

// Texts 20 units high, a character 10 wide; the heading bold 12 pt, the
// other texts regular 9 pt, each its own phrase, printed in the order given.
struct DrawnHeadingPage {
    test::PageContents contents;

    void Text(const std::string& text, double x, double y, bool heading = false)
    {
        test::PageText t;
        t.text = text;
        t.x1 = x, t.y1 = y, t.x2 = x + 10.0 * static_cast<double>(text.size()), t.y2 = y + 20;
        t.font.bold = heading;
        t.font.size = heading ? 12 : 9;
        t.order = static_cast<int>(contents.texts.size() + contents.lines.size());
        t.phrase = static_cast<int>(contents.texts.size());
        t.charWidth = 10;
        contents.texts.push_back(t);
    }
    void Line(double x1, double y1, double x2, double y2)
    {
        contents.lines.push_back({x1, y1, x2, y2, static_cast<int>(contents.texts.size() + contents.lines.size())});
    }
};

TEST(HeadingCheck, FindsAHeadingWhoseBlockGoesOnInTheNextColumnOnly)
{
    struct Case {
        const char* name;
        void (*after)(DrawnHeadingPage&); // what follows the heading "Block title" at (300, 480)
        bool alone;
    };
    const Case cases[] = {
        {"its first line at the top of the next column", [](DrawnHeadingPage& p) { p.Text("first line", 700, 0); }, true},
        {"nothing after it", [](DrawnHeadingPage&) {}, true},
        {"only a rule under it", [](DrawnHeadingPage& p) { p.Line(0, 510, 800, 510); }, true},
        {"its first line under it", [](DrawnHeadingPage& p) { p.Text("first line", 300, 500); }, false},
        {"its block beginning beside it on the next line", [](DrawnHeadingPage& p) { p.Text("first line", 450, 502); }, false},
        {"the drawing it names three lines under it", [](DrawnHeadingPage& p) { p.Line(340, 560, 340, 700); }, false},
        {"its own line going on at the left", [](DrawnHeadingPage& p) { p.Text("on its line", 0, 481); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawnHeadingPage page;
        page.Text("Block title", 300, 480, true);
        c.after(page);
        const std::vector<std::string> alone = test::HeadingsEndingAColumn(page.contents);
        EXPECT_EQ(alone, c.alone ? std::vector<std::string>{"Block title"} : std::vector<std::string>{});
    }
    DrawnHeadingPage message;
    message.Text("Attention! Not calculated.", 0, 480, true);
    EXPECT_EQ(test::HeadingsEndingAColumn(message.contents), std::vector<std::string>{});
}

} // namespace
} // namespace qo
