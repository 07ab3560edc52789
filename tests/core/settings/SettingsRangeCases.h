#pragma once
// The range of every number box of the settings window, as a user sees it:
// the lowest and highest value taken, a value just beyond each, and what the
// refusal says of the box in either language.
namespace qo::test {

inline const char* const kThrottlingLimit = "Дорегулирование должно быть в пределах 0...400!";

struct RangeCase {
    const char* control;
    int line; // of the settings file
    const char* lowest;
    const char* below;
    const char* highest;
    const char* above;
    const char* ru; // what the message says in Russian: the box's name, or the whole message
    const char* en;
};

inline const RangeCase kRangeCases[] = {
    {"Text3", 10, "0", "-0.5", "90", "90.5", "Канальные установки, min", "Channel Units, min"},
    {"Text4", 11, "0", "-50", "100", "100.1", "Канальные установки, max", "Channel Units, max"},
    {"Text15", 12, "0", "-1", "300", "301", "Центральные кондиционеры, max", "AHU, max"},
    {"Text16", 13, "0", "-99999", "300", "300.5", "Центральные кондиционеры, min", "AHU, min"},
    {"Text2", 15, "-60", "-60.5", "20", "20.5", "Нагреватель, воздух: tвх", "Heating, Air: tin"},
    {"Text5", 16, "5", "4.9", "100", "101", "Нагреватель, воздух: tвых", "Heating, Air: tout"},
    {"Text7", 17, "60", "59", "160", "161", "Нагреватель, вода: t1", "Heating, Water: t1"},
    {"Text6", 18, "40", "39", "90", "91", "Нагреватель, вода: t2", "Heating, Water: t2"},
    {"Text11", 19, "15", "14", "35", "35.5", "Охладитель, воздух: tвх", "Cooling, Air: tin"},
    {"Text10", 20, "8", "7.9", "35", "36", "Охладитель, воздух: tвых", "Cooling, Air: tout"},
    {"Text13", 21, "20", "19", "80", "80.5", "Охладитель, воздух: φ1, %", "Cooling, Air: φ1, %"},
    {"Text8", 22, "0", "-0.1", "30", "1e30", "Охладитель, вода: t1", "Cooling, Water: t1"},
    {"Text9", 23, "0", "-99999", "30", "30.5", "Охладитель, вода: t2", "Cooling, Water: t2"},
    {"Text12", 24, "0", "-1", "30", "2147483648", "Охладитель, фреон R22: t", "Cooling, DX, R22: t"},
    {"Text14", 25, "0", "-1", "100", "100.5", "Процент рециркуляции, %", "Recirculation, %"},
    {"Text17", 26, "0", "-99999", "400", "400.5", kThrottlingLimit, kThrottlingLimit},
    {"Text18", 29, "0", "-0.5", "400", "1e30", kThrottlingLimit, kThrottlingLimit},
    {"Text19", 30, "0", "-1", "100", "1e30", "Малые изолированные установки, max", "Small Channel Units, max"},
    {"Text20", 31, "0", "-5", "90", "90.5", "Малые изолированные установки, min", "Small Channel Units, min"},
};

} // namespace qo::test
