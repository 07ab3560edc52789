/*
 * Runs the main calculation from the properties window under a busy indicator, then chooses the
 * current section tab again so its page shows the new values.
 */
#include "run/PropertiesRun.h"

#include "properties/SectionTabs.h"

namespace qo {

RunOutcome PropertiesRun(Model& m, Prompt& prompt, const std::function<void()>& shown)
{
    PropWindowState& p = m.view.props;
    p.Label14.Text = "Выполняется расчёт";
    p.MousePointerBusy = true;
    if (shown) shown();
    const RunOutcome outcome = mnuRun_Click(m, prompt);
    if (p.TabStrip1.ListIndex >= 0) TabStrip1_Click(m, prompt);
    p.MousePointerBusy = false;
    return outcome;
}

} // namespace qo
