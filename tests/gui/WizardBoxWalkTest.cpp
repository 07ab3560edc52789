// The new-unit wizard's boxes take what the main window's boxes they fill
// take: every character, alone and after digits, and a few texts, typed and
// pasted into both, leave the same text; and OK hands the main window no
// text its box would not hold.
#include <QApplication>
#include <QClipboard>
#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LoadedMainWindow.h"
#include "MainWindow.h"
#include "ModalSteps.h"
#include "NewUnitWizard.h"
#include "TypedKeys.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

enum class Entry { Typed, Pasted };

struct WizardBoxWalk : test::LoadedMainWindow {
    // The main window's box that a wizard box fills on OK; none for a box
    // the walk does not know.
    static QString MainBoxOf(const QString& wizardBox)
    {
        if (wizardBox == QLatin1String("Text1")) return QStringLiteral("Text4_0");  // flow
        if (wizardBox == QLatin1String("Text2")) return QStringLiteral("Text13_0"); // free pressure
        return {};
    }
    // Every printable character of ASCII and a few beyond (a Cyrillic letter,
    // a fraction, the blanks of digit groups, the minus sign), alone and
    // after digits; texts longer than a box holds, signed, with an exponent,
    // with a decimal comma, with a digit-group blank.
    static std::vector<QString> Inputs()
    {
        std::vector<QString> inputs;
        QString characters;
        for (char16_t c = 0x20; c < 0x7f; ++c) characters += QChar(c);
        characters += QString::fromUtf8("а½\u00a0\u202f\u2212");
        for (QChar c : characters) {
            inputs.push_back(QString(c));
            inputs.push_back(QStringLiteral("12") + c);
        }
        for (const char* text : {"1234567", "-5", "1e40", "3,5", "abc", "2 500", "0"}) inputs.push_back(QString::fromUtf8(text));
        return inputs;
    }
    // The box emptied, then the text typed or pasted into it; what it then holds.
    static QString Enter(QLineEdit* box, const QString& text, Entry how)
    {
        box->setFocus();
        box->selectAll();
        test::Key(box, Qt::Key_Delete);
        if (how == Entry::Typed) {
            test::Type(box, text);
        } else {
            QApplication::clipboard()->setText(text);
            test::Key(box, Qt::Key_V, Qt::ControlModifier);
        }
        return box->text();
    }
    std::vector<QLineEdit*> EditableBoxes(QWidget& wizard) const
    {
        std::vector<QLineEdit*> boxes;
        for (QLineEdit* box : wizard.findChildren<QLineEdit*>())
            if (!box->isReadOnly()) boxes.push_back(box);
        return boxes;
    }
};

struct WizardBoxCase {
    const char* box; // the wizard's box
    Entry how;
};

struct WizardBoxTakes : WizardBoxWalk, ::testing::WithParamInterface<WizardBoxCase> {};

// The boxes of the wizard are those the walk knows, each filling a box of
// the main window.
TEST_F(WizardBoxWalk, EveryBoxFillsABoxOfTheMainWindow)
{
    NewUnitWizardWindow wizard(m, prompt, WizardHost{}, &window);
    std::vector<QString> walked;
    for (QLineEdit* box : EditableBoxes(wizard)) {
        EXPECT_NE(window.findChild<QLineEdit*>(MainBoxOf(box->objectName())), nullptr)
            << "a wizard box that fills no box of the main window: " << box->objectName().toStdString();
        walked.push_back(box->objectName());
    }
    std::sort(walked.begin(), walked.end());
    EXPECT_EQ(walked, (std::vector<QString>{QStringLiteral("Text1"), QStringLiteral("Text2")})) << "a box the walk below does not take";
}

TEST_P(WizardBoxTakes, WhatTheMainWindowsBoxTakes)
{
    window.show();
    NewUnitWizardWindow wizard(m, prompt, WizardHost{[this](int family) { window.mnuU_Click(family); }}, &window);
    wizard.show();
    wizard.findChild<QPushButton*>("Command8")->click(); // the inputs page
    auto* box = wizard.findChild<QLineEdit*>(GetParam().box);
    auto* main = window.findChild<QLineEdit*>(MainBoxOf(GetParam().box));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(main, nullptr);
    int differing = 0, numbers = 0;
    for (const QString& input : Inputs()) {
        const QString taken = Enter(main, input, GetParam().how);
        const QString wizardTaken = Enter(box, input, GetParam().how);
        if (!taken.isEmpty()) ++numbers;
        if (wizardTaken != taken) ++differing;
        EXPECT_EQ(wizardTaken, taken) << '"' << input.toStdString() << '"';
        if (differing > 10) return;
    }
    EXPECT_GT(numbers, 50) << "the entries reached the boxes";
}

INSTANTIATE_TEST_SUITE_P(Boxes, WizardBoxTakes,
                         ::testing::Values(WizardBoxCase{"Text1", Entry::Typed}, WizardBoxCase{"Text1", Entry::Pasted},
                                           WizardBoxCase{"Text2", Entry::Typed}, WizardBoxCase{"Text2", Entry::Pasted}),
                         [](const ::testing::TestParamInfo<WizardBoxCase>& info) {
                             return std::string(info.param.box) + (info.param.how == Entry::Typed ? "Typed" : "Pasted");
                         });

// A box left empty is no number the main window's box takes: forward stays
// disabled past the series page, also when the user comes back to the page
// of the boxes from the series page, and leads on again once the box holds a
// number.
TEST_F(WizardBoxWalk, AnEmptiedBoxHoldsForwardOnItsPage)
{
    NewUnitWizardWindow wizard(m, prompt, WizardHost{}, &window);
    wizard.show();
    auto* forward = wizard.findChild<QPushButton*>("Command8");
    auto* back = wizard.findChild<QPushButton*>("Command7");
    for (QLineEdit* box : EditableBoxes(wizard)) {
        SCOPED_TRACE(box->objectName().toStdString());
        forward->click(); // the page of the boxes
        const QString number = box->text();
        test::ReplaceText(box, QString());
        EXPECT_FALSE(forward->isEnabled());
        back->click();
        EXPECT_TRUE(forward->isEnabled()) << "the series page leads to the boxes";
        forward->click();
        EXPECT_FALSE(forward->isEnabled()) << "back on the page of the emptied box";
        test::Type(box, number);
        EXPECT_TRUE(forward->isEnabled());
        back->click();
    }
}

// The user's way: New, the project information closed, letters typed after
// the wizard's flow and pressure, on to OK, separate sections. The main
// window's boxes hold the numbers, and the unit is calculated with them.
TEST_F(WizardBoxWalk, LettersTypedInTheWizardDoNotReachTheMainWindow)
{
    window.show();
    prompt.answers = {PromptAnswer::No};
    if (UnitChanged(m)) prompt.answers.push_front(PromptAnswer::Yes);
    test::ModalSteps steps({{QStringLiteral("frmInfo"), [](QWidget* info) { info->close(); }},
                            {QStringLiteral("frmNew"), [](QWidget* wizard) {
                                 auto* forward = wizard->findChild<QPushButton*>("Command8");
                                 wizard->findChild<QAbstractButton*>("Option10_0")->click();
                                 forward->click();
                                 const std::pair<const char*, const char*> boxes[] = {{"Text1", "4000"}, {"Text2", "250"}};
                                 for (const auto& [name, number] : boxes) {
                                     auto* box = wizard->findChild<QLineEdit*>(name);
                                     test::ReplaceText(box, QString::fromUtf8(number));
                                     test::Type(box, QStringLiteral("abc"));
                                 }
                                 while (forward->isEnabled()) forward->click();
                                 wizard->findChild<QPushButton*>("Command1")->click();
                             }}});
    window.RunCommand("mnuNew");
    ASSERT_TRUE(steps.AllTaken());
    EXPECT_EQ(window.findChild<QLineEdit*>("Text4_0")->text(), QStringLiteral("4000"));
    EXPECT_EQ(window.findChild<QLineEdit*>("Text13_0")->text(), QStringLiteral("250"));
    EXPECT_FLOAT_EQ(m.circuits.FreeP[0], 250.f);
}

} // namespace
} // namespace qo
