#include "model/RunResults.h"

#include "model/Model.h"
#include "model/UnitFamily.h"

namespace qo {

RunResultParts ResultParts(Model& m)
{
    return {m.circuits, m.elements, m.sections, m.series, m.unit};
}

ConstRunResultParts ResultParts(const Model& m)
{
    return {m.circuits, m.elements, m.sections, m.series, m.unit};
}

bool ResultsValid(const Model& m) { return m.run.CalcOk == 1; }

bool UnitSizeKnown(const Model& m) { return Family(m) != UnitFamily::Compact || ResultsValid(m); }

} // namespace qo
