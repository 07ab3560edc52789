/*
 * Checks which picture list and number SecPicture picks for a section code, family and tier tree.
 * It also checks the background colour PictureBackground gives per edition. A further test checks
 * the symbols and tier flags PictogramOf derives from a picture. The cases run as a table, and
 * each failure names the family, code and tree.
 */
#include <gtest/gtest.h>

#include "catalogue/SectionPictures.h"

namespace qo {
namespace {

TEST(SectionPictures, PictureNumbersByFamilyAndTree)
{
    constexpr UnitFamily Sectional = UnitFamily::Sectional, Compact = UnitFamily::Compact;
    // A single expectation: family, section code and tree go in; the list and picture number are
    // expected out.
    struct Case {
        UnitFamily family;
        int code;
        bool upper;
        PictureList list;
        int number;
    };
    // Sectional codes on the upper tree usually get another number (13 gives 22 and 53). Number 0
    // means the logo picture, as for code 46 upper and codes 4, 29 and 0. Compact units ignore the
    // tree: codes 49 and 51 both give 3.
    const Case cases[] = {
        {Sectional, 13, false, PictureList::Sectional, 22},
        {Sectional, 13, true, PictureList::Sectional, 53},
        {Sectional, 62, false, PictureList::Sectional, 57},
        {Sectional, 62, true, PictureList::Sectional, 1},   // beyond the guard
        {Sectional, 46, true, PictureList::Sectional, 0},   // beyond the list: logo
        {Sectional, 4, false, PictureList::Sectional, 0},
        {Sectional, 29, false, PictureList::Sectional, 0},
        {Sectional, 0, false, PictureList::Sectional, 0},
        {Sectional, 7, false, PictureList::Sectional, 8},
        {Sectional, 59, false, PictureList::Sectional, 8},
        {Compact, 49, false, PictureList::Compact, 3},
        {Compact, 51, true, PictureList::Compact, 3},     // no offset in compact units
        {Compact, 2, false, PictureList::Compact, 0},
        {Compact, 60, false, PictureList::Compact, 18},
    };
    for (const Case& c : cases) {
        const SectionPicture p = SecPicture(c.family, c.code, c.upper);
        EXPECT_EQ(p.list, c.list) << c.code;
        EXPECT_EQ(p.number, c.number) << Traits(c.family).name << " " << c.code << " " << c.upper;
    }
}

TEST(SectionPictures, BackgroundByEdition)
{
    // Each check reads one colour component for editions 5, 0 and 4.
    EXPECT_EQ(PictureBackground(5).r, 159);
    EXPECT_EQ(PictureBackground(0).b, 128);
    EXPECT_EQ(PictureBackground(4).g, 0);
}

TEST(SectionPictures, PictogramsShowTheSectionsElements)
{
    const Pictogram fan = PictogramOf(SecPicture(UnitFamily::Sectional, 13, false));
    // The fan shows one symbol on the lower tier. Code 1 on the upper tree shows three symbols on
    // the upper tier, code 42 spans both tiers, and compact code 49 shows a filter.
    EXPECT_EQ(fan.symbols, std::vector<Symbol>{Symbol::Fan});
    EXPECT_FALSE(fan.upperTier);
    const Pictogram upperFilterHeaterFan = PictogramOf(SecPicture(UnitFamily::Sectional, 1, true));
    EXPECT_TRUE(upperFilterHeaterFan.upperTier);
    EXPECT_EQ(upperFilterHeaterFan.symbols.size(), 3u);
    EXPECT_TRUE(PictogramOf(SecPicture(UnitFamily::Sectional, 42, false)).twoTier);
    EXPECT_EQ(PictogramOf(SecPicture(UnitFamily::Compact, 49, false)).symbols, std::vector<Symbol>{Symbol::Filter});
}

} // namespace
} // namespace qo
