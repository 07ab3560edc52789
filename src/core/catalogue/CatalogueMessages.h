#pragma once
// Messages of the section catalogue window, Russian and English side by side
// (some are shown in Russian or in both languages whatever the setting).
#include "texts/LangText.h"

namespace qo {

// Followed by the node text and ")!".
inline constexpr LangText kFanReplaced{"Вентиляторная секция заменена на (", "Fan section was changed to ("};
// Russian in both languages; followed by the node text and ")!".
inline constexpr const char* kRecuperatorReplaced = "Секция рекуперации (регенерации) заменена на (";
// Russian in both languages.
inline constexpr const char* kS4Question =
    "Конфигурация установки будет заменена с использованием секции S4. Продолжить?";
// Both languages in one text.
inline constexpr const char* kSectionLimit =
    "Все выбранные секции не добавлены. Максимальное число секций - 18. (Maximum 18 sections)";

} // namespace qo
