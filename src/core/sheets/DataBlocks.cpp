#include "sheets/DataBlocks.h"

#include <algorithm>

#include "model/RunResults.h"
#include "model/UnitFamily.h"
#include "sheets/SheetTexts.h"
#include "sheets/SheetUnitData.h"

namespace qo {
namespace {

// The exhaust stream's given and working values, eight columns right of
// the supply stream's: a five-digit flow keeps a character's width clear
// of its neighbour.
constexpr int kExhaustGiven = 40;
constexpr int kExhaustWorking = 58;
// The acoustic rows' labels, a character's width clear of the first band.
constexpr int kSoundLabelTab = 123;

// Back onto the text line just ended, so that the next items share it.
void LineUp(SheetWriter& w) { w.Target().CurrentY -= w.TH(); }

// Each row: the label, the supply bands (and the exhaust ones) on the
// label's line, then the totals.
void SoundTable(SheetWriter& w, const Model& m, bool two)
{
    Canvas& c = w.Target();
    const int lang = w.English() ? 1 : 0;
    w.Tab(134).Text(kSoundBandHeader[lang]);
    if (two) w.Tab(180).Text(kSoundBandHeader[lang]);
    for (const SoundTableRow& row : kSoundTableRows) {
        w.Tab(kSoundLabelTab).Text(w.Lang(row.onePageRu, row.onePageEn));
        const double top = c.CurrentY;
        for (int k = 3; k <= 9; ++k) {
            c.CurrentY = top;
            SoundLevel(w.Tab(5 * k + 119), m, row, 0, k).EndLine();
            if (two) {
                c.CurrentY = top;
                SoundLevel(w.Tab(5 * k + 165), m, row, 1, k).EndLine();
            }
        }
        c.CurrentY = top;
        SoundLevel(w.Tab(170), m, row, 0, 0);
        if (two) SoundLevel(w.Tab(216), m, row, 1, 0);
    }
    w.EndLine();
    if (!two) w.EndLine(); // a blank line before the method line
}

} // namespace

void DataBlocks(SheetWriter& w, const Model& m, const SheetChoices& choices)
{
    Canvas& c = w.Target();
    const int lang = w.English() ? 1 : 0;
    bool two = false;
    w.Step([&] { two = TwoStreams(m); });
    const auto& main = m.view.main;
    const bool sectional = Family(m) == UnitFamily::Sectional;
    // The working data and the levels are the run's: an uncalculated unit
    // has none, and their headings are left out with them.
    const bool valid = SelectionShown(m);
    w.Step([&] {
        w.SetFont(12, true);
        w.Text(two ? w.Lang("Исходные данные (Прит. / Выт.):", "Input data (Sup. / Exh.):")
                   : w.Lang("Исходные данные:", "Input data:"))
            .EndLine();
        w.SetFont(10, true);
        w.Text(w.Lang("Заданные данные:", "Input data:"));
        if (valid) w.Tab(41).Text(w.Lang("Рабочие параметры:", "Working Data:"));
        w.Tab(70).Text(w.Lang("Общие данные:", "Overall data:"));
        if (valid) w.Tab(115).Text(w.Lang("Акустические данные:", "Acoustic data:"));
        w.EndLine();
        w.SetFont(8, false);
    });
    const double top = c.CurrentY;
    // Rows of the given, working and overall data; each part of a row ends
    // its line and the next goes back onto it, so the two streams stand
    // side by side.
    w.Step([&] {
        w.Text(ShownCaption("frmQO", "Label2", lang)).Tab(32).Text(main.Text4[0].Text);
        if (valid) w.Tab(50).Text(main.Text3[0].Text);
        w.EndLine();
        if (two) {
            LineUp(w);
            w.Tab(kExhaustGiven).Text(main.Text4[1].Text);
            if (valid) w.Tab(kExhaustWorking).Text(main.Text3[1].Text);
            w.EndLine();
        }
        if (sectional) {
            LineUp(w);
            w.Tab(82).Text(ShownCaption("frmQO", "Label5", lang)).Tab(104).Num(m.unit.SizeNo).EndLine();
        }
    });
    w.Step([&] {
        w.Text(ShownCaption("frmQO", "Label9", lang)).Tab(32).Text(main.Text13[0].Text).EndLine();
        if (two) {
            LineUp(w);
            w.Tab(kExhaustGiven).Text(main.Text13[1].Text).EndLine();
        }
        if (valid) {
            LineUp(w);
            w.Tab(50).Text(main.Text10[0].Text).EndLine();
        }
        if (valid && two) {
            LineUp(w);
            w.Tab(kExhaustWorking).Text(main.Text10[1].Text).EndLine();
        }
        LineUp(w);
        w.Tab(82).Text(main.Label14.Caption).Tab(104).Text(main.Text5.Text).EndLine();
    });
    w.Step([&] {
        w.Text(PowerLabel(m, lang)).EndLine();
        if (valid) {
            LineUp(w);
            w.Tab(50).Text(main.Text7[0].Text).EndLine();
        }
        if (valid && two) {
            LineUp(w);
            w.Tab(kExhaustWorking).Text(main.Text7[1].Text).EndLine();
        }
        LineUp(w);
        if (!sectional && m.series.CoilFlag1 == 0) {
            w.Tab(82).Text(ShownCaption("frmQO", "Label13", lang)).Tab(104).Text(WholeMass(m)).EndLine();
            return;
        }
        w.Tab(82).Text(w.Lang("Сторона обсл.", "Side")).Tab(104).Text(main.Combo3.SelectedText()).EndLine();
        w.Tab(82).Text(ShownCaption("frmQO", "Label13", lang)).Tab(104).Text(WholeMass(m)).EndLine();
    });
    // The price stands under the overall data, clear of the acoustic table;
    // the main window of this version shows no price, so its value is empty.
    if (choices.prices) w.Step([&] { w.Tab(82).Text(w.Lang("Цена", "Price")).EndLine(); });
    const double below = c.CurrentY;
    c.CurrentY = top;
    if (valid) w.Step([&] { SoundTable(w, m, two); });
    c.CurrentY = std::max(c.CurrentY, below);
    if (sectional) w.Step([&] { w.Text(ShownCaption("frmProp", "Frame8", lang)).Tab(50).Text(SelectionMethod(m)).EndLine(); });
    w.EndLine();
    w.Step([&] { c.Line(0, c.CurrentY, c.ScaleWidth(), c.CurrentY, QbColor::Black); });
    c.CurrentX = 0;
}

} // namespace qo
