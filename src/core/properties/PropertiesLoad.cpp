#include "properties/PropertiesLoad.h"

#include "texts/LangText.h"

namespace qo {
namespace {

const LangText kFanMethods[] = {
    {"Частотное регулирование только при необходимости", "Frq Regulation Or Direct"},
    {"Обязательное частотное регулирование", "Frq Regulation Only"},
};

} // namespace

void PropFormLoad(Model& m)
{
    ListControl& methods = m.view.props.Combo2;
    const int selected = methods.ListIndex;
    methods.List.clear();
    for (const LangText& method : kFanMethods) methods.List.push_back(method.In(m.unit.LangEng));
    methods.ListIndex = selected >= 0 && selected < static_cast<int>(methods.List.size()) ? selected : 0;
}

} // namespace qo

namespace qo {

void PropSizeSelect(Model&, int) {}

} // namespace qo
