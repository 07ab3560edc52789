#include "settings/SettingsChecks.h"

#include "model/Settings.h"
#include "numbers/Numbers.h"
#include "settings/SettingsFields.h"
#include "settings/SettingsFile.h"

namespace qo {

namespace {

using NumberSetting = SettingValue<float> (Settings::*)() const;

// A pair of temperatures where the first must lie below the second.
struct OrderCheck {
    NumberSetting lower, upper;
    const char* message;
};

const OrderCheck kOrderChecks[] = {
    {&Settings::HeaterAirIn, &Settings::HeaterAirOut,
     "Температура воздуха на входе в нагреватель должна быть меньше температуры выхода!"},
    {&Settings::HeaterWaterOut, &Settings::HeaterWaterIn,
     "Температура воды на входе в нагреватель должна быть больше температуры выхода!"},
    {&Settings::CoolerAirOut, &Settings::CoolerAirIn,
     "Температура воздуха на входе в охладитель должна быть больше температуры выхода!"},
    {&Settings::CoolerWaterIn, &Settings::CoolerWaterOut,
     "Температура воды на входе в охладитель должна быть меньше температуры выхода!"},
};

const char* const kThrottlingMessage = "Дорегулирование должно быть в пределах 0...400!";
const NumberSetting kThrottlings[] = {&Settings::PermittedThrottlingDuctLines, &Settings::PermittedThrottlingCompactUnits};
const char* const kNotANumberMessage = "Значение должно быть числом!";

struct FieldBounds {
    std::string_view control;
    std::optional<double> lower;
    double upper;
};

const FieldBounds kValidators[] = {
    {"Text2", -60, 20}, {"Text5", 5, 100}, {"Text7", 60, 160}, {"Text6", 40, 90},
    {"Text11", 15, 35}, {"Text10", 8, 35}, {"Text13", 20, 80}, {"Text14", 0, 100},
    {"Text3", std::nullopt, 90}, {"Text4", std::nullopt, 100},
    {"Text15", std::nullopt, 300}, {"Text16", std::nullopt, 300},
};

std::optional<float> SingleOf(const SettingsStore& store, std::string_view control)
{
    return ParseSingle(*SettingsText(store, control));
}

} // namespace

std::optional<SettingsRefusal> CheckSettingsForOk(const SettingsStore& store)
{
    // A text that is no number fails the check it takes part in.
    const Settings settings(store);
    for (const OrderCheck& c : kOrderChecks) {
        const auto a = (settings.*c.lower)(), b = (settings.*c.upper)();
        if (!a.Ok() || !b.Ok() || a.value >= b.value) return SettingsRefusal{c.message, {}};
    }
    for (NumberSetting throttling : kThrottlings) {
        const auto v = (settings.*throttling)();
        if (!v.Ok() || v.value < 0 || v.value > 400) return SettingsRefusal{kThrottlingMessage, {}};
    }
    // A value the file keeps as a number must be one, or the next start
    // could not read the file back.
    for (std::string_view control : SettingsNumberControls())
        if (!SingleOf(store, control)) return SettingsRefusal{kNotANumberMessage, control};
    return std::nullopt;
}

bool HasFieldValidator(std::string_view control)
{
    for (const FieldBounds& b : kValidators)
        if (b.control == control) return true;
    return false;
}

bool FieldValueGood(std::string_view control, const std::string& text)
{
    for (const FieldBounds& b : kValidators) {
        if (b.control != control) continue;
        const auto v = ParseNumber(text);
        return v && *v <= b.upper && (!b.lower || *v >= *b.lower);
    }
    return true;
}

} // namespace qo
