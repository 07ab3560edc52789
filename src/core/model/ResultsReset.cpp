#include "model/ResultsReset.h"

#include <tuple>

#include "model/Model.h"
#include "model/RunResults.h"

namespace qo {

bool ShowsRunResult(const Model& m, MainBox kind)
{
    return kind == MainBox::Result || (kind == MainBox::SeriesResult && Family(m) != UnitFamily::Sectional);
}

void ClearTableResults(Model& m)
{
    GridContents& table = m.sections.Tables.MSFlexGrid1;
    for (int row = 1; row < table.Rows(); ++row)
        for (int col : {7, 8})
            if (col < table.Cols) table.At(row, col).clear();
}

namespace {

// A part of the results emptied; the verdict by its own writer.
template <typename Part> void EmptyResultPart(Part& part) { part = Part{}; }
void EmptyResultPart(RunVerdict& verdict) { verdict.Set(Verdict::NotCalculated); }

// The results themselves: none is valid, none shown with a problem, every
// part empty.
void ResetResultParts(Model& m)
{
    std::apply([](auto&... part) { (EmptyResultPart(part), ...); }, ResultParts(m));
    // The working flows were the duty points of the selected fans; without
    // them each side works with its entered flow, as before the first run.
    m.circuits.AirFlow = m.circuits.AirFlowIn;
}

// What the windows show of the results.
void ClearShownResults(Model& m)
{
    MainWindowState& w = m.view.main;
    ForEachMainBox(w, [&](const std::string&, TextBoxState& box, MainBox kind) {
        if (ShowsRunResult(m, kind)) box.Text.clear();
    });
    w.List2.List.clear();
    w.List2.ListIndex = -1;
    if (m.run.FormFill != 1) ClearTableResults(m);
    w.Picture3Chart = {};
    ++w.Picture3Redraws;
    m.view.acoustic.rows.reset();

    PropWindowState& p = m.view.props;
    ForEachPropControl(p, [](const std::string&, PropControl& control, PropRole role) {
        if (role != PropRole::Page) control.Text = "";
    });
    p.Picture1Chart = PropChart::Logo;
    p.CompactChart = {};
    ++p.Picture1Redraws;
}

} // namespace

void ClearRunResults(Model& m)
{
    ResetResultParts(m);
    ClearShownResults(m);
}

} // namespace qo
