#pragma once
// The steps of a sequence walk: what a user does to a unit, drawn at random
// from what the unit offers at that moment, done as the windows do it, and
// told as a person repeats it.
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/support/CatalogueAdding.h"
#include "model/ChannelWindowState.h"
#include "model/Model.h"
#include "model/UnitFamily.h"

namespace qo::test::walk {

enum class Action {
    Add,          // F7, a section of one of the catalogue's trees, "Да"
    AddElements,  // a duct line's F7: the element picker's kinds ticked, "Да", then "Да" (position 1) or "Нет" to its question of the duct shape
    Move,         // a section selected, Ctrl+Left or Ctrl+Right
    MoveAndBack,  // the same, then the opposite move
    Delete,       // a section selected, Del, "Да"
    DeleteAll,    // "Удалить все секции" (Shift+Del), "Да"
    Size,         // an entry of "Типоразмер"
    Flow,         // "Производительность" of one side
    Pressure,     // the free pressure of one side
    CoolerOutlet, // F2, the cooler's outlet temperature, "Да", then "Нет" to the duct line
    Language,     // F2, the other language, "Да", "Нет"
    Drive,        // F3, a fan-selection method (and for the belt drive a wheel), as the settings' key offers them all
    Run,          // F5 (a two-stream compact unit: the first supply row)
    RunTwice,     // F5, then F5 again on the unchanged unit
    SaveOpen,     // Ctrl+S, then Ctrl+O of the same file
    SaveOpenRun,  // F5, Ctrl+S, Ctrl+O of the same file, F5
    Edition,      // F2, Ctrl+A three times, an entry of "Город" (another firm's edition), "Да", "Нет"
    Family,       // the unit-family menu
};

struct Step {
    Action action = Action::Run;
    int position = 0;                              // the section selected; the side; the family entry
    int value = 0;                                 // a flow, pressure, temperature or list entry; 1 = to the right;
                                                   // the element picker's kinds ticked, one bit each
    CatalogueTreeId tree = CatalogueTreeId::Lower; // Add: the tree
    std::string key, text;                         // Add: the node and its caption
};

inline Step Plain(Action action, int position = 0, int value = 0)
{
    Step s;
    s.action = action;
    s.position = position;
    s.value = value;
    return s;
}

inline const char* TreeName(CatalogueTreeId tree)
{
    switch (tree) {
    case CatalogueTreeId::Lower: return "lower tier";
    case CatalogueTreeId::Both: return "two-tier sections";
    case CatalogueTreeId::Upper: return "upper tier";
    }
    return "?";
}

// The step as a person repeats it.
inline std::string Told(const Step& s)
{
    const std::string side = s.position == 0 ? "supply" : "exhaust";
    switch (s.action) {
    case Action::Add: return std::string("F7, ") + TreeName(s.tree) + " › " + s.text + " (" + s.key + "), Да";
    case Action::AddElements: {
        std::string kinds;
        for (int k = 0; k < static_cast<int>(kPickerKinds); ++k)
            if ((s.value >> k & 1) != 0) kinds += " " + std::to_string(k);
        return "F7, the element picker's kinds" + kinds + " ticked, Да, and " + (s.position == 1 ? "Да" : "Нет") +
               " to a question of the duct shape";
    }
    case Action::Move: return "select section " + std::to_string(s.position) + (s.value == 1 ? ", Ctrl+Right" : ", Ctrl+Left");
    case Action::MoveAndBack:
        return "select section " + std::to_string(s.position) + (s.value == 1 ? ", Ctrl+Right, then Ctrl+Left" : ", Ctrl+Left, then Ctrl+Right");
    case Action::Delete: return "select section " + std::to_string(s.position) + ", Del, Да";
    case Action::DeleteAll: return "Shift+Del, Да";
    case Action::Size: return "Типоразмер: entry " + std::to_string(s.value);
    case Action::Flow: return "Производительность (" + side + "): " + std::to_string(s.value);
    case Action::Pressure: return "free pressure (" + side + "): " + std::to_string(s.value);
    case Action::CoolerOutlet: return "F2, cooler outlet " + std::to_string(s.value) + " degC, Да, Нет";
    case Action::Language: return "F2, the other language, Да, Нет";
    case Action::Drive: return "F3, method " + std::to_string(s.value) + (s.value == 3 ? ", wheel entry " + std::to_string(s.position) : "");
    case Action::Run: return "F5";
    case Action::RunTwice: return "F5, F5";
    case Action::SaveOpen: return "Save, Open";
    case Action::SaveOpenRun: return "F5, Save, Open, F5";
    case Action::Edition: return "F2, Ctrl+A three times, Город: entry " + std::to_string(s.value) + ", Да, Нет";
    case Action::Family: return "the unit-family menu, entry " + std::to_string(s.position);
    }
    return "?";
}

// The family entries the walks start from: the sectional units, a rectangular
// duct line and the compact units.
inline constexpr int kWalkedFamilies[] = {0, 3, 8};

// The family entries the menu step visits: those, the monoblock, the mini
// supply unit, the roof fans, the second rectangular and the round duct lines.
inline constexpr int kMenuFamilies[] = {0, 3, 8, 1, 2, 4, 6, 7};

// A step the unit offers now, drawn with weights that keep units of a few
// sections (adding wins over deleting) and run them often.
inline Step DrawStep(const Model& m, std::mt19937& random)
{
    const auto uniform = [&random](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    const UnitFamily family = Family(m);
    const bool tiers = family == UnitFamily::Sectional || family == UnitFamily::Compact;
    // The units whose sections or elements the user adds, moves and deletes.
    const bool edited = tiers || Traits(m).ductLine;
    const int sections = std::max<int>(1, m.sections.NSec);
    Step s;
    const int roll = uniform(0, 99);
    if (Traits(m).ductLine && roll < 22)
        return Plain(Action::AddElements, uniform(0, 1), uniform(1, (1 << static_cast<int>(kPickerKinds)) - 1));
    if (tiers && roll < 22) {
        const int treeRoll = uniform(0, 9);
        s.tree = treeRoll < 6 ? CatalogueTreeId::Lower : treeRoll < 8 ? CatalogueTreeId::Upper : CatalogueTreeId::Both;
        const std::vector<CatalogueEntry> offered = OfferedSections(m, s.tree);
        if (!offered.empty()) {
            const CatalogueEntry& e = offered[static_cast<std::size_t>(uniform(0, static_cast<int>(offered.size()) - 1))];
            s.action = Action::Add;
            s.key = e.key;
            s.text = e.text;
            return s;
        }
    }
    if (edited && roll < 34) return Plain(Action::Move, uniform(1, sections), uniform(0, 1));
    if (edited && roll < 44) return Plain(Action::MoveAndBack, uniform(1, sections), uniform(0, 1));
    if (edited && roll < 49) return Plain(Action::Delete, uniform(1, sections));
    if (m.view.main.mnuDel0.Enabled && roll == 49) return Plain(Action::DeleteAll);
    if (family == UnitFamily::Sectional && roll < 55) return Plain(Action::Size, 0, uniform(0, std::max<int>(0, static_cast<int>(m.view.main.Combo2.List.size()) - 1)));
    if (roll < 63) return Plain(Action::Flow, uniform(0, m.sections.TwoTier == 1 ? 1 : 0), family == UnitFamily::Sectional ? 250 * uniform(8, 100) : 50 * uniform(2, 80));
    if (roll < 69) return Plain(Action::Pressure, uniform(0, m.sections.TwoTier == 1 ? 1 : 0), 50 * uniform(0, 16));
    if (roll < 72) return Plain(Action::CoolerOutlet, 0, uniform(12, 20));
    if (roll < 74) return Plain(Action::Language);
    if (family == UnitFamily::Sectional && roll < 78) return Plain(Action::Drive, uniform(0, 3), uniform(0, 3));
    if (roll < 86) return Plain(Action::Run);
    if (roll < 88) return Plain(Action::RunTwice);
    if (roll < 93) return Plain(Action::SaveOpen);
    if (roll < 95) return Plain(Action::SaveOpenRun);
    if (roll < 96) return Plain(Action::Edition, 0, uniform(0, 5));
    return Plain(Action::Family, kMenuFamilies[uniform(0, static_cast<int>(std::size(kMenuFamilies)) - 1)]);
}

} // namespace qo::test::walk
