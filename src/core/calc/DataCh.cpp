#include "calc/DataCh.h"

#include "unit/ElementComposition.h"

namespace qo {

namespace {

// Element composition and free areas of the sections, by family.
void RecomputeComposition(Model& m)
{
    if (m.UnitType != 0 && m.UnitType != 8) return;
    ElmtChart(m);
    Fmin(m, m.SizeNo);
}

// The selection results of both sides (static pressure, working air flow,
// pressure loss in the unit, free pressure) and the columns of the section
// table that the fan selections fill: pressure drops (7) and, for compact
// units, the stream (8). While windows are filled the table keeps its texts.
void ClearResults(Model& m)
{
    for (auto* boxes : {&m.Text2, &m.Text3, &m.Text9, &m.Text10})
        for (TextBoxState& box : *boxes) box.Text.clear();
    if (m.FormFill == 1) return;
    GridContents& table = m.Tables.MSFlexGrid1;
    for (int row = 1; row < table.Rows(); ++row)
        for (int col : {7, 8})
            if (col < table.Cols) table.At(row, col).clear();
}

} // namespace

void DataCh(Model& m)
{
    m.CalcOk = 0;
    if (m.PropTabSw == 1 || m.PropElmSw == 1) return;
    m.InCalc = 0;
    m.SecDP = {};
    m.SecDP2 = {};
    m.DPint = {};
    m.FanDes = {};
    m.SndIn = {};
    m.SndOut = {};
    m.SndSur = {};
    m.Label4 = m.LangEng == 0 ? "Расчёт не был проведён!" : "Stop!";
    m.Label4Color = QbColor::LightRed;
    m.mnuSaveEnabled = true;
    m.mnuRunEnabled = true;
    m.mnuAcousticEnabled = false;
    ClearResults(m);
    RecomputeComposition(m);
}

} // namespace qo
