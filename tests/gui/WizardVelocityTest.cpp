// The new-unit wizard opened over a unit of another family shows on its page
// of inputs the velocity of the flow through the size that page shows: the
// figure a user works out by hand from the catalogue's free area and the
// one the page gives when the flow is typed again.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "ModalSteps.h"
#include "TypedKeys.h"
#include "WalkedWindow.h"
#include "core/run/CatalogueSectionKinds.h"
#include "numbers/Numbers.h"

namespace qo {
namespace {

// What the page of inputs shows as it opens and once its flow is typed again.
struct InputsPage {
    std::string flow, size, velocity, velocityRetyped;
};

// How the wizard is left: with its close box, or with OK on its last page
// (it is then kept for the next New).
enum class WizardLeft { ByCloseBox, ByOk };

// Project > New, the project information confirmed, back to the series and
// forward to the page of inputs (a kept wizard shows the page it was left on).
InputsPage OpenWizard(test::WalkedWindow& w, WizardLeft leave)
{
    InputsPage page;
    const auto click = [](QWidget* window, const char* button) { window->findChild<QPushButton*>(button)->click(); };
    test::ModalSteps steps({{QStringLiteral("frmInfo"), [&](QWidget* window) { click(window, "Command1"); }},
                            {QStringLiteral("frmNew"), [&](QWidget* window) {
                                 auto* back = window->findChild<QPushButton*>("Command7");
                                 while (back->isEnabled()) back->click();
                                 click(window, "Command8");
                                 auto* flow = window->findChild<QLineEdit*>("Text1");
                                 auto* velocity = window->findChild<QLineEdit*>("Text3");
                                 page.flow = flow->text().toStdString();
                                 page.size = window->findChild<QComboBox*>("Combo1")->currentText().toStdString();
                                 page.velocity = velocity->text().toStdString();
                                 test::ReplaceText(flow, flow->text());
                                 page.velocityRetyped = velocity->text().toStdString();
                                 if (leave == WizardLeft::ByCloseBox) {
                                     window->close();
                                     return;
                                 }
                                 for (int k = 1; k < 4; ++k) click(window, "Command8");
                                 click(window, "Command1");
                             }}});
    w.window.findChild<QAction*>("mnuNew")->trigger();
    EXPECT_TRUE(steps.AllTaken());
    return page;
}

void ChooseFamily(test::WalkedWindow& w, int entry)
{
    w.window.findChild<QAction*>(QStringLiteral("mnuU_%1").arg(entry))->trigger();
    ASSERT_EQ(w.m.unit.UnitType, entry);
}

// The sectional family's unit as it loads is one fan section ("V1").
constexpr const char* kLoadedSectionalUnit = "V1";

// The flow through the size the page shows, as a calculator gives it
// (10000 m3/h through the 0.6 m2 of size 6: 4.6 m/s), and as the page gives
// it when the flow is typed again.
void ExpectVelocityOfTheShownSize(const InputsPage& page)
{
    ASSERT_EQ(page.flow, "10000");
    ASSERT_EQ(page.size, "6");
    const double area = test::CatalogueFreeArea(kLoadedSectionalUnit, 6);
    ASSERT_GT(area, 0);
    EXPECT_EQ(page.velocity, Format(10000 / 3600.0 / area, 1));
    EXPECT_EQ(page.velocity, page.velocityRetyped);
}

// The family the window shows when New is chosen (its menu entry).
class WizardOpeningVelocity : public ::testing::TestWithParam<int> {};

TEST_P(WizardOpeningVelocity, OpensWithTheVelocityOfTheSizeItShows)
{
    test::WalkedWindow w;
    ChooseFamily(w, GetParam());
    ExpectVelocityOfTheShownSize(OpenWizard(w, WizardLeft::ByCloseBox));
}

// Duct line, compact unit, monoblock, roof fan.
INSTANTIATE_TEST_SUITE_P(Families, WizardOpeningVelocity, ::testing::Values(3, 8, 1, 4));

// The wizard is kept between showings once its OK has built a unit: shown
// again over roof fans chosen after another family, it works the velocity
// out anew for the size it shows.
TEST(WizardVelocityKept, ShownAgainOverRoofFansAfterAnotherFamily)
{
    test::WalkedWindow w;
    ChooseFamily(w, 8);
    ExpectVelocityOfTheShownSize(OpenWizard(w, WizardLeft::ByOk));
    w.boxes.yesAnswers = 1; // the unit the wizard built may go
    ChooseFamily(w, 3);
    ChooseFamily(w, 4);
    ExpectVelocityOfTheShownSize(OpenWizard(w, WizardLeft::ByCloseBox));
}

} // namespace
} // namespace qo
