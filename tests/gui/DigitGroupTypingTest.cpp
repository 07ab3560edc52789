// Numbers written with digit-group marks ("2 500", with a space, a no-break
// space or a narrow no-break space) typed key by key into every number box
// the user types in: the main window's input boxes of each family (the
// window's own list of its boxes) and the new-unit wizard's boxes. Each box
// takes the number whole, keeps the next key typed after it, and a run
// calculates with it.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ModalSteps.h"
#include "TypedKeys.h"
#include "WalkedWindow.h"
#include "core/run/SampleUnits.h"
#include "model/MainWindowState.h"
#include "numbers/Numbers.h"

namespace qo {
namespace {

struct GroupedNumber {
    QString typed;
    float value;
};

const GroupedNumber kTyped[] = {
    {QStringLiteral("2 500"), 2500},
    {QStringLiteral("2") + QChar(0x00A0) + QStringLiteral("500"), 2500},
    {QStringLiteral("2") + QChar(0x202F) + QStringLiteral("500"), 2500},
    {QStringLiteral("12 500"), 12500}, // five digits: the box's room, the mark not counted
    {QStringLiteral("1 000"), 1000},
};

// The number a box holds, as the model reads it.
std::optional<float> Held(const QLineEdit* box) { return ParseSingle(box->text().toStdString()); }

// Types the number into the box, then one more digit, which must join it,
// then takes that digit back again.
void ExpectTakenWhole(QLineEdit* box, const GroupedNumber& n)
{
    SCOPED_TRACE(box->objectName().toStdString() + " typed \"" + n.typed.toStdString() + "\"");
    box->setFocus(Qt::OtherFocusReason);
    test::ReplaceText(box, n.typed);
    EXPECT_EQ(Held(box), n.value) << box->text().toStdString();
    if (n.value >= 10000) return; // the box is full
    test::Type(box, QStringLiteral("0"));
    EXPECT_EQ(Held(box), n.value * 10) << box->text().toStdString();
    test::Key(box, Qt::Key_Backspace);
    EXPECT_EQ(Held(box), n.value) << box->text().toStdString();
}

struct TypedFamily {
    const char* name;
    int menuEntry;
    std::function<void(Model&)> compose; // nullptr: the family's default unit
};

const TypedFamily kTypedFamilies[] = {
    {"SectionalTwoTiers", 0, [](Model& m) {
         ScriptedPrompt prompt;
         test::ApplyWizardUnit(m, prompt, "10000", "300");
         test::AddExhaustTier(m, "10000", "300");
     }},
    {"RectangularDuctLine", 3, nullptr},
    {"MiniSupplyUnit", 2, nullptr},
    {"RoofFan", 4, nullptr},
    {"Compact", 8, nullptr},
};

class DigitGroupTyping : public ::testing::TestWithParam<TypedFamily> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(w.window.isVisible());
        w.window.findChild<QAction*>(QStringLiteral("mnuU_%1").arg(GetParam().menuEntry))->trigger();
        if (GetParam().compose) GetParam().compose(w.m);
        w.window.Form_Resize();
    }

    // The boxes of the main window's list that take the user's input and
    // that the family shows.
    std::vector<QLineEdit*> InputBoxes()
    {
        std::vector<QLineEdit*> boxes;
        ForEachMainBox(w.m.view.main, [&](const std::string& name, const TextBoxState&, MainBox kind) {
            auto* box = w.window.findChild<QLineEdit*>(QString::fromStdString(name));
            if (kind == MainBox::Input && box->isVisibleTo(&w.window) && box->isEnabled()) boxes.push_back(box);
        });
        return boxes;
    }

    test::WalkedWindow w;
};

TEST_P(DigitGroupTyping, EveryInputBoxOfTheMainWindowTakesTheNumberWhole)
{
    const std::vector<QLineEdit*> boxes = InputBoxes();
    ASSERT_FALSE(boxes.empty());
    for (QLineEdit* box : boxes) {
        for (const GroupedNumber& n : kTyped) {
            ExpectTakenWhole(box, n);
            test::Key(box, Qt::Key_Tab);
            const std::string name = box->objectName().toStdString();
            ForEachMainBox(w.m.view.main, [&](const std::string& listed, const TextBoxState& state, MainBox) {
                if (listed != name) return;
                EXPECT_EQ(ParseSingle(state.Text), n.value) << name;
            });
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Families, DigitGroupTyping, ::testing::ValuesIn(kTypedFamilies),
                         [](const ::testing::TestParamInfo<TypedFamily>& info) { return std::string(info.param.name); });

// The roof fan's air flow typed with a digit-group mark and left with Tab is
// the flow the run selects for: the box keeps it, as the unit's flow.
TEST(DigitGroupTypingRun, TheRoofFanIsSelectedForTheFlowTyped)
{
    test::WalkedWindow w;
    ASSERT_TRUE(w.window.isVisible());
    w.window.findChild<QAction*>(QStringLiteral("mnuU_4"))->trigger();
    auto* flow = w.window.findChild<QLineEdit*>(QStringLiteral("Text4_0"));
    flow->setFocus(Qt::OtherFocusReason);
    test::ReplaceText(flow, QStringLiteral("2 500"));
    test::Key(flow, Qt::Key_Tab);
    w.Key(Qt::Key_F5);
    EXPECT_EQ(flow->text(), QStringLiteral("2500"));
    EXPECT_EQ(w.m.circuits.AirFlowIn[0], 2500.0f);
}

// The wizard's boxes (those the user types in) take the number whole, and
// its OK gives the unit that flow and free pressure.
TEST(DigitGroupTypingWizard, EveryBoxOfTheWizardTakesTheNumberWhole)
{
    test::WalkedWindow w;
    ASSERT_TRUE(w.window.isVisible());
    for (const GroupedNumber& n : kTyped) {
        SCOPED_TRACE("typed \"" + n.typed.toStdString() + "\", case " + std::to_string(&n - kTyped));
        int typedBoxes = 0;
        const auto click = [](QWidget* window, const char* button) { window->findChild<QPushButton*>(button)->click(); };
        test::ModalSteps steps({{QStringLiteral("frmInfo"), [&](QWidget* window) { click(window, "Command1"); }},
                                {QStringLiteral("frmNew"), [&](QWidget* window) {
                                     click(window, "Command8"); // the page of the inputs
                                     for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
                                         if (box->isReadOnly() || !box->isVisible()) continue;
                                         ExpectTakenWhole(box, n);
                                         ++typedBoxes;
                                     }
                                     for (int page = 1; page < 4; ++page) click(window, "Command8");
                                     click(window, "Command1");
                                 }}});
        // The unit the wizard built before may go.
        w.boxes.yesAnswers = &n == &kTyped[0] ? 0 : 1;
        w.window.findChild<QAction*>("mnuNew")->trigger();
        ASSERT_TRUE(steps.AllTaken());
        EXPECT_EQ(typedBoxes, 2);
        EXPECT_EQ(w.m.circuits.AirFlowIn[0], n.value);
        EXPECT_EQ(w.m.circuits.FreeP[0], n.value);
        const QString plain = QString::fromStdString(SingleText(n.value));
        EXPECT_EQ(w.window.findChild<QLineEdit*>(QStringLiteral("Text4_0"))->text(), plain);
        EXPECT_EQ(w.window.findChild<QLineEdit*>(QStringLiteral("Text13_0"))->text(), plain);
    }
}

} // namespace
} // namespace qo
