#pragma once
// A visit of the settings window, from its opening to OK or to leaving it
// without OK (Escape, the close box).
#include <memory>

#include "model/Model.h"

namespace qo {

class SettingsVisit {
public:
    // The window opens: the model as it is now is kept.
    void Begin(const Model& m);
    // OK: what the visit changed stays.
    void Accept();
    // Leaving without OK puts back the model as it was when the window
    // opened: the settings, the edition and the language applied on the way,
    // and the unit with its lists and results. False when no visit is open.
    bool Cancel(Model& m);

private:
    std::unique_ptr<Model> before_;
};

} // namespace qo
