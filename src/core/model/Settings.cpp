/*
 * Converts the settings store's box texts into typed values at every call, so the next read sees
 * any change in the window. Every number setting goes through SingleOf. ByteOf takes SingleOf's
 * result, rounds it halves to even and keeps it within 0..255. Each accessor reads one fixed store
 * field.
 */
#include "model/Settings.h"

#include <optional>
#include <string>

#include "numbers/Numbers.h"

namespace qo {

namespace {

SettingValue<float> SingleOf(const std::string& text)
{
    // A text that ParseNumber refuses is NotANumber, while one that parses but does not fit
    // ParseSingle is Overflow; either way the value is 0.
    if (!ParseNumber(text)) return {0, SettingFault::NotANumber};
    const std::optional<float> single = ParseSingle(text);
    if (!single) return {0, SettingFault::Overflow};
    return {*single, SettingFault::None};
}

SettingValue<std::uint8_t> ByteOf(const std::string& text)
{
    const SettingValue<float> number = SingleOf(text);
    // The fault passes through unchanged, so "abc" stays NotANumber rather than Overflow.
    if (!number.Ok()) return {0, number.fault};
    const double whole = RoundHalfEven(number.value);
    // Written negated so that a NaN fails too. For example, "44.5" rounds to 44, "45.5" to 46, and
    // "255.5" to 256, which is Overflow; "-0.4" rounds to -0 and passes as 0.
    if (!(whole >= 0 && whole <= 255)) return {0, SettingFault::Overflow};
    return {static_cast<std::uint8_t>(whole), SettingFault::None};
}

} // namespace

SettingValue<float> Settings::HeaterAirIn() const { return SingleOf(store_.Text2); }
SettingValue<float> Settings::HeaterAirOut() const { return SingleOf(store_.Text5); }
SettingValue<float> Settings::HeaterWaterIn() const { return SingleOf(store_.Text7); }
// Water in reads Text7 and water out reads Text6, as the store's comments assign the controls.
SettingValue<float> Settings::HeaterWaterOut() const { return SingleOf(store_.Text6); }
SettingValue<float> Settings::CoolerAirIn() const { return SingleOf(store_.Text11); }
SettingValue<float> Settings::CoolerAirOut() const { return SingleOf(store_.Text10); }
SettingValue<std::uint8_t> Settings::CoolerInletHumidity() const { return ByteOf(store_.Text13); }
SettingValue<float> Settings::CoolerWaterIn() const { return SingleOf(store_.Text8); }
SettingValue<float> Settings::CoolerWaterOut() const { return SingleOf(store_.Text9); }
SettingValue<float> Settings::RefrigerantTemperature() const { return SingleOf(store_.Text12); }
SettingValue<std::uint8_t> Settings::RecirculationShare() const { return ByteOf(store_.Text14); }

SettingValue<float> Settings::PermittedThrottlingDuctLines() const { return SingleOf(store_.Text17); }
SettingValue<float> Settings::PermittedThrottlingCompactUnits() const { return SingleOf(store_.Text18); }
// The below and above pairs read Text3/Text4 for duct lines, Text20/Text19 for compact units and
// Text16/Text15 for direct drive; each pair's order differs, following the store's comments.
SettingValue<float> Settings::FlowDeviationBelowDuctLines() const { return SingleOf(store_.Text3); }
SettingValue<float> Settings::FlowDeviationAboveDuctLines() const { return SingleOf(store_.Text4); }
SettingValue<float> Settings::FlowDeviationBelowCompactUnits() const { return SingleOf(store_.Text20); }
SettingValue<float> Settings::FlowDeviationAboveCompactUnits() const { return SingleOf(store_.Text19); }
SettingValue<float> Settings::FlowDeviationBelowDirectDrive() const { return SingleOf(store_.Text16); }
SettingValue<float> Settings::FlowDeviationAboveDirectDrive() const { return SingleOf(store_.Text15); }

} // namespace qo
