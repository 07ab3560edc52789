#include <gtest/gtest.h>

#include "catalogue/SectionPictures.h"

namespace qo {
namespace {

TEST(SectionPictures, PictureNumbersByFamilyAndTree)
{
    struct Case {
        int unitType, code;
        bool upper;
        PictureList list;
        int number;
    };
    const Case cases[] = {
        {0, 13, false, PictureList::Sectional, 22},
        {0, 13, true, PictureList::Sectional, 53},
        {0, 62, false, PictureList::Sectional, 57},
        {0, 62, true, PictureList::Sectional, 1},   // beyond the guard
        {0, 46, true, PictureList::Sectional, 0},   // beyond the list: logo
        {0, 4, false, PictureList::Sectional, 0},
        {0, 29, false, PictureList::Sectional, 0},
        {0, 0, false, PictureList::Sectional, 0},
        {0, 7, false, PictureList::Sectional, 8},
        {0, 59, false, PictureList::Sectional, 8},
        {8, 49, false, PictureList::Compact, 3},
        {8, 51, true, PictureList::Compact, 3},     // no offset in compact units
        {8, 2, false, PictureList::Compact, 0},
        {8, 60, false, PictureList::Compact, 18},
    };
    for (const Case& c : cases) {
        const SectionPicture p = SecPicture(c.unitType, c.code, c.upper);
        EXPECT_EQ(p.list, c.list) << c.code;
        EXPECT_EQ(p.number, c.number) << c.unitType << " " << c.code << " " << c.upper;
    }
}

TEST(SectionPictures, BackgroundByEdition)
{
    EXPECT_EQ(PictureBackground(5).r, 159);
    EXPECT_EQ(PictureBackground(0).b, 128);
    EXPECT_EQ(PictureBackground(4).g, 0);
}

TEST(SectionPictures, PictogramsShowTheSectionsElements)
{
    const Pictogram fan = PictogramOf(SecPicture(0, 13, false));
    EXPECT_EQ(fan.symbols, std::vector<Symbol>{Symbol::Fan});
    EXPECT_FALSE(fan.upperTier);
    const Pictogram upperFilterHeaterFan = PictogramOf(SecPicture(0, 1, true));
    EXPECT_TRUE(upperFilterHeaterFan.upperTier);
    EXPECT_EQ(upperFilterHeaterFan.symbols.size(), 3u);
    EXPECT_TRUE(PictogramOf(SecPicture(0, 42, false)).twoTier);
    EXPECT_EQ(PictogramOf(SecPicture(8, 49, false)).symbols, std::vector<Symbol>{Symbol::Filter});
}

} // namespace
} // namespace qo
