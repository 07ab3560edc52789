#pragma once
// The checks of the settings window: the refusals of its OK button and the
// bounds of the field validators that take the focus back on a bad value.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/SettingsStore.h"

namespace qo {

struct SettingsRefusal {
    std::string message;      // shown with the exclamation icon
    std::string_view control; // the box to put the focus into; empty: leave the focus
};

// A pair of temperature boxes whose first must hold less than its second.
struct SettingsOrder {
    std::string_view lower, upper;
    const char* message; // what OK tells when they do not
};

// The pairs, in the order OK checks them: heater air, heater water, cooler
// air, cooler water.
std::span<const SettingsOrder> SettingsOrders();

// The pair's first box holds less than its second.
bool SettingsInOrder(const SettingsStore& store, const SettingsOrder& order);

// The first check of OK that fails, or nullopt when all pass: a box outside
// its range (the message in the language, 0 Russian, 1 English, names the
// box and takes the focus there), a text the settings file's code page
// cannot keep (named with its characters, the focus there), then the pairs
// of temperatures in order.
std::optional<SettingsRefusal> CheckSettingsForOk(const SettingsStore& store, int langEng);

// Whether the control has a validator that runs when the focus leaves it.
bool HasFieldValidator(std::string_view control);
// A validator's verdict: the text is a number within the control's range
// (inclusive). Controls without a validator accept everything.
bool FieldValueGood(std::string_view control, const std::string& text);
// What a validator that refused tells when a way out of the window is taken:
// the box's name and its range, as OK tells them.
std::string FieldRefusalText(std::string_view control, int langEng);

} // namespace qo
