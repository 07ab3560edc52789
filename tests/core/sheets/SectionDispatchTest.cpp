/*
 * Checks how a section code is looked up for each sheet kind, and what the row it finds gives: the
 * title in each language, the two-page block size and the printed filter class by family. It also
 * checks the fallback block drawn for a code with no row. Each test builds a model with HandUnit
 * and a probe page whose writer records stepped lines. It then calls DispatchRowOf, TitleOf or
 * DrawSectionBlock and reads back the texts, steps and drawn primitives.
 */
#include <gtest/gtest.h>

#include "core/sheets/SheetProbe.h"
#include "sheets/SectionDispatch.h"
#include "sheets/SectionList.h"

namespace qo {
namespace {

using test::HandUnit;
using test::OnePage;
using test::TwoPage;

// The title line of a code on each sheet: (one-page Russian, one-page
// English, two-page) and the two-page block size.
struct TitleCase {
    int code;
    const char* ru;
    const char* en;
    const char* twoPage;
    int size;
};

// The codes are not in ascending order. For codes 60 and 62 the English column holds the Russian
// text, so the English sheet prints those titles untranslated. Code 10 is the only row whose
// two-page title differs from its one-page Russian title.
const TitleCase kTitles[] = {
    {1, " Фильтр+нагр.+вент.", " filter+heat.+fan", " Фильтр+нагр.+вент.", 30},
    {4, " Фильтр", " Filter", " Фильтр", 4},
    {5, " Смешение+фильтр", " Mix+filter", " Смешение+фильтр", 11},
    {8, " Нагр.+охл. вод.", " Heat.+Cool.(W)", " Нагр.+охл. вод.", 28},
    {9, " Нагр.+охл. фр.", " Heat.+cool. (DX)", " Нагр.+охл. фр.", 28},
    {10, " Воздухоохл. (В)", " Cooler (W)", " Воздухоохл. вод.", 18},
    {11, " Воздухоохл. фр.", " Cooler (DX)", " Воздухоохл. фр.", 16},
    {12, " Нагр. вод.", " Heater (W)", " Нагр. вод.", 12},
    {14, " Вентилятор", " Fan", " Вентилятор", 10},
    {15, " Шумоглушитель", " Silencer", " Шумоглушитель", 4},
    {45, " Смешение", " Mix", " Смешение", 7},
    {25, " Промеж. блок", " Empty block", " Промеж. блок", 2},
    {28, " Фильтр+нагрев", " Filter+heat.", " Фильтр+нагрев", 16},
    {27, " Смеш.+Фильтр+нагрев", " Mix+filter+heat.", " Смеш.+Фильтр+нагрев", 20},
    {29, " Шумогл.+вентилятор", " Silencer+fan", " Шумогл.+вентилятор", 14},
    {31, " Вентилятор+шумогл.", " Fan+silencer", " Вентилятор+шумогл.", 14},
    {34, " Фил.+нагр.+охл. вод.", " Filter+heat+cool.(w)", " Фил.+нагр.+охл. вод.", 23},
    {35, " Фил.+нагр.+охл. фр.", " Fil.+heat.+cool.(DX)", " Фил.+нагр.+охл. фр.", 25},
    {41, " Ш/Г + пром. блок", " Silencer+empty", " Ш/Г + пром. блок", 3},
    {55, " Рекуператор", " Recuperator", " Рекуператор", 12},
    {44, " Регенератор", " Regenerator", " Регенератор", 8},
    {46, " Рез. вентилятора", " Reserve", " Рез. вентилятора", 3},
    {47, " Рез. вент. с клап.", " Reserve w damp.", " Рез. вент. с клап.", 3},
    {48, " Э/нагр.", " E/heater", " Э/нагр.", 7},
    {60, " Промеж. блок", " Промеж. блок", " Промеж. блок", 3},
    {62, " Камера орошения", " Камера орошения", " Камера орошения", 12},
};

TEST(SectionDispatch, EachCodeHasItsTitleOnBothSheetsAndItsBlockSize)
{
    for (const TitleCase& c : kTitles) {
        // This makes a unit of one section with the case's code. TitleOf takes the model as well
        // as the row, because language and unit type can change the title.
        const Model m = HandUnit({{c.code}});
        for (int lang : {0, 1}) {
            OnePage page(lang);
            // The row does not depend on lang, but it is looked up again for each language. The
            // ASSERT stops the test at the first code without a row, and the streamed code names
            // that code.
            const DispatchRow* row = DispatchRowOf(static_cast<std::uint8_t>(c.code), SheetKind::OnePage);
            ASSERT_NE(row, nullptr) << c.code;
            // The model is copied so that only its language flag changes, matching the page.
            // LangEng 0 selects the ru column and 1 selects the en column.
            Model english = m;
            english.unit.LangEng = static_cast<std::uint8_t>(lang);
            // The context is the model, the writer and position 1, the number that the fallback
            // test sees printed as " 1 . ".
            EXPECT_EQ(TitleOf({english, page.w, 1}, *row), lang ? c.en : c.ru) << c.code;
        }
        TwoPage two;
        const DispatchRow* row = DispatchRowOf(static_cast<std::uint8_t>(c.code), SheetKind::TwoPage);
        ASSERT_NE(row, nullptr) << c.code;
        // The two-page check uses m unchanged, so this test never sets a language for it.
        EXPECT_EQ(TitleOf({m, two.w, 1}, *row), c.twoPage) << c.code;
        EXPECT_EQ(row->size, c.size) << c.code;
    }
}

TEST(SectionDispatch, CodeFortyOneIsASilencerInACompactUnit)
{
    // This is the same code whose table row expects " Ш/Г + пром. блок". Unit type 8 turns that
    // title into the plain silencer text.
    const Model m = HandUnit({{41}}, 8);
    OnePage page;
    EXPECT_EQ(TitleOf({m, page.w, 1}, *DispatchRowOf(41, SheetKind::OnePage)), " Шумоглушитель");
}

TEST(SectionDispatch, OnePageOnlyCodesTakeTheFallbackOnTheTwoPageSheet)
{
    // Codes 63 to 65 have only a one-page row. On the two-page sheet they fall back, as the last
    // test shows for 65.
    for (int code : {63, 64, 65}) {
        EXPECT_NE(DispatchRowOf(static_cast<std::uint8_t>(code), SheetKind::OnePage), nullptr) << code;
        EXPECT_EQ(DispatchRowOf(static_cast<std::uint8_t>(code), SheetKind::TwoPage), nullptr) << code;
    }
    // These codes have no one-page row, including both ends of the uint8 range, 0 and 255.
    for (int code : {0, 16, 17, 19, 20, 21, 22, 36, 40, 61, 66, 255})
        EXPECT_EQ(DispatchRowOf(static_cast<std::uint8_t>(code), SheetKind::OnePage), nullptr) << code;
}

TEST(SectionDispatch, FilterClassesByCodeAndFamily)
{
    struct Case {
        int code;
        const char* sectional;
        const char* compact;
    };
    // Only the first six codes differ between families: they print "4" when sectional and "3" when
    // compact. Every other code prints the same class in both.
    for (const Case& c : {Case{3, "4", "3"}, Case{4, "4", "3"}, Case{6, "4", "3"}, Case{49, "4", "3"},
                          Case{52, "4", "3"}, Case{63, "4", "3"}, Case{7, "5", "5"}, Case{50, "5", "5"},
                          Case{23, "7", "7"}, Case{51, "7", "7"}, Case{58, "8", "8"}, Case{59, "9", "9"},
                          Case{1, "4", "4"}, Case{5, "4", "4"}, Case{27, "4", "4"}, Case{26, "4", "4"},
                          Case{28, "5", "5"}, Case{32, "4", "4"}, Case{34, "5", "5"}, Case{33, "4", "4"},
                          Case{35, "5", "5"}}) {
        // The second argument is true for the sectional family and false for the compact family.
        EXPECT_EQ(PrintedFilterClass(static_cast<std::uint8_t>(c.code), true), c.sectional) << c.code;
        EXPECT_EQ(PrintedFilterClass(static_cast<std::uint8_t>(c.code), false), c.compact) << c.code;
    }
}

TEST(SectionDispatch, UnknownCodeAsksForANewSection)
{
    // Code 99 has no row. The third field is the designation printed after the position number.
    const Model m = HandUnit({{99, 0, "X9"}});
    OnePage page;
    DrawSectionBlock({m, page.w, 1});
    EXPECT_EQ(page.w.Steps(), 1);
    const auto lines = page.w.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, " 1 . X9 ");
    EXPECT_TRUE(lines[0].bold);
    EXPECT_EQ(lines[1].text, "новая секция?  99 ");
    // The question stands at column X of the next text line.
    const auto texts = page.canvas.OfKind(Primitive::Text);
    EXPECT_EQ(lines[1].column, 1);
    EXPECT_DOUBLE_EQ(texts.back().y1 - texts.front().y1, 15);
    EXPECT_FALSE(page.canvas.OfKind(Primitive::Text).back().font.bold);

    // The intake section is the fallback on the two-page sheet, with its block size.
    const Model intake = HandUnit({{65, 0, "Z"}});
    TwoPage two;
    DrawSectionBlock({intake, two.w, 1});
    // The writer's block size becomes 3 even though code 65 has no two-page row, so the fallback
    // block brings its own size.
    EXPECT_EQ(two.w.blockSize, 3);
    EXPECT_EQ(two.w.Texts().back(), "новая секция?  65 ");
}

} // namespace
} // namespace qo
