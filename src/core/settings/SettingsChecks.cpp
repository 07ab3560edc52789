#include "settings/SettingsChecks.h"

#include <algorithm>
#include <iterator>

#include "numbers/Numbers.h"
#include "platform/Cp1251.h"
#include "settings/SettingsFields.h"
#include "settings/SettingsRanges.h"
#include "texts/SettingsTexts.h"

namespace qo {

namespace {

const SettingsOrder kOrders[] = {
    {"Text2", "Text5", "Температура воздуха на входе в нагреватель должна быть меньше температуры выхода!"},
    {"Text6", "Text7", "Температура воды на входе в нагреватель должна быть больше температуры выхода!"},
    {"Text10", "Text11", "Температура воздуха на входе в охладитель должна быть больше температуры выхода!"},
    {"Text8", "Text9", "Температура воды на входе в охладитель должна быть меньше температуры выхода!"},
};

// The throttling boxes keep the window's established message, given for a
// value above 400 or no number (its "0..." is the message's own wording).
const char* const kThrottlingMessage = "Дорегулирование должно быть в пределах 0...400!";

std::string RangeMessage(const SettingsRange& range, int langEng)
{
    if (range.control == "Text17" || range.control == "Text18") return kThrottlingMessage;
    return SettingsRangeText(range.control, range.lower, range.upper, langEng);
}

// The boxes whose validator checks the value when the focus leaves them.
const std::string_view kValidated[] = {"Text2", "Text5", "Text7",  "Text6", "Text11", "Text10",
                                       "Text13", "Text14", "Text3", "Text4", "Text15", "Text16"};

} // namespace

std::optional<SettingsRefusal> CheckSettingsForOk(const SettingsStore& store, int langEng)
{
    // Each box within its range first, so that the message names the box;
    // then the pairs that must keep their order.
    for (std::string_view control : SettingsTextControls()) {
        const SettingsRange* range = SettingsRangeOf(control);
        if (range && !InSettingsRange(*range, *SettingsText(store, control)))
            return SettingsRefusal{RangeMessage(*range, langEng), control};
    }
    // The settings file keeps its texts in Windows-1251: a text it cannot
    // keep as it stands is named, rather than written back with '?'.
    for (std::string_view control : SettingsTextControls()) {
        const std::string outside = CharactersOutsideCp1251(*SettingsText(store, control));
        if (!outside.empty()) return SettingsRefusal{SettingsCodePageText(control, outside, langEng), control};
    }
    for (const SettingsOrder& order : kOrders)
        if (!SettingsInOrder(store, order)) return SettingsRefusal{order.message, {}};
    return std::nullopt;
}

std::span<const SettingsOrder> SettingsOrders() { return kOrders; }

bool SettingsInOrder(const SettingsStore& store, const SettingsOrder& order)
{
    const auto number = [&](std::string_view control) { return ParseSingle(*SettingsText(store, control)).value_or(0.0f); };
    return number(order.lower) < number(order.upper);
}

bool HasFieldValidator(std::string_view control)
{
    return std::find(std::begin(kValidated), std::end(kValidated), control) != std::end(kValidated);
}

bool FieldValueGood(std::string_view control, const std::string& text)
{
    const SettingsRange* range = SettingsRangeOf(control);
    return !HasFieldValidator(control) || !range || InSettingsRange(*range, text);
}

std::string FieldRefusalText(std::string_view control, int langEng)
{
    const SettingsRange* range = SettingsRangeOf(control);
    return range ? RangeMessage(*range, langEng) : SettingsRangeText(control, {}, {}, langEng);
}

} // namespace qo
