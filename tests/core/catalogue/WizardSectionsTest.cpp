/*
 * Checks how the new-unit wizard turns its choices into section codes and writes them into the
 * model. WizardSectionCodes maps the choices, whether combined sections were accepted and whether
 * the fan has a belt drive to an ordered code list. SetWizardSections then replaces the model's
 * sections with that list. The texts the wizard shows are checked last.
 */
#include <gtest/gtest.h>

#include <vector>

#include "catalogue/WizardSections.h"
#include "catalogue/WizardTexts.h"

namespace qo {
namespace {

using Codes = std::vector<std::uint8_t>;

// One expectation: choices plus the combined answer and belt drive in, the ordered code list out;
// what labels a failure.
struct WizardCodesCase {
    const char* what;
    WizardChoices choices;
    bool combined;
    bool beltDrive;
    Codes expected;
};

// Arguments follow the order of WizardChoices' fields, so the aggregate is filled positionally.
WizardChoices Choose(bool mixing, bool filter, FilterClass cls, bool heater, bool cooler, bool freon, bool silencer)
{
    return {mixing, filter, cls, heater, cooler, freon, silencer};
}

TEST(WizardSections, CodeListsForTheChoices)
{
    const auto EU3 = FilterClass::EU3, EU5 = FilterClass::EU5, EU35 = FilterClass::EU3and5;
    // Code 13 (the fan) ends most lists; combining can merge it, as filter 3 with heater gives the
    // single code 1. The silencer depends on belt drive only when combined: with it the fan and
    // silencer become code 31; without it, or when separate, the list is 13, 15. With nothing
    // chosen the list is just the fan.
    const std::vector<WizardCodesCase> cases{
        {"filter 3 and heater combined: one section", Choose(false, true, EU3, true, false, false, false), true, false, {1}},
        {"the same kept separate", Choose(false, true, EU3, true, false, false, false), false, false, {3, 12, 13}},
        {"filter 3+5 with mixing combined", Choose(true, true, EU35, false, false, false, false), true, false, {5, 7, 13}},
        {"filter 3+5 with mixing separate", Choose(true, true, EU35, false, false, false, false), false, false, {18, 3, 7, 13}},
        {"mixing with filter 5 combined", Choose(true, true, EU5, false, false, false, false), true, false, {18, 7, 13}},
        {"heater and water cooler combined", Choose(false, false, EU3, true, true, false, false), true, false, {8, 13}},
        {"heater and freon cooler combined", Choose(false, false, EU3, true, true, true, false), true, false, {9, 13}},
        {"freon cooler alone separate", Choose(false, false, EU3, false, true, true, false), false, false, {11, 13}},
        {"silencer combined without belt drive: fan then silencer",
         Choose(false, false, EU3, false, false, false, true), true, false, {13, 15}},
        {"silencer combined with belt drive: fan with silencer",
         Choose(false, false, EU3, false, false, false, true), true, true, {31}},
        {"silencer separate", Choose(false, false, EU3, false, false, false, true), false, true, {13, 15}},
        {"silencer after the filter-heater-fan section", Choose(false, true, EU3, true, false, false, true), true, true,
         {1, 15}},
        {"mixing-filter section leaves heater and cooler to follow",
         Choose(true, true, EU3, true, true, false, false), true, false, {5, 8, 13}},
        {"filter-heater-fan section with mixing", Choose(true, true, EU3, true, false, false, false), true, false,
         {1, 18}},
        {"mixing-filter then water cooler", Choose(true, true, EU35, false, true, false, false), true, false,
         {5, 7, 10, 13}},
        {"nothing chosen: the fan", Choose(false, false, EU3, false, false, false, false), true, false, {13}},
    };
    // The combined flag and belt drive are passed separately from the choices.
    for (const WizardCodesCase& c : cases) EXPECT_EQ(WizardSectionCodes(c.choices, c.combined, c.beltDrive), c.expected) << c.what;
}

TEST(WizardSections, ReplacesTheListOnTheLowerTier)
{
    Model m;
    // Six upper-tier sections with the fifth current, so the test can see all of them replaced.
    m.sections.NSec = 6;
    m.sections.CurSec = 5;
    for (int i = 1; i <= 6; ++i) m.sections.SecTier[i] = 1;
    // The list becomes three sections, each on tier 0 and in the given order, and the current
    // section goes back to 1.
    SetWizardSections(m, {3, 12, 13});
    EXPECT_EQ(m.sections.NSec, 3);
    EXPECT_EQ(m.sections.SecType[1], 3);
    EXPECT_EQ(m.sections.SecType[3], 13);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(m.sections.SecTier[i], 0);
    EXPECT_EQ(m.sections.CurSec, 1);
}

TEST(WizardTexts, SeriesAndQuestion)
{
    // Seven series are listed, yet looking up 6 gives nullptr, while 4 and 1 are found.
    EXPECT_EQ(WizardSeriesList().size(), 7u);
    EXPECT_EQ(FindWizardSeries(6), nullptr);
    ASSERT_NE(FindWizardSeries(4), nullptr);
    EXPECT_STREQ(FindWizardSeries(4)->caption, "Вентиляторы крышные DY");
    EXPECT_NE(FindWizardSeries(1)->description.find("изменения конфигурации. Установка"), std::string::npos);
    // Line breaks in the question are carriage returns.
    EXPECT_EQ(WizardCombinedQuestion(),
              "Создать установку из комбинированных (объединённых) секций?\r\rПримечание:\r"
              "При использовании комбинированных секций стоимость установки будет ниже.");
}

} // namespace
} // namespace qo
