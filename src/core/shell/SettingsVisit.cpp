#include "shell/SettingsVisit.h"

namespace qo {

void SettingsVisit::Begin(const Model& m) { before_ = std::make_unique<Model>(m); }

void SettingsVisit::Accept() { before_.reset(); }

bool SettingsVisit::Cancel(Model& m)
{
    if (!before_) return false;
    m = std::move(*before_);
    before_.reset();
    return true;
}

} // namespace qo
