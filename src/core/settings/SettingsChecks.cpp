#include "settings/SettingsChecks.h"

#include "numbers/Numbers.h"
#include "settings/SettingsFields.h"
#include "settings/SettingsFile.h"

namespace qo {

namespace {

// A pair of temperatures where the first must lie below the second.
struct OrderCheck {
    std::string_view lower, upper;
    const char* message;
};

const OrderCheck kOrderChecks[] = {
    {"Text2", "Text5", "Температура воздуха на входе в нагреватель должна быть меньше температуры выхода!"},
    {"Text6", "Text7", "Температура воды на входе в нагреватель должна быть больше температуры выхода!"},
    {"Text10", "Text11", "Температура воздуха на входе в охладитель должна быть больше температуры выхода!"},
    {"Text8", "Text9", "Температура воды на входе в охладитель должна быть меньше температуры выхода!"},
};

const char* const kThrottlingMessage = "Дорегулирование должно быть в пределах 0...400!";
const std::string_view kThrottlingControls[] = {"Text17", "Text18"};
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
    for (const OrderCheck& c : kOrderChecks) {
        const auto a = SingleOf(store, c.lower), b = SingleOf(store, c.upper);
        if (!a || !b || *a >= *b) return SettingsRefusal{c.message, {}};
    }
    for (std::string_view control : kThrottlingControls) {
        const auto v = SingleOf(store, control);
        if (!v || *v < 0 || *v > 400) return SettingsRefusal{kThrottlingMessage, {}};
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
