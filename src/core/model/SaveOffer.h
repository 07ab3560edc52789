#pragma once
// Whether Save is offered, in the menu and as toolbar button 3
// (MainWindowState::mnuSaveEnabled). One operation sets it, so that every
// route offers or withdraws the menu entry and the button together; the
// windows only read it, and no offer is assigned from another (or from {})
// but with the whole main window's state.
namespace qo {

struct Model;
struct MainWindowState;

class SaveOffer {
public:
    SaveOffer() = default;
    SaveOffer(const SaveOffer&) = default;

    bool Offered() const { return offered_; }
    explicit operator bool() const { return offered_; }
    bool operator==(const SaveOffer&) const = default;

private:
    friend void SetSaveOffered(Model& m, bool offered);
    friend struct MainWindowState;
    SaveOffer& operator=(const SaveOffer&) = default;

    bool offered_ = false;
};

// Offers Save (true) or withdraws it (false). Every invalidation (and so the
// start, New, the wizard, a family switch and every run), the project
// information window's OK and every change the user makes offer it; the end
// of Open and a save withdraw it until one of those comes. It asks nothing:
// the questions before a unit is replaced follow the unsaved work alone
// (unit/UnsavedChanges.h).
void SetSaveOffered(Model& m, bool offered);

} // namespace qo
