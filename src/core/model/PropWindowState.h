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
    // The unit size: its entries are the main window's size list
    // (view.main.Combo2), the one source of the size names.
    ListChoice Combo4;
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

// What a control of the properties window shows: the page's own texts and
// inputs; a value worked out from the flows when the page is shown (the
// face velocities of both streams), which the reset of the results empties
// with them, as the flows may have changed, and the page shows again; or a
// result of a run (the section page's drops of both streams, the fan and
// motor pages, the coil results with the coils' outlet humidities, the
// humidifier's, mixing and heat-recovery results), which the reset empties.
enum class PropRole : std::uint8_t { Page, Derived, Result };

// Every frame, box and label of PropWindowState with the window's name of
// its control and its role, in one list: f(name, control, role) for each.
template <typename State, typename F> void ForEachPropControl(State& p, F&& f)
{
    const auto array = [&](const char* name, auto& controls) {
        for (std::size_t k = 0; k < controls.size(); ++k)
            f(name + std::string("_") + std::to_string(k), controls[k], PropRole::Page);
    };
    const auto page = [&](const char* name, auto& control) { f(std::string(name), control, PropRole::Page); };
    const auto derived = [&](const char* name, auto& control) { f(std::string(name), control, PropRole::Derived); };
    const auto result = [&](const char* name, auto& control) { f(std::string(name), control, PropRole::Result); };
    array("Frame1", p.Frame1);
    array("Text2", p.Text2);
    array("Text5", p.Text5);
    array("Text7", p.Text7);
    array("Text8", p.Text8);
    page("Frame3", p.Frame3); page("Frame4", p.Frame4); page("Frame5", p.Frame5); page("Frame6", p.Frame6);
    page("Frame8", p.Frame8); page("Frame14", p.Frame14); page("Frame16", p.Frame16); page("Frame17", p.Frame17);
    result("Text1", p.Text1); result("Text3", p.Text3); result("Text4", p.Text4);
    page("Text6", p.Text6); page("Text9", p.Text9); page("Text10", p.Text10); page("Text11", p.Text11);
    page("Text12", p.Text12); page("Text13", p.Text13); page("Text14", p.Text14); page("Text15", p.Text15);
    page("Text16", p.Text16); page("Text17", p.Text17); page("Text23", p.Text23);
    page("Label1", p.Label1); result("Label11", p.Label11); derived("Label12", p.Label12); page("Label14", p.Label14);
    result("Label15", p.Label15); derived("Label19", p.Label19); result("Label21", p.Label21);
    result("Label23", p.Label23); page("Label26", p.Label26); result("Label32", p.Label32); page("Label38", p.Label38);
    result("Label39", p.Label39); result("Label40", p.Label40); result("Label41", p.Label41);
    result("Label43", p.Label43); page("Label49", p.Label49); result("Label51", p.Label51);
    result("Label52", p.Label52); result("Label53", p.Label53); result("Label54", p.Label54); page("Label56", p.Label56);
    result("Label58", p.Label58); page("Label59", p.Label59); result("Label60", p.Label60); page("Label63", p.Label63);
    result("Label66", p.Label66); page("Label67", p.Label67); result("Label68", p.Label68); result("Label70", p.Label70);
    result("Label72", p.Label72); result("Label73", p.Label73); page("Label74", p.Label74); result("Label76", p.Label76);
    page("Label79", p.Label79); result("Label83", p.Label83); page("Label85", p.Label85); page("Label86", p.Label86);
    page("Label91", p.Label91); result("Label94", p.Label94); result("Label96", p.Label96); result("Label97", p.Label97);
    page("Label98", p.Label98); result("Label105", p.Label105); result("Label106", p.Label106);
    result("Label107", p.Label107); page("Label108", p.Label108);
    result("Label36", p.Label36); result("Label87", p.Label87); result("Label27", p.Label27); result("Label62", p.Label62);
}

// The controls that show results of a run (PropRole::Result): f(control) for each.
template <typename State, typename F> void ForEachPropResult(State& p, F&& f)
{
    ForEachPropControl(p, [&](const std::string&, auto& control, PropRole role) {
        if (role == PropRole::Result) f(control);
    });
}

// The control of that window name, nullptr when PropWindowState has none.
template <typename State> auto FindPropControl(State& p, const std::string& name) -> decltype(&p.Label1)
{
    decltype(&p.Label1) found = nullptr;
    ForEachPropControl(p, [&](const std::string& n, auto& control, PropRole) {
        if (found == nullptr && n == name) found = &control;
    });
    return found;
}

} // namespace qo
