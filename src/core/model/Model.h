#pragma once
// The one shared data model of the program, composed of named parts: the
// unit's section list, the element parameters, the per-circuit inputs and
// results, the run flags, the unit family and program-wide values, the open
// catalogue, and apart from those the control states the windows show.
// Every operation reads and writes it under the names its fields carry.
#include "model/AcousticLevels.h"
#include "model/CatalogueHandles.h"
#include "model/ChannelWindowState.h"
#include "model/CircuitData.h"
#include "model/ElementData.h"
#include "model/ElementResultsState.h"
#include "model/MainWindowState.h"
#include "model/ProjectWindowState.h"
#include "model/PropWindowState.h"
#include "model/RunState.h"
#include "model/SectionList.h"
#include "model/SeriesCatalogue.h"
#include "model/SettingsStore.h"
#include "model/UnitFamily.h"
#include "model/UnitState.h"
#include "model/WindowValues.h"

namespace qo {

// What the windows show and edit; core operations set it, the windows copy it
// onto their controls.
struct ViewState {
    MainWindowState main;     // the main window
    PropWindowState props;    // the section properties window
    SettingsStore settings;   // the settings window (the settings as its boxes hold them)
    AddWindowValues add;      // the section catalogue window
    InfoWindowState info;     // the project information window
    ElementPickerState elem;  // the duct-line element picker
    ElementWindowState vov;   // the channel element properties window
    AcousticLevels acoustic;  // the acoustic window's levels
    ElementResultsState rasch;   // the element results window
};

struct Model {
    // Made, copied and destroyed out of line (model/Model.cpp): the parts
    // hold thousands of texts and tables, whose code each translation unit
    // that makes a model would otherwise compile anew.
    Model();
    Model(const Model&);
    Model(Model&&) noexcept;
    Model& operator=(const Model&);
    Model& operator=(Model&&) noexcept;
    ~Model();

    SectionList sections;       // the section list, layout and tables
    ElementData elements;       // per-element parameters and coil results
    CircuitData circuits;       // per-circuit inputs and results
    RunState run;               // program and run flags
    UnitState unit;             // family, size, language, edition, series values
    CatalogueHandles catalogue; // the open catalogue
    SeriesCatalogue series;     // catalogue arrays of the channel, compact and roof-fan series
    ViewState view;             // control states of the windows
};

} // namespace qo
