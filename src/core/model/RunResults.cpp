/*
 * Holds the run verdict's one writer and the predicates that read the verdict through the model's
 * run state. ResultParts gives references into the model's own parts, which carry the result parts
 * as their bases.
 */
#include "model/RunResults.h"

#include "model/Model.h"
#include "model/UnitFamily.h"

namespace qo {

void RunVerdict::Set(Verdict verdict, int position)
{
    const bool problem = verdict == Verdict::ElementProblem;
    const bool knownBefore = elementProblem_ && problemPos_ != 0;
    calcOk_ = verdict == Verdict::Valid ? 1 : 0;
    // A repeated element problem keeps the first position: Set(ElementProblem, 4), then
    // Set(ElementProblem, 9), leaves 4. A position outside 1..255 becomes 0, so a later problem
    // can still take one.
    if (!(problem && knownBefore)) problemPos_ = problem && position > 0 && position <= 255 ? static_cast<std::uint8_t>(position) : 0;
    elementProblem_ = problem;
}

RunResultParts ResultParts(Model& m)
{
    return {m.run, m.circuits, m.elements, m.sections, m.series, m.unit};
}

ConstRunResultParts ResultParts(const Model& m)
{
    return {m.run, m.circuits, m.elements, m.sections, m.series, m.unit};
}

bool ResultsValid(const Model& m) { return m.run.CalcOk() == 1; }

bool ElementProblemShown(const Model& m) { return !ResultsValid(m) && m.run.ElementProblem(); }

bool SelectionShown(const Model& m) { return ResultsValid(m) || ElementProblemShown(m); }

bool UnitSizeKnown(const Model& m) { return Family(m) != UnitFamily::Compact || SelectionShown(m); }

} // namespace qo
