// The sheets of a channel unit whose run is no longer valid: calculated,
// then invalidated by a change of the air flow. Both the channel sheet and
// the two-page sheet show the warning, the inputs, the line's elements as
// composed and the drawing, and no value of the run: no working data, no
// zero in place of one, no throttling, and no family caption where the
// designation of the chosen variant stood.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/channel/ChannelFixture.h"
#include "core/sheets/ChannelSheetOnA4.h"
#include "core/sheets/FakeSheetWindows.h"
#include "core/sheets/RecordingPages.h"
#include "core/sheets/SheetUnits.h"
#include "platform/RecordingCanvas.h"
#include "sheets/PrintCentral2.h"
#include "unit/DataCh.h"

namespace qo {
namespace {

struct UncalculatedFamily {
    int unitType;
    std::vector<int> codes;
    std::vector<std::string> composed; // the names the composition lists
};

// The unit of the family as a run leaves it (its variant in the status bar
// and in the composition table), then invalidated as an air-flow change
// invalidates it.
Model InvalidatedUnit(const UncalculatedFamily& f, int edition)
{
    Model m = test::DuctLine(f.unitType, {}, f.unitType == 7 ? 1 : 2);
    for (const int code : f.codes) {
        m.sections.SecType.at(++m.sections.NSec) = static_cast<std::uint8_t>(code);
        m.sections.ElmSetK.at(m.sections.NSec) = 1;
    }
    test::FillSheetValues(m);
    m.view.settings.Combo2 = edition;
    m.view.main.mnuU.at(m.unit.UnitType).Caption = "Установки VIR (круглые)";
    m.view.main.StatusBar1Panel[1] = "VIR 200";
    m.view.main.Text12[0].Text = "50";
    GridContents& grid = m.sections.Tables.MSFlexGrid1;
    grid.SetHeader("^##|<Обозначение секций|<Наименование|>|>|>Длина, мм|>Масса, кг|>Потеря давл., Па|>|", 9);
    grid.SetRows(2);
    grid.At(1, 0) = "1";
    grid.At(1, 1) = "VIR 200";
    grid.At(1, 2) = "Вентилятор";
    m.view.main.Text4[0].Text = "1500";
    DataCh(m, Invalidation::UserChange);
    return m;
}

std::vector<UncalculatedFamily> ChannelFamilies()
{
    return {{1, {10}, {"A"}},                            // monoblock: its series
            {2, {}, {"Установки VIR (круглые)"}},        // mini supply unit: the family
            {3, {1, 2, 3, 5}, {"Заслонка", "Фильтр", "Нагреватель", "Вентилятор"}},
            {4, {}, {"Установки VIR (круглые)"}},        // roof fan: the family
            {6, {1, 5}, {"Заслонка", "Вентилятор"}},
            {7, {1, 3, 5}, {"Заслонка", "Нагреватель", "Вентилятор"}}};
}

// The faults of one uncalculated sheet's texts.
std::string RunValuesOn(const std::vector<std::string>& texts, const UncalculatedFamily& f)
{
    std::string faults;
    const auto has = [&](const std::string& text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
    for (const std::string& t : texts) {
        if (t == " 0 ") faults += "a zero in place of a value; ";
        if (t.find("VIR (круглые)") != std::string::npos && t != "Установки VIR (круглые)") faults += "the family caption: " + t + "; ";
        if (t == "VIR 200") faults += "the run's variant; ";
        for (const char* result : {"Рабочие параметры", "Фактически", " (Дорегулирование ", "12150", " 12150 "})
            if (t == result) faults += "the run's " + t + "; ";
    }
    if (!has("Внимание! Расчёт не произведён.") && !has("Расчёт не был проведён!")) faults += "no warning; ";
    if (std::none_of(texts.begin(), texts.end(), [](const std::string& t) { return t.find("1500") != std::string::npos; }))
        faults += "no entered flow; ";
    for (const std::string& name : f.composed)
        if (!has(name)) faults += "the element " + name + " is not listed; ";
    return faults;
}

TEST(UncalculatedChannelSheet, ShowsTheInputsAndTheComposedLineAndNoValueOfTheRun)
{
    std::string faults;
    for (const UncalculatedFamily& f : ChannelFamilies()) {
        {
            Model m = InvalidatedUnit(f, 0);
            RecordingCanvas page(794, 1123);
            test::FakeResults rasch;
            test::FakeAcoustic acoustic;
            ScriptedPrompt prompt;
            EXPECT_FALSE(test::DrawChannelSheetOnA4(m, page, rasch, acoustic, prompt));
            const std::string found = RunValuesOn(page.Texts(), f);

            if (!found.empty()) faults += "family " + std::to_string(f.unitType) + ", channel sheet: " + found + "\n";
        }
        {
            Model m = InvalidatedUnit(f, 5);
            auto pages = test::RecordingPages::Portrait();
            test::FakeSheetWindows windows;
            const SheetRun run = PrintCentral2(m, pages, SheetChoices{}, windows.Windows());
            EXPECT_FALSE(run.error);
            std::vector<std::string> texts;
            for (std::size_t k = 0; k < pages.pages.size(); ++k)
                for (const std::string& t : pages.Texts(k)) texts.push_back(t);
            const std::string found = RunValuesOn(texts, f);
            if (!found.empty()) faults += "family " + std::to_string(f.unitType) + ", two-page sheet: " + found + "\n";
        }
    }
    EXPECT_TRUE(faults.empty()) << faults;
}

} // namespace
} // namespace qo
