#pragma once
// A visit of the settings window, from its opening to OK or to leaving it
// without OK (Escape, the close box).
#include "model/Model.h"
#include "model/ModelSnapshot.h"
#include "platform/Prompt.h"

namespace qo {

class SettingsVisit {
public:
    // The visit begins where the window is opened (not each time the window
    // is shown, which a restore from minimised repeats): the model as it is
    // now is kept.
    void Begin(const Model& m);
    // OK: what the visit changed stays. The elements of a sectional or
    // compact unit that the user has not edited take the design conditions
    // of the settings the visit ends with (treatment/ElementDefaults.h
    // FollowSettings), which is a change of the unit when a value changed;
    // otherwise results calculated with other settings go (the run reads
    // the settings). A sectional unit
    // whose method "Шкивы" the visit has taken from the properties window's
    // list (its refill drops the added methods) is calculated with another
    // method from now on: the user is told which. Once per visit.
    void Accept(Model& m, Prompt& prompt);
    // Leaving without OK puts back the model as it was when the window
    // opened: the settings, the edition and the language applied on the way,
    // and the unit with its lists and results (what a model copy does not put
    // back: model/ModelSnapshot.h). False when no visit is open, so that the
    // model is put back once per visit.
    bool Cancel(Model& m);

private:
    ModelSnapshot before_;
    SettingsStore settingsBefore_;
    bool beltDriveBefore_ = false;
};

} // namespace qo
