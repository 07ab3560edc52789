#include "model/RunResults.h"

#include "model/Model.h"

namespace qo {

bool ResultsValid(const Model& m) { return m.run.CalcOk == 1; }

void ClearRunResults(Model& m)
{
    static_cast<CircuitResults&>(m.circuits) = {};
    static_cast<CoilResults&>(m.elements) = {};
    static_cast<SectionDrops&>(m.sections) = {};
    m.view.acoustic.rows.reset();
    m.view.main.Picture3Chart = {};
    ++m.view.main.Picture3Redraws;
    m.view.props.CompactChart = {};
    ++m.view.props.Picture1Redraws;
}

} // namespace qo
