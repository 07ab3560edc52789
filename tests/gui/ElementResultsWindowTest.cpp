// The element results window on a rectangular duct line with a water heater
// and a water cooler, in both languages: the values the calculation wrote,
// every shown control inside the window, and the pictures saved into the
// build tree to be looked at.
#include "ElementResultsWindow.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "CaptionApplier.h"
#include "LoadedMainWindow.h"
#include "MainWindow.h"
#include "NoDesktop.h"
#include "RequiredChild.h"
#include "channel/RaschTeplo.h"
#include "program/Editions.h"
#include "program/TextColours.h"
#include "unit/DuctLineSelection.h"

namespace qo {
namespace {

using test::NoDesktop;

// Heater at position 1, cooler at 2, fan at 3, run on the sample catalogue.
void HeaterCoolerLine(MainWindow& window, Model& m)
{
    window.mnuU_Click(3);
    m.sections.NSec = 3;
    const std::uint8_t codes[] = {3, 4, 5};
    for (std::uint8_t p = 1; p <= 3; ++p) {
        m.sections.SecType[p] = codes[p - 1];
        m.sections.ElmSetK[p] = 1;
        m.elements.ElmOpt[p] = {}; // water heater, water cooler
    }
    ElementData& el = m.elements;
    el.ElmT1[1] = -26, el.ElmT2[1] = 18, el.ElmTw1[1] = 95, el.ElmTw2[1] = 70;
    el.ElmT1[2] = 28, el.ElmT2[2] = 20, el.ElmTw1[2] = 7, el.ElmTw2[2] = 12, el.ElmRH1[2] = 55;
    window.RunCommand("mnuRun");
}

// Every shown control lies inside the window's client area.
void ExpectInside(QWidget& window)
{
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (!child->isVisibleTo(&window)) continue;
        const QRect r(child->mapTo(&window, QPoint(0, 0)), child->size());
        EXPECT_TRUE(window.rect().contains(r)) << child->objectName().toStdString();
    }
}

TEST(ElementResultsWindow, HeaterAndCoolerOfADuctLineInBothLanguages)
{
    // Russian and English on the default edition's navy, Russian on the grey edition.
    const std::pair<int, int> shown[] = {{0, 0}, {1, 0}, {0, 5}};
    for (const auto& [lang, office] : shown) {
        Model m;
        ScriptedPrompt prompt;
        NoDesktop desktop;
        MainWindow main{m, prompt, desktop, desktop};
        main.EndProgram = [] {};
        ASSERT_EQ(main.Form_Load(QO_CATALOGUE_DIR), StartUpResult::Ready);
        m.view.settings.Combo2 = office;
        m.unit.LangEng = static_cast<std::uint8_t>(lang);
        gui::ApplyCaptionsTo(&main, lang);
        HeaterCoolerLine(main, m);
        ASSERT_EQ(m.run.CalcOk(), 1);
        // Offered for the selected element only when it has results.
        EXPECT_EQ(m.view.main.mnuRaschEnabled, SelectedElementHasResults(m));
        for (std::uint8_t element : {1, 2}) {
            m.sections.CurSec = element;
            prompt.shown.clear();
            RaschTeplo(m, prompt);
            EXPECT_TRUE(prompt.shown.empty()) << (prompt.shown.empty() ? "" : prompt.shown[0].text);
            ElementResultsWindow window(m);
            window.show();
            QApplication::processEvents();
            EXPECT_EQ(window.windowTitle(), lang ? "Analysis Section" : "Расчёт элемента");
            const ElementResultsState& results = frmRasch(m);
            const std::pair<const char*, const LabelState*> values[] = {
                {"Label17", &results.Label17}, {"Label18", &results.Label18}, {"Label16", &results.Label16}, {"Label21", &results.Label21}};
            for (const auto& [name, value] : values)
                EXPECT_EQ(gui::RequiredChild<QLabel>(&window, name)->text().toStdString(), value->Caption) << name;
            EXPECT_NE(results.Label16.Caption, "0");
            EXPECT_TRUE(gui::RequiredChild<QGroupBox>(&window, "Frame2")->isVisible());
            EXPECT_EQ(gui::RequiredChild<QLabel>(&window, "Label39")->isVisible(), element == 2);
            ExpectInside(window);
            const char* kind = element == 1 ? "heater" : "cooler";
            window.grab().save(QStringLiteral(QO_TEST_OUTPUT_DIR "/ElementResults_%1_%2%3.png")
                                   .arg(kind)
                                   .arg(lang ? "en" : "ru")
                                   .arg(office == 5 ? "_grey" : ""));
            gui::RequiredChild<QPushButton>(&window, "Command1")->click();
            EXPECT_FALSE(window.isVisible());
        }
    }
}

// Every text of the window reads on the colour of every edition: the values,
// the results in large type and the warning at least 4.5:1, as the contrast
// of relative luminances reckons it.
TEST(ElementResultsWindow, TextsReadOnEveryEditionsColour)
{
    for (int office : {0, 3, 4, 5}) {
        SCOPED_TRACE(office);
        Model m;
        ScriptedPrompt prompt;
        NoDesktop desktop;
        MainWindow main{m, prompt, desktop, desktop};
        main.EndProgram = [] {};
        ASSERT_EQ(main.Form_Load(QO_CATALOGUE_DIR), StartUpResult::Ready);
        m.view.settings.Combo2 = office;
        HeaterCoolerLine(main, m);
        ASSERT_EQ(m.run.CalcOk(), 1);
        m.sections.CurSec = 1;
        RaschTeplo(m, prompt);
        ElementResultsWindow window(m);
        window.show();
        QApplication::processEvents();
        const Rgb back = m.view.main.FrameColour;
        ASSERT_EQ(back, EditionOf(office).Colour);
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (!label->isVisibleTo(&window) || label->text().isEmpty()) continue;
            const QColor text = label->palette().color(QPalette::WindowText);
            const Colour ink(static_cast<std::uint8_t>(text.red()), static_cast<std::uint8_t>(text.green()),
                             static_cast<std::uint8_t>(text.blue()));
            EXPECT_GE(ContrastRatio(ink, Colour(back.r, back.g, back.b)), kLegibleContrast)
                << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\" in " << text.name().toStdString();
        }
        window.close();
    }
}

} // namespace
} // namespace qo
