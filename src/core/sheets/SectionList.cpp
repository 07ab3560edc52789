#include "sheets/SectionList.h"

#include "sheets/SectionDispatch.h"
#include "sheets/SheetValues.h"

namespace qo {
namespace {

// Text lines a heading of the two-page sheet needs below it on its page:
// itself and the first lines of its block.
constexpr int kHeadingWithItsBlock = 12;

void ListHeading(const Model& m, SheetWriter& w)
{
    const bool twoStreams = m.sections.TwoTier != 0;
    if (w.OnePage()) {
        w.SetFont(3, false);
        w.EndLine();
        w.StartSectionColumns();
        w.SetFont(10, true);
        w.Text(twoStreams ? w.Lang("Секции притока", "Supply") : w.Lang("Секции", "Sections")).EndLine();
        w.LineStep();
        w.SetFont(kListFontSize, false);
        return;
    }
    w.lowestLine = 0;
    w.KeepOnPage(kHeadingWithItsBlock);
    w.EndLine();
    w.SetFont(12, true);
    w.Text(twoStreams ? "Блоки притока" : "Блоки").EndLine();
    w.SetFont(10, false);
    w.StartSectionColumns();
    w.LineStep();
}

void ExhaustHeading(SheetWriter& w)
{
    w.CloseBlock();
    if (w.OnePage()) {
        w.Tab(w.X);
        // The heading goes to the next column with the next block's title and first line.
        if (w.KeepInColumn(3)) w.Tab(w.X);
        w.SetFont(9, true);
        w.Text(w.Lang("Секции вытяжки", "Exhaust")).EndLine();
        w.LineStep();
        w.SetFont(kListFontSize, false);
        return;
    }
    w.Target().CurrentY = w.lowestLine - w.TH();
    // The heading goes to the next page with the first lines of its block.
    w.KeepOnPage(kHeadingWithItsBlock);
    w.Tab(w.X).EndLine();
    w.SetFont(12, true);
    w.Text("Блоки вытяжки").EndLine();
    w.LineStep();
    w.SetFont(10, false);
}

// The next position belongs to another circuit and this one to the supply circuit.
bool SupplyEndsAt(const Model& m, int i)
{
    if (i >= m.sections.NSec) return false;
    const int side = PositionValue(m.sections.SecSide, i);
    return side == 0 && PositionValue(m.sections.SecSide, i + 1) != side;
}

} // namespace

void PrintSectionList(const Model& m, SheetWriter& w)
{
    ListHeading(m, w);
    for (int i = 1; i <= m.sections.NSec; ++i) {
        if (!w.OnePage()) w.SectionBandStart();
        w.Step([&] { DrawSectionBlock({m, w, i}); });
        bool exhaustFollows = false;
        w.Step([&] { exhaustFollows = SupplyEndsAt(m, i); });
        if (exhaustFollows) ExhaustHeading(w);
    }
    w.CloseBlock();
}

} // namespace qo
