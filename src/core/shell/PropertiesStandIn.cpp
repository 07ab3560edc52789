/*
 * Fills the section properties window's fan-selection method list in the current language, keeping
 * the chosen entry when it still exists.
 */
#include "shell/PropertiesStandIn.h"

namespace qo {
namespace {

struct MethodText {
    const char* ru;
    const char* en;
};

const MethodText kFanMethods[] = {
    {"Частотное регулирование только при необходимости", "Frq Regulation Or Direct"},
    {"Обязательное частотное регулирование", "Frq Regulation Only"},
};

} // namespace

void PropFormLoad(Model& m)
{
    ListControl& methods = m.Prop.Combo2;
    const int selected = methods.ListIndex;
    methods.List.clear();
    for (const MethodText& method : kFanMethods) methods.List.push_back(m.LangEng == 1 ? method.en : method.ru);
    // Only the two built-in entries remain, so an index past them or below zero falls back to 0;
    // for example, 3 becomes 0.
    methods.ListIndex = selected >= 0 && selected < static_cast<int>(methods.List.size()) ? selected : 0;
}

} // namespace qo
