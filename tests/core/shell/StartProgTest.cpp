/*
 * Tests StartProg, which reads the office from the settings' Combo2 and the language from the
 * unit's LangEng, and fills the main window from them: the size list, the family menu's captions
 * and visibility, the side and direction lists, the logo and the frame colour. ModelFor gives each
 * case a fresh model and one StartProg call. Several tests call StartProg twice on one model, to
 * check that a second office replaces or keeps what the first call set.
 */
#include "shell/StartProg.h"

#include <gtest/gtest.h>

#include "program/Editions.h"

namespace qo {
namespace {

// Only the office and language differ from a default model; lang 0 expects Russian captions and 1
// English, as the tests below use them.
Model ModelFor(int office, int lang)
{
    Model m;
    m.view.settings.Combo2 = office;
    m.unit.LangEng = static_cast<std::uint8_t>(lang);
    StartProg(m);
    return m;
}

TEST(StartProg, SizeListPerEdition)
{
    // Offices 0, 2 and 9 expect the same DOZ list, so several offices share one size list; office
    // 4 has six sizes, not eight.
    const struct {
        int office;
        std::vector<std::string> sizes;
    } cases[] = {
        {0, {"DOZ6", "DOZ7", "DOZ8", "DOZ12", "DOZ20", "DOZ25", "DOZ30", "DOZ35"}},
        {2, {"DOZ6", "DOZ7", "DOZ8", "DOZ12", "DOZ20", "DOZ25", "DOZ30", "DOZ35"}},
        {3, {"ORVATA-K6", "ORVATA-K7", "ORVATA-K8", "ORVATA-K12", "ORVATA-K20", "ORVATA-K25", "ORVATA-K30", "ORVATA-K35"}},
        {4, {"BQZ6", "BQZ7", "BQZ8", "BQZ12", "BQZ20", "BQZ25"}},
        {5, {"OB6", "OB7", "OB8", "OB12", "OB20", "OB25", "OB30", "OB35"}},
        {9, {"DOZ6", "DOZ7", "DOZ8", "DOZ12", "DOZ20", "DOZ25", "DOZ30", "DOZ35"}},
    };
    for (const auto& c : cases) {
        const Model m = ModelFor(c.office, 0);
        EXPECT_EQ(m.view.main.Combo2.List, c.sizes) << "office " << c.office;
        // ListIndex -1 means no size is selected once the list is refilled.
        EXPECT_EQ(m.view.main.Combo2.ListIndex, -1);
    }
}

TEST(StartProg, SizeNumberIsReadAfterEachPrefix)
{
    const struct {
        int office;
        const char* entry;
        int size;
    } cases[] = {{3, "ORVATA-K20", 20}, {5, "OB25", 25}, {0, "DOZ12", 12}, {4, "BQZ6", 6}, {7, "DOZ35", 35}};
    // SizeFromEntry drops the edition's prefix and reads the rest as the size: for office 3,
    // "ORVATA-K20" without "ORVATA-K" leaves 20; office 7 reads a DOZ entry.
    for (const auto& c : cases) EXPECT_EQ(SizeFromEntry(EditionOf(c.office), c.entry), c.size) << c.entry;
}

TEST(StartProg, FamilyMenuOfEditionFourFollowsLanguage)
{
    const Model en = ModelFor(4, 1);
    EXPECT_EQ(en.view.main.mnuU[0].Caption, "BQZ units");
    EXPECT_EQ(en.view.main.mnuU[3].Caption, "Channel units DIC (rect.), XOG (round)");
    EXPECT_EQ(en.view.main.mnuU[4].Caption, "Roof fans OZB");
    EXPECT_EQ(en.view.main.mnuU[6].Caption, "Channel units DIJ (rect.), XOG (round)");
    EXPECT_EQ(en.view.main.mnuU[8].Caption, "Channel units CYB (isolated)");
    EXPECT_TRUE(en.view.main.mnuU[6].Visible);
    const Model ru = ModelFor(4, 0);
    EXPECT_EQ(ru.view.main.mnuU[0].Caption, "Установки BQZ");
    EXPECT_EQ(ru.view.main.mnuU[4].Caption, "Крышные вентиляторы OZB");
}

TEST(StartProg, OtherEditionsKeepRussianFamilyCaptionsInEnglish)
{
    // These offices keep the family captions in Russian with LangEng 1, while the three combo
    // lists switch to English; rfind with position 0 tests for a prefix.
    for (int office : {0, 1, 2, 3, 5}) {
        const Model m = ModelFor(office, 1);
        EXPECT_EQ(m.view.main.mnuU[0].Caption.rfind("Установки ", 0), 0u) << office;
        EXPECT_EQ(m.view.main.Combo3.List, (std::vector<std::string>{"Left", "Right"}));
        EXPECT_EQ(m.view.main.Combo1.List, (std::vector<std::string>{"To supply", "Opposite supply"}));
        EXPECT_EQ(m.view.main.Combo6.List, (std::vector<std::string>{"Aside", "Bottom"}));
    }
    // The expected caption holds two spaces, so this comparison pins that exact spacing.
    EXPECT_EQ(ModelFor(0, 1).view.main.mnuU[4].Caption, "Крышные  вентиляторы DY");
    EXPECT_EQ(ModelFor(5, 0).view.main.mnuU[6].Caption, "Установки канальные GZ(прямоугольные), JO (круглые)");
}

TEST(StartProg, VisibilityAndSelections)
{
    for (int office : {0, 3, 4, 5}) {
        Model m;
        m.view.settings.Combo2 = office;
        // Combo3 is preselected so that the -1 expected below shows StartProg clears the choice.
        m.view.main.Combo3.ListIndex = 1;
        StartProg(m);
        EXPECT_FALSE(m.view.main.mnuU[1].Visible);
        EXPECT_FALSE(m.view.main.mnuU[2].Visible);
        // In this loop only offices 4 and 5 show the second rectangular line.
        EXPECT_EQ(m.view.main.mnuU[6].Visible, office >= 4);
        EXPECT_TRUE(m.view.main.mnuU[0].Visible && m.view.main.mnuU[3].Visible && m.view.main.mnuU[4].Visible && m.view.main.mnuU[8].Visible);
        EXPECT_EQ(m.view.main.Combo3.ListIndex, -1);
        EXPECT_EQ(m.view.main.Combo6.ListIndex, 0);
        EXPECT_EQ(m.view.main.Image1Logo, office);
    }
}

// The round line's entry names the round series the edition's duct-line
// entry names ("VIR (круглые)" of the default firm in no other firm's menu),
// whichever edition was applied before.
TEST(StartProg, EveryEditionNamesItsOwnRoundLine)
{
    // StartProg runs first with the model's default office and then with the chosen one, so a
    // round series left from the first call would fail. The round series is the text after the
    // last ", " of mnuU[3]: "Channel units DIC (rect.), XOG (round)" gives "XOG (round)", and
    // mnuU[7] must end with it; ASSERT_GE keeps substr from starting past the end.
    for (int lang : {0, 1})
        for (int office : {0, 3, 4, 5}) {
            Model m;
            m.unit.LangEng = static_cast<std::uint8_t>(lang);
            StartProg(m);
            m.view.settings.Combo2 = office;
            StartProg(m);
            const std::string& line = m.view.main.mnuU[3].Caption;
            const std::string round = line.substr(line.rfind(", ") + 2);
            const std::string& entry = m.view.main.mnuU[7].Caption;
            ASSERT_GE(entry.size(), round.size()) << office;
            EXPECT_EQ(entry.substr(entry.size() - round.size()), round) << "office " << office << ", language " << lang;
        }
}

// The second rectangular line's entry shows only where the edition offers
// the line, also after an edition that showed it.
TEST(StartProg, TheSecondRectangularLineShowsOnlyInTheEditionsThatOfferIt)
{
    Model m;
    // One model is reused and offices that hide the entry follow ones that show it; office 4 comes
    // twice, once after four other offices.
    for (int office : {4, 0, 5, 3, 1, 4, 2}) {
        m.view.settings.Combo2 = office;
        StartProg(m);
        EXPECT_EQ(m.view.main.mnuU[6].Visible, office == 4 || office == 5) << office;
    }
}

TEST(StartProg, EditionLeavesUnsetCaptionsAsTheyWere)
{
    // mnuU[1] keeps the caption the earlier call gave, since office 5 sets only some captions,
    // while mnuU[0] is replaced by the OB caption.
    Model m;
    StartProg(m);
    m.view.settings.Combo2 = 5;
    StartProg(m);
    EXPECT_EQ(m.view.main.mnuU[1].Caption, "Установки BJX");
    EXPECT_EQ(m.view.main.mnuU[0].Caption, "Установки OB");
}

TEST(StartProg, FrameColourGreyOnlyForEditionFive)
{
    for (int office : {0, 1, 2, 3, 4, 5, 6}) {
        const Model m = ModelFor(office, 0);
        // Office 5 alone gets grey; every other office in the list, 6 included, gets navy.
        EXPECT_EQ(m.view.main.FrameColour, office == 5 ? (Rgb{159, 165, 161}) : (Rgb{0, 0, 128})) << office;
    }
}

} // namespace
} // namespace qo
