#include "shell/SettingsVisit.h"

namespace qo {

void SettingsVisit::Begin(const Model& m) { before_.Take(m); }

void SettingsVisit::Accept() { before_.Drop(); }

bool SettingsVisit::Cancel(Model& m) { return before_.Restore(m); }

} // namespace qo
