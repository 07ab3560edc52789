#include "shell/MainLayout.h"

#include <gtest/gtest.h>

namespace qo {
namespace {

MainPlacement Built()
{
    MainPlacement c;
    c.MSFlexGrid1 = {600, 10, 100, 100};
    c.MSFlexGrid2 = {600, 110, 100, 50};
    c.Label4 = {10, 250, 300, 20};
    c.Picture2 = {1, 2, 3, 4};
    c.Picture3 = {5, 6, 7, 8};
    return c;
}

TEST(MainLayout, FitsAreasToTheWindow)
{
    auto c = Built();
    const WindowArea a{1000, 800, 0, 0, 40, 120};
    FitMainWindow(a, 0, c);
    EXPECT_EQ(c.Picture1, (Rect{0, 400, 1000, 400}));
    EXPECT_EQ(c.Image1.Left, 880);
    EXPECT_EQ(c.Image1.Top, 0);
    EXPECT_EQ(c.Frame1.Top, 40);
    EXPECT_EQ(c.Frame1.Height, 360);
    EXPECT_EQ(c.Frame1.Width, 1000);
    EXPECT_EQ(c.MSFlexGrid1, (Rect{600, 10, 400, 0.64 * 360}));
    EXPECT_EQ(c.MSFlexGrid2, (Rect{600, 10 + 0.64 * 360, 400, 0.34 * 360}));
    EXPECT_EQ(c.Label4.Height, 75);
    EXPECT_EQ(c.Picture2, (Rect{0, 400, 500, 400}));
    EXPECT_EQ(c.Picture3, (Rect{500, 400, 500, 400}));
}

// The status label ends at the panel's lower edge, which would cut it: its
// half of the room down to the drawing reaches below the panel when it
// stands near the panel's bottom (the drawing's top counts from the window's).
TEST(MainLayout, TheStatusLabelEndsWithinThePanel)
{
    const struct {
        double labelTop, height;
    } cases[] = {{250, 75}, {300, 50}, {340, 20}, {359, 1}};
    for (const auto& k : cases) {
        auto c = Built();
        c.Label4.Top = k.labelTop;
        FitMainWindow(WindowArea{1000, 800, 0, 0, 40, 120}, 0, c); // the panel: 360 high below the toolbar's 40
        EXPECT_EQ(c.Label4.Height, k.height) << k.labelTop;
        EXPECT_LE(c.Label4.Top + c.Label4.Height, c.Frame1.Height) << k.labelTop;
    }
}

TEST(MainLayout, NegativeSizesAreSkipped)
{
    auto c = Built();
    const WindowArea a{300, 40, 0, 0, 40, 120};
    FitMainWindow(a, 0, c);
    EXPECT_EQ(c.Picture1.Top, 20);
    EXPECT_EQ(c.Picture1.Height, 20);      // 40 - 20
    EXPECT_EQ(c.Frame1.Height, 0);         // 20 - 40 < 0: kept
    EXPECT_EQ(c.MSFlexGrid1.Width, 100);   // 300 - 600 < 0: kept
    EXPECT_EQ(c.Label4.Height, 20);        // 0.5 * (20 - 250) < 0: kept
    EXPECT_EQ(c.Picture3.Left, 150);       // the rest still runs
}

TEST(MainLayout, AShortWindowKeepsTheUpperPanelWhole)
{
    const struct {
        double height, drawingsTop;
    } cases[] = {{600, 420}, {1000, 500}}; // the panel's 380 below the toolbar, or the lower half
    for (const auto& k : cases) {
        auto c = Built();
        WindowArea a{1000, k.height, 0, 0, 40, 120};
        a.LeastPanelHeight = 380;
        FitMainWindow(a, 0, c);
        EXPECT_EQ(c.Frame1.Top, 40);
        EXPECT_EQ(c.Frame1.Height, k.drawingsTop - 40);
        EXPECT_GE(c.Frame1.Height, a.LeastPanelHeight);
        for (const Rect& picture : {c.Picture1, c.Picture2, c.Picture3}) {
            EXPECT_EQ(picture.Top, k.drawingsTop) << k.height;
            EXPECT_EQ(picture.Top + picture.Height, k.height) << k.height;
        }
        EXPECT_EQ(LeastWindowHeight(a), 40 + 380 + kLeastDrawingHeight);
    }
}

TEST(MainLayout, PicturesStayWhilePrinting)
{
    auto c = Built();
    FitMainWindow(WindowArea{1000, 800, 0, 0, 40, 120}, 1, c);
    EXPECT_EQ(c.Picture2, (Rect{1, 2, 3, 4}));
    EXPECT_EQ(c.Picture3, (Rect{5, 6, 7, 8}));
    EXPECT_EQ(c.Picture1.Top, 400);
}

} // namespace
} // namespace qo

namespace qo {
namespace {

TEST(MainLayout, RedrawByFamily)
{
    using F = UnitFamily;
    const struct {
        UnitFamily family;
        int calcOk, variantRow;
        bool chartDark;
        int variant;
    // Roof fans: the area turns dark, then the chart of the last variant
    // clears it white (with no variant listed it stays empty); an uncalculated
    // fan shows no chart, as the duct lines.
    } cases[] = {{F::RectangularLine, 0, 0, true, 9}, {F::SecondRectangularLine, 1, 0, false, 2},
                 {F::RoundLine, 0, 0, true, 9},       {F::RoofFan, 1, 0, false, 9},
                 {F::RoofFan, 0, 0, true, 9},
                 {F::Compact, 0, 4, false, 3},        {F::Sectional, 0, 0, false, 9},
                 {F::AxialFan, 0, 0, false, 9}};
    for (const auto& c : cases) {
        Model m;
        SetFamily(m, c.family);
        m.run.Set(c.calcOk == 1 ? Verdict::Valid : Verdict::NotCalculated);
        m.view.main.List2.ListIndex = 2;
        m.view.main.VariantIdx = 9;
        m.view.main.Picture3BackColor = QbColor::White;
        RedrawFamily(m, c.variantRow);
        EXPECT_EQ(m.view.main.Picture3BackColor == QbColor::Blue, c.chartDark) << Traits(c.family).name;
        EXPECT_EQ(m.view.main.VariantIdx, c.variant) << Traits(c.family).name;
    }
}

} // namespace
} // namespace qo
