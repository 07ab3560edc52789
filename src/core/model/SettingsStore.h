#pragma once
// The settings as the settings window holds them: text boxes keep their text
// in the system's number format and readers convert at the point of use;
// check boxes and lists keep their value or index. Field names are the
// window's control names. The values are those of the window as built,
// before the settings file is read.
#include <array>
#include <string>
#include <vector>

namespace qo {

struct SettingsStore {
    std::array<std::string, 5> Text1{}; // executor: organisation, department, name, telephone, e-mail
    std::string Text2 = "-26";  // heater air in, degC
    std::string Text5 = "20";   // heater air out, degC
    std::string Text7 = "95";   // heater water in, degC
    std::string Text6 = "70";   // heater water out, degC
    std::string Text11 = "28.5"; // cooler air in, degC (shown in the system's format)
    std::string Text10 = "20";  // cooler air out, degC
    std::string Text13 = "45";  // cooler inlet humidity, %
    std::string Text8 = "7";    // cooler water in, degC
    std::string Text9 = "12";   // cooler water out, degC
    std::string Text12 = "5";   // refrigerant temperature, degC
    std::string Text14 = "25";  // recirculation share, %
    std::string Text17 = "250"; // permitted throttling of duct lines, Pa
    std::string Text18 = "250"; // permitted throttling of compact units, Pa
    std::string Text3 = "40";   // duct lines: lower flow deviation, %
    std::string Text4 = "10";   // duct lines: upper flow deviation, %
    std::string Text20 = "40";  // compact units: lower flow deviation, %
    std::string Text19 = "10";  // compact units: upper flow deviation, %
    std::string Text15 = "10";  // sectional direct drive: upper deviation, %
    std::string Text16 = "10";  // sectional direct drive: lower deviation, %
    int Check1 = 0; // carry the heat-recovery outlet temperature into the next coil
    int Check2 = 0; // price warning (stored only)
    int Check3 = 0; // unique designation file names
    int Combo1 = -1; // duct shape: 0 rectangular, 1 round, 2 both; -1 none
    int Combo2 = -1; // office and edition index; -1 none
    int Combo3 = -1; // language: 0 Russian, 1 English; -1 none
    // Entries of the office list: empty until the window loads; the hidden
    // key Ctrl+A appends further entries (list indexes 3, 4, 5 select the
    // editions of the other firms).
    std::vector<std::string> Combo2List;
    bool operator==(const SettingsStore&) const = default;
};

} // namespace qo
