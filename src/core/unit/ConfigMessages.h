/*
 * Holds the message texts of the configuration checks. Rule texts are plain C strings shown as
 * they stand, while LangText pairs are picked with In(m.unit.LangEng). Messages that name a
 * position are concatenated from a prefix, the number and a suffix, so the spacing and punctuation
 * belong to the pieces.
 */
#pragma once
// Texts of the configuration checks. The configuration rules speak Russian
// whatever the language; the others have an English text too.
#include "texts/LangText.h"

namespace qo::config_text {

// E1: prefix, then the position number, then the suffix.
constexpr const char* kCheckPositionPrefix = "Проверьте конфигурацию и расположение секции ";
// The suffix begins with the full stop that ends the sentence after the number; the prefix ends
// with a space.
constexpr const char* kCheckPositionSuffix = ". Также возможно влияние соседних!";
// Shown for a code-27 section when SizeNo is above 30.
constexpr const char* kN3Size = "Секция N3 в типоразмере 35 не применяется. Расчёт остановлен! (Section N3 only <35 size)";
// Shown for a code-53 section directly beside a two-tier section of code 54.
constexpr const char* kSideMixing = "Секция бокового смешения рядом с подвесным рекператором. Расчёт остановлен!";
// Shown when a code-57 section's downstream neighbour exists and is not code 60.
constexpr const char* kNoFlowSection = "Нет промежуточной удлинённой секции (для выравнивания потока). Расчёт остановлен!";
// Shown for a humidifier when SizeNo is above 25.
constexpr const char* kU1Size = "Секция U1 в типоразмерах больше 25-ого не применяется. Расчёт остановлен! (Section U1 only <30 size)";
// Shown for the kA1A2Fans codes above size 12 without belt drive.
constexpr const char* kA1A2Size = "В типоразмерах более (12) секции А1, А2 не применяются. Измените конфигурацию установки. Расчёт остановлен!";
constexpr const char* kG3Direct = "Секция G3 в прямой посадке не применяется. Измените конфигурацию установки. Расчёт остановлен!";
constexpr const char* kNoFan = "Отсутствует вентилятор. Расчёт остановлен! (Where is a fan!)";
constexpr const char* kWrongConfig = "Неправильная конфигурация установки. Расчёт остановлен!";
constexpr const char* kNoSecondFan = "В установке отсутствует второй вентилятор. Расчёт остановлен!";
constexpr const char* kReserveTiersDiffer = "Элементы обоих ярусов после секции резервного вентилятора должны совпадать!";
constexpr const char* kRecuperatorAtEnd = "Секции рекуперации/регенерации не должны быть конечными. Расчёт остановлен!";
// Vertical outlet: prefix, position number, suffix.
constexpr const char* kVerticalOutletPrefix = "Неправильное расположение секции ";
// Begins with a space because it follows the number directly.
constexpr const char* kVerticalOutletSuffix = " с вертикальным выхлопом. Расчёт остановлен!";
// Shown alongside the humidification messages, not instead of them, when a two-tier unit's SizeNo
// is above 25.
constexpr const char* kTwoTierSize = "Типоразмеры 30 и 35 используются только для одноэтажных установок!";
// This message and the next two are each shown when humidification is on and their own condition
// holds, so all three can appear together.
constexpr const char* kHumidManual = "В данной конфигурации расчёт увлажнения возможен только в ручном режиме";
constexpr const char* kHumidFirstHeating = "Не выбран первый подогрев для автоматического расчёта увлажнения";
constexpr const char* kHumidSecondHeating = "Не выбран второй подогрев для автоматического расчёта увлажнения";
constexpr const char* kA1A2Fan = "В данном сочетании типоразмера, рабочего колеса и двигателя секции А1, А2 не применяются. Измените конфигурацию установки. Расчёт остановлен!";

constexpr LangText kTopLength{"Верхний ярус выступает за габариты более чем на 100мм. Расчёт остановлен!",
                               "Top length is too long. (>100mm). Calc. is stop!"};
// After the overhang message, a fan section the run lengthened: prefix,
// position number, " (", its designation, middle, its length in mm, suffix.
constexpr LangText kLengthenedFanPrefix{"Секция ", "Section "};
// The middle begins with ")" to close the parenthesis that chkTopLength opens before the
// designation. The length follows, formatted by SingleText.
constexpr LangText kLengthenedFanMiddle{") с подобранным вентилятором: длина ", ") with the selected fan: length "};
constexpr LangText kLengthenedFanSuffix{" мм.", " mm."};
// Shown by MsgNoVariants only when found is 0.
constexpr LangText kNoVariants{"Нет вариантов. Попробуйте изменить критерии подбора!", "There is no solution!"};

} // namespace qo::config_text
