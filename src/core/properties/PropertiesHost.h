#pragma once
// What the section properties window's operations ask of the rest of the
// program that lies beside or above them: the fan data of a wheel, the main
// window's size list, the method description, the section pressure drops
// and the unit designation. The program implements it; tests record it.
namespace qo {

class PropertiesHost {
public:
    virtual ~PropertiesHost() = default;
    // Loads the curve and limits of the wheel named by view.props.Combo1 (FanChart).
    virtual void FanChart() = 0;
    // Selects entry `index` of the main window's size list, running its handler.
    virtual void SelectUnitSize(int index) = 0;
    // Shows the window that describes the fan-selection method now chosen.
    virtual void ShowMethodDescription() = 0;
    // The section pressure drops of both circuits.
    virtual void SectionDrops() = 0;
    // Builds the unit designation.
    virtual void NameUst() = 0;
};

} // namespace qo
