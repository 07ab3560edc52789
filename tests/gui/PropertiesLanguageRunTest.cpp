// A unit built in Russian, the language switched, then one Run: the
// properties window's fan page shows the run's results and the rows of the
// drive that was chosen, in either language.
#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <gtest/gtest.h>

#include "LoadedMainWindow.h"
#include "OpenProperties.h"
#include "PropertiesWindow.h"
#include "SettingsWindow.h"
#include "core/run/SampleUnits.h"
#include "numbers/Numbers.h"

namespace qo {
namespace {

using PropertiesLanguageRun = test::LoadedMainWindow;

QString Label(QWidget& w, const char* name) { return w.findChild<QLabel*>(QLatin1String(name))->text(); }

TEST_F(PropertiesLanguageRun, OneRunFillsTheFanPageInEitherLanguage)
{
    for (const int language : {1, 0}) {
        SCOPED_TRACE(language == 1 ? "English" : "Russian");
        m = test::WizardUnit("10000", "300");
        window.ShowModel();
        m.view.settings.Combo3 = language;
        window.frmNastr().Combo3_Click();
        window.ShowModel();
        window.RunCommand("mnuRun");
        ASSERT_EQ(m.run.CalcOk(), 1);
        const int fan = m.sections.FanPos[0];
        ASSERT_GT(fan, 0);
        test::OpenProperties(window, [&](gui::PropertiesWindow& w) {
            w.findChild<QTabBar*>("TabStrip1")->setCurrentIndex(fan - 1);
            QApplication::processEvents();
            const CircuitData& c = m.circuits;
            EXPECT_EQ(Label(w, "Label52").toStdString(), Format(c.FanRes3[0], 0));
            EXPECT_EQ(Label(w, "Label76").toStdString(), Format(c.DPint[0], 0));
            EXPECT_EQ(Label(w, "Label60").toStdString(), Format(c.FanN[0], 0));
            EXPECT_NE(Label(w, "Label52"), "0");
            EXPECT_NE(Label(w, "Label76"), "0");
            // The throttling row belongs to the direct drive only; the frequency drive shows its frequency.
            const bool direct = c.FanDes[0] == 2 || c.FanDes[0] == 3;
            EXPECT_EQ(w.findChild<QLabel*>("Label38")->isVisible(), direct);
            EXPECT_EQ(w.findChild<QLabel*>("Label56")->isVisible(), c.FanDes[0] == 1);
            EXPECT_TRUE(w.grab().save(QStringLiteral(QO_TEST_OUTPUT_DIR "/PropertiesFanPageAfterLanguage%1.png").arg(language)));
        });
    }
}

} // namespace
} // namespace qo
