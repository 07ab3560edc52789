#include "catalogue/WizardEndElements.h"

#include "unit/EndElementRules.h"
#include "unit/Drawing.h"

namespace qo {
namespace {

// Boxes of the lower tier's horizontal places (damper, then insert; left end first).
constexpr int kLeftDamper = 0, kLeftInsert = 1, kRightInsert = 3;

} // namespace

void SetWizardEndElements(Model& m, const WizardAccessories& a)
{
    m.sections.EndOpt = {};
    m.sections.EndOpt[kLeftDamper][0] = a.damper ? 1 : 0;
    m.sections.EndOpt[kLeftInsert][0] = a.startInsert ? 1 : 0;
    m.sections.EndOpt[kRightInsert][0] = a.endInsert ? 1 : 0;
    if (!a.damper && !a.startInsert && !a.endInsert) return;
    Drawing(m); // lays the new unit out: its first and last sections decide
    PrReset(m);
}

} // namespace qo
