#include "sheets/TwoPageSheet.h"

#include <algorithm>
#include <cmath>

#include "platform/OleDate.h"
#include "model/UnitFamily.h"
#include "sheets/SheetFrame.h"
#include "sheets/SheetTexts.h"

namespace qo {
namespace {

constexpr const char* kSheetFont = "Times new roman cyr";

} // namespace

SheetPageView::SheetPageView(SheetPages& pages) : view(pages.StartPage(1), ViewCanvas::ClearMode::KeepBelow)
{
    view.Scale(0, 0, view.Below().ScaleWidth(), view.Below().ScaleHeight());
}

TwoPageSheetWriter::TwoPageSheetWriter(const Model& m, SheetPages& pages, const SheetChoices& choices)
    : SheetPageView(pages), SheetWriter(view, SheetKind::TwoPage, 0), m_(m), pages_(pages), choices_(choices)
{
}

std::string TwoPageDesignation(const Model& m, const SheetChoices& choices)
{
    const auto& main = m.view.main;
    if (choices.fullDesignation || Family(m) != UnitFamily::Sectional) return SheetDesignation(m);
    return main.Combo2.SelectedText() + (main.Combo3.ListIndex == 0 ? "L" : "P");
}

void TwoPageSheetWriter::StartPage()
{
    if (page_ > 0) {
        // The last band of the page is closed as a band below it would close it.
        if (lowestLine > 0) view.Line(0, lowestLine, view.ScaleWidth(), lowestLine, QbColor::Black);
        view.Retarget(pages_.StartPage(page_ + 1));
    }
    ++page_;
    view.font.name = kSheetFont;
    // The lines that go on on this page keep their own font, not the footer's.
    const Font lines = view.font;
    Footer();
    view.CurrentX = 0;
    view.CurrentY = 0;
    if (page_ > 1) Header();
    view.font = lines;
    bandTop = view.CurrentY;
    lowestLine = view.CurrentY;
}

void TwoPageSheetWriter::Header()
{
    Step([&] {
        SetFont(12, false);
        Text(TwoPageDesignation(m_, choices_)).EndLine();
        TitleRule(*this);
    });
}

void TwoPageSheetWriter::Footer()
{
    Step([&] {
        SetFont(7, false);
        // From the start of the foot line, wherever an interrupted line stood.
        view.CurrentX = 0;
        view.CurrentY = view.ScaleHeight() - 2 * TH();
        Tab(3).Text(DateTimeText(choices_.now) + " " + FooterVersionLine(m_));
        Tab(171).Text("Страница ").Num(page_).EndLine();
    });
}

void TwoPageSheetWriter::KeepOnPage(int lines)
{
    // Three lines above the page's foot keep the group clear of the footer.
    const double th = TH();
    if (view.CurrentY + (lines + 3) * th > view.ScaleHeight()) StartPage();
}

bool TwoPageSheetWriter::FullAt(double lowest) const
{
    const double th = TH();
    const double foot = view.ScaleHeight() - 1.8 * th;
    // The block-size test means something only for a band opened on this page.
    return lowest + 7 * th >= foot || (bandTop > 0 && foot - bandTop < blockSize * th / 3.5);
}

void TwoPageSheetWriter::LineStep()
{
    ++lineCount;
    MarkLowestLine();
    if (FullAt(lowestLine)) StartPage();
    if (blockSize / 4.0 > lineCount) return;
    NextColumn();
}

bool TwoPageSheetWriter::KeepInColumn(int lines)
{
    // A heading whose line step would start the next page goes there first
    // with the lines under it.
    if (FullAt(std::max(lowestLine, view.CurrentY + TH()))) {
        StartPage();
        return true;
    }
    // The column holds the lines up to the one that reaches blockSize / 4.
    const int columnLines = static_cast<int>(std::ceil(blockSize / 4.0));
    if (lineCount == 0 || lineCount + lines <= columnLines) return false;
    NextColumn();
    return true;
}

void TwoPageSheetWriter::NextColumn()
{
    const double th = TH();
    lineCount = 0;
    // The next column reaches as far as the one after it would start.
    if (ColumnLeft(X + 2 * kTwoPageColumnStep) > view.ScaleWidth()) {
        // No room for another column: the block goes on in a band below,
        // from the text line under its lowest line.
        bandTop = lowestLine - th;
        view.CurrentY = lowestLine;
        X = 1;
        return;
    }
    view.CurrentY = bandTop + th;
    X += kTwoPageColumnStep;
}

} // namespace qo
