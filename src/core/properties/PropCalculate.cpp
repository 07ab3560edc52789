/*
 * Runs the chain through Command2_Click and carries out each follow-up step it returns, in order,
 * handing each step to the host or to the window's own handlers.
 */
#include "properties/PropCalculate.h"

#include "properties/CompactElements.h"
#include "properties/ElementPages.h"
#include "properties/SectionTabs.h"
#include "treatment/Calculate.h"

namespace qo {

void PropCalculate(Model& m, Prompt& prompt, PropertiesHost& host)
{
    for (const FollowUpStep& step : Command2_Click(m, prompt)) {
        switch (step.op) {
        case FollowUp::SectionDrops: host.SectionDrops(); break;
        case FollowUp::ElementPage: Combo7_Click(m); break;
        case FollowUp::NameUst: host.NameUst(); break;
        case FollowUp::RaschElJXO: RaschElJXO(m, prompt, step.section); break;
        case FollowUp::SelectSectionTab:
            // Sections count from 1 and tabs from 0, so section 3 selects tab 2.
            m.view.props.TabStrip1.ListIndex = step.section - 1;
            TabStrip1_Click(m, prompt);
            break;
        }
    }
}

} // namespace qo
