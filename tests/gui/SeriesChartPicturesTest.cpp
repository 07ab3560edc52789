// The main window of every family with a fan chart, in both languages,
// painted offscreen: the chart area shows the chart of the listed variant
// (red fan curve, green system curve) and the roof fans their picture. The
// pictures are saved into the build tree to be looked at.
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include "CaptionApplier.h"
#include "LoadedMainWindow.h"
#include "MainWindow.h"
#include "NoDesktop.h"
#include "QtDesktop.h"

namespace qo {
namespace {

using test::NoDesktop;

int CountColour(const QImage& image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
    return n;
}

TEST(SeriesChartPictures, EveryChartFamilyInBothLanguages)
{
    for (int lang : {0, 1}) {
        for (int family : {1, 2, 3, 4, 6}) {
            Model m;
            ScriptedPrompt prompt;
            NoDesktop desktop;
            MainWindow window{m, prompt, desktop, desktop};
            window.EndProgram = [] {};
            ASSERT_EQ(window.Form_Load(QO_CATALOGUE_DIR), StartUpResult::Ready);
            m.unit.LangEng = static_cast<std::uint8_t>(lang);
            gui::ApplyCaptionsTo(&window, lang);
            window.resize(1400, 900);
            window.mnuU_Click(family);
            window.RunCommand("mnuRun");
            window.Form_Resize();
            const QImage chart = window.findChild<QWidget*>("Picture3")->grab().toImage();
            EXPECT_GT(CountColour(chart, QColor(255, 0, 0)), 100) << family;
            EXPECT_GT(CountColour(chart, QColor(0, 255, 0)), 100) << family;
            if (family == 4) {
                const QImage picture = window.findChild<QWidget*>("Picture2")->grab().toImage();
                EXPECT_GT(CountColour(picture, QColor(0, 0, 255)), 10); // the air arrows
            }
            window.grab().save(QStringLiteral(QO_TEST_OUTPUT_DIR "/SeriesChart_family%1_%2.png").arg(family).arg(lang ? "en" : "ru"));
        }
    }
}

} // namespace
} // namespace qo
