#include "shell/SettingsVisit.h"

#include "model/RunResults.h"
#include "unit/DataCh.h"

namespace qo {

void SettingsVisit::Begin(const Model& m)
{
    before_.Take(m);
    settingsBefore_ = m.view.settings;
}

void SettingsVisit::Accept(Model& m)
{
    if (!before_.Taken()) return;
    before_.Drop();
    if (m.view.settings != settingsBefore_ && ResultsValid(m)) DataCh(m, Invalidation::Recalculation);
}

bool SettingsVisit::Cancel(Model& m) { return before_.Restore(m); }

} // namespace qo
