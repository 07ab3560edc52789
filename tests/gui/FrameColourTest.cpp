#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "FrameColour.h"
#include "program/Editions.h"

namespace qo {
namespace {

// A window of the kinds of controls the edition's colours reach.
struct ColouredWindow {
    QDialog window;
    QGroupBox* frame = new QGroupBox(QStringLiteral("Frame"), &window);
    QLabel* label = new QLabel(QStringLiteral("Label"), frame);
    QCheckBox* check = new QCheckBox(QStringLiteral("Check"), frame);
    QRadioButton* option = new QRadioButton(QStringLiteral("Option"), frame);
    QTreeWidget* tree = new QTreeWidget(&window);

    ColouredWindow()
    {
        auto* inner = new QVBoxLayout(frame);
        for (QWidget* w : std::initializer_list<QWidget*>{label, check, option}) inner->addWidget(w);
        auto* outer = new QVBoxLayout(&window);
        outer->addWidget(frame);
        outer->addWidget(tree);
    }
};

TEST(FrameColour, TextsStayLegibleOnEveryEditionsColour)
{
    const struct {
        Rgb colour;
        QColor text;
    } editions[] = {{{0, 0, 128}, Qt::white}, {{159, 165, 161}, Qt::black}};
    for (const auto& e : editions) {
        ColouredWindow w;
        ApplyFrameCol(e.colour);
        const QColor colour(e.colour.r, e.colour.g, e.colour.b);
        for (QWidget* control : std::initializer_list<QWidget*>{&w.window, w.frame, w.label, w.check, w.option}) {
            // The control's surface is the colour, and the text on it has the legible colour.
            EXPECT_EQ(control->palette().color(control->backgroundRole()), colour) << control->metaObject()->className();
            EXPECT_EQ(control->palette().color(QPalette::Active, QPalette::WindowText), e.text)
                << control->metaObject()->className();
            const QColor greyed = control->palette().color(QPalette::Disabled, QPalette::WindowText);
            EXPECT_NE(greyed, e.text);
            EXPECT_NE(greyed, colour);
        }
        // A tree draws on its own light surface: its text and expand indicators keep the desktop's colour.
        EXPECT_EQ(w.tree->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));
    }
}

// Every edition's colour, on a window and on a dialog (the element picker
// paints itself as a dialog): each text reads on its control's surface at
// 4.5:1, disabled at 3:1.
TEST(FrameColour, EveryEditionsWindowsAndDialogsCanBeRead)
{
    for (int index : {0, 3, 4, 5}) {
        const Edition& e = EditionOf(index);
        for (bool dialog : {false, true}) {
            SCOPED_TRACE(testing::Message() << e.Firm << (dialog ? " dialog" : " window"));
            ColouredWindow w;
            ApplyFrameCol(e.Colour);
            if (dialog) PaintDialog(&w.window, e.Colour);
            w.option->setEnabled(false);
            for (QWidget* control : std::initializer_list<QWidget*>{&w.window, w.frame, w.label, w.check, w.option}) {
                const QPalette p = control->palette();
                const QColor surface = p.color(control->backgroundRole());
                EXPECT_GE(ContrastRatio(p.color(QPalette::Active, QPalette::WindowText), surface), 4.5)
                    << control->metaObject()->className();
                EXPECT_GE(ContrastRatio(p.color(QPalette::Disabled, QPalette::WindowText), surface), 3.0)
                    << control->metaObject()->className();
            }
        }
    }
}

// The desktop's disabled texts, in text boxes, on buttons and on windows,
// read on their surfaces (the tests' application starts as the program).
TEST(FrameColour, DisabledDesktopTextsRead)
{
    const QPalette p = QApplication::palette();
    for (const auto& [surface, text] : {std::pair{QPalette::Base, QPalette::Text}, std::pair{QPalette::Button, QPalette::ButtonText},
                                        std::pair{QPalette::Window, QPalette::WindowText}})
        EXPECT_GE(ContrastRatio(p.color(QPalette::Disabled, text), p.color(QPalette::Disabled, surface)), 3.0) << text;
}

TEST(FrameColour, StatusAndSideColoursAreMadeLegibleOnTheEditionsColour)
{
    const QColor navy(0, 0, 128), grey(159, 165, 161);
    // Light green, light red and white as the status and the side captions use them.
    for (const QColor& text : {QColor(0, 255, 0), QColor(255, 0, 0), QColor(255, 96, 96), QColor(Qt::white)}) {
        EXPECT_GE(ContrastRatio(LegibleOn(text, grey), grey), 4.5) << text.name().toStdString();
        EXPECT_GE(ContrastRatio(LegibleOn(text, navy), navy), 4.5) << text.name().toStdString();
    }
    // Colours legible already stay as they are; the grey edition's light green was about 1.8:1.
    EXPECT_EQ(LegibleOn(QColor(0, 255, 0), navy), QColor(0, 255, 0));
    EXPECT_EQ(LegibleOn(QColor(Qt::white), navy), QColor(Qt::white));
    EXPECT_LT(ContrastRatio(QColor(0, 255, 0), grey), 2.0);
    // The darkened text keeps its hue: green stays green.
    const QColor green = LegibleOn(QColor(0, 255, 0), grey);
    EXPECT_GT(green.green(), green.red());
    EXPECT_GT(green.green(), green.blue());
}

} // namespace
} // namespace qo
