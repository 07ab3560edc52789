/*
 * Tests that DrawSectionBlock prints each section code's block as the expected ordered lines,
 * values, columns and bold flags, on the one-page and two-page writers from SheetProbe. Each test
 * builds a unit with HandUnit and draws one or more blocks onto a fresh OnePage or TwoPage probe.
 * It then compares the stepped lines' labels (text before the first tab), their full texts, their
 * columns, or the primitives the canvas recorded. The shared label lists are the sub-blocks that
 * the blocks are built from, and Tail removes a sub-block's heading where the block title already
 * names the element.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/sheets/SheetProbe.h"
#include "sheets/SectionDispatch.h"

namespace qo {
namespace {

using test::HandUnit;
using test::OnePage;
using test::TwoPage;
using Labels = std::vector<std::string>;

// Takes the left list by value and appends the right one, so chains such as Title(...) + kDrop +
// kFilter build a new list from left to right and leave the shared constants untouched.
Labels operator+(Labels a, const Labels& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The text of each stepped line up to its first tab: the label, or the whole
// title and sub-heading lines.
Labels LabelsOf(const std::vector<test::SteppedLine>& lines)
{
    Labels labels;
    // find returns npos when there is no tab, and substr(0, npos) keeps the whole text, so
    // untabbed title and sub-heading lines come through whole.
    for (const auto& line : lines) labels.push_back(line.text.substr(0, line.text.find('\t')));
    return labels;
}

// The heater sub-block of the one-page sheet: its bold heading, then nine value labels in printed
// order; the cooler lists below follow the same pattern.
const Labels kHeater = {"Нагреватель",     "Q, кВт",        "tвх.в-х, гр.",       "tвых.в-х, гр.", "tвх.вд., гр.",
                        "tвых.вд., гр.",   "Gвд., м3/ч",     "П. давл.вд., кПа", "Подсоед.",      "Рядность"};
const Labels kWaterCooler = {"Охладитель",     "Q, кВт",        "tвх.в-х, гр.",     "tвх.вых, гр.",
                             "Отн. вл.вх., %", "Отн. вл.вых., %", "tвх.вд., гр.",     "tвых.вд., гр.",
                             "Gвд., м3/ч",     "П. давл.вд., кПа", "Подсоед.",         "Рядность"};
const Labels kDxCooler = {"Охладитель",     "Фреон:",  "Q, кВт",          "tвх.в-х, гр.",   "Отн. вл.вх., %", "tвх.вых, гр.",
                          "Отн. вл.вых., %", "Контуры", "Подс. жидк., мм", "Подс. газ., мм", "Рядность"};
const Labels kFan = {"Раб. колесо, мм", "Стат. давл., Па", "no, об/мин", "Двигатель",
                     "Марка",           "Nном, кВт",       "U, В (I, A)", "n, об/мин"};
const Labels kMixing = {"Смешение", "tнаружн., гр.", "tрецирк., гр.", "% рецирк.", "tсм., гр."};
const Labels kFilter = {"Фильтр", "Тип фильтра EU"};
const Labels kDrop = {"Потери давл., Па"};

// Removes the first label, the sub-heading, for single-element blocks such as code 12, whose title
// alone names the element; the block must not be empty.
Labels Tail(const Labels& block) { return {block.begin() + 1, block.end()}; }
// Section 1 with the letter "D" that OneSectionUnit gives it; the titles passed in begin with a
// blank, so " Фильтр" yields " 1 . D Фильтр".
Labels Title(const char* title) { return {std::string(" 1 . D") + title}; }

// A sectional unit whose single section holds elements 1, 2 and 3 and whose
// fan runs direct (a 5.5 kW motor, no throttling).
Model OneSectionUnit(int code)
{
    // The 12.5 is the value that the section's drop line prints, as "Потери давл., Па\t12.5" shows
    // in FilterAndHeaterExample.
    Model m = HandUnit({{code, 0, "D", 12.5f, {1, 2, 3}}});
    // FanDes 2 on both sides keeps the fan lines to kFan, with no throttled power line.
    m.circuits.FanDes = {2, 2};
    m.circuits.MotN = {5.5f, 5.5f};
    return m;
}

// A section code and every label its block must print, title first.
struct BlockCase {
    int code;
    Labels lines;
};

TEST(SectionBlocks, EachBlockPrintsItsLinesInOrder)
{
    // Single-element codes use Tail. Codes 13, 30 and 31 print no drop line, and code 42 prints
    // its own two drops in place of kDrop.
    const BlockCase cases[] = {
        {1, Title(" Фильтр+нагр.+вент.") + kDrop + kFilter + kHeater + Labels{"Вентилятор"} + kFan},
        {4, Title(" Фильтр") + kDrop + Labels{"Тип фильтра EU"}},
        {63, Title(" Фильтр") + kDrop + Labels{"Тип фильтра EU"}},
        {5, Title(" Смешение+фильтр") + kDrop + kMixing + kFilter},
        {8, Title(" Нагр.+охл. вод.") + kDrop + kHeater + kWaterCooler},
        {9, Title(" Нагр.+охл. фр.") + kDrop + kHeater + kDxCooler},
        {10, Title(" Воздухоохл. (В)") + kDrop + Tail(kWaterCooler)},
        {11, Title(" Воздухоохл. фр.") + kDrop + Tail(kDxCooler)},
        {12, Title(" Нагр. вод.") + kDrop + Tail(kHeater)},
        {13, Title(" Вентилятор") + kFan},
        {15, Title(" Шумоглушитель") + kDrop},
        {18, Title(" Смешение") + kDrop + Tail(kMixing)},
        {24, Title(" Промеж. блок") + kDrop},
        {26, Title(" Фильтр+нагрев") + kDrop + kFilter + kHeater},
        {27, Title(" Смеш.+Фильтр+нагрев") + kDrop + kMixing + kFilter + kHeater},
        {30, Title(" Шумогл.+вентилятор") + kFan},
        {31, Title(" Вентилятор+шумогл.") + kFan},
        {32, Title(" Фил.+нагр.+охл. вод.") + kDrop + kFilter + kHeater + kWaterCooler},
        {33, Title(" Фил.+нагр.+охл. фр.") + kDrop + kFilter + kHeater + kDxCooler},
        {41, Title(" Ш/Г + пром. блок") + kDrop},
        {42, Title(" Рекуператор") + Labels{"Пот. давл.(П), Па", "Пот. давл.(В), Па", "tнар., гр.", "Отн. вл.нар, %",
                                          "tвыт., гр.", "Отн. вл.выт., %", "КПД, %", "tвых., гр.", "Qр, кВт"}},
        {44, Title(" Регенератор") + kDrop + Labels{"tнаружн., гр.", "tвыт., гр.", "КПД, %", "tвых., гр.", "Qр, кВт"}},
        {46, Title(" Рез. вентилятора") + kDrop},
        {47, Title(" Рез. вент. с клап.") + kDrop},
        {48, Title(" Э/нагр.") + kDrop + Labels{"tвх.в-х, гр.", "tвых.в-х, гр.", "Q, кВт", "Мощность, кВт"}},
        {60, Title(" Промеж. блок") + kDrop},
        {62, Title(" Камера орошения") + kDrop +
                 Labels{"Адиаб. КПД, %", "Погл. воды, кг/ч", "Насос, кВт(А)", "Насос, В", "Подвод", "Слив", "Перелив",
                        "Ряды форс., шт.", "Режим расчёта"}},
        {65, Title(" Воздухозаборная секция") + kDrop},
    };
    // Each case gets its own model and a fresh page, so the step count starts from zero.
    for (const BlockCase& c : cases) {
        const Model m = OneSectionUnit(c.code);
        OnePage page;
        DrawSectionBlock({m, page.w, 1});
        EXPECT_EQ(LabelsOf(page.w.Lines()), c.lines) << "code " << c.code;
        // Every line is stepped.
        EXPECT_EQ(page.w.Steps(), static_cast<int>(c.lines.size())) << "code " << c.code;
        // The block's last recorded item is not bold, so a block never ends on a heading's font.
        EXPECT_FALSE(page.canvas.Recorded().back().font.bold) << "code " << c.code;
    }
}

TEST(SectionBlocks, FilterAndHeaterExample)
{
    // Three sections, and the block drawn is section 3 (code 28). Its results are written at index
    // 2, the element that the heater lines read.
    Model m = HandUnit({{3}, {12}, {28, 0, "D", 12.5f, {1, 2}}});
    auto& e = m.elements;
    e.CoilQ[2] = 25.5f;
    e.ElmT1[2] = -26;
    e.ElmT2[2] = 18;
    e.ElmTw1[2] = 95;
    e.ElmTw2[2] = 70;
    e.CoilGw[2] = 0.88f;
    e.CoilDPw[2] = 3.4f;
    e.ElmConn1[2] = "G 1 1/2";
    e.ElmRows[2] = 2;
    OnePage page;
    // With X = 32 every line sits in column 32, and the value column is X + 18 = 50, drawn at (50
    // − 1) × 5 = 245.
    page.w.X = 32;
    DrawSectionBlock({m, page.w, 3});
    const auto lines = page.w.Lines();
    const std::vector<std::string> expected = {
        " 3 . D Фильтр+нагрев", "Потери давл., Па\t12.5", "Фильтр", "Тип фильтра EU\t5", "Нагреватель",
        "Q, кВт\t 25.5 ", "tвх.в-х, гр.\t-26 ", "tвых.в-х, гр.\t 18 ", "tвх.вд., гр.\t 95 ", "tвых.вд., гр.\t 70 ",
        "Gвд., м3/ч\t 0.88 ", "П. давл.вд., кПа\t 3.4 ", "Подсоед.\tG 1 1/2", "Рядность\t 2 "};
    ASSERT_EQ(page.w.Texts(), expected);
    for (const auto& line : lines) EXPECT_EQ(line.column, 32) << line.text;
    EXPECT_TRUE(lines[0].bold);
    EXPECT_TRUE(lines[2].bold);
    EXPECT_FALSE(lines[3].bold);
    // Values stand at X + 18.
    EXPECT_DOUBLE_EQ(page.canvas.FindText("12.5")->x1, (50 - 1) * 5);
}

TEST(SectionBlocks, CoilResultsOfEveryElementNumberArePrinted)
{
    // The coil calculation keeps results for element numbers up to 50.
    Model m = HandUnit({{12, 0, "H", 10, {30}}, {48, 0, "E", 10, {31}}});
    // Block 1 (code 12) has title, drop, then Q at index 2, eleven lines in all. Block 2 (code 48)
    // starts at 11, and its Q comes after its title, drop and two temperatures, at 15.
    m.elements.CoilQ[30] = 25.5f;
    m.elements.CoilQ[31] = 9;
    OnePage page;
    DrawSectionBlock({m, page.w, 1});
    DrawSectionBlock({m, page.w, 2});
    const auto texts = page.w.Texts();
    EXPECT_EQ(texts[2], "Q, кВт\t 25.5 ");
    EXPECT_EQ(texts[15], "Q, кВт\t 9 ");
    // No step read past a table, so no error waits to be reported.
    EXPECT_FALSE(page.w.PendingError());
}

TEST(SectionBlocks, HeaterPrintsHumiditiesOnlyWithASprayHumidifier)
{
    Model m = OneSectionUnit(12);
    // With a humidifier position set, the heater block gains two humidity lines. That gives 2 + 11
    // lines, with the humidities at 5 and 6, right after the inlet and outlet air temperatures.
    m.sections.PosHum = 4;
    OnePage page;
    DrawSectionBlock({m, page.w, 1});
    const Labels labels = LabelsOf(page.w.Lines());
    EXPECT_EQ(labels.size(), 2u + 11u);
    EXPECT_EQ(labels[5], "Отн. вл.вх., %");
    EXPECT_EQ(labels[6], "Отн. вл.вых., %");
}

// The first five lines of the last water cooler a block prints.
Labels CoolerHead(const Labels& labels)
{
    // The reverse search finds the last "Q, кВт", because heater-plus-cooler blocks print Q twice;
    // base() − 1 turns the reverse iterator into a forward one at that label. The caller must
    // supply a Q followed by at least four more labels.
    const auto q = std::find(labels.rbegin(), labels.rend(), "Q, кВт").base() - 1;
    return {q, q + 5};
}

TEST(SectionBlocks, TwoPageWaterCoolerPutsInletHumidityBeforeOutletTemperature)
{
    const Labels tableOrder = {"Q, кВт", "tвх.в-х, гр.", "tвх.вых, гр.", "Отн. вл.вх., %", "Отн. вл.вых., %"};
    const Labels humidityFirst = {"Q, кВт", "tвх.в-х, гр.", "Отн. вл.вх., %", "tвх.вых, гр.", "Отн. вл.вых., %"};
    // The two-page sheet moves inlet humidity ahead of the outlet temperature for codes 10, 32 and
    // 34 but not for 8; the one-page sheet keeps table order for all four.
    for (int code : {10, 32, 34, 8}) {
        const Model m = OneSectionUnit(code);
        TwoPage two;
        DrawSectionBlock({m, two.w, 1});
        EXPECT_EQ(CoolerHead(LabelsOf(two.w.Lines())), code == 8 ? tableOrder : humidityFirst) << code;
        OnePage one;
        DrawSectionBlock({m, one.w, 1});
        EXPECT_EQ(CoolerHead(LabelsOf(one.w.Lines())), tableOrder) << code;
    }
}

TEST(SectionBlocks, DxCircuitsBySheetFamilyAndSection)
{
    struct Case {
        int unitType;
        bool twoPage;
        int code;
        const char* circuits;
    };
    // The circuit count depends on the unit type, the sheet kind and the code. With type 8, code
    // 11 prints 1 on both sheets, while code 9 prints 1 on one page and 2 on two pages.
    for (const Case& c : {Case{0, false, 11, " 2 "}, Case{8, false, 11, " 1 "}, Case{8, false, 9, " 1 "},
                          Case{8, true, 11, " 1 "}, Case{8, true, 9, " 2 "}, Case{8, true, 33, " 2 "},
                          Case{0, true, 11, " 2 "}}) {
        Model m = OneSectionUnit(c.code);
        m.unit.UnitType = static_cast<std::uint8_t>(c.unitType);
        std::vector<std::string> texts;
        if (c.twoPage) {
            TwoPage two;
            DrawSectionBlock({m, two.w, 1});
            texts = two.w.Texts();
        } else {
            OnePage one;
            DrawSectionBlock({m, one.w, 1});
            texts = one.w.Texts();
        }
        EXPECT_NE(std::find(texts.begin(), texts.end(), std::string("Контуры\t") + c.circuits), texts.end())
            << c.unitType << " " << c.twoPage << " " << c.code;
    }
}

TEST(SectionBlocks, TwoPageBlockSpreadsOverTheColumnsOfItsBand)
{
    // A silencer (size 4) puts its title and its drop side by side.
    const Model m = OneSectionUnit(15);
    TwoPage two;
    // Setting CurrentY and lowestLine to 300 opens the band at 300. The title and the drop then
    // share y = 300 in columns 1 and 35, under a single rule at y = 300.
    two.canvas.CurrentY = 300;
    two.w.lowestLine = 300;
    two.w.SectionBandStart();
    DrawSectionBlock({m, two.w, 1});
    const auto lines = two.w.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].column, 1);
    EXPECT_EQ(lines[1].column, 35);
    const auto texts = two.canvas.OfKind(Primitive::Text);
    EXPECT_DOUBLE_EQ(texts.front().y1, 300);
    EXPECT_DOUBLE_EQ(texts.back().y1, 300);
    // The band opens below a rule across the page at the lowest line.
    const auto rules = two.canvas.OfKind(Primitive::Line);
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_DOUBLE_EQ(rules[0].y1, 300);
    // The rule runs to the canvas's scale width, across the whole page.
    EXPECT_DOUBLE_EQ(rules[0].x2, two.canvas.ScaleWidth());

    // Values stand at X + 20 there.
    const Model heater = OneSectionUnit(12);
    TwoPage other;
    DrawSectionBlock({heater, other.w, 1});
    // Here the value column is X + 20 = 21 with X at 1, drawn at (21 − 1) × 5 = 100.
    EXPECT_DOUBLE_EQ(other.canvas.FindText("12.5")->x1, 20 * 5);
}

TEST(SectionBlocks, TwoPageHeaterAndCoolerFillColumnsOfSevenLines)
{
    Model m = OneSectionUnit(8);
    // Code 8 prints title, drop, heater (10) and cooler (12) for 24 lines, and the humidities make
    // 26.
    m.sections.PosHum = 3; // with its humidities the block has 26 lines
    TwoPage two;
    two.w.SectionBandStart();
    DrawSectionBlock({m, two.w, 1});
    std::vector<double> columns;
    for (const auto& line : two.w.Lines()) columns.push_back(line.column);
    ASSERT_EQ(columns.size(), 26u);
    for (std::size_t k = 0; k < columns.size(); ++k) EXPECT_EQ(columns[k], 1 + 34 * static_cast<int>(k / 7)) << k;
}

TEST(SectionBlocks, EnglishMixingAndFilterBlock)
{
    Model m = OneSectionUnit(5);
    // LangEng = 1 selects the English labels.
    m.unit.LangEng = 1;
    OnePage page(1);
    DrawSectionBlock({m, page.w, 1});
    EXPECT_EQ(LabelsOf(page.w.Lines()),
              (Labels{" 1 . D Mix+filter", "Press. drop, Pa", "Mixing", "tout", "tr", "%, mix", "tmix", "Filter",
                      "Type, EU"}));
}

TEST(SectionBlocks, EnglishOnePageLabels)
{
    Model m = OneSectionUnit(8);
    m.unit.LangEng = 1;
    OnePage page(1);
    DrawSectionBlock({m, page.w, 1});
    const Labels expected = {" 1 . D Heat.+Cool.(W)", "Press. drop, Pa", "Heater", "Q, kW", "tin.a, dgrs",
                             "tout.a, dgrs", "tin.w., dgrs", "tout.w., dgrs", "Gw., m3/h", "dPw, kPa",
                             "Connect.", "Rows", "Cooler", "Q, kW", "tin.a, dgrs.", "tout.a, dgrs.", "r.h.in, %",
                             "r.h.out, %", "tin.w., dgrs.", "tout.w., dgrs.", "Gw., m3/h", "dPw., kPa",
                             "Connect.", "Rows"};
    EXPECT_EQ(LabelsOf(page.w.Lines()), expected);

    // The humidifier, the intake section and code 60 keep their Russian
    // titles; only code 60 (and the electric heater) label the drop in English.
    struct Case {
        int code;
        const char* drop;
    };
    // The drop label is the second line of each block.
    for (const Case& c : {Case{62, "Потери давл., Па"}, Case{65, "Потери давл., Па"}, Case{60, "Press. drop, Pa"},
                          Case{48, "Press. drop, Pa"}}) {
        Model u = OneSectionUnit(c.code);
        u.unit.LangEng = 1;
        OnePage english(1);
        DrawSectionBlock({u, english.w, 1});
        EXPECT_EQ(LabelsOf(english.w.Lines())[1], c.drop) << c.code;
    }
}

TEST(SectionBlocks, HumidifierPumpBySizeAndItsProcessBox)
{
    struct Case {
        int size;
        const char* pump;
    };
    // The pump line steps by size: 6 gives 3 kW, 7–8 give 4, 12–20 give 5.5, and 25–35 give 7.5.
    for (const Case& c : {Case{6, "3 (6.7)"}, Case{7, "4 (8.7)"}, Case{8, "4 (8.7)"}, Case{12, "5.5 (11.6)"},
                          Case{20, "5.5 (11.6)"}, Case{25, "7.5 (14)"}, Case{30, "7.5 (14)"}, Case{35, "7.5 (14)"}}) {
        Model m = OneSectionUnit(62);
        m.unit.SizeNo = static_cast<std::uint8_t>(c.size);
        m.view.props.Label107.Text = "12";
        // Check4 is set only for size 6, and the last line prints it as the calculation mode, 1 or
        // 0.
        m.view.props.Check4 = c.size == 6 ? 1 : 0;
        m.elements.ElmEff[1] = 85;
        OnePage page;
        DrawSectionBlock({m, page.w, 1});
        const auto texts = page.w.Texts();
        // Title, drop and nine humidifier lines make eleven.
        ASSERT_EQ(texts.size(), 11u);
        EXPECT_EQ(texts[2], "Адиаб. КПД, %\t 85 ");
        EXPECT_EQ(texts[3], "Погл. воды, кг/ч\t12");
        EXPECT_EQ(texts[4], std::string("Насос, кВт(А)\t") + c.pump) << c.size;
        EXPECT_EQ(texts[5], "Насос, В\t3х380");
        EXPECT_EQ(texts[10], c.size == 6 ? "Режим расчёта\t 1 " : "Режим расчёта\t 0 ");
    }
}

TEST(SectionBlocks, MixingLinesAndHeatRecoveryValues)
{
    // Element 4 feeds the mixing lines (outdoor, recirculated, percent and mixed temperatures, in
    // that order) and element 5 feeds the recuperator.
    Model m = HandUnit({{18, 0, "M", 20, {4}}, {42, 0, "R", 0, {5}}});
    m.elements.ElmT1[4] = -26;
    m.elements.ElmT2[4] = 22;
    m.elements.ElmRows[4] = 30;
    m.elements.ElmTw1[4] = 0.5f;
    m.elements.ElmT1[5] = 12.5f;
    m.elements.ElmRH1[5] = 55;
    // RecDP supplies the recuperator's two drops, printed with one decimal as "85.0" and "0.0".
    m.circuits.RecDP = {85, 0};
    // Label62's text is printed unchanged as the recovered heat.
    m.view.props.Label62.Text = "14.2";
    OnePage page;
    DrawSectionBlock({m, page.w, 1});
    DrawSectionBlock({m, page.w, 2});
    const std::vector<std::string> expected = {
        " 1 . M Смешение",        "Потери давл., Па\t20.0", "tнаружн., гр.\t-26 ", "tрецирк., гр.\t 22 ",
        "% рецирк.\t 30 ",        "tсм., гр.\t 0.5 ",        " 2 . R Рекуператор",    "Пот. давл.(П), Па\t85.0",
        "Пот. давл.(В), Па\t0.0", "tнар., гр.\t 12.5 ",     "Отн. вл.нар, %\t 55 ", "tвыт., гр.\t 0 ",
        "Отн. вл.выт., %\t 0 ",   "КПД, %\t 0 ",            "tвых., гр.\t 0 ",      "Qр, кВт\t14.2"};
    // Drop lines print one decimal with no padding ("20.0"), while value lines are padded with
    // blanks (" 22 ").
    EXPECT_EQ(page.w.Texts(), expected);
}

} // namespace
} // namespace qo
