/*
 * Tests DriveNote, which turns a model's per-circuit drive codes (FanDes), tier flag, throttling
 * pressure (ThrP) and gap (FanRes5) into the note lines below a sheet, in Russian or English.
 * DriveUnit builds a validly calculated model whose section at PosRec is either the reserve fan or
 * another section. Each test checks how many lines come back and what they say. The order is
 * frequency line, then throttling line, then the energy line.
 */
#include "sheets/DriveNote.h"

#include <gtest/gtest.h>

#include "model/SectionCodes.h"

namespace qo {
namespace {

const std::string kBase = "Необходимо использовать внешнее частотное регулирование ";
const std::string kEnergy =
    "Потребление электрической мощности может быть снижено при подборе установок с частотным регулированием";

Model DriveUnit(int twoTier, int supplyDes, int exhaustDes, int reserveFan = 0)
{
    Model m;
    m.run.Set(Verdict::Valid); // the drive codes of a calculation
    m.sections.TwoTier = static_cast<std::uint8_t>(twoTier);
    m.sections.PosRec = 3;
    // PosRec 3 points at SecType[3]; 44 is used only because it is not section::kReserveFan, so
    // reserveFan alone decides which of the two the note sees.
    m.sections.SecType[3] = static_cast<std::uint8_t>(reserveFan ? section::kReserveFan : 44);
    m.circuits.FanDes = {static_cast<std::uint8_t>(supplyDes), static_cast<std::uint8_t>(exhaustDes)};
    return m;
}

TEST(DriveNote, FrequencyNoteByTheDriveCodesOfBothCircuits)
{
    struct Case {
        int twoTier, supply, exhaust, reserveFan, lang;
        std::string note; // "" no line
    };
    // Drive code 1 asks for the frequency line. With two tiers it names both fans, the supply fan
    // or the exhaust fan, by which circuits carry 1. When the section at PosRec is the reserve
    // fan, the generic plural is used instead. A single tier names one fan, and in English the
    // bare base phrase is kept with its trailing space. Codes 2 and 4 alone give no line.
    const Case cases[] = {
        {1, 1, 1, 0, 0, kBase + "двух вентиляторов"},
        {1, 1, 2, 0, 0, kBase + "приточного вентилятора"},
        {1, 1, 2, 1, 0, kBase + "вентиляторов"},
        {1, 2, 1, 0, 0, kBase + "вытяжного вентилятора"},
        {0, 1, 0, 0, 0, kBase + "вентилятора"},
        {0, 1, 0, 0, 1, "Frq regulator is necessary "},
        {1, 1, 1, 0, 1, "Frq regulator is necessary for both fans"},
        {1, 2, 1, 0, 1, "Frq regulator is necessary for exhaust fan"},
        {1, 2, 4, 0, 0, ""},
        {0, 2, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = DriveNote(DriveUnit(c.twoTier, c.supply, c.exhaust, c.reserveFan), c.lang);
        SCOPED_TRACE(c.note);
        if (c.note.empty()) {
            EXPECT_TRUE(lines.empty());
        } else {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0], c.note);
        }
    }
}

// A single-tier unit with drive code 3 and 40 Pa of throttling. The gap word follows the sign of
// the supply gap alone: 12 or 5 gives "перекрытие", -7 gives "зазор".
TEST(DriveNote, ThrottlingNoteWithTheGapWordOfTheSupplyValue)
{
    struct Case {
        float supplyGap, exhaustGap;
        const char* word;
    };
    // The exhaust value does not decide: a single-tier unit gets "зазор".
    for (const Case& c : {Case{12, 0, "перекрытие ("}, Case{-7, 0, "зазор ("}, Case{-7, -3, "зазор ("},
                          Case{5, -3, "перекрытие ("}}) {
        Model m = DriveUnit(0, 3, 0);
        m.circuits.ThrP = {40, 0};
        m.circuits.FanRes5 = {c.supplyGap, c.exhaustGap};
        for (int lang : {0, 1}) {
            const std::vector<std::string> lines = DriveNote(m, lang);
            ASSERT_EQ(lines.size(), 2u);
            // Traced for the case {-7, -3}: "...(40 Па) или установить зазор (-7мм) на всасе...".
            // The value is printed with no space before "мм".
            EXPECT_EQ(lines[0], "Необходимо использовать внешнее дросселирование сети (40 Па) или установить " +
                                    std::string(c.word) + (c.supplyGap < 0 ? "-7" : c.supplyGap == 12 ? "12" : "5") +
                                    "мм) на всасе у рабочего колеса вентилятора.");
            EXPECT_EQ(lines[1], kEnergy); // Russian in both languages
        }
    }
}

// The exhaust circuit has code 1 and the supply circuit code 3, so the frequency line comes first
// and names the exhaust fan. The throttling line carries the supply's 25 Pa.
TEST(DriveNote, BothNotesStandWhenThrottlingAndFrequencyApply)
{
    Model m = DriveUnit(1, 3, 1);
    m.circuits.ThrP = {25, 0};
    m.circuits.FanRes5 = {8, 0};
    const std::vector<std::string> lines = DriveNote(m, 0);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], kBase + "вытяжного вентилятора");
    EXPECT_NE(lines[1].find("(25 Па)"), std::string::npos);
    EXPECT_EQ(lines[2], kEnergy);
}

// Only the exhaust circuit has code 3, so the throttling line takes the exhaust's 60 Pa and -4 mm.
// Supply code 2 adds no frequency line, which leaves two lines.
TEST(DriveNote, OnlyTheExhaustThrottledNamesItsOwnValues)
{
    Model m = DriveUnit(1, 2, 3);
    m.circuits.ThrP = {0, 60};
    m.circuits.FanRes5 = {0, -4};
    const std::vector<std::string> lines = DriveNote(m, 0);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("(60 Па) или установить зазор (-4мм)"), std::string::npos);
}

} // namespace
} // namespace qo
