#pragma once
// Texts of the messages of the air-treatment chain and the coil water-side
// pressure drop, Russian and English side by side.
#include <string>

#include "model/Model.h"
#include "platform/Prompt.h"
#include "treatment/TreatmentTexts.h"

namespace qo {

using ChainText = LangText;

namespace chain_text {
inline constexpr ChainText WaterDropTooHigh{
    "Потери давления по теплоносителю (хладоносителю) превышают 80кПа. Рекомендуется поменять типоразмер "
    "установки или установить дополнительный теплообменник.",
    "Pressure drop is too high (>80kPa). Change  size or adding new coil."};
inline constexpr ChainText HeaterFailed{"Измените параметры нагревателя! (", "Change heater properties! ("};
inline constexpr ChainText CoolerFailed{"Измените параметры охладителя! (", "Change cooler properties! ("};
inline constexpr ChainText RecoveryFailed{
    "Измените параметры рекуператора/регенератора и проверьте соотношения расходов притока и вытяжки ! (",
    "Change recuperator/regenerator properties and check flow (S/E) ratio! ("};
inline constexpr ChainText CalculationError{"Ошибка при расчёте!", "Calculation error!"};
inline constexpr ChainText HumidifierTooCold{
    "Температура после увлажнения ниже 3 градусов. Расчёт остановлен!",
    "Температура после увлажнения ниже 3 градусов. Расчёт остановлен!"};
inline constexpr ChainText HumidifierInletDry{"Ошибка в параметрах увлажнителя!", "Ошибка в параметрах увлажнителя!"};
inline constexpr ChainText NoHeating{"Нет", "Нет"};
} // namespace chain_text

inline std::string ChainTextOf(const Model& m, const ChainText& text)
{
    return text.In(m.unit.LangEng);
}

// A calculation message: exclamation icon, OK button, no title.
inline void ShowChainMessage(Prompt& prompt, const std::string& text)
{
    prompt.Show(text, PromptIcon::Exclamation);
}

} // namespace qo
