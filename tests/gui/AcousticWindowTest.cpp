/*
 * Tests the acoustic window, which shows a unit's sound levels as labels built from the model's
 * inlet, outlet and surroundings rows. The window reads them once, in its constructor, from a
 * model that the tests either build by hand or let the loaded main window fill. The tests check
 * the captions in both languages and the digits shown for totals and bands. They also check the
 * inlet row hidden for round lines, the "no data" text when the model holds no rows, and the menu
 * path that computes levels and opens the window modally.
 */
#include "AcousticWindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "LoadedMainWindow.h"
#include "numbers/Numbers.h"

namespace qo {
namespace {

// A model of the given family and language holding fixed levels; slot 0 of each row stays 0 and
// the labels read slots 1 to 10.
Model WithLevels(UnitFamily family, int langEng)
{
    Model m;
    m.unit.UnitType = static_cast<std::uint8_t>(family);
    m.unit.LangEng = static_cast<std::uint8_t>(langEng);
    SoundRows& rows = m.view.acoustic.rows.emplace();
    rows.inlet = {0, 82, 84, 75, 75, 75, 75, 75, 75, 75, 75};
    rows.outlet = {0, 91.4f, 94, 85, 85, 85, 85, 78.6f, 85, 85, 85};
    rows.surroundings = {0, 72, 74, 65, 65, 65, 65, 65, 65, 65, 6};
    // Only a round line hides the inlet row, which the second test checks label by label.
    m.view.acoustic.inletShown = family != UnitFamily::RoundLine;
    return m;
}

// Looks the label up by object name; a missing name dereferences null and crashes the test rather
// than failing it.
QString Text(const AcousticWindow& w, const char* name) { return w.findChild<QLabel*>(name)->text(); }

TEST(AcousticWindow, ShowsTotalsWholeAndBandsToATenth)
{
    const Model m = WithLevels(UnitFamily::RectangularLine, 0);
    AcousticWindow w(m);
    EXPECT_EQ(w.objectName(), "frmAcoustic");
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Акустический расчёт"));
    EXPECT_EQ(Text(w, "Label9_0"), QString::fromUtf8("Всас."));
    EXPECT_EQ(Text(w, "Label42_0"), QString::fromUtf8("Lсум, дБ(А)"));
    EXPECT_EQ(Text(w, "Label42_2"), "63");
    EXPECT_EQ(Text(w, "Label42_9"), "8000");
    // Slots 1 and 2 show whole numbers (91.4 gives "91"), while later slots show a tenth, so 78.6
    // stays "78.6" and the 6 in slot 10 of the surroundings row shows as "6.0".
    EXPECT_EQ(Text(w, "Label11_1"), "91");
    EXPECT_EQ(Text(w, "Label11_2"), "94");
    EXPECT_EQ(Text(w, "Label11_7"), "78.6");
    EXPECT_EQ(Text(w, "Label13_10"), "6.0");
    EXPECT_EQ(w.findChild<QPushButton*>("Command1")->text(), QString::fromUtf8("Да"));
    EXPECT_FALSE(w.findChild<QLabel*>("Label9_5")->isHidden());
}

TEST(AcousticWindow, EnglishCaptionsAndNoInletRowForRoundLines)
{
    const Model m = WithLevels(UnitFamily::RoundLine, 1);
    AcousticWindow w(m);
    EXPECT_EQ(w.windowTitle(), "Acoustics");
    EXPECT_EQ(Text(w, "Label11_0"), "Out");
    EXPECT_EQ(Text(w, "Label13_0"), "Ambient");
    EXPECT_EQ(Text(w, "Label42_0"), "Lw, dB(a)");
    EXPECT_EQ(Text(w, "Label42_1"), "Lw, dB");
    EXPECT_EQ(Text(w, "Label45"), "Acoustic power ( Li, dB) in octave-frequency band,  Hz");
    EXPECT_EQ(w.findChild<QPushButton*>("Command1")->text(), "Ok");
    for (int k = 0; k <= 10; ++k) EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("Label9_%1").arg(k))->isHidden()) << k;
    EXPECT_FALSE(w.findChild<QLabel*>("Label11_3")->isHidden());
}

// A fan without sound data: each row says so under its first total, and no
// other label holds a level.
TEST(AcousticWindow, FanWithoutSoundDataShowsNoLevels)
{
    // A default model never gets rows emplaced, so each row's first total label carries the
    // language's "no data" text.
    for (const int lang : {0, 1}) {
        Model m;
        m.unit.UnitType = static_cast<std::uint8_t>(UnitFamily::RectangularLine);
        m.unit.LangEng = static_cast<std::uint8_t>(lang);
        AcousticWindow w(m);
        for (const char* row : {"Label9", "Label11", "Label13"}) {
            EXPECT_EQ(Text(w, QStringLiteral("%1_1").arg(QLatin1String(row)).toLatin1().constData()),
                      lang == 0 ? QString::fromUtf8("нет данных") : QStringLiteral("no data"));
            for (int k = 2; k <= 10; ++k)
                EXPECT_EQ(Text(w, QStringLiteral("%1_%2").arg(QLatin1String(row)).arg(k).toLatin1().constData()), QString()) << k;
        }
    }
}

// The calculations menu runs the acoustic calculation of the listed variant
// and shows its levels in the window; the button closes it.
using AcousticCommand = test::LoadedMainWindow;

TEST_F(AcousticCommand, ShowsTheLevelsOfTheChosenVariant)
{
    window.mnuU_Click(3);
    m.sections.NSec = 1;
    m.sections.SecType[1] = 5;
    m.series.ListFan[1] = 1;
    m.view.main.List2.List = {m.series.CatName[1]};
    m.view.main.List2.ListIndex = 0;
    m.view.main.Text2[0].Text = "100";
    m.run.Set(Verdict::Valid);
    m.view.main.mnuAcousticEnabled = true;
    window.RunCommand("mnuNone");
    EXPECT_TRUE(window.findChild<QAction*>("mnuAcoustic")->isEnabled());
    QString outlet;
    // Queued before the modal window opens, so it runs inside the window's event loop; clicking
    // Command1 closes the window, and without the click RunCommand would never return.
    QTimer::singleShot(0, [&outlet] {
        QWidget* shown = QApplication::activeModalWidget();
        ASSERT_NE(shown, nullptr);
        ASSERT_EQ(shown->objectName(), "frmAcoustic");
        outlet = shown->findChild<QLabel*>("Label11_7")->text();
        shown->findChild<QPushButton*>("Command1")->click();
    });
    window.RunCommand("mnuAcoustic");
    // The sample table's outlet of the first fan at 100 Pa, 1000 Hz.
    ASSERT_TRUE(m.view.acoustic.rows.has_value());
    // The label must match the model's computed outlet slot 7 formatted to one decimal.
    EXPECT_EQ(outlet, QString::fromStdString(Format(m.view.acoustic.rows->outlet[7], 1)));
    EXPECT_GT(m.view.acoustic.rows->outlet[7], 60.0f);
    // The run behind the command selects the fan listed for variant 1.
    EXPECT_EQ(m.unit.FanNo, 1);
}

} // namespace
} // namespace qo
