// The printed drawings paste the pictures the screen pastes: in the grey
// edition's tile style the two-page sheet of a sectional unit and of a round
// duct line shows the orange pictograms of the main window's drawing.
#include <QImage>
#include <gtest/gtest.h>

#include "InkCount.h"
#include "LoadedMainWindow.h"
#include "QtSheetPages.h"
#include "SheetPrinters.h"
#include "sheets/ChannelSheetWindows.h"
#include "sheets/SheetPages.h"
#include "shell/StartProg.h"

namespace qo {
namespace {

struct PrintedPictures : test::LoadedMainWindow {
    void GreyEdition()
    {
        m.view.settings.Combo2 = 5;
        m.unit.OfficeIdx = 5;
        StartProg(m);
        window.ShowModel();
    }
    // The first page of the two-page sheet on a page image.
    QImage FirstPage(const char* file)
    {
        gui::UseSheetFonts();
        std::vector<QImage> images;
        ImagePages pages(images, QSizeF(11906 - 720, 16838 - 720), SheetPictures(m));
        ModelSheetWindows windows;
        DrawSheet(SheetKind::TwoPage, m, pages, SheetChoices{}, SheetWindows{windows, windows});
        if (images.empty()) return {};
        images.front().save(QStringLiteral(QO_TEST_OUTPUT_DIR "/%1.png").arg(QLatin1String(file)));
        return images.front();
    }
};

TEST_F(PrintedPictures, TheGreySectionalSheetShowsTheTilePictograms)
{
    GreyEdition();
    window.mnuU_Click(0);
    window.RunCommand("mnuRun");
    ASSERT_EQ(m.run.CalcOk(), 1);
    EXPECT_GT(test::InkCountOf(FirstPage("grey-two-page-sectional")).orange, 300);
}

TEST_F(PrintedPictures, TheGreyRoundDuctLineSheetShowsTheTilePictograms)
{
    GreyEdition();
    m.view.settings.Combo1 = 1; // round ducts
    window.mnuU_Click(7);
    window.RunCommand("mnuRun");
    ASSERT_EQ(m.run.CalcOk(), 1);
    EXPECT_GT(test::InkCountOf(FirstPage("grey-two-page-round-line")).orange, 300);
}

} // namespace
} // namespace qo
