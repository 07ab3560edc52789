// Every office of the settings window's list, the ones its key combination
// appends included, on every sheet in both languages, laid out with the
// text widths of the fonts the sheets are printed in: each text of the
// page, the office's contact lines among them, stays within the printable
// page, and none lies under the edition's logo.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/channel/ChannelFixture.h"
#include "core/sheets/ChannelSheetOnA4.h"
#include "core/sheets/FakeSheetWindows.h"
#include "core/sheets/PageLayout.h"
#include "core/sheets/RecordingPages.h"
#include "core/sheets/SheetUnits.h"
#include "core/support/SheetFontCanvas.h"
#include "program/OfficeLines.h"
#include "sheets/PrintCentral.h"
#include "sheets/PrintCentral2.h"

namespace qo {
namespace {

using test::PageFont;
using test::RecordingPages;

constexpr int kOffices = 6; // the three offices of the default firm and the three further firms

// The unit in the office's edition and the language, with the office lines
// the language switch sets.
void InOffice(Model& m, int office, int langEng)
{
    m.unit.LangEng = static_cast<std::uint8_t>(langEng);
    m.view.settings.Combo2 = office;
    m.unit.OfficeIdx = static_cast<std::uint8_t>(office);
    SetOfficeLines(m);
}

// "text" for every text of the page whose ink passes its edges (a text set
// flush with an edge ends on it within the rounding of its measure),
// "logo | text" for every text under the logo.
std::vector<std::string> OffThePageOrUnderTheLogo(RecordingCanvas& page)
{
    constexpr double kRounding = 0.01; // page units
    std::vector<std::string> faults;
    for (const test::Ink& ink : test::InkOf(page))
        if (ink.x1 < -kRounding || ink.y1 < -kRounding || ink.x2 > page.ScaleWidth() + kRounding ||
            ink.y2 > page.ScaleHeight() + kRounding)
            faults.push_back(ink.text);
    for (const Drawn& logo : page.OfKind(Primitive::Picture)) {
        if (logo.text != kLogoPicture) continue;
        for (const std::string& text :
             test::TextsInBox(page, std::min(logo.x1, logo.x2), std::min(logo.y1, logo.y2), std::max(logo.x1, logo.x2),
                              std::max(logo.y1, logo.y2)))
            faults.push_back("logo | " + text);
    }
    return faults;
}

std::vector<std::string> FaultsOn(RecordingPages& pages)
{
    std::vector<std::string> faults;
    for (auto& page : pages.pages)
        for (const std::string& fault : OffThePageOrUnderTheLogo(*page)) faults.push_back(fault);
    return faults;
}

// A duct line with a water heater, calculated or not, on the channel sheet.
std::vector<std::string> ChannelSheetFaults(int office, int langEng, bool calculated)
{
    Model m = test::DuctLine(3, {1, 2, 3, 5, 6});
    test::FillSheetValues(m);
    m.view.main.StatusBar1Panel[1] = "VOV 60-30";
    m.run.Set(calculated ? Verdict::Valid : Verdict::NotCalculated);
    m.series.CoilFlag1 = 1;
    InOffice(m, office, langEng);
    test::SheetFontCanvas page{794, 1123};
    test::FakeResults rasch;
    test::FakeAcoustic acoustic;
    ScriptedPrompt prompt;
    EXPECT_FALSE(test::DrawChannelSheetOnA4(m, page, rasch, acoustic, prompt));
    return OffThePageOrUnderTheLogo(page);
}

TEST(OfficeLinesLayout, EveryOfficeStaysWithinEverySheet)
{
    ASSERT_TRUE(test::SheetFontsInstalled()) << "fonts-liberation2 (scripts/setup.sh)";
    std::vector<std::string> faults;
    const auto take = [&](const std::string& where, const std::vector<std::string>& found) {
        for (const std::string& fault : found) faults.push_back(where + ": " + fault);
    };
    for (int office = 0; office < kOffices; ++office)
        for (int langEng : {0, 1}) {
            const std::string which = "office " + std::to_string(office) + ", language " + std::to_string(langEng);

            Model sectional = test::SheetUnit();
            InOffice(sectional, office, langEng);
            RecordingPages onePage = RecordingPages::Landscape(PageFont::Sheet);
            PrintCentral(sectional, onePage, test::SheetChoicesAt(46000.5));
            take("one-page sheet, " + which, FaultsOn(onePage));

            RecordingPages twoPage = RecordingPages::Portrait(PageFont::Sheet);
            test::FakeSheetWindows windows;
            PrintCentral2(sectional, twoPage, test::SheetChoicesAt(46000.5), windows.Windows());
            take("two-page sheet, " + which, FaultsOn(twoPage));

            for (bool calculated : {true, false})
                take(std::string(calculated ? "calculated" : "uncalculated") + " channel sheet, " + which,
                     ChannelSheetFaults(office, langEng, calculated));
        }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

} // namespace
} // namespace qo
