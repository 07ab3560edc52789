#pragma once
// Operations of the duct-line drawings, the series catalogues and the channel
// element properties window that the loaders call, in their least form: the
// name and the effect on the model that the callers rely on. The full
// operations replace them here.
#include "model/Model.h"

namespace qo {

// Duct-line drawings (rectangular and round lines).
void DrawU2vov(Model& m);
void DrawU2vir(Model& m);

// Series catalogue loaders of the duct lines, mini supply units, roof fans
// and compact units (read from DbMain).
void FanChartVOV(Model& m);
void FanChartCOQ(Model& m);
void FanChartDY(Model& m);
void FanChartJXO(Model& m);

// The channel element properties window: unloaded (applying nothing while
// FamLoad is 1), reloaded and restored, and set to a water heater with its
// apply button pressed (the mini supply unit's default element).
void frmPropVOV_Unload(Model& m);
void ElmtPropRestore(Model& m);
void frmPropVOV_WaterHeaterApply(Model& m);

} // namespace qo
