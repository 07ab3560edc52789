#pragma once
// Values of the section properties window that the calculations read and
// write: the humidifier page's switch, heating lists and process boxes, the
// fan-selection method, the element list, the Calculate button and the
// window-level values of the air-treatment chain. Field names are the
// window's control names; the window binds its controls to them.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "model/ControlState.h"
#include "model/FanChartModel.h"

namespace qo {

// A list of the window with its tag text (the chain keeps a heater's slot there).
struct ListControl : ListState {
    std::string Tag;
};

// The entry "Шкивы" (belt drive) of the fan-selection method list, which a
// settings key appends.
constexpr int kBeltDriveMethod = 3;

// The fan-selection method list as the window is built: two entries, the first chosen.
inline ListControl FanMethodList()
{
    ListControl list;
    list.List = {"Частотное регулирование только при необходимости", "Обязательное частотное регулирование"};
    list.ListIndex = 0;
    return list;
}

// A list hidden as the window is built.
inline ListState HiddenList()
{
    ListState list;
    list.Visible = false;
    return list;
}

// A control of the window as the core last set it. An attribute left unset
// keeps what the window shows by design (its caption, visibility, state).
struct PropControl {
    std::optional<bool> Visible;
    std::optional<bool> Enabled;
    std::optional<std::string> Text; // a label's or frame's caption, a box's text

    // The text as the core set it, "" when it never did.
    std::string Shown() const { return Text.value_or(std::string()); }
};

// Shows or hides each control of the list.
inline void ShowControls(std::initializer_list<PropControl*> controls, bool visible)
{
    for (PropControl* control : controls) control->Visible = visible;
}

// The chart that the chart box shows: none, the fan chart, the element
// chart, or the edition's logo that an invalidation leaves.
enum class PropChart : std::uint8_t { None, Fan, Element, Logo };

struct PropWindowState {
    // The pages' frames, boxes and labels that the operations set, each in
    // its one field under its control name (ForEachPropControl lists them
    // with the window's names). Arrays are control arrays: Frame1[k] is the
    // window's "Frame1_<k>".
    std::array<PropControl, 8> Frame1; // the element pages: the one made visible is shown
    PropControl Frame3, Frame4, Frame5, Frame6, Frame8, Frame14, Frame16, Frame17;
    std::array<PropControl, 2> Text2, Text5, Text7, Text8; // air and medium temperatures in and out
    PropControl Text1, Text3, Text4, Text6, Text9, Text10, Text11, Text12, Text13, Text14, Text15, Text16, Text17, Text23;
    PropControl Label1, Label11, Label12, Label14, Label15, Label19, Label21, Label23, Label26, Label32, Label38, Label39,
        Label40, Label41, Label43, Label49, Label51, Label52, Label53, Label54, Label56, Label58, Label59, Label60, Label63,
        Label66, Label67, Label68, Label70, Label72, Label73, Label74, Label76, Label79, Label83, Label85, Label86, Label91,
        Label94, Label96, Label97, Label98, Label105, Label106, Label107, Label108;
    // Result labels of the mixing and heat-recovery pages.
    PropControl Label36; // mixed air temperature, degC
    PropControl Label87; // heat-recovery efficiency, %
    PropControl Label27; // supply air after the heat recovery, degC
    PropControl Label62; // heat transferred, kW

    ListState TabStrip1;                  // one tab per section; ListIndex = tab index - 1
    std::vector<std::uint8_t> Combo7Pages; // page (Frame1 index) of each element-list entry
    ListState Combo4;                     // unit size, a copy of the main window's size list
    ListState Combo1 = HiddenList();      // fan wheel of the belt drive, hidden until the belt drive is chosen
    ListState Combo5, Combo6;             // coil rows shown on the heater and cooler pages
    // Upper limits of the fan selection: noise to the surroundings dB(A),
    // rated motor power kW, fan shaft power kW; a text that is not a number
    // means 100.
    std::string Text18, Text19, Text20;
    PropChart Picture1Chart = PropChart::None;
    bool MousePointerBusy = false;        // the window shows the busy pointer
    std::uint32_t Picture1Redraws = 0;    // counts up when the chart box is to be painted again

    std::array<FanChartModel, 2> CompactChart; // a compact unit's fan chart of each side (0 supply, 1 exhaust)
    double Picture1FontSize = 8.25;  // font size of the chart, points; a regulator warning leaves 5
    QbColor Picture1BackColor = QbColor::White;
    // Fan-selection method list (more entries are appended by a settings key).
    ListControl Combo2 = FanMethodList();
    ListControl Combo7;          // element list of the current section
    bool Command2Enabled = true; // Calculate button
    bool Command3Enabled = true; // "Расчёт установки": runs the unit's calculation
    std::uint8_t Command4 = 0;   // 1 while the Default button's click is being handled

    // Humidifier page.
    std::uint8_t Check4 = 0;    // "Автоматический процесс увлажнения": 1 on
    ListControl Combo9;         // first heating: "Нет" or section positions; Tag the heater's slot
    ListControl Combo10;        // second heating, likewise
    std::string Text25 = "-28"; // air entering the first heating, degC
    std::string Text24 = "55";  // its relative humidity, %
    std::string Text26 = "25";  // process outlet air temperature, degC
    std::string Text27 = "55";  // target relative humidity, %

    // Window-level values of the air-treatment chain.
    std::uint8_t ElmCalcCode = 0;   // result code of the element just calculated
    std::uint8_t HumPreheatSet = 0; // 1 while the automatic humidification holds the heaters' outlet temperature
    std::uint8_t HumRerun2 = 0;     // 1 while it reruns with a second heating: no heater failure message
    float TCarry = 0;               // temperature carried to a later heater, degC
};

// Every frame, box and label of PropWindowState with the window's name of
// its control, in one list: f(name, control) for each.
template <typename State, typename F> void ForEachPropControl(State& p, F&& f)
{
    const auto array = [&](const char* name, auto& controls) {
        for (std::size_t k = 0; k < controls.size(); ++k) f(name + std::string("_") + std::to_string(k), controls[k]);
    };
    array("Frame1", p.Frame1);
    array("Text2", p.Text2);
    array("Text5", p.Text5);
    array("Text7", p.Text7);
    array("Text8", p.Text8);
    f("Frame3", p.Frame3); f("Frame4", p.Frame4); f("Frame5", p.Frame5); f("Frame6", p.Frame6); f("Frame8", p.Frame8);
    f("Frame14", p.Frame14); f("Frame16", p.Frame16); f("Frame17", p.Frame17);
    f("Text1", p.Text1); f("Text3", p.Text3);
    f("Text4", p.Text4); f("Text6", p.Text6); f("Text9", p.Text9); f("Text10", p.Text10); f("Text11", p.Text11);
    f("Text12", p.Text12); f("Text13", p.Text13); f("Text14", p.Text14); f("Text15", p.Text15); f("Text16", p.Text16);
    f("Text17", p.Text17); f("Text23", p.Text23); f("Label1", p.Label1); f("Label11", p.Label11);
    f("Label12", p.Label12); f("Label14", p.Label14); f("Label15", p.Label15); f("Label19", p.Label19);
    f("Label21", p.Label21); f("Label23", p.Label23); f("Label26", p.Label26); f("Label32", p.Label32);
    f("Label38", p.Label38); f("Label39", p.Label39); f("Label40", p.Label40); f("Label41", p.Label41);
    f("Label43", p.Label43); f("Label49", p.Label49); f("Label51", p.Label51); f("Label52", p.Label52);
    f("Label53", p.Label53); f("Label54", p.Label54); f("Label56", p.Label56); f("Label58", p.Label58);
    f("Label59", p.Label59); f("Label60", p.Label60); f("Label63", p.Label63); f("Label66", p.Label66);
    f("Label67", p.Label67); f("Label68", p.Label68); f("Label70", p.Label70); f("Label72", p.Label72);
    f("Label73", p.Label73); f("Label74", p.Label74); f("Label76", p.Label76); f("Label79", p.Label79);
    f("Label83", p.Label83); f("Label85", p.Label85); f("Label86", p.Label86); f("Label91", p.Label91);
    f("Label94", p.Label94); f("Label96", p.Label96); f("Label97", p.Label97); f("Label98", p.Label98);
    f("Label105", p.Label105); f("Label106", p.Label106); f("Label107", p.Label107); f("Label108", p.Label108);
    f("Label36", p.Label36); f("Label87", p.Label87); f("Label27", p.Label27); f("Label62", p.Label62);
}

// The controls that show results of a run: the section page's drops and
// velocities of both streams, the fan and motor pages, the coil results with
// the coils' outlet humidities, the humidifier's, mixing and heat-recovery
// results. f(control) for each.
template <typename State, typename F> void ForEachPropResult(State& p, F&& f)
{
    for (auto* control : {&p.Label12, &p.Label19, &p.Label32, &p.Label11, &p.Label51, &p.Label52, &p.Label39, &p.Label54,
                          &p.Label76, &p.Label58, &p.Label60, &p.Label68, &p.Label73, &p.Label53, &p.Label66, &p.Label72,
                          &p.Label70, &p.Label21, &p.Label15, &p.Label23, &p.Label97, &p.Label41, &p.Label40, &p.Label43,
                          &p.Text3, &p.Text1, &p.Text4, &p.Label105, &p.Label83, &p.Label94, &p.Label106, &p.Label96,
                          &p.Label107, &p.Label36, &p.Label87, &p.Label27, &p.Label62})
        f(*control);
}

// The control of that window name, nullptr when PropWindowState has none.
template <typename State> auto FindPropControl(State& p, const std::string& name) -> decltype(&p.Label1)
{
    decltype(&p.Label1) found = nullptr;
    ForEachPropControl(p, [&](const std::string& n, auto& control) {
        if (found == nullptr && n == name) found = &control;
    });
    return found;
}

} // namespace qo
