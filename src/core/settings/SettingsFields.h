#pragma once
// The settings store's values by the settings window's control names:
// "Text1_0" .. "Text1_4" and "Text2" .. "Text20" are the text boxes,
// "Check1" .. "Check3" and "Combo1" .. "Combo3" the check boxes and lists.
// The settings file, the checks and the window address values through these
// names, so each of them is one table.
#include <string>
#include <string_view>
#include <vector>

#include "model/SettingsStore.h"

namespace qo {

// The text box of that name, or nullptr.
std::string* SettingsText(SettingsStore& store, std::string_view control);
const std::string* SettingsText(const SettingsStore& store, std::string_view control);

// The check-box value or list index of that name, or nullptr.
int* SettingsValue(SettingsStore& store, std::string_view control);
const int* SettingsValue(const SettingsStore& store, std::string_view control);

// The names of all text boxes, in the window's order.
const std::vector<std::string_view>& SettingsTextControls();

} // namespace qo
