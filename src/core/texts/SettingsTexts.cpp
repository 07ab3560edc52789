/*
 * Names the settings window's entry boxes by their control objectName and builds the messages
 * about them. Each message looks up the box's name in kBoxNames for the language and sets it into
 * a fixed frame. The frame is either a range refusal, built by NumberBoxText, or a refusal of
 * characters that the settings file's code page cannot hold.
 */
#include "texts/SettingsTexts.h"

#include "texts/EntryTexts.h"
#include "texts/LangText.h"

namespace qo {
namespace {

// One entry box: its control objectName and its name in both languages.
struct BoxName {
    std::string_view control;
    LangText name;
};

// Searched by exact match on the control, and the first match wins. The rows are grouped by the
// name's prefix, so the control numbers run out of order.
const BoxName kBoxNames[] = {
    {"Text1_0", {"Исполнитель: Организация", "Executor: Org."}},
    {"Text1_1", {"Исполнитель: Отдел", "Executor: Division"}},
    {"Text1_2", {"Исполнитель: ФИО", "Executor: Name"}},
    {"Text1_3", {"Исполнитель: Тел.", "Executor: Tel."}},
    {"Text1_4", {"Исполнитель: E-mail", "Executor: E-mail"}},
    {"Text17", {"Допускаемое дросселирование, Па: Канальные установки", "Allowable Pressure Loss, Pa: Channel Units"}},
    {"Text18", {"Допускаемое дросселирование, Па: Малые изолированные установки",
                "Allowable Pressure Loss, Pa: Small Channel Units"}},
    {"Text3", {"Доп. откл. от тр. параметров, %: Канальные установки, min", "Deviation, %: Channel Units, min"}},
    {"Text4", {"Доп. откл. от тр. параметров, %: Канальные установки, max", "Deviation, %: Channel Units, max"}},
    {"Text20", {"Доп. откл. от тр. параметров, %: Малые изолированные установки, min",
                "Deviation, %: Small Channel Units, min"}},
    {"Text19", {"Доп. откл. от тр. параметров, %: Малые изолированные установки, max",
                "Deviation, %: Small Channel Units, max"}},
    {"Text16", {"Доп. откл. от тр. параметров, %: Центральные кондиционеры, min", "Deviation, %: AHU, min"}},
    {"Text15", {"Доп. откл. от тр. параметров, %: Центральные кондиционеры, max", "Deviation, %: AHU, max"}},
    {"Text2", {"Нагреватель, воздух: tвх", "Heating, Air: tin"}},
    {"Text5", {"Нагреватель, воздух: tвых", "Heating, Air: tout"}},
    {"Text7", {"Нагреватель, вода: t1", "Heating, Water: t1"}},
    {"Text6", {"Нагреватель, вода: t2", "Heating, Water: t2"}},
    {"Text11", {"Охладитель, воздух: tвх", "Cooling, Air: tin"}},
    {"Text10", {"Охладитель, воздух: tвых", "Cooling, Air: tout"}},
    {"Text13", {"Охладитель, воздух: φ1, %", "Cooling, Air: φ1, %"}},
    {"Text8", {"Охладитель, вода: t1", "Cooling, Water: t1"}},
    {"Text9", {"Охладитель, вода: t2", "Cooling, Water: t2"}},
    {"Text12", {"Охладитель, фреон R22: t", "Cooling, DX, R22: t"}},
    {"Text14", {"Процент рециркуляции, %", "Recirculation, %"}},
};

const LangText kCodePageHead{"Текст поля \"", "The text of \""};
const LangText kCodePageMiddle{"\" не может быть сохранён: в кодировке файла настроек (Windows-1251) нет знаков \"",
                               "\" cannot be kept: the settings file's code page (Windows-1251) has no \""};
const LangText kCodePageTail{"\". Замените их.", "\". Replace them."};

} // namespace

// Example, English, "Text1_2" with characters "漢": "The text of "Executor: Name" cannot be kept:
// the settings file's code page (Windows-1251) has no "漢". Replace them."
std::string SettingsCodePageText(std::string_view control, const std::string& characters, int langEng)
{
    return kCodePageHead.In(langEng) + SettingsBoxName(control, langEng) + kCodePageMiddle.In(langEng) + characters
         + kCodePageTail.In(langEng);
}

std::string SettingsBoxName(std::string_view control, int langEng)
{
    // A linear search: a control missing from the table gives an empty name, and the message then
    // quotes an empty name.
    for (const BoxName& b : kBoxNames)
        if (b.control == control) return b.name.In(langEng);
    return {};
}

std::string SettingsRangeText(std::string_view control, std::optional<int> lower, std::optional<int> upper, int langEng)
{
    // Each bound is set only when given, and with a lower bound alone NumberBoxText tells no
    // range. Example: "Text14", 0 and 100 in English give "The value of "Recirculation, %" must be
    // a number within 0...100!".
    NumberBounds bounds;
    if (lower) bounds.lower = std::to_string(*lower);
    if (upper) bounds.upper = std::to_string(*upper);
    return NumberBoxText(SettingsBoxName(control, langEng), bounds, langEng);
}

} // namespace qo
