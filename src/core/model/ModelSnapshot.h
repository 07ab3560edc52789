#pragma once
// A copy of the whole model, taken where the user begins something they may
// leave without its changes (a new project, a visit of the settings window,
// the hidden run that finds an opened unit's variants) and put back once
// where they leave it.
#include <memory>

#include "model/Model.h"

namespace qo {

// What the copy does not put back, since it lives outside the model or is
// shared by the copy and the model:
// - catalogue cursors: the open databases and recordsets are held by shared
//   pointers, so the copy shares them; a recordset moved after the copy
//   stays where it was moved (every reader positions its recordset before it
//   reads), and a database opened on the way stays open until nothing holds
//   it;
// - windows: what a window shows, its geometry and focus, and windows opened
//   on the way; the caller shows the model again;
// - files written on the way: the settings file, the designation file and
//   project files keep what was written.
class ModelSnapshot {
public:
    ModelSnapshot() = default;
    explicit ModelSnapshot(const Model& m) { Take(m); }

    // Keeps a copy of the model as it is now, replacing an earlier copy.
    void Take(const Model& m) { copy_ = std::make_unique<Model>(m); }
    bool Taken() const { return copy_ != nullptr; }
    // Puts the copy back and forgets it; false (the model untouched) when no
    // copy is kept, so that a second restore changes nothing.
    bool Restore(Model& m)
    {
        if (!copy_) return false;
        m = std::move(*copy_);
        copy_.reset();
        return true;
    }
    // Forgets the copy: the changes made since stay.
    void Drop() { copy_.reset(); }

private:
    std::unique_ptr<Model> copy_;
};

} // namespace qo
