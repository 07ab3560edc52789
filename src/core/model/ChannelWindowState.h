#pragma once
// The two windows of the duct lines as the core drives them: the element
// picker (frmElem) and the element properties window (frmPropVOV). Field
// names are the windows' control names; the windows bind their controls to
// them. The element options other operations read (the exhaust-fan box,
// the counter-flange list) are kept here whether or not the window is open.
#include <array>
#include <cstdint>
#include <string>

#include "model/ControlState.h"
#include "platform/Canvas.h"

namespace qo {

constexpr int kPickerKinds = 8;

// The picker's controls. "P" composes a whole line from the kind boxes, "E"
// appends the element of the chosen option.
struct ElementPickerState {
    std::string Tab = "P";
    std::array<std::uint8_t, kPickerKinds> Check1{};  // kind boxes, 0/1
    std::array<bool, kPickerKinds> Check1Enabled = AllTrue();
    std::uint8_t Check2 = 0;                          // master box: 0 none, 1 all, 2 some
    int Option1 = 4;                                  // chosen kind on "E"; the silencer at load, -1 none
    std::array<bool, kPickerKinds> Option1Enabled = AllTrue();
    std::uint8_t Check5 = 0;                          // exhaust system
    bool Check5Enabled = true;
    // Shape indicators: Label1/Label3 round, Label2/Label4 rectangular.
    std::array<QbColor, 5> Label{QbColor::LightGreen, QbColor::LightGreen, QbColor::LightGreen, QbColor::LightGreen,
                                 QbColor::LightGreen}; // entries 1..4

    static constexpr std::array<bool, kPickerKinds> AllTrue() { return {true, true, true, true, true, true, true, true}; }
};

// A picture of the main window's picture lists: list 3 or 4, item from 1.
struct ElementPicture {
    int list = 0;
    int item = 0;
    bool operator==(const ElementPicture&) const = default;
};

// The element properties window's controls; they return to these defaults
// whenever the window is unloaded.
struct ElementWindowControls {
    // Page 1, damper actuator.
    int Option1 = 5;
    // Page 2, filter: type, class, pollution %.
    int Option2 = 2;
    std::array<ControlState, 3> Option2Ctl{};
    ListState Combo2;
    std::string Text4 = "10";
    // Page 3, heater: water 0 / electric 1; air in/out; water in/out; power.
    int Option3 = 0;
    std::array<ControlState, 2> Option3Ctl{};
    std::array<std::string, 2> Text2{"-26", "20"};
    std::array<std::string, 2> Text5{"95", "70"};
    std::string Text6;
    bool Frame3Visible = true;
    // Page 4, cooler: water 0 / freon 1; air in/out; inlet humidity; water; refrigerant.
    int Option4 = 0;
    std::array<std::string, 2> Text7{"28", "20"};
    std::string Text12 = "55";
    std::array<std::string, 2> Text8{"7", "12"};
    std::string Text3 = "5";
    bool Frame4Visible = true;
    // Page 5, fan: flexible inserts, counter-flanges (hidden), series (hidden), sensors (hidden).
    ListState Combo7, Combo6, Combo5;
    bool Label16Visible = true;
    std::array<std::uint8_t, 3> Sensor{0, 0, 1};      // Check8, Check7, Check5
    bool SensorsEnabled = true;
    // Page 6, silencer length.
    ListState Combo1;
    // Page 7, recuperator: outdoor air, exhaust air, exhaust air flow.
    std::string Text15 = "-20", Text16 = "25", Text13 = "1600";
    // Page 8, mixing: layout, outdoor air, exhaust air, recirculation %.
    ListState Combo10;
    std::string Text14 = "-20", Text9 = "25", Text11 = "25";

    std::string Text1;            // designation
    ElementPicture Image1;        // element picture
    bool Command1Visible = true;  // OK
    bool Command3Visible = false; // recalculation (heater page)
};

// The fan page's counter-flange and flexible-insert lists hold "Нет", "1"
// and "2"; a load selects 2 in the first and, for an element never applied,
// in the second.
constexpr int kFittingsOnLoad = 2;

struct ElementWindowState {
    bool Loaded = false;
    ElementWindowControls c;
    // Window-level values: they outlive an unload.
    std::uint8_t PageKind = 0;    // page shown, 1..8
    std::uint8_t PageVariant = 0; // variant chosen on the page shown
    std::uint8_t PicShown = 0;    // 1 while the picture pane is open
    // Exhaust fan ("Вытяжной вентилятор"): set by the picker's exhaust box,
    // read by the drawings and the acoustics; an unload keeps it.
    std::uint8_t Check6 = 0;
};

// The list indexes the fan page shows when they are read: the loaded
// window's own; an unloaded window shows those of a load (the flexible
// inserts only for an element never applied, otherwise none, -1).
inline int CounterFlangesShown(const ElementWindowState& w) { return w.Loaded ? w.c.Combo6.ListIndex : kFittingsOnLoad; }
inline int FlexibleInsertsShown(const ElementWindowState& w, bool currentNeverApplied)
{
    if (w.Loaded) return w.c.Combo7.ListIndex;
    return currentNeverApplied ? kFittingsOnLoad : -1;
}

} // namespace qo
