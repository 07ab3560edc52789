#pragma once
// The print model of the data sheets over a canvas: print items at the text
// position, tabs to character columns, ended lines, the layout state of the
// section list and the sheet's line step.
//
// - A print item continues the current text line; EndLine ends it (x returns
//   to the left edge, y grows by one line of the font).
// - Column n starts (n - 1) average character widths of the current font
//   right of the left edge; a fractional column is rounded (halves to even),
//   a column below 1 counts as 1. A tab to a column that the text position
//   has already passed ends the line and uses that column of the next line.
// - Numbers print in the numeric print form: a blank or minus, the shortest
//   decimal form as the screen writes it (a single with at most 7
//   significant digits, the zero before the point of a fraction below 1), a
//   trailing blank (" 0.5 ", "-26 ", " 12 ").
// - A step that fails (an index outside the model's arrays, a division by
//   zero) is skipped under Step, and the first such error is kept for one
//   report when the drawing ends; the drawing goes on with the next step.
//
// The one-page sheet and the two-page sheet differ in their line step and in
// a few layout values; the section blocks ask the writer, never the sheet.
#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/Canvas.h"
#include "sheets/SheetColumns.h"

namespace qo {

enum class SheetKind : std::uint8_t {
    OnePage, // landscape, Russian or English, columns of 16 and 33 lines
    TwoPage  // portrait, Russian, section bands, at most two pages
};

// An error of one drawing step, as the end-of-drawing report shows it.
struct SheetError {
    int number = 0;
    std::string description;
    bool operator==(const SheetError&) const = default;
};

// A failure of a drawing step with the number the report shows.
class SheetFault : public std::runtime_error {
public:
    SheetFault(int number, const std::string& description) : std::runtime_error(description), number_(number) {}
    int Number() const { return number_; }

private:
    int number_;
};

inline constexpr int kInvalidCall = 5;
inline constexpr int kSubscriptOutOfRange = 9;
inline constexpr int kDivisionByZero = 11;
// Throws the fault of an index outside an array.
[[noreturn]] void IndexFault();

class SheetWriter {
public:
    SheetWriter(Canvas& target, SheetKind kind, int langEng);
    virtual ~SheetWriter() = default;
    SheetWriter(const SheetWriter&) = delete;
    SheetWriter& operator=(const SheetWriter&) = delete;

    Canvas& Target() { return target_; }
    SheetKind Kind() const { return kind_; }
    bool OnePage() const { return kind_ == SheetKind::OnePage; }
    // English texts: the one-page sheet by the language, the two-page sheet never.
    bool English() const { return english_; }
    // The text of the sheet's language.
    const char* Lang(const char* russian, const char* english) const { return english_ ? english : russian; }

    // Print items; each continues the current text line.
    SheetWriter& Text(const std::string& text);
    SheetWriter& Num(float value);
    template <typename Integer>
        requires std::is_integral_v<Integer>
    SheetWriter& Num(Integer value)
    {
        return Text(IntegerPrintForm(static_cast<long long>(value)));
    }
    SheetWriter& Tab(double column);
    // A tab that keeps to the text line: to column n, or, when the position
    // has passed it or stands less than an average character's width
    // before it (a label as wide as its tab in the printed font), that
    // width on, so that a value stays on its label's line and apart from it.
    SheetWriter& TabOnLine(double column);
    // Ends the text line (a blank line when nothing was printed on it).
    SheetWriter& EndLine();

    // Font size in points and weight; the name stays.
    void SetFont(double size, bool bold);
    void SetBold(bool bold);
    // Height of one text line ("1") in the current font, in target units.
    double TH() const { return target_.TextHeight(); }
    // Width of one print column in the current font, in target units: the
    // font's average character width, measured on the target.
    double ColumnWidth() const { return average_.Of(target_); }
    // Left edge of print column n of the current font.
    double ColumnLeft(double column) const;
    // Room from the print position to the next column of the section list,
    // a blank before it kept free, in the current font.
    double RoomInColumn() const;

    // The column at which the current block's labels stand, and its values.
    double X = 1.0;
    double ValueColumn() const { return X + (OnePage() ? 18 : 20); }
    // Print columns from one column of the section list to the next.
    double ColumnStep() const { return OnePage() ? kOnePageColumnStep : kTwoPageColumnStep; }
    static constexpr double kOnePageColumnStep = 31, kTwoPageColumnStep = 34;

    // Two-page layout: the block size that a block announces before its
    // first line step, the lines of the block in the current column, the
    // top of the current band and the lowest line reached.
    std::uint8_t blockSize = 0;
    int lineCount = 0;
    double bandTop = 0;
    double lowestLine = 0;

    // Follows every line a block ends: counts it and moves to the next
    // column (or page) when the sheet's rule says so.
    virtual void LineStep() = 0;
    // Raises the lowest-line mark to the print position: the line steps do,
    // and a line that has none, so that the next band starts below it.
    void MarkLowestLine();
    // A group of `lines` text lines of the current font is about to be
    // printed from the print position: a sheet that goes on over pages
    // starts the next one when the group would reach its footer; the
    // one-page sheets print where they stand.
    virtual void KeepOnPage(int /*lines*/) {}
    // A heading and the first line of its block, `lines` text lines of the
    // current font in all, are about to be printed from the print position:
    // a sheet whose column would end before the last of them moves to the
    // top of the next column first (true; the caller tabs to column X
    // again), so that a heading never ends a column. The two-page sheet
    // keeps its groups with KeepOnPage.
    virtual bool KeepInColumn(int /*lines*/) { return false; }
    // The section list starts below its heading (two-page sheet: the band
    // top one line above the current line).
    virtual void StartSectionColumns();

    // The block whose title line (its first, in bold) has just been printed;
    // a block that goes on in the next column of the one-page sheet prints
    // the title again at that column's top, at the first tab to column X,
    // so that no column starts with lines whose block it does not name.
    // OpenBlock takes the title in the current font; CloseBlock: what
    // follows belongs to no block.
    void OpenBlock(const std::string& title)
    {
        blockTitle_ = title;
        titleFont_ = target_.font;
    }
    void CloseBlock();

    // Two-page sheet: a band below a black rule across the page at the lowest
    // line; X restarts at 1 and the print position stands at the rule's right
    // end, one line above the lowest line, so that the first tab to column X
    // continues just below the rule. SectionBandStart also restarts the
    // block's line count; OpenBand keeps it.
    void OpenBand();
    void SectionBandStart();

    // Runs one drawing step; a failure skips the rest of the step and keeps
    // the first error for the report at the end.
    template <typename Action>
    void Step(Action&& action)
    {
        try {
            action();
        } catch (...) {
            Keep(std::current_exception());
        }
    }
    const std::optional<SheetError>& PendingError() const { return pendingError_; }

    static std::string IntegerPrintForm(long long value);

protected:
    // The block goes on in a new column: its title is owed there.
    void OweBlockTitle() { titleOwed_ = !blockTitle_.empty(); }

private:
    void Keep(std::exception_ptr error);
    // Prints the owed title on its own line at column X, over the column's
    // count of block lines, so that the column flow stays as it was.
    void RepeatBlockTitle();

    Canvas& target_;
    SheetKind kind_;
    bool english_;
    AverageCharWidth average_;
    std::optional<SheetError> pendingError_;
    std::string blockTitle_;
    Font titleFont_;
    bool titleOwed_ = false;
};

// The one-page sheet's line step: columns of 16 lines from the column top,
// 31 print columns apart; from the sixth column on, 33 lines (the counter
// is never reset, so the sixth column ends at line 99).
class OnePageSheetWriter : public SheetWriter {
public:
    OnePageSheetWriter(Canvas& target, int langEng) : SheetWriter(target, SheetKind::OnePage, langEng) {}

    // The section list starts: X at column 1, the column top at the current y.
    void StartSectionColumns() override;
    void LineStep() override;

    double columnTop = 0;
    int lineCounter = 0;
    int columnCounter = 0;
};

} // namespace qo
