/*
 * Tests the humidifier page. SetCheck4 stores the process switch in ElmOpt and shows or hides the
 * process frames. SelectCombo10 invalidates the run only outside its passes. SelectElement fills
 * the page from the element's stored options without marking any element or leaving an unsaved
 * change.
 */
#include <gtest/gtest.h>

#include "PropTestUnit.h"
#include "properties/ElementPages.h"
#include "properties/HumidifierPage.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

TEST(Check4_Click, ShowsTheProcessFramesStoresTheSwitchAndMarksTheElement)
{
    Model m = test::PropUnit({12, 62});
    m.sections.PosHum = 2;
    m.sections.CurSec = 2;
    // Each value differs from the one before it, so each call stores, marks section 2's element as
    // edited and invalidates the run.
    for (std::uint8_t value : {1, 0}) {
        SCOPED_TRACE(static_cast<int>(value));
        m.run.Set(Verdict::Valid);
        m.sections.ElmUser[2][1] = 0;
        SetCheck4(m, value);
        EXPECT_EQ(m.elements.ElmOpt[2][0], value);
        const PropWindowState& p = m.view.props;
        for (const PropControl* c : {&p.Frame17, &p.Frame16, &p.Label108, &p.Label107}) EXPECT_EQ(*c->Visible, value == 1);
        EXPECT_EQ(m.sections.ElmUser[2][1], 1);
        EXPECT_EQ(m.run.CalcOk(), 0);
    }
    // Setting the value it has runs nothing.
    m.run.Set(Verdict::Valid);
    SetCheck4(m, 0);
    EXPECT_EQ(m.run.CalcOk(), 1);
}

TEST(SelectCombo10, InvalidatesOnlyOutsideTheRunsPasses)
{
    Model m = test::PropUnit({12, 62});
    m.view.props.Combo10.List = {"Нет", "1"};
    m.run.Set(Verdict::Valid);
    // With RunPass nonzero, a selection keeps CalcOk at 1; with it at zero, the same call
    // invalidates the run.
    m.run.RunPass = 1;
    SelectCombo10(m, 1);
    EXPECT_EQ(m.run.CalcOk(), 1);
    m.run.RunPass = 0;
    SelectCombo10(m, 0);
    EXPECT_EQ(m.run.CalcOk(), 0);
}

// Showing a calculated unit's humidifier page fills its switch and heating
// lists with what the humidifier holds: nothing of the unit changes.
TEST(HumidifierPage, FillingThePageChangesNothing)
{
    Model m = test::PropUnit({12, 62});
    m.sections.PosHum = 2;
    m.sections.CurSec = 2;
    m.elements.ElmOpt[2] = {1, 0, 0};
    m.run.Set(Verdict::Valid);
    const auto edited = m.sections.ElmUser;
    SelectElement(m, 0);
    EXPECT_EQ(m.view.props.Check4, 1);
    EXPECT_TRUE(*m.view.props.Frame17.Visible);
    EXPECT_EQ(m.view.props.Combo9.ListIndex, 0);
    EXPECT_EQ(m.run.CalcOk(), 1);
    // ElmUser is compared whole and UnitChanged is checked, so filling the page marks nothing and
    // leaves no unsaved change.
    EXPECT_EQ(m.sections.ElmUser, edited);
    EXPECT_FALSE(UnitChanged(m));
}

} // namespace
} // namespace qo
