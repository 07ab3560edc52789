/*
 * Turns the method list's selection into the text of the method window: the method's name, four
 * ratings, a description, and whether the method is recommended.
 */
#include "calc/MethodDescription.h"

namespace qo {

namespace {

struct MethodRow {
    std::array<const char*, 4> ratings;
    const char* description;
};

// One row per method, indexed by the list position. The ratings follow the order of
// MethodDescription::ratings. The fourth row is empty, so it clears the ratings and the
// description.
const MethodRow kMethods[] = {
    {{"Среднее", "Среднее", "Минимальное", "Среднее"},
     "При таком варианте расчёта внешнее частотное управление вентилятором придется предусматривать только в "
     "отдельных случаях - там, где необходимы  обороты двигателя вентилятора, отличные от номинальных."},
    {{"Максимальное", "Максимальное", "Минимальное", "Максимальное"},
     "При таком варианте расчёта необходимо всегда предусматривать внешнее частотное управление вентилятором."},
    {{"Минимальное", "Минимальное", "Максимальное", "Минимальное"},
     "При таком варианте расчёта возможно придется предусматривать внешнее дросселирование сети или изменение "
     "зазора на всасе у рабочего колеса вентилятора при пусконаладочных работах."},
    {{"", "", "", ""}, ""},
};

} // namespace

MethodDescription DescribeMethod(const ListControl& methods)
{
    MethodDescription d;
    d.name = methods.SelectedText();
    const int index = methods.ListIndex;
    // An index outside the table keeps the default caption and empty ratings, but the name is
    // still filled in.
    if (index < 0 || index > 3) return d;
    const MethodRow& row = kMethods[index];
    for (std::size_t k = 0; k < 4; ++k) d.ratings[k] = row.ratings[k];
    d.description = row.description;
    // Only the first method is marked as recommended.
    d.recommended = index == 0;
    return d;
}

} // namespace qo
