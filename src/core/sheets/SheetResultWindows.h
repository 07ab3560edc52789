#pragma once
// The windows whose labels the channel data sheet copies: the element
// results window, which the element calculation fills for the element at
// CurSec, and the acoustic window, which the acoustic calculation fills
// while the window stays hidden. The sheet reads their captions as the
// windows hold them; tests use recording fakes.
#include <string>

#include "model/Model.h"

namespace qo {

class SheetElementResults {
public:
    virtual ~SheetElementResults() = default;
    // Calculates the duct-line element at m.sections.CurSec; the window's
    // labels then hold its results.
    virtual void RaschTeplo(Model& m) = 0;
    // Caption of the window's label `LabelN` ("" when it shows nothing).
    virtual std::string Label(int n) const = 0;
};

// One label of the acoustic window.
struct AcousticCell {
    std::string caption;
    bool visible = true;
};

// The rows of the acoustic window: fan inlet (Label9), fan outlet (Label11),
// surroundings (Label13).
enum class AcousticRow { Inlet, Outlet, Surroundings };

class SheetAcoustics {
public:
    virtual ~SheetAcoustics() = default;
    // Calculates the sound power of the channel unit into the window's
    // labels; with PrnMode 1 the window stays hidden.
    virtual void mnuAcoustic_Click(Model& m) = 0;
    // Column heading i, 0..9 (Label42).
    virtual std::string Heading(int i) const = 0;
    // Cell i of a row: 0 the row's name, 1..10 the values under headings 0..9.
    virtual AcousticCell Cell(AcousticRow row, int i) const = 0;
};

} // namespace qo
