#pragma once
// Messages of the element calculations, Russian and English side by side.
// Some exist in Russian only and are shown in Russian under both languages.
#include "texts/LangText.h"

namespace qo::treatment_texts {

inline constexpr LangText kRecuperatorError{
    "Ошибка в параметрах рекуператора/регенератора или увлажнителя!",
    "Recuperator/regenerator or humidifier properties error!"};

// Russian only.
inline constexpr const char* kCoolerOversized =
    "Охладитель существенно переразмерен. Уменьшите температуру воздуха на выходе или уменьшите типоразмер установки!";

// Russian only. The defaults error: head, then the error's number, a blank
// and its description, then the tail.
inline constexpr const char* kDefaultsErrorHead = "При формировании установки возникла ошибка: ";
inline constexpr const char* kDefaultsErrorTail =
    ". Возможно установка имеет предельное число секций. Попробуйте подобрать установку с комбинированными "
    "секциями или удалить ненужные секции!";

} // namespace qo::treatment_texts
