#pragma once
// Texts of the duct-line element calculation: the element names and power
// captions of the results window and the messages of a failed element.
#include "texts/LangText.h"

namespace qo::element_texts {

inline constexpr LangText kFreonCooler{"Фреоновый воздухоохладитель", "Cooler (freon. DX)"};
inline constexpr LangText kWaterCooler{"Водяной воздухоохладитель", "Cooler (water)"};
inline constexpr LangText kRecuperator{"Пластинчатый рекуператор", "Recuperator"};
inline constexpr LangText kMixing{"Смешение", "Mixing"};
inline constexpr LangText kElectricHeater{"Э/воздухонагреватель", "E/heater"};
inline constexpr LangText kWaterHeater{"Водяной воздухонагреватель", "Water Heater"};

inline constexpr LangText kCoolingPower{"Мощность охлаждения, кВт", "Cooling power, kW"};
inline constexpr LangText kHeatingPower{"Мощность нагрева, кВт", "Heating power, кВт"};

// The power messages: head, the limit temperature in whole degrees, tail.
inline constexpr LangText kCoolerTooWeakHead{
    "В данном типоразмере недостаточно мощности охладителя. Возможная минимальная температура выходящего воздуха ",
    "Cooler power is too low. t out min = "};
inline constexpr LangText kCoolerTooWeakTail{"гр.\rЧтобы использовать данный типоразмер измените исходные параметры!",
                                             "гр.\rChange properties!"};
inline constexpr LangText kHeaterTooWeakHead{
    "В данном типоразмере недостаточно мощности нагревателя. Максимально возможная температура выходящего воздуха ",
    "Heater power is too low. t out max = "};
inline constexpr LangText kHeaterTooWeakTail{"гр.\rЧтобы использовать данный типоразмер измените параметры расчёта!",
                                             "гр.\rChange properties!"};
inline constexpr LangText kCoilDataError{"Ошибка в расчёте параметров теплообменников. Проверьте данные!",
                                         "Error! Check coil data!"};

} // namespace qo::element_texts
