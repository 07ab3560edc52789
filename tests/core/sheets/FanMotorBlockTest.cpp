/*
 * Tests DrawSectionBlock on a fan section, reading back the texts it writes, in order, on a
 * one-page recording writer. FanUnit fills one circuit with selection results and the other with
 * different ones. A block that read the wrong circuit would therefore show 500Z, 999 or 3B.
 * BlockTexts draws section 1 and returns its texts, title first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sheets/SheetProbe.h"
#include "sheets/SectionDispatch.h"

namespace qo {
namespace {

using test::HandUnit;
using test::OnePage;
using Texts = std::vector<std::string>;

// A fan section of the code on circuit `side`, with the selection results
// of that circuit; the other circuit holds different values.
Model FanUnit(int code, int side = 0)
{
    Model m = HandUnit({{code, side, "V1"}});
    auto& c = m.circuits;
    const auto s = static_cast<std::size_t>(side);
    // side must be 0 or 1; other is the remaining circuit.
    const auto other = 1 - s;
    c.FanDes[s] = 1;
    c.FanMark[s] = "630Z";
    c.FanN[s] = 1310;
    c.MotName[s] = "AIR112M4";
    c.MotN[s] = 5.5f;
    c.MotI[s] = 11.2f;
    c.MotRec[s] = 1450;
    c.BeltType[s] = "2A";
    // Text2 of the main view is what the static pressure line prints, 450 here.
    m.view.main.Text2[s].Text = "450";
    c.FanDes[other] = 2;
    c.FanMark[other] = "500Z";
    c.FanN[other] = 999;
    c.MotRec[other] = 2900;
    c.BeltType[other] = "3B";
    m.view.main.Text2[other].Text = "111";
    return m;
}

Texts BlockTexts(const Model& m, int langEng = 0)
{
    OnePage page(langEng);
    DrawSectionBlock({m, page.w, 1});
    return page.w.Texts();
}

// Drive code 1 ends the block with the "f, Гц" line, which the other drive codes below do not
// print. Numbers are padded with a space on each side, as in " 1310 ".
TEST(FanMotorBlock, FrequencyRegulatedFanExample)
{
    const Texts expected = {" 1 . V1 Вентилятор", "Раб. колесо, мм\t630Z", "Стат. давл., Па\t450",
                            "no, об/мин\t 1310 ", "Двигатель",           "Марка\tAIR112M4",
                            "Nном, кВт\t 5.5 ",   "U, В (I, A)\t3~380 (11.2)", "n, об/мин\t 1450 ",
                            "f, Гц\t45"};
    EXPECT_EQ(BlockTexts(FanUnit(13)), expected);
    // The exhaust fan's section prints the exhaust circuit's results.
    EXPECT_EQ(BlockTexts(FanUnit(13, 1)), expected);
}

TEST(FanMotorBlock, LinesFollowDriveThrottlingMotorAndSection)
{
    struct Case {
        const char* what;
        int code;
        int drive;
        int throttling;
        const char* motor;
        float power;
        float current;
        Texts lines; // after the title line
    };
    // Throttling of -40 adds a "Дорег." line after the speed line. A 3 kW motor gets a second,
    // 3~220 supply line, where the expected 12.6 A is 1.75 times the 7.2 A given. At 4 kW there is
    // only the 3~380 line. Belt drive (4) adds n/no from Label68 and the circuit's belt type. Code
    // 57 prints no "Марка" line. Its supply reads 1~220 for a motor name ending in capital "E" but
    // 3~380 for a lower-case "e".
    const Case cases[] = {
        {"direct drive", 13, 2, 0, "M", 5.5f, 11.2f,
         {"Раб. колесо, мм\t630Z", "Стат. давл., Па\t450", "no, об/мин\t 1310 ", "Двигатель", "Марка\tM",
          "Nном, кВт\t 5.5 ", "U, В (I, A)\t3~380 (11.2)", "n, об/мин\t 1450 "}},
        {"throttled, small motor", 14, 3, -40, "M", 3.0f, 7.2f,
         {"Раб. колесо, мм\t630Z", "Стат. давл., Па\t450", "no, об/мин\t 1310 ", "Дорег., Па\t-40 ", "Двигатель",
          "Марка\tM", "Nном, кВт\t 3 ", "U, В (I, A)\t3~380 (7.2)", "U, В (I, A)\t3~220 (12.6)",
          "n, об/мин\t 1450 "}},
        {"4 kW has one supply line", 13, 2, 0, "M", 4.0f, 8.0f,
         {"Раб. колесо, мм\t630Z", "Стат. давл., Па\t450", "no, об/мин\t 1310 ", "Двигатель", "Марка\tM",
          "Nном, кВт\t 4 ", "U, В (I, A)\t3~380 (8)", "n, об/мин\t 1450 "}},
        {"belt drive", 31, 4, 0, "M", 5.5f, 11.2f,
         {"Раб. колесо, мм\t630Z", "Стат. давл., Па\t450", "no, об/мин\t 1310 ", "Двигатель", "Марка\tM",
          "Nном, кВт\t 5.5 ", "U, В (I, A)\t3~380 (11.2)", "n, об/мин\t 1450 ", "n/no\t1.1",
          "Тип ремня\t2A"}},
        {"single-phase motor", 57, 2, 0, "M63E", 0.25f, 1.9f,
         {"Раб. колесо, мм\t630Z", "Стат. давл., Па\t450", "no, об/мин\t 1310 ", "Двигатель", "Nном, кВт\t 0.25 ",
          "U, В (I, A)\t1~220 (1.9)", "n, об/мин\t 1450 "}},
        {"code 57 with a lower-case e", 57, 2, 0, "M63e", 0.25f, 1.9f,
         {"Раб. колесо, мм\t630Z", "Стат. давл., Па\t450", "no, об/мин\t 1310 ", "Двигатель", "Nном, кВт\t 0.25 ",
          "U, В (I, A)\t3~380 (1.9)", "n, об/мин\t 1450 "}},
    };
    for (const Case& c : cases) {
        Model m = FanUnit(c.code);
        m.circuits.FanDes[0] = static_cast<std::uint8_t>(c.drive);
        m.circuits.ThrP[0] = static_cast<std::int16_t>(c.throttling);
        m.circuits.MotName[0] = c.motor;
        m.circuits.MotN[0] = c.power;
        m.circuits.MotI[0] = c.current;
        // Label68 is set in every case, yet only the belt-drive case prints it.
        m.view.props.Label68.Text = "1.1";
        const Texts texts = BlockTexts(m);
        // The title line is skipped because it depends only on the section code and name.
        EXPECT_EQ(Texts(texts.begin() + 1, texts.end()), c.lines) << c.what;
    }
}

// For UnitType 8 the line after the title is taken from row 1, column 1 of the section table. The
// static pressure line comes straight after it.
TEST(FanMotorBlock, CompactUnitNamesTheSectionFromTheSectionTable)
{
    Model m = FanUnit(13);
    m.unit.UnitType = 8;
    m.sections.Tables.MSFlexGrid1.SetHeader("^N|^Секция", 2);
    m.sections.Tables.MSFlexGrid1.SetRows(2);
    m.sections.Tables.MSFlexGrid1.At(1, 1) = "KB-V 60-30";
    const Texts texts = BlockTexts(m);
    EXPECT_EQ(texts[1], "KB-V 60-30");
    EXPECT_EQ(texts[2], "Стат. давл., Па\t450");
}

// In English most labels switch, while "Дорег., Па", "U, В (I, A)" and "f, Гц" stay Russian. A
// positive throttling value is printed as " 20 ", with the leading space where -40 shows its
// minus.
TEST(FanMotorBlock, EnglishLabelsAndCaptionsOfThePropertiesWindow)
{
    Model m = FanUnit(13);
    m.unit.LangEng = 1;
    m.circuits.ThrP[0] = 20;
    const Texts texts = BlockTexts(m, 1);
    const Texts expected = {" 1 . V1 Fan",          "Wheel, mm\t630Z",     "Pst., Pa\t450",
                            "no, rpm\t 1310 ",      "Дорег., Па\t 20 ",    "Engine",
                            "Name\tAIR112M4",       "Nnom, kW\t 5.5 ",     "U, В (I, A)\t3~380 (11.2)",
                            "n, rpm\t 1450 ",       "f, Гц\t45"};
    EXPECT_EQ(texts, expected);
}

// A motor speed of 0 still prints its "n" line. The frequency line's slot is stepped but left
// empty. The division by zero is recorded as a pending error on the writer rather than ending the
// block, so the count stays at 10 texts.
TEST(FanMotorBlock, MotorSpeedZeroDropsTheFrequencyLineOnly)
{
    Model m = FanUnit(13);
    m.circuits.MotRec[0] = 0;
    OnePage page;
    DrawSectionBlock({m, page.w, 1});
    const Texts texts = page.w.Texts();
    ASSERT_EQ(texts.size(), 10u);
    EXPECT_EQ(texts[8], "n, об/мин\t 0 ");
    EXPECT_EQ(texts[9], ""); // stepped, not printed
    ASSERT_TRUE(page.w.PendingError());
    EXPECT_EQ(page.w.PendingError()->number, kDivisionByZero);
}

} // namespace
} // namespace qo
