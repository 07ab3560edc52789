/*
 * Tests the caption texts of windows and controls. Each window and control pair has one table row
 * with both Russian and English text. CaptionsFor gives one caption per row plus one per copy in
 * either language. Copies show the text of their source, and a few texts must match exactly.
 */
#include "texts/Captions.h"

#include <gtest/gtest.h>
#include <set>

namespace qo {
namespace {

std::string CaptionOf(const std::vector<Caption>& captions, std::string_view window, std::string_view control)
{
    std::string text = "<none>";
    for (const Caption& c : captions)
        if (c.window == window && c.control == control) text = c.text;
    return text;
}

TEST(Captions, EveryControlHasOneRowAndEveryCopyASource)
{
    std::set<std::pair<std::string_view, std::string_view>> seen;
    for (const CaptionRow& row : CaptionTable()) {
        // insert reports false for a pair already seen, so a repeated row fails and names itself.
        EXPECT_TRUE(seen.insert({row.window, row.control}).second) << row.window << " " << row.control;
        EXPECT_FALSE(row.ru.empty());
        EXPECT_FALSE(row.en.empty());
    }
    // Language 0 and language 1 must each give the same count: the table rows plus the copies.
    for (int lang : {0, 1})
        EXPECT_EQ(CaptionsFor(lang).size(), CaptionTable().size() + CaptionCopies().size());
}

TEST(Captions, CopiesShowTheirSourcesTextInEitherLanguage)
{
    const auto ru = CaptionsFor(0), en = CaptionsFor(1);
    EXPECT_EQ(CaptionOf(ru, "frmQO", "Label18"), "Приток");
    EXPECT_EQ(CaptionOf(en, "frmQO", "Label18"), "Supply");
    EXPECT_EQ(CaptionOf(ru, "frmQO", "Frame8"), "Вытяжка");
    EXPECT_EQ(CaptionOf(en, "frmQO", "Frame8"), "Exhaust");
    EXPECT_EQ(CaptionOf(ru, "frmNastr", "Command2"), "Параметры по умолчанию");
    EXPECT_EQ(CaptionOf(en, "frmAdd", "Command1"), "Ok");
    EXPECT_EQ(CaptionOf(en, "frmAdd", "Check2_7"), "Flex. insert");
    EXPECT_EQ(CaptionOf(en, "frmInfo", "Label8_3"), "Tel.");
    EXPECT_EQ(CaptionOf(en, "frmNastr", "Label16"), "tin");
}

TEST(Captions, SingleExactTexts)
{
    const auto en = CaptionsFor(1);
    EXPECT_EQ(CaptionOf(en, "frmQO", "mnuHelp"), "?");
    EXPECT_EQ(CaptionOf(en, "frmNastr", ""), "Settings");
    EXPECT_EQ(CaptionOf(CaptionsFor(0), "frmQO", "Toolbar1_Button1"), "<none>"); // keeps "Создать"
    // The three list entries come in this order, Russian for 0 and English for 1.
    EXPECT_EQ(DuctShapeEntries(0), (std::vector<std::string>{"Прямоугольные", "Круглые", "Одновременно"}));
    EXPECT_EQ(DuctShapeEntries(1), (std::vector<std::string>{"Rectangular", "Round", "Both"}));
}

} // namespace
} // namespace qo
