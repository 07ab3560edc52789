/*
 * Sets the Save offer through the friend access SaveOffer grants it.
 */
#include "model/SaveOffer.h"

#include "model/Model.h"

namespace qo {

void SetSaveOffered(Model& m, bool offered) { m.view.main.mnuSaveEnabled.offered_ = offered; }

} // namespace qo
