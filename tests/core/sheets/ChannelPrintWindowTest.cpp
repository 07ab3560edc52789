// The channel print window's page set-up, zoom buttons, toggle and viewer.
#include "sheets/ChannelPrintWindow.h"
#include "sheets/PageViewer.h"

#include <gtest/gtest.h>

namespace qo {
namespace {

// An A4 portrait page with a printable area inside the paper.
PrinterPage A4()
{
    PrinterPage p;
    p.Width = 11906;
    p.Height = 16838;
    p.ScaleLeft = 0;
    p.ScaleTop = 0;
    // The printable area, 11340 by 16271, is smaller than the paper's 11906 by 16838; the viewer
    // tests below convert scroll values with the ratios 11906/11340 and 16838/16271, so both sizes
    // matter.
    p.ScaleWidth = 11340;
    p.ScaleHeight = 16271;
    return p;
}

// The window as it stands after activation on this A4 page, the starting point of most tests
// below.
struct Opened {
    Model m;
    ChannelPrintState s;
    Opened(int lang = 0)
    {
        // The language is set before Form_Activate so that the captions are built in it: 0 gives
        // the Russian captions and 1 the English ones.
        m.unit.LangEng = static_cast<std::uint8_t>(lang);
        Form_Activate(s, m, A4());
    }
};

TEST(ChannelPrintWindow, OpensOnTheWholeFirstPage)
{
    Opened w;
    EXPECT_TRUE(w.s.Check1);
    EXPECT_EQ(w.s.Text1, "1");
    EXPECT_EQ(w.s.Text2, "1");
    EXPECT_FALSE(w.s.Command10Enabled);
    EXPECT_FALSE(w.s.Command11Enabled);
    EXPECT_EQ(w.s.Zoom, 1.0f);
    // Zoom in is enabled and zoom out is not, since the zoom already stands at its lowest, 1.
    EXPECT_TRUE(w.s.Command5Enabled);
    EXPECT_FALSE(w.s.Command6Enabled);
    EXPECT_EQ(w.s.Layout, 1);
    EXPECT_EQ(w.s.Command4Caption, "<<");
    EXPECT_TRUE(w.s.Frame2Visible);
    EXPECT_EQ(w.s.HScroll1.Value, 0);
    EXPECT_EQ(w.s.VScroll1.Value, 0);
}

TEST(ChannelPrintWindow, PageSetUpGivesThePagePictureThePrintersPage)
{
    Opened w;
    EXPECT_EQ(w.s.Picture1.Width, 11906);
    EXPECT_EQ(w.s.Picture1.Height, 16838);
    EXPECT_EQ(w.s.Picture1.ScaleWidth, 11340);
    EXPECT_EQ(w.s.Picture1.ScaleHeight, 16271);
    EXPECT_EQ(w.s.Picture2.ScaleWidth, 11340);
    EXPECT_EQ(w.s.Picture2.ScaleHeight, 16271);
    // Only the scale follows the printer; the viewer's width of 3015 is what the actual-size zoom
    // and the viewer proportions below divide by.
    EXPECT_EQ(w.s.Picture2.Width, 3015); // the viewer keeps its own size
}

TEST(ChannelPrintWindow, ScrollRangesAreHundredsOfPageUnitsRoundedHalfToEven)
{
    struct Case { double scaleWidth, scaleHeight; int hMax, vMax; };
    // Each range is the scale size over 100, rounded half to even: 11250 gives 112.5, so 112;
    // 11350 gives 113.5, so 114; 11340 gives 113.4, so 113; heights 16250, 16350 and 16271 give
    // 162, 164 and 163.
    for (const Case c : {Case{11250, 16250, 112, 162}, Case{11350, 16350, 114, 164}, Case{11340, 16271, 113, 163}}) {
        PrinterPage p = A4();
        p.ScaleWidth = c.scaleWidth;
        p.ScaleHeight = c.scaleHeight;
        ChannelPrintState s;
        // A default Model is enough, since the page set-up reads only the printer page here.
        PageSetupKan(s, Model{}, p);
        EXPECT_EQ(s.HScroll1.Min, 0);
        EXPECT_EQ(s.HScroll1.Max, c.hMax) << c.scaleWidth;
        EXPECT_EQ(s.VScroll1.Min, 0);
        EXPECT_EQ(s.VScroll1.Max, c.vMax) << c.scaleHeight;
    }
}

TEST(ChannelPrintWindow, PageSetUpKeepsTheScrollValuesAndResetsTheZoom)
{
    Opened w;
    w.s.HScroll1.Value = 40;
    // One press of zoom in takes the zoom to 2, so the page set-up has a zoom to reset.
    Command5_Click(w.s);
    PageSetupKan(w.s, w.m, A4());
    EXPECT_EQ(w.s.HScroll1.Value, 40);
    EXPECT_EQ(w.s.Zoom, 1.0f);
}

TEST(ChannelPrintWindow, CaptionsFollowTheLanguage)
{
    Opened ru(0), en(1);
    EXPECT_EQ(ru.s.Command1Caption, "Печать");
    EXPECT_EQ(ru.s.Command2Caption, "Отмена");
    EXPECT_EQ(ru.s.Command7Caption, "Всё");
    EXPECT_EQ(ru.s.Command3Caption, "Настройки принтера");
    EXPECT_EQ(ru.s.Check1Caption, "Исходные данные, рабочие параметры, технические данные");
    EXPECT_EQ(en.s.Command1Caption, "Print");
    EXPECT_EQ(en.s.Command2Caption, "Exit");
    EXPECT_EQ(en.s.Command7Caption, "All");
    EXPECT_EQ(en.s.Command3Caption, "Settings");
    EXPECT_EQ(en.s.Check1Caption, "Input data, working data, description");
}

TEST(ChannelPrintWindow, ToggleNarrowsThenWidens)
{
    Opened w;
    Command4_Click(w.s);
    EXPECT_EQ(w.s.Layout, 0);
    EXPECT_EQ(w.s.Command4Caption, ">>");
    EXPECT_FALSE(w.s.Frame2Visible);
    // Narrow: 3135 * 1.2 + 120 = 3882.
    EXPECT_NEAR(w.s.Width, 3135 * 1.2 + 120, 0.01);
    Command4_Click(w.s);
    EXPECT_EQ(w.s.Layout, 1);
    EXPECT_EQ(w.s.Command4Caption, "<<");
    EXPECT_TRUE(w.s.Frame2Visible);
    // The wide width is recomputed from the viewer's current width on each widening, as the 6000
    // case below shows: 3840 + 6000 + 450 = 10290.
    EXPECT_NEAR(w.s.Width, 3840 + 3015 + 450, 0.01); // the designed width, viewer and scroll bar whole
    w.s.Picture2.Width = 6000; // a viewer the window enlarged
    Command4_Click(w.s);
    Command4_Click(w.s);
    EXPECT_NEAR(w.s.Width, 3840 + 6000 + 450, 0.01);
}

TEST(ChannelPrintWindow, ActivationRestoresTheWideLayout)
{
    Opened w;
    Command4_Click(w.s);
    // A second activation after narrowing brings the wide layout back.
    Form_Activate(w.s, w.m, A4());
    EXPECT_EQ(w.s.Layout, 1);
    EXPECT_EQ(w.s.Command4Caption, "<<");
    EXPECT_TRUE(w.s.Frame2Visible);
}

TEST(ChannelPrintWindow, PageBoxCannotBeUnticked)
{
    Opened w;
    w.s.Check1 = false;
    // The click handler puts the tick back, so the page box stays ticked.
    Check1_Click(w.s);
    EXPECT_TRUE(w.s.Check1);
}

TEST(ChannelPrintWindow, ZoomInStopsAtTenOnTheTenthPress)
{
    Opened w;
    // Each press adds 1, so nine presses take 1 to 10 while zoom in stays enabled; only the tenth
    // press, which cannot go beyond 10, disables it.
    for (int i = 0; i < 9; ++i) Command5_Click(w.s);
    EXPECT_EQ(w.s.Zoom, 10.0f);
    EXPECT_TRUE(w.s.Command5Enabled);
    EXPECT_TRUE(w.s.Command6Enabled);
    Command5_Click(w.s);
    EXPECT_EQ(w.s.Zoom, 10.0f);
    EXPECT_FALSE(w.s.Command5Enabled);

    // The button captioned "All" returns to the whole page at zoom 1 and restores both buttons'
    // states.
    Command7_Click(w.s);
    EXPECT_EQ(w.s.Zoom, 1.0f);
    EXPECT_TRUE(w.s.Command5Enabled);
    EXPECT_FALSE(w.s.Command6Enabled);
}

TEST(ChannelPrintWindow, ZoomOutStopsAtOne)
{
    Opened w;
    // The button is enabled by hand so that it can be pressed at zoom 1; the press keeps 1 and
    // disables the button again.
    w.s.Command6Enabled = true;
    Command6_Click(w.s);
    EXPECT_EQ(w.s.Zoom, 1.0f);
    EXPECT_FALSE(w.s.Command6Enabled);
    EXPECT_TRUE(w.s.Command5Enabled);

    // 1 + 1 + 1 - 1 = 2, a zoom still above 1, so zoom out stays enabled.
    Command5_Click(w.s);
    Command5_Click(w.s);
    Command6_Click(w.s);
    EXPECT_EQ(w.s.Zoom, 2.0f);
    EXPECT_TRUE(w.s.Command6Enabled);
}

TEST(ChannelPrintWindow, ActualSizeIsThePageOverTheViewerAndNotClamped)
{
    Opened w;
    // Actual size is the paper width over the viewer width, 11906 / 3015.
    Command8_Click(w.s);
    EXPECT_NEAR(w.s.Zoom, 11906.0 / 3015.0, 1e-5); // about 3.95
    EXPECT_TRUE(w.s.Command5Enabled);
    EXPECT_TRUE(w.s.Command6Enabled);

    // With a viewer of 500 the zoom is 11906 / 500 = 23.812, beyond the 10 that the zoom buttons
    // stop at.
    w.s.Picture2.Width = 500;
    Command8_Click(w.s);
    EXPECT_NEAR(w.s.Zoom, 23.812, 1e-3);
}

TEST(ChannelPrintWindow, PrintAsksAndAnyCloseWithdraws)
{
    Model m;
    // Printing only sets PrnMode to 1; closing the window in any way sets it back to 0.
    Command1_Click(m);
    EXPECT_EQ(m.run.PrnMode, 1);
    Form_QueryUnload(m);
    EXPECT_EQ(m.run.PrnMode, 0);
}

TEST(PageViewer, ZoomOneShowsTheWholePageWidthInTheViewersProportions)
{
    Opened w;
    const PageRect r = ViewerSource(w.s);
    EXPECT_NEAR(r.Left, 0, 1e-9);
    EXPECT_NEAR(r.Top, 0, 1e-9);
    EXPECT_NEAR(r.Width, 11906, 0.05);
    // The source keeps the viewer's width-to-height proportion, 3015 by 4335: 11906 * 4335 / 3015
    // ≈ 17118.6.
    EXPECT_NEAR(r.Height, 11906.0 * 4335 / 3015, 0.05);
    // A little more than the page: the painting reaches below it.
    EXPECT_GT(r.Height, 16838);
    // 17118.6 / 16838 ≈ 1.017.
    EXPECT_LT(r.Height / 16838, 1.02);
}

TEST(PageViewer, ScrollValuesAreHundredsOfPageUnits)
{
    Opened w;
    Command5_Click(w.s); // zoom 2
    w.s.HScroll1.Value = 30;
    w.s.VScroll1.Value = 50;
    const PageRect r = ViewerSource(w.s);
    // Scroll values count hundreds of printable units, scaled to paper units: 3000 * 11906 / 11340
    // ≈ 3149.7 and 5000 * 16838 / 16271 ≈ 5174.2.
    EXPECT_NEAR(r.Left, 3000 * 11906.0 / 11340, 0.1);
    EXPECT_NEAR(r.Top, 5000 * 16838.0 / 16271, 0.1);
    // At zoom 2 the source is half the zoom-1 rectangle in each direction.
    EXPECT_NEAR(r.Width, 11906.0 / 2, 0.05);
    EXPECT_NEAR(r.Height, 11906.0 / 2 * 4335 / 3015, 0.05);
}

TEST(PageViewer, HorizontalMaximumStartsAtThePagesRightEdge)
{
    Opened w;
    // Three presses give zoom 4, so the source is a quarter of the page width.
    for (int i = 0; i < 3; ++i) Command5_Click(w.s);
    w.s.HScroll1.Value = w.s.HScroll1.Max; // 113 of 113.4
    const PageRect r = ViewerSource(w.s);
    // 11300 * 11906 / 11340 ≈ 11864.2.
    EXPECT_NEAR(r.Left, 11300 * 11906.0 / 11340, 0.1);
    EXPECT_NEAR(r.Width, 11906.0 / 4, 0.05);
}

TEST(PageViewer, ZoomTwoAtHalfTheRangeShowsTheRightHalf)
{
    PrinterPage p = A4();
    // With the scale equal to the paper width the ratio is 1, and the horizontal range is 11906 /
    // 100 rounded, 119.
    p.ScaleWidth = 11906; // the scale over the whole paper
    ChannelPrintState s;
    Form_Activate(s, Model{}, p);
    Command5_Click(s);
    // 119 / 2 + 1 in integers is 60, so the source begins at 6000 and spans 11906 / 2.
    s.HScroll1.Value = static_cast<std::int16_t>(s.HScroll1.Max / 2 + 1); // 60 of 119
    const PageRect r = ViewerSource(s);
    EXPECT_NEAR(r.Left + r.Width, 6000 + 11906.0 / 2, 0.1);
}

} // namespace
} // namespace qo
