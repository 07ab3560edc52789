/*
 * Runs the air-treatment chain and handles its calculation follow-ups itself; window follow-ups
 * are passed back in their order.
 */
#include "calc/RunCalculate.h"

#include "calc/SectionDrops.h"
#include "project/NameUst.h"

namespace qo {

std::vector<FollowUpStep> RunCalculate(Model& m, Prompt& prompt)
{
    std::vector<FollowUpStep> windowSteps;
    for (const FollowUpStep& step : Command2_Click(m, prompt)) {
        switch (step.op) {
        case FollowUp::SectionDrops:
            // The coefficients are loaded first because dPQO reads them from SecAD.
            QO_AD(m);
            dPQO(m, 0);
            dPQO(m, 1);
            break;
        case FollowUp::NameUst: NameUst(m); break;
        default: windowSteps.push_back(step); break;
        }
    }
    return windowSteps;
}

} // namespace qo
