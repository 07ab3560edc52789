#pragma once
// The one shared data model of the program: the unit, its sections and
// elements, per-circuit inputs and results, run flags, settings and the open
// catalogue. Every operation reads and writes it under the names its fields
// carry; windows display and edit it.
#include "model/CatalogueHandles.h"
#include "model/CircuitData.h"
#include "model/ElementData.h"
#include "model/MainWindowState.h"
#include "model/PropWindowState.h"
#include "model/RunState.h"
#include "model/SectionList.h"
#include "model/SettingsStore.h"
#include "model/UnitState.h"
#include "model/WindowValues.h"

namespace qo {

struct Model : SectionList, ElementData, CircuitData, RunState, UnitState, CatalogueHandles, MainWindowState {
    SettingsStore Nastr; // the settings window's values
    PropWindowState Prop; // the section properties window's values
    AddWindowValues frmAdd;   // the section catalogue window's values
};

} // namespace qo
