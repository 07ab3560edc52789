/*
 * Checks the texts and actions that depend on the edition index in settings.Combo2 and the
 * language flag LangEng: the about text, the version string, the about box and the web page.
 * WithOffices fills a model whose twelve office texts name their own pair, so each expected string
 * shows which office pairs an edition's text takes. RecordingShell keeps every address it is
 * given, in call order.
 */
#include "program/EditionCommands.h"

#include <gtest/gtest.h>

namespace qo {
namespace {

class RecordingShell : public Shell {
public:
    bool OpenUrl(const std::string& url) override
    {
        opened.push_back(url);
        return false; // a failure is ignored
    }
    std::vector<std::string> opened;
};

Model WithOffices(int office, int lang)
{
    Model m;
    m.view.settings.Combo2 = office;
    m.unit.LangEng = static_cast<std::uint8_t>(lang);
    m.unit.UpdZiz = "Z7";
    // Office i gets "o" + i/2 + (i%2+1): i = 7 gives "o32", so pair p holds "o<p>1" and "o<p>2".
    for (int i = 0; i < 12; ++i) m.unit.OfficeTxt[static_cast<std::size_t>(i)] = "o" + std::to_string(i / 2) + std::to_string(i % 2 + 1);
    return m;
}

TEST(EditionCommands, AboutTextOfTheDefaultEdition)
{
    const std::string v = ProgramVersion();
    // Editions 0 and 1 both take pair 0 as contacts and list pairs 1 and 2 as branches.
    EXPECT_EQ(AboutText(WithOffices(1, 0)),
              "Программа подбора вентиляционного оборудования фирмы 'TAVO'\nПо вопросам работы программы обращайтесь:\n"
              "o01;\no02\n\nВерсия программы: " + v + "\nВерсия обновлений: Z7\n\n\nФилиалы в других городах:\n"
              "o11; \no12\n\no21; \no22");
    EXPECT_EQ(AboutText(WithOffices(0, 1)), "'TAVO' fans (AHU) selection program \nContacts:\no01;\no02;\n"
                                            "o11; \no12\n\no21; \no22\n\nProgram version: " + v + "\nUpdate ziz.: Z7");
}

TEST(EditionCommands, AboutTextOfOtherEditions)
{
    const std::string v = ProgramVersion();
    EXPECT_EQ(AboutText(WithOffices(3, 0)),
              "Программа подбора вентиляционного оборудования фирмы 'QIR'\nПо вопросам работы программы обращайтесь:\n"
              "o31;\no32\n\nВерсия программы: " + v + "\nВерсия обновлений: Z7\n\n\nФилиалы в других городах:\n");
    // Edition 5 in English names only pair 5 and no branches, but the blank lines stay.
    EXPECT_EQ(AboutText(WithOffices(5, 1)),
              "'SALMIK' fans (AHU) selection program \nContacts:\no51;\no52;\n\n\nProgram version: " + v + "\nUpdate ziz.: Z7");
    EXPECT_NE(AboutText(WithOffices(4, 0)).find("'OMB'\n"), std::string::npos);
}

TEST(EditionCommands, VersionIsThreeNumbers)
{
    const std::string v = ProgramVersion();
    EXPECT_EQ(std::count(v.begin(), v.end(), '.'), 2);
}

TEST(EditionCommands, AboutBoxAndWebPage)
{
    ScriptedPrompt prompt;
    mnuAbout_Click(WithOffices(4, 1), prompt);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Information);
    EXPECT_TRUE(prompt.shown[0].title.empty());

    RecordingShell shell;
    // Office 8 lies past the six pairs yet opens the same page as offices 0 and 2; offices 3, 4
    // and 5 each open a page of their own.
    for (int office : {0, 1, 2, 3, 4, 5, 8}) Image1_Click(WithOffices(office, 0), shell);
    ASSERT_EQ(shell.opened.size(), 7u);
    EXPECT_EQ(shell.opened[0], shell.opened[2]);
    EXPECT_EQ(shell.opened[0], shell.opened[6]);
    EXPECT_NE(shell.opened[0], shell.opened[3]);
    EXPECT_NE(shell.opened[3], shell.opened[4]);
    EXPECT_NE(shell.opened[4], shell.opened[5]);
}

} // namespace
} // namespace qo
