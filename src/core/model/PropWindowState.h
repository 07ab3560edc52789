#pragma once
// Values of the section properties window that the calculations read and
// write: the humidifier page's switch, heating lists and process boxes, the
// fan-selection method, the element list, the Calculate button and the
// window-level values of the air-treatment chain. Field names are the
// window's control names; the window binds its controls to them.
#include <cstdint>
#include <map>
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

// The fan-selection method list as the window is built: two entries, the first chosen.
inline ListControl FanMethodList()
{
    ListControl list;
    list.List = {"Частотное регулирование только при необходимости", "Обязательное частотное регулирование"};
    list.ListIndex = 0;
    return list;
}

// A control of the window as the core last set it. An attribute left unset
// keeps what the window shows by design (its caption, visibility, state).
struct PropControl {
    std::optional<bool> Visible;
    std::optional<bool> Enabled;
    std::optional<std::string> Text; // a label's or frame's caption, a box's text
};

// The chart that the chart box shows.
enum class PropChart : std::uint8_t { None, Fan, Element };

struct PropWindowState {
    // The pages' boxes, labels and frames by control name, with "_<index>" for
    // a member of a control array ("Text2_0", "Frame1_3", "Label14").
    std::map<std::string, PropControl> Controls;
    PropControl& Ctl(const std::string& name) { return Controls[name]; }
    // The text of a control, "" when the core never set it.
    std::string TextOf(const std::string& name) const
    {
        const auto it = Controls.find(name);
        return it != Controls.end() && it->second.Text ? *it->second.Text : std::string();
    }

    ListState TabStrip1;                  // one tab per section; ListIndex = tab index - 1
    std::vector<std::uint8_t> Combo7Pages; // page (Frame1 index) of each element-list entry
    ListState Combo4;                     // unit size, a copy of the main window's size list
    ListState Combo1;                     // fan wheel of the belt drive
    ListState Combo5, Combo6;             // coil rows shown on the heater and cooler pages
    // Upper limits of the fan selection: noise to the surroundings dB(A),
    // rated motor power kW, fan shaft power kW; a text that is not a number
    // means 100.
    std::string Text18, Text19, Text20;
    PropChart Picture1Chart = PropChart::None;
    std::uint32_t Picture1Redraws = 0;    // counts up when the chart box is to be painted again

    FanChartModel CompactChart;      // the fan chart of a compact unit
    double Picture1FontSize = 8.25;  // font size of the chart, points; a regulator warning leaves 5
    QbColor Picture1BackColor = QbColor::White;
    // Fan-selection method list (more entries are appended by a settings key).
    ListControl Combo2 = FanMethodList();
    ListControl Combo7;          // element list of the current section
    std::string Label73;         // the fan's number under the heading "Номер"
    bool Command2Enabled = true; // Calculate button
    bool Command3Enabled = true; // "Расчёт установки": runs the unit's calculation
    std::uint8_t Command4 = 0;   // 1 while the Default button's click is being handled
    std::string Text13;          // "Рядность теплообменника": the cooler's row count as text

    // Humidifier page.
    std::uint8_t Check4 = 0;    // "Автоматический процесс увлажнения": 1 on
    ListControl Combo9;         // first heating: "Нет" or section positions; Tag the heater's slot
    ListControl Combo10;        // second heating, likewise
    std::string Text25 = "-28"; // air entering the first heating, degC
    std::string Text24 = "55";  // its relative humidity, %
    std::string Text26 = "25";  // process outlet air temperature, degC
    std::string Text27 = "55";  // target relative humidity, %
    std::string Label107;       // water consumption, kg/h

    // Result labels of the mixing and heat-recovery pages.
    std::string Label36; // mixed air temperature, degC
    std::string Label87; // heat-recovery efficiency, %
    std::string Label27; // supply air after the heat recovery, degC
    std::string Label62; // heat transferred, kW

    // Window-level values of the air-treatment chain.
    std::uint8_t ElmCalcCode = 0;   // result code of the element just calculated
    std::uint8_t HumPreheatSet = 0; // 1 while the automatic humidification holds the heaters' outlet temperature
    std::uint8_t HumRerun2 = 0;     // 1 while it reruns with a second heating: no heater failure message
    float TCarry = 0;               // temperature carried to a later heater, degC
};

} // namespace qo
