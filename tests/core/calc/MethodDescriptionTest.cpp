/*
 * Checks that DescribeMethod returns, for the selected list entry, its name, whether it is
 * recommended, four rating words and a description. Index 0 is the only recommended method. Index
 * 3 yields empty ratings and an empty description.
 */
#include <gtest/gtest.h>

#include "calc/MethodDescription.h"

namespace qo {
namespace {

TEST(DescribeMethod, RatingsRecommendationAndDescriptionByMethod)
{
    ListControl methods = FanMethodList();
    methods.List.push_back("Дросселирование  сети или изменение зазора");
    methods.List.push_back("Шкивы");
    struct Case {
        int index;
        bool recommended;
        std::array<std::string, 4> ratings;
        std::string descriptionStart;
    };
    const Case cases[] = {
        {0, true, {"Среднее", "Среднее", "Минимальное", "Среднее"}, "При таком варианте расчёта внешнее"},
        {1, false, {"Максимальное", "Максимальное", "Минимальное", "Максимальное"}, "При таком варианте расчёта необходимо"},
        {2, false, {"Минимальное", "Минимальное", "Максимальное", "Минимальное"}, "При таком варианте расчёта возможно"},
        {3, false, {"", "", "", ""}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        methods.ListIndex = c.index;
        const MethodDescription d = DescribeMethod(methods);
        EXPECT_EQ(d.name, methods.List[c.index]);
        EXPECT_EQ(d.recommended, c.recommended);
        EXPECT_EQ(d.ratings, c.ratings);
        // rfind with position 0 matches only at the start, so this is a prefix test.
        EXPECT_EQ(d.description.rfind(c.descriptionStart, 0), 0u);
    }
    methods.ListIndex = 0;
    // The phrase is matched with its double space, so the description text must keep it.
    EXPECT_NE(DescribeMethod(methods).description.find("необходимы  обороты"), std::string::npos); // two blanks
}

} // namespace
} // namespace qo
