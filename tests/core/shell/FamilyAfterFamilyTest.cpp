// A family's unit does not depend on the family shown before it: the unit a
// menu entry gives after another family's unit is the unit the same entry
// gives right after the start, in what the window shows and in what its
// sections and elements hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/support/ShownUnit.h"
#include "model/Model.h"
#include "model/UnitFamily.h"
#include "settings/SettingsFile.h"
#include "shell/FamilySwitch.h"
#include "shell/StartProg.h"

namespace qo {
namespace {

// The program as it starts under the shipped settings in edition 4, the one
// that offers the second rectangular line too: its sectional unit shown.
Model ProgramOfEditionFour()
{
    Model m;
    m.unit.AppPath = QO_CATALOGUE_DIR;
    ReadSettingsFile(SettingsFilePath(QO_CATALOGUE_DIR), m.view.settings, {});
    m.view.settings.Combo2 = 4;
    StartProg(m);
    ScriptedPrompt prompt;
    EXPECT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    return m;
}

// What the unit in hand shows, and what it holds where no window shows it
// yet: the exhaust box of the line, each element's confirmed mark (which
// decides whether the element window takes the settings' values).
std::vector<test::ShownValue> UnitOfTheEntry(const Model& m)
{
    std::vector<test::ShownValue> shown = test::ShownOfTheUnit(m);
    // A family without an option list, or without a second side, keeps
    // the hidden list and boxes behind it.
    std::vector<std::string> hidden;
    if (!(m.view.main.Frame6.Visible && m.view.main.Combo5.Visible)) hidden.push_back("Combo5");
    ForEachMainBox(m.view.main, [&](const std::string& name, const TextBoxState& box, MainBox) {
        const bool secondSide = name.ends_with("_1") && !m.view.main.Frame7[1].Visible;
        if (!box.Visible || secondSide) hidden.push_back(name);
    });
    std::erase_if(shown, [&](const test::ShownValue& v) {
        return std::any_of(hidden.begin(), hidden.end(), [&](const std::string& h) { return v.name.starts_with(h); });
    });
    shown.push_back({"UnitType", std::to_string(m.unit.UnitType)});
    shown.push_back({"Check6", std::to_string(m.view.vov.Check6)});
    for (std::size_t i = 1; i < m.sections.ElmSetK.size(); ++i)
        shown.push_back({"ElmSetK[" + std::to_string(i) + "]", std::to_string(m.sections.ElmSetK[i])});
    return shown;
}

// The values that differ by name, one line each; empty when none does.
std::string DifferentValues(const std::vector<test::ShownValue>& after, const std::vector<test::ShownValue>& first)
{
    std::map<std::string, std::pair<std::string, std::string>> values;
    for (const test::ShownValue& v : after) values[v.name].first = v.text;
    for (const test::ShownValue& v : first) values[v.name].second = v.text;
    std::string text;
    for (const auto& [name, both] : values)
        if (both.first != both.second) text += "\n  " + name + ": \"" + both.first + "\" for \"" + both.second + "\"";
    return text;
}

// The entries of the family menu that load a unit of their own (the axial
// fans keep the unit shown).
constexpr int kLoadingEntries[] = {0, 1, 2, 3, 4, 6, 7, 8};

TEST(FamilyAfterFamily, AnEntryGivesTheSameUnitWhateverWasShownBefore)
{
    const Model started = ProgramOfEditionFour();
    for (int entry : kLoadingEntries) {
        Model first = started;
        ScriptedPrompt prompt;
        ASSERT_EQ(mnuU_Click(first, prompt, entry), LoadResult::Ok) << entry;
        const std::vector<test::ShownValue> shownFirst = UnitOfTheEntry(first);
        for (int before : kLoadingEntries) {
            if (before == entry) continue;
            SCOPED_TRACE("entry " + std::to_string(entry) + " after entry " + std::to_string(before));
            Model after = started;
            ASSERT_EQ(mnuU_Click(after, prompt, before), LoadResult::Ok);
            ASSERT_EQ(mnuU_Click(after, prompt, entry), LoadResult::Ok);
            const std::string shown = DifferentValues(UnitOfTheEntry(after), shownFirst);
            EXPECT_TRUE(shown.empty()) << shown;
        }
    }
}

// The mini supply unit's heater takes the settings' design conditions (the
// shipped −28 → 18 °C), not the built-in −26 → 20 °C of a line's element,
// after any family.
TEST(FamilyAfterFamily, TheMiniSupplyUnitsHeaterFollowsTheSettings)
{
    const Model started = ProgramOfEditionFour();
    for (int before : kLoadingEntries) {
        Model m = started;
        ScriptedPrompt prompt;
        ASSERT_EQ(mnuU_Click(m, prompt, before), LoadResult::Ok);
        ASSERT_EQ(mnuU_Click(m, prompt, static_cast<int>(UnitFamily::MiniSupply)), LoadResult::Ok);
        EXPECT_EQ(m.elements.ElmT1[1], -28.0f) << "after entry " << before;
        EXPECT_EQ(m.elements.ElmT2[1], 18.0f) << "after entry " << before;
    }
}

} // namespace
} // namespace qo
