// The electric heater of a compact unit: its need, rho * V * cp * dT at the
// flow of the chosen variant, is stated as one figure by the shortage
// message, the element page and both data sheets, rounded up to the tenths
// the page shows, so that no surface states less than the heater must give
// and a need above the largest stage is never taken for that stage.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/run/CatalogueSectionKinds.h"
#include "core/run/CompactUnits.h"
#include "core/sheets/FakeSheetWindows.h"
#include "core/sheets/RecordingPages.h"
#include "model/AirHelpers.h"
#include "model/RunResults.h"
#include "model/SectionCodes.h"
#include "numbers/Numbers.h"
#include "properties/ElementPages.h"
#include "properties/SectionTabs.h"
#include "run/RunDriver.h"

namespace qo {
namespace {

constexpr double kHeatOfAir = 1.005; // kJ/(kg K)
const std::string kHeaterShortage = "В данном типоразмере недостаточно мощности нагревателя. Необходимо ";

struct NeedCase {
    const char* name;
    float outlet; // degC, from -28 degC
    bool short_;  // no stage of the size gives the need
};

// The figure the shortage message states, none without the message.
std::optional<std::string> MessageFigure(const std::vector<std::string>& texts)
{
    for (const std::string& text : texts) {
        if (text.rfind(kHeaterShortage, 0) != 0) continue;
        const std::size_t from = kHeaterShortage.size();
        return text.substr(from, text.find("кВт", from) - from);
    }
    return std::nullopt;
}

// The figure each page of the sheet prints after "Q, кВт".
std::vector<std::string> SheetFigures(Model& m, SheetKind kind)
{
    test::RecordingPages pages = kind == SheetKind::OnePage ? test::RecordingPages::Landscape() : test::RecordingPages::Portrait();
    test::FakeSheetWindows windows;
    DrawSheet(kind, m, pages, SheetChoices{}, windows.Windows());
    std::vector<std::string> figures;
    for (std::size_t k = 0; k < pages.pages.size(); ++k) {
        const std::vector<std::string> texts = pages.Texts(k);
        for (std::size_t t = 0; t + 1 < texts.size(); ++t)
            if (texts[t] == "Q, кВт") figures.push_back(texts[t + 1]);
    }
    return figures;
}

double Number(const std::string& text) { return ParseNumber(text).value_or(-1); }

class CompactHeaterNeed : public ::testing::TestWithParam<NeedCase> {};

TEST_P(CompactHeaterNeed, MessagePageAndSheetsStateOneFigure)
{
    const NeedCase& c = GetParam();
    SCOPED_TRACE(c.name);
    Model m = test::CompactUnit({{section::kFilterEU3, 0, 0}, {section::kElectricHeater, 0, 1}, {section::kFan, 0, 2}}, "2000", "300");
    const int position = test::PositionOf(m, section::kElectricHeater);
    ASSERT_NE(position, 0);
    const std::uint8_t e = m.sections.ElmNo[position][1];
    m.sections.ElmUser[position][1] = 1;
    m.elements.ElmT1[e] = -28, m.elements.ElmT2[e] = c.outlet;
    ScriptedPrompt prompt;
    mnuRun_Click(m, prompt);
    ASSERT_TRUE(SelectionShown(m)) << m.view.main.Label4 << ::testing::PrintToString(prompt.texts());

    SelectTab(m, prompt, position - 1);
    SelectElement(m, 0);
    const std::string page = m.view.props.Text3.Shown();
    // The need at the working flow, and the figure rounded up to its tenths.
    const double need = RoAir(c.outlet) * m.circuits.AirFlow[0] / 3600 * kHeatOfAir * (c.outlet - -28.0);
    EXPECT_GE(Number(page), need - 1e-4) << page;
    EXPECT_LT(Number(page), need + 0.1) << page;
    EXPECT_NEAR(Number(page) * 10, std::round(Number(page) * 10), 1e-6) << page;

    const std::optional<std::string> told = MessageFigure(prompt.texts());
    EXPECT_EQ(told.has_value(), c.short_) << ::testing::PrintToString(prompt.texts());
    if (told) {
        EXPECT_EQ(Number(*told), Number(page)) << *told;
    }
    for (SheetKind kind : {SheetKind::OnePage, SheetKind::TwoPage}) {
        const std::vector<std::string> printed = SheetFigures(m, kind);
        ASSERT_FALSE(printed.empty());
        for (const std::string& figure : printed) EXPECT_EQ(Number(figure), Number(page)) << figure;
    }
}

// The stages of the variant's size go up to 22.5 kW; at the flow its fan
// gives against the unit with the heater's drop, some 1562 m3/h, the need
// is 22.49 kW at 13.96 degC and 22.51 kW at 14 degC.
const NeedCase kNeeds[] = {
    {"WithinTheLargestStage", 13.96f, false},
    {"JustAboveTheLargestStage", 14.0f, true},
    {"FarAboveTheLargestStage", 16.4f, true},
    {"NeedJustAboveATenth", 16.2f, true},
};

INSTANTIATE_TEST_SUITE_P(Outlets, CompactHeaterNeed, ::testing::ValuesIn(kNeeds),
                         [](const ::testing::TestParamInfo<NeedCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace qo
