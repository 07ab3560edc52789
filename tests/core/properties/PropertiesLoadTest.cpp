#include <gtest/gtest.h>

#include "properties/PropertiesLoad.h"

namespace qo {
namespace {

TEST(PropFormLoad, MethodListInTheLanguageDropsTheDriveMethods)
{
    Model m;
    m.view.props.Combo2.List.push_back("Дросселирование  сети или изменение зазора");
    m.view.props.Combo2.List.push_back("Шкивы");
    m.view.props.Combo2.ListIndex = 3;
    m.unit.LangEng = 1;
    PropFormLoad(m);
    EXPECT_EQ(m.view.props.Combo2.List, (std::vector<std::string>{"Frq Regulation Or Direct", "Frq Regulation Only"}));
    EXPECT_EQ(m.view.props.Combo2.ListIndex, 0);

    m.view.props.Combo2.ListIndex = 1;
    m.unit.LangEng = 0;
    PropFormLoad(m);
    EXPECT_EQ(m.view.props.Combo2.List, FanMethodList().List);
    EXPECT_EQ(m.view.props.Combo2.ListIndex, 1);
}

} // namespace
} // namespace qo
