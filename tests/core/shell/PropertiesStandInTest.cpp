/*
 * Checks that PropFormLoad refills the properties method list for the language, dropping the two
 * Russian entries: English gives two frequency entries and index 0, Russian gives the
 * FanMethodList entries and keeps index 1.
 */
#include <gtest/gtest.h>

#include "shell/PropertiesStandIn.h"

namespace qo {
namespace {

TEST(PropFormLoad, MethodListInTheLanguageDropsTheDriveMethods)
{
    Model m;
    m.Prop.Combo2.List.push_back("Дросселирование  сети или изменение зазора");
    m.Prop.Combo2.List.push_back("Шкивы");
    // Index 3 lies past both entries of the English list, which the test expects to end at 0.
    m.Prop.Combo2.ListIndex = 3;
    m.LangEng = 1;
    PropFormLoad(m);
    EXPECT_EQ(m.Prop.Combo2.List, (std::vector<std::string>{"Frq Regulation Or Direct", "Frq Regulation Only"}));
    EXPECT_EQ(m.Prop.Combo2.ListIndex, 0);

    m.Prop.Combo2.ListIndex = 1;
    m.LangEng = 0;
    PropFormLoad(m);
    EXPECT_EQ(m.Prop.Combo2.List, FanMethodList().List);
    EXPECT_EQ(m.Prop.Combo2.ListIndex, 1);
}

} // namespace
} // namespace qo
