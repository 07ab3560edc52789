#pragma once
// The settings as values. The store keeps what the settings window shows and
// the settings file holds (box texts, check values, list indexes); every
// reader takes a setting through its accessor here, which converts the text
// at the moment of the call:
// - a number box gives a single-precision number; "," and "." both separate
//   the decimals; a text that is no number, or a number beyond single
//   precision, gives no value and says why;
// - a per-cent box of whole numbers gives a byte: the number rounded to the
//   nearest whole, halves to even, and 0..255 or an overflow;
// - a check box gives whether it is set; a list gives its index or choice.
#include <cstdint>

#include "model/SettingsStore.h"

namespace qo {

// Why a settings text gives no value.
enum class SettingFault { None, NotANumber, Overflow };

// A setting converted from its box text: the value, or the fault that stops
// the reader (the value is then 0).
template <typename T>
struct SettingValue {
    T value{};
    SettingFault fault = SettingFault::None;
    bool Ok() const { return fault == SettingFault::None; }
};

// The duct shape of channel units, as the settings list orders it.
enum class DuctShape { None = -1, Rectangular = 0, Round = 1, Both = 2 };

class Settings {
public:
    explicit Settings(const SettingsStore& store) : store_(store) {}

    // Default design conditions of heaters, degC.
    SettingValue<float> HeaterAirIn() const;
    SettingValue<float> HeaterAirOut() const;
    SettingValue<float> HeaterWaterIn() const;
    SettingValue<float> HeaterWaterOut() const;
    // Default design conditions of coolers: degC, the inlet humidity in %.
    SettingValue<float> CoolerAirIn() const;
    SettingValue<float> CoolerAirOut() const;
    SettingValue<std::uint8_t> CoolerInletHumidity() const;
    SettingValue<float> CoolerWaterIn() const;
    SettingValue<float> CoolerWaterOut() const;
    SettingValue<float> RefrigerantTemperature() const;
    // Default share of return air in a mixing section, %.
    SettingValue<std::uint8_t> RecirculationShare() const;

    // Permitted throttling of the fan selections, Pa.
    SettingValue<float> PermittedThrottlingDuctLines() const;
    SettingValue<float> PermittedThrottlingCompactUnits() const;
    // Permitted deviation of the delivered air flow below and above the
    // required flow, %: duct lines (and the belt drive of sectional units),
    // insulated compact units, direct drive of sectional units.
    SettingValue<float> FlowDeviationBelowDuctLines() const;
    SettingValue<float> FlowDeviationAboveDuctLines() const;
    SettingValue<float> FlowDeviationBelowCompactUnits() const;
    SettingValue<float> FlowDeviationAboveCompactUnits() const;
    SettingValue<float> FlowDeviationBelowDirectDrive() const;
    SettingValue<float> FlowDeviationAboveDirectDrive() const;

    // Carry the outlet temperature of heat recovery into the following coil.
    bool CarryRecoveryOutlet() const { return store_.Check1 != 0; }
    // The designation export writes a numbered file of its own.
    bool UniqueDesignationFileNames() const { return store_.Check3 != 0; }
    DuctShape ChannelDuctShape() const { return static_cast<DuctShape>(store_.Combo1); }
    // The office and edition index (0..2 the offices, 3..5 the editions of
    // the other firms); -1 while none is chosen.
    int OfficeIndex() const { return store_.Combo2; }
    // 0 Russian, 1 English; -1 while none is chosen.
    int Language() const { return store_.Combo3; }

private:
    const SettingsStore& store_;
};

} // namespace qo
