// The section properties window, kept between its showings, opens where and
// as large as it then stays: its first showing is laid out for the unit it
// shows before it is placed.
#include <QApplication>
#include <QRect>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoadedMainWindow.h"
#include "OpenProperties.h"
#include "PropertiesWindow.h"
#include "core/run/CompactUnits.h"
#include "core/run/SampleUnits.h"

namespace qo {
namespace {

struct PlacedUnit {
    const char* name;
    Model (*unit)();
};

class PropertiesPlace : public test::LoadedMainWindow, public ::testing::WithParamInterface<PlacedUnit> {};

// The window's place and size as shown, and again once every event of its
// showing has been handled.
struct Showing {
    QRect atOnce, settled;
};

TEST_P(PropertiesPlace, OpensWhereAndAsLargeAsItStays)
{
    m = GetParam().unit();
    window.resize(1366, 768);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.ShowModel();
    std::vector<Showing> showings;
    for (int showing = 0; showing < 3; ++showing)
        test::OpenProperties(window, [&](gui::PropertiesWindow& props) {
            Showing shown;
            shown.atOnce = props.geometry();
            QTest::qWait(100);
            shown.settled = props.geometry();
            showings.push_back(shown);
        });
    ASSERT_EQ(showings.size(), 3u);
    for (std::size_t i = 0; i < showings.size(); ++i) {
        EXPECT_EQ(showings[i].atOnce, showings[i].settled) << "showing " << i << " moves or resizes once shown";
        EXPECT_EQ(showings[i].settled, showings[0].settled) << "showing " << i << " against the first";
    }
}

INSTANTIATE_TEST_SUITE_P(Units, PropertiesPlace,
                         ::testing::Values(PlacedUnit{"OneTier", [] { return test::WizardUnit("10000", "300"); }},
                                           PlacedUnit{"TwoTier", [] { return test::TwoTierUnit("10000", "300"); }},
                                           PlacedUnit{"Compact", [] { return test::CompactUnit({{3, 0, 0}, {12, 0, 1}, {13, 0, 2}}); }}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qo
