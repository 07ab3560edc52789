/*
 * Implements the print model over a Canvas. Text and Num print at the position, and Tab, TabOnLine
 * and EndLine move it. Keep records the first failure that Step catches. The two-page band layout
 * and the one-page column step both set X and the y position.
 */
#include "sheets/SheetWriter.h"

#include <algorithm>
#include <cmath>

#include "numbers/Numbers.h"

namespace qo {
void IndexFault() { throw SheetFault(kSubscriptOutOfRange, "Subscript out of range"); }

// English depends on the language only for the one-page sheet.
SheetWriter::SheetWriter(Canvas& target, SheetKind kind, int langEng)
    : target_(target), kind_(kind), english_(kind == SheetKind::OnePage && langEng == 1)
{
}

SheetWriter& SheetWriter::Text(const std::string& text)
{
    // Empty items print nothing, so a "" value leaves the position unchanged.
    if (!text.empty()) target_.Print(text);
    return *this;
}

SheetWriter& SheetWriter::Num(float value) { return Text(PrintNum(value)); }

std::string SheetWriter::IntegerPrintForm(long long value)
{
    // 12 gives " 12 " and -26 gives "-26 ": the minus takes the lead blank's place.
    return (value < 0 ? "" : " ") + std::to_string(value) + " ";
}

double SheetWriter::ColumnLeft(double column) const
{
    // Column 2.5 rounds to 2, one width in; 0.3 rounds to 0 and is lifted to 1, the left edge.
    const double n = std::max(1.0, RoundHalfEven(column));
    return (n - 1) * ColumnWidth();
}

double SheetWriter::RoomInColumn() const
{
    return ColumnLeft(X + ColumnStep()) - target_.CurrentX - target_.TextWidth(" ");
}

void SheetWriter::CloseBlock()
{
    blockTitle_.clear();
    titleOwed_ = false;
}

void SheetWriter::RepeatBlockTitle()
{
    titleOwed_ = false;
    // The column position is taken in the title's normal-weight font, where the title's first
    // print stood, and the bold comes on just for the print. The caller's font is restored
    // afterwards.
    const Font kept = target_.font;
    // Where the block's lines in normal weight stand, as the title's first print did.
    target_.font = titleFont_;
    target_.font.bold = false;
    target_.CurrentX = ColumnLeft(X);
    target_.font.bold = true;
    target_.Print(blockTitle_);
    target_.EndLine();
    target_.font = kept;
}

SheetWriter& SheetWriter::Tab(double column)
{
    // Only a tab to exactly column X prints an owed title.
    if (titleOwed_ && column == X) RepeatBlockTitle();
    const double left = ColumnLeft(column);
    // A position already past the column (beyond rounding) continues on the next line.
    if (target_.CurrentX > left + 1e-6 * ColumnWidth()) target_.EndLine();
    target_.CurrentX = left;
    return *this;
}

SheetWriter& SheetWriter::TabOnLine(double column)
{
    // At least an average character's width after what the line holds, so
    // that a label as wide as its tab stands clearly apart from its value.
    const double charOn = target_.CurrentX > 0 ? target_.CurrentX + ColumnWidth() : 0;
    // At line start (x 0) the column edge is used as is; otherwise, for example, x 10 with width 2
    // gives at least 12.
    target_.CurrentX = std::max(ColumnLeft(column), charOn);
    return *this;
}

SheetWriter& SheetWriter::EndLine()
{
    target_.EndLine();
    return *this;
}

void SheetWriter::SetFont(double size, bool bold)
{
    target_.font.size = size;
    target_.font.bold = bold;
}

void SheetWriter::SetBold(bool bold) { target_.font.bold = bold; }

void SheetWriter::Keep(std::exception_ptr error)
{
    // Only the first error is kept; later failures in the same drawing are dropped.
    if (pendingError_) return;
    try {
        std::rethrow_exception(error);
    } catch (const SheetFault& fault) {
        pendingError_ = SheetError{fault.Number(), fault.what()};
    } catch (const std::out_of_range&) {
        pendingError_ = SheetError{kSubscriptOutOfRange, "Subscript out of range"};
    } catch (const std::exception& other) {
        pendingError_ = SheetError{kInvalidCall, other.what()};
    } catch (...) {
        pendingError_ = SheetError{kInvalidCall, "Invalid procedure call"};
    }
}

void SheetWriter::MarkLowestLine() { lowestLine = std::max(lowestLine, target_.CurrentY); }

void SheetWriter::StartSectionColumns() { bandTop = target_.CurrentY - TH(); }

void SheetWriter::OpenBand()
{
    X = 1.0;
    // The rule is drawn at the lowest line, and bandTop sits one text line above it. The y
    // position is set again after the rule, so the print position stays there whatever drawing the
    // rule leaves.
    bandTop = lowestLine - TH();
    target_.CurrentY = bandTop;
    target_.Line(0, bandTop + TH(), target_.ScaleWidth(), bandTop + TH(), QbColor::Black);
    target_.CurrentY = lowestLine - TH();
}

void SheetWriter::SectionBandStart()
{
    OpenBand();
    lineCount = 0;
}

void OnePageSheetWriter::StartSectionColumns()
{
    X = 1.0;
    columnTop = Target().CurrentY;
    lineCounter = 0;
    columnCounter = 0;
}

void OnePageSheetWriter::LineStep()
{
    ++lineCounter;
    // The first five columns end every 16 lines. lineCounter is never reset, so after 80 lines the
    // next multiple of 33 is 99, and the sixth column holds only 19 lines.
    const int columnLength = columnCounter >= 5 ? 33 : 16;
    if (lineCounter % columnLength != 0) return;
    Target().CurrentY = columnTop;
    X += kOnePageColumnStep;
    ++columnCounter;
}

} // namespace qo
