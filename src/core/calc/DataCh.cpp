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
    RecomputeComposition(m);
}

} // namespace qo
