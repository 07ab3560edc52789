#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "platform/RecordingCanvas.h"
#include "sheets/SheetWriter.h"

namespace qo {
namespace {

// A canvas in pixels with size 10 text: columns 5 pixels wide, lines 15 high.
struct Page {
    RecordingCanvas canvas{2000, 2000};
    OnePageSheetWriter w{canvas, 0};
    Page() { w.SetFont(10, false); }
    // Turns a 1-based print column into its pixel x; column 19 gives (19 - 1) * 5 = 90.
    double Col(double n) const { return (n - 1) * 5; }
};

TEST(SheetWriter, NumbersTakeTheNumericPrintForm)
{
    struct Case {
        float value;
        const char* printed;
    };
    // Each case gets its own Page, so exactly one text is recorded. A value that is not negative
    // takes a leading blank where a minus would stand, every number ends with a blank, and a
    // fraction keeps its zero (0.5 prints as " 0.5 ").
    for (const Case& c : {Case{0.5f, " 0.5 "}, Case{-26, "-26 "}, Case{12.5f, " 12.5 "}, Case{0, " 0 "},
                          Case{-0.25f, "-0.25 "}, Case{1310, " 1310 "}, Case{3.3f, " 3.3 "}}) {
        Page p;
        p.w.Num(c.value);
        EXPECT_EQ(p.canvas.Texts(), std::vector<std::string>{c.printed}) << c.value;
    }
    Page p;
    // Num returns the writer, so calls chain, and integers of any width take the same form as
    // floats.
    p.w.Num(std::uint8_t{55}).Num(std::int16_t{-40}).Num(0);
    EXPECT_EQ(p.canvas.Texts(), (std::vector<std::string>{" 55 ", "-40 ", " 0 "}));
}

TEST(SheetWriter, TabsGoToColumnsOfTheAverageCharacterWidth)
{
    Page p;
    EXPECT_DOUBLE_EQ(p.w.ColumnWidth(), 5);
    p.w.Tab(19).Text("label");
    EXPECT_DOUBLE_EQ(p.canvas.FindText("label")->x1, p.Col(19));
    // Fractional columns round halves to even; columns below 1 count as 1.
    p.w.EndLine().Tab(2.5).Text("a").EndLine().Tab(-3).Text("b");
    EXPECT_DOUBLE_EQ(p.canvas.FindText("a")->x1, p.Col(2));
    EXPECT_DOUBLE_EQ(p.canvas.FindText("b")->x1, 0);
}

TEST(SheetWriter, APassedColumnContinuesOnTheNextLine)
{
    Page p;
    // "0123456789" is 10 characters, 50 pixels, which ends past column 5 at x 20, so "next" moves
    // down one line to y 15.
    p.w.Tab(1).Text("0123456789").Tab(5).Text("next");
    const Drawn* next = p.canvas.FindText("next");
    EXPECT_DOUBLE_EQ(next->x1, p.Col(5));
    EXPECT_DOUBLE_EQ(next->y1, 15);
    // Standing exactly at the column keeps the line.
    p.w.EndLine().Tab(1).Text("1234").Tab(5).Text("same");
    EXPECT_DOUBLE_EQ(p.canvas.FindText("same")->y1, 30);
}

TEST(SheetWriter, ValueColumnFollowsTheSheet)
{
    RecordingCanvas canvas;
    // The second argument sets English texts, which Lang then picks; X at 32 puts the value column
    // at 50.
    OnePageSheetWriter one(canvas, 1);
    one.X = 32;
    EXPECT_DOUBLE_EQ(one.ValueColumn(), 50);
    EXPECT_TRUE(one.English());
    EXPECT_STREQ(one.Lang("Секции", "Sections"), "Sections");
}

TEST(OnePageSheetWriter, ColumnsOfSixteenThenThirtyThreeLines)
{
    Page p;
    p.canvas.CurrentY = 300;
    p.w.StartSectionColumns();
    struct Expect {
        int step;
        double x;
    };
    // Line k is printed after k - 1 steps; the column X after step k.
    const Expect expected[] = {{15, 1}, {16, 32}, {32, 63}, {48, 94}, {64, 125}, {79, 125},
                               {80, 156}, {98, 156}, {99, 187}, {131, 187}, {132, 218}};
    // Each round prints one text at column X, ends the line and then steps. X moves on by 31
    // columns each time a column is left.
    int step = 0;
    for (const Expect& e : expected) {
        while (step < e.step) {
            p.w.Tab(p.w.X).Text("line").EndLine();
            p.w.LineStep();
            ++step;
        }
        EXPECT_DOUBLE_EQ(p.w.X, e.x) << "after step " << e.step;
    }
    // The 17th line stands at the top of the second column.
    const auto texts = p.canvas.OfKind(Primitive::Text);
    // texts[16] is the 17th line and stands back at the starting y of 300; texts[15], the 16th,
    // stands 15 lines of 15 pixels below that.
    EXPECT_DOUBLE_EQ(texts[16].y1, 300);
    EXPECT_DOUBLE_EQ(texts[16].x1, p.Col(32));
    EXPECT_DOUBLE_EQ(texts[15].y1, 300 + 15 * 15);
}

TEST(SheetWriter, AFailingStepIsSkippedAndTheFirstErrorKept)
{
    Page p;
    // What the step drew before its fault stays on the canvas, and the steps after it still run.
    p.w.Step([&] {
        p.w.Tab(1).Text("before");
        IndexFault();
    });
    p.w.Step([&] { throw SheetFault(kDivisionByZero, "Division by zero"); });
    p.w.Step([&] { p.w.Text("after"); });
    EXPECT_EQ(p.canvas.Texts(), (std::vector<std::string>{"before", "after"}));
    ASSERT_TRUE(p.w.PendingError());
    // Of the two faults, only the first, the subscript error, is kept; the later division by zero
    // does not replace it.
    EXPECT_EQ(*p.w.PendingError(), (SheetError{kSubscriptOutOfRange, "Subscript out of range"}));

    Page q;
    // A standard out_of_range thrown inside a step is recorded as a subscript error.
    q.w.Step([] { throw std::out_of_range("array::at"); });
    EXPECT_EQ(q.w.PendingError()->number, kSubscriptOutOfRange);
}

} // namespace
} // namespace qo
