// The variant table of a compact unit on a laptop's screen, in both
// languages and in the default and the grey edition: it shows every column
// whole on one line and at least six rows, leaves the status, the results
// and the inputs whole beside and above it, and a choice of another variant moves
// neither the table nor any row of the input panel.
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaptionApplier.h"
#include "LaptopScreens.h"
#include "LoadedMainWindow.h"
#include "core/run/CompactUnits.h"
#include "model/RunResults.h"

namespace qo {
namespace {

constexpr int kLeastVisibleRows = 6;

struct VariantTableCase {
    const char* name;
    int lang, office;
    QSize screen;
};

class CompactVariantTable : public test::LoadedMainWindow, public ::testing::WithParamInterface<VariantTableCase> {
protected:
    QWidget* Control(const char* name) { return window.findChild<QWidget*>(QString::fromLatin1(name)); }

    // Where the input rows and the unit choice stand in the window.
    std::vector<QPoint> InputPlaces()
    {
        std::vector<QPoint> places;
        for (const char* name : {"Text4_0", "Text13_0", "Text12_0", "Text6_0", "Combo3", "Combo5", "Label4"})
            places.push_back(Control(name)->mapTo(&window, QPoint(0, 0)));
        return places;
    }
};

TEST_P(CompactVariantTable, ShowsItsColumnsAndRowsWhole)
{
    const VariantTableCase c = GetParam();
    m.view.settings.Combo2 = c.office;
    m.unit.OfficeIdx = static_cast<std::uint8_t>(c.office);
    m.unit.LangEng = static_cast<std::uint8_t>(c.lang);
    StartProg(m);
    gui::ApplyCaptionsTo(&window, c.lang);
    window.mnuU_Click(8);
    test::ComposeCompact(m, {{3, 0, 0}, {10, 0, 1}, {12, 0, 2}, {13, 0, 3}});
    // The window opens at 0.9 of its screen.
    window.resize(c.screen * 0.9);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.RunCommand("mnuRun");
    QTest::qWait(0);
    ASSERT_TRUE(ResultsValid(m)) << "the unit is calculated";

    auto* table = window.findChild<QTableWidget*>(QStringLiteral("MSFlexGrid3_0"));
    ASSERT_TRUE(table->isVisible());
    ASSERT_GT(table->rowCount(), kLeastVisibleRows) << "the catalogue lists more variants than the table shows at once";
    int columns = 0;
    for (int col = 0; col < table->columnCount(); ++col) columns += table->columnWidth(col);
    EXPECT_LE(columns, table->viewport()->width()) << "every column stands in view";
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
    const int line = table->fontMetrics().height();
    for (int row = 0; row < table->rowCount(); ++row)
        EXPECT_LT(table->rowHeight(row), 2 * line) << "row " << row << " on one line";
    EXPECT_GE(table->viewport()->height(), kLeastVisibleRows * table->rowHeight(0));

    // The table stays within the upper panel, below the results, clear of
    // the inputs column and beside the status, which shows its text whole.
    QWidget* frame = Control("Frame1");
    EXPECT_LE(table->geometry().bottom(), frame->height() - 1);
    EXPECT_GT(table->y(), Control("Frame1_Results")->geometry().bottom());
    for (const char* inputs : {"Frame2", "Frame1_Choice"})
        EXPECT_FALSE(table->geometry().intersects(Control(inputs)->geometry())) << inputs;
    auto* status = static_cast<QLabel*>(Control("Label4"));
    EXPECT_FALSE(status->geometry().intersects(table->geometry()));
    EXPECT_LE(status->heightForWidth(status->width()), status->height()) << status->text().toStdString();

    const std::vector<QPoint> places = InputPlaces();
    const QRect place = table->geometry();
    for (int row = table->rowCount() - 1; row >= 0; --row) {
        table->setCurrentCell(row, 0);
        emit table->cellClicked(row, 0);
        QTest::qWait(0);
        EXPECT_EQ(InputPlaces(), places) << "row " << row;
        EXPECT_EQ(table->geometry(), place) << "row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CompactVariantTable,
                         ::testing::Values(VariantTableCase{"RussianSmall", 0, 0, test::kSmallLaptopScreen},
                                           VariantTableCase{"EnglishSmall", 1, 0, test::kSmallLaptopScreen},
                                           VariantTableCase{"Russian", 0, 0, test::kLaptopScreen},
                                           VariantTableCase{"English", 1, 0, test::kLaptopScreen},
                                           VariantTableCase{"GreyRussianSmall", 0, 5, test::kSmallLaptopScreen},
                                           VariantTableCase{"GreyEnglish", 1, 5, test::kLaptopScreen}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qo
