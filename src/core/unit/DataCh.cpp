#include "unit/DataCh.h"

#include "model/UnitFamily.h"
#include "platform/OleDate.h"
#include "unit/ElementComposition.h"

namespace qo {

namespace {

// Element composition and free areas of the sections, by family.
void RecomputeComposition(Model& m)
{
    if (!Traits(m).sectionList) return;
    ElmtChart(m);
    Fmin(m, m.unit.SizeNo);
}

// The selection results of both sides (static pressure, working air flow,
// pressure loss in the unit, free pressure) and the columns of the section
// table that the fan selections fill: pressure drops (7) and, for compact
// units, the stream (8). While windows are filled the table keeps its texts.
void ClearResults(Model& m)
{
    for (auto* boxes : {&m.view.main.Text2, &m.view.main.Text3, &m.view.main.Text9, &m.view.main.Text10})
        for (TextBoxState& box : *boxes) box.Text.clear();
    if (m.run.FormFill == 1) return;
    GridContents& table = m.sections.Tables.MSFlexGrid1;
    for (int row = 1; row < table.Rows(); ++row)
        for (int col : {7, 8})
            if (col < table.Cols) table.At(row, col).clear();
}

} // namespace

void DataCh(Model& m)
{
    m.run.CalcOk = 0;
    if (m.run.PropTabSw == 1 || m.run.PropElmSw == 1) return;
    m.run.InCalc = 0;
    m.sections.SecDP = {};
    m.sections.SecDP2 = {};
    m.circuits.DPint = {};
    m.circuits.FanDes = {};
    m.circuits.SndIn = {};
    m.circuits.SndOut = {};
    m.circuits.SndSur = {};
    m.view.main.Label4 = m.unit.LangEng == 0 ? "Расчёт не был проведён!" : "Stop!";
    m.view.main.Label4Color = QbColor::LightRed;
    m.view.main.mnuSaveEnabled = true;
    m.view.main.Toolbar1Button[3].Enabled = true;
    m.view.main.mnuRunEnabled = true;
    m.view.main.mnuAcousticEnabled = false;
    ClearResults(m);
    RecomputeComposition(m);
    m.view.info.Label2 = OleDateNow();
    if (Family(m) == UnitFamily::Sectional) m.circuits.FanMark = {};
}

} // namespace qo
