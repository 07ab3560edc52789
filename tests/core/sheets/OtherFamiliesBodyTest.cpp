#include "sheets/OtherFamiliesBody.h"

#include <gtest/gtest.h>

#include "core/sheets/RecordingPages.h"
#include "core/sheets/SheetUnits.h"
#include "sheets/PrintCentral2.h"

namespace qo {
namespace {

using test::RecordingPages;

// A duct-line unit of the family with variant 1 chosen: catalogue row 7,
// nominal speed 1400 rpm, maximum power 2.2 kW, raised speed 1200 rpm.
Model ChannelUnit(int unitType, const char* variant)
{
    Model m;
    test::FillSheetValues(m);
    m.view.settings.Combo2 = 5;
    m.unit.UnitType = static_cast<std::uint8_t>(unitType);
    m.view.main.List2.List = {"first", variant};
    m.view.main.List2.ListIndex = 1;
    m.series.ListFan[2] = 7;
    m.series.CatData[7][2] = 1400;
    m.series.CatData[7][8] = 2.2f;
    m.series.CatInt3[0][7] = 1200;
    m.view.main.Text12[0].Text = "50";
    return m;
}

std::string SheetText(const Model& m)
{
    RecordingPages pages = RecordingPages::Portrait();
    const SheetRun run = PrintCentral2(m, pages, SheetChoices{});
    EXPECT_FALSE(run.error);
    return pages.Joined(0);
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(OtherFamiliesBody, FanLinesByFamilyAndVariant)
{
    struct Case {
        int unitType;
        bool maxPower, consumed;
    };
    for (const Case& c : {Case{1, false, true}, Case{2, false, false}, Case{3, false, true}, Case{4, false, false},
                          Case{6, true, true}, Case{7, false, true}}) {
        const std::string sheet = SheetText(ChannelUnit(c.unitType, "(f) V-200"));
        SCOPED_TRACE(c.unitType);
        EXPECT_EQ(Contains(sheet, "Nмакс.= 2.2 кВт"), c.maxPower);
        EXPECT_EQ(Contains(sheet, "Nпотр.= 5.5 кВт"), c.consumed);
        EXPECT_EQ(Contains(sheet, "n номин.1400 об/мин."), c.consumed);
        // 50 x 1200 / 1400 is just under 43: the fraction is dropped.
        EXPECT_TRUE(Contains(sheet, " част.42Гц 1200 об/мин."));
        EXPECT_TRUE(Contains(sheet, "Необходимо использование внешнего частотного регул.!"));
        EXPECT_TRUE(Contains(sheet, " (Дорегулирование  50  Па)")); // three items
        EXPECT_FALSE(Contains(sheet, "Сведения по шуму")); // no sectional body
    }
    EXPECT_FALSE(Contains(SheetText(ChannelUnit(3, "V-200")), " част."));
    Model none = ChannelUnit(3, "V-200");
    none.view.main.List2.ListIndex = -1;
    EXPECT_FALSE(Contains(SheetText(none), "n номин."));
}

TEST(OtherFamiliesBody, AFlowThatIsNoNumberPrintsNought)
{
    for (const char* entered : {"", "12a"}) {
        Model m = ChannelUnit(3, "V-200");
        m.view.main.Text4[0].Text = entered;
        m.view.main.Text3[0].Text = "";
        RecordingPages pages = RecordingPages::Portrait();
        const SheetRun run = PrintCentral2(m, pages, SheetChoices{});
        EXPECT_FALSE(run.error);
        const std::vector<std::string> texts = pages.Texts(0);
        const auto l = std::find(texts.begin(), texts.end(), std::string("L = "));
        ASSERT_NE(l, texts.end());
        EXPECT_EQ(*(l + 1), " 0 ");
        EXPECT_EQ(*(l + 2), " 0 ");
    }
}

TEST(OtherFamiliesBody, TheSectionTableStandsBelowTheGivenData)
{
    Model m = ChannelUnit(3, "(f) V-200");
    m.sections.Tables.MSFlexGrid1.SetHeader("^##|^Секция|^Наименование", 3);
    m.sections.Tables.MSFlexGrid1.SetRows(2);
    m.sections.Tables.MSFlexGrid1.At(1, 2) = "Клапан";
    RecordingPages pages = RecordingPages::Portrait();
    PrintCentral2(m, pages, SheetChoices{});
    const Drawn* heading = pages.pages[0]->FindText("Наименование");
    const Drawn* warning = pages.pages[0]->FindText("Необходимо использование внешнего частотного регул.!");
    const Drawn* row = pages.pages[0]->FindText("Клапан");
    ASSERT_TRUE(heading && warning && row);
    EXPECT_GE(heading->y1, warning->y2);
    EXPECT_TRUE(heading->font.underline);
    EXPECT_FALSE(row->font.underline);
    EXPECT_EQ(row->x1, heading->x1);
}

TEST(OtherFamiliesBody, HeatersHeadingByTheCoilFlags)
{
    Model m = ChannelUnit(3, "V-200");
    EXPECT_FALSE(Contains(SheetText(m), "Характеристики нагревателей (охладителей)"));
    m.series.CoilFlag3 = 1;
    EXPECT_TRUE(Contains(SheetText(m), "Характеристики нагревателей (охладителей)"));
    m.unit.UnitType = 4;
    EXPECT_FALSE(Contains(SheetText(m), "Характеристики нагревателей (охладителей)"));
}

} // namespace
} // namespace qo
