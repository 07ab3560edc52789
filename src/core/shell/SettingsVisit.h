#pragma once
// A visit of the settings window, from its opening to OK or to leaving it
// without OK (Escape, the close box).
#include "model/Model.h"
#include "model/ModelSnapshot.h"
#include "platform/Prompt.h"
#include "shell/RunInLanguage.h"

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
    // the settings), and the user is told so. A change of the language
    // alone changes no result: a unit that showed a run when the window
    // opened, with the same fan-selection method now, is calculated again,
    // hidden, with the variants it had, and shows the same run in the new
    // language (shell/RunInLanguage.h). A
    // sectional unit
    // whose method "Шкивы" the visit has taken from the properties window's
    // list (its refill drops the added methods) is calculated with another
    // method from now on: the user is told which. Once per visit.
    void Accept(Model& m, Prompt& prompt);
    // The language chosen in the window is applied on the way: a run the
    // visit found shown, which the switch took away, is shown again in the
    // language at once, as OK would show it, so that the main window shows
    // the calculated unit throughout the visit and behind OK's question.
    void LanguageApplied(Model& m);
    // Leaving without OK puts back the model as it was when the window
    // opened: the settings, the edition and the language applied on the way,
    // and the unit with its lists and results (what a model copy does not put
    // back: model/ModelSnapshot.h). False when no visit is open, so that the
    // model is put back once per visit.
    bool Cancel(Model& m);
    // OK has replaced the unit with a duct line of the chosen shape: the run
    // the unit showed is gone with it.
    void UnitReplaced() { runBefore_ = {}; }

private:
    // The run the visit found shown is gone, and nothing it reads has
    // changed but the language.
    bool RunGoneWithTheLanguageAlone(const Model& m) const;

    ModelSnapshot before_;
    SettingsStore settingsBefore_;
    bool beltDriveBefore_ = false;
    ShownSelection runBefore_;
    int methodBefore_ = -1; // the fan-selection method chosen in the properties window
};

} // namespace qo
