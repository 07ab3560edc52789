#include "shell/StartProg.h"

#include <string>
#include <vector>

#include "model/UnitFamily.h"
#include "program/Editions.h"
#include "project/WindowCaption.h"

namespace qo {
namespace {

struct ListTexts {
    ListState MainWindowState::*list;
    std::vector<std::string> ru, en;
};

// The language-dependent lists, in the order they are filled.
const ListTexts kLists[] = {
    {&MainWindowState::Combo1, {"По притоку", "Против притока"}, {"To supply", "Opposite supply"}},
    {&MainWindowState::Combo4, {"По притоку", "Против притока"}, {"To supply", "Opposite supply"}},
    {&MainWindowState::Combo3, {"Левая", "Правая"}, {"Left", "Right"}},
    {&MainWindowState::Combo6, {"Сбоку", "Снизу"}, {"Aside", "Bottom"}},
};

// The family menu's captions as a start in the edition gives them: the
// start applies the first office, the default edition, before the settings
// file chooses the office, so an entry the edition leaves as it was keeps
// the default edition's caption, and one neither captions is empty. They
// do not depend on the editions shown before, which a status naming the
// family would repeat.
void ApplyFamilyMenu(Model& m, const Edition& e)
{
    const bool english = m.unit.LangEng == 1 && e.FamilyEn[0] != nullptr;
    const Edition& first = EditionOf(0);
    for (std::size_t i = 0; i < m.view.main.mnuU.size(); ++i) {
        const char* own = english ? e.FamilyEn[i] : e.FamilyRu[i];
        const char* caption = own != nullptr ? own : first.FamilyRu[i];
        m.view.main.mnuU[i].Caption = caption != nullptr ? caption : "";
    }
    constexpr auto kSecondLine = static_cast<std::size_t>(UnitFamily::SecondRectangularLine);
    m.view.main.mnuU[kSecondLine].Visible = OffersFamily(e, static_cast<int>(kSecondLine));
}

} // namespace

void RenewLanguageTexts(Model& m)
{
    for (const ListTexts& l : kLists) {
        ListState& list = m.view.main.*l.list;
        if (!list.List.empty()) list.List = m.unit.LangEng == 1 ? l.en : l.ru;
    }
    ApplyFamilyMenu(m, CurrentEdition(m));
    // The caption names the family and a new project in the language.
    RenewCaption(m);
}

void StartProg(Model& m)
{
    for (const ListTexts& l : kLists) {
        ListState& list = m.view.main.*l.list;
        list.List = m.unit.LangEng == 1 ? l.en : l.ru;
        list.ListIndex = -1;
    }
    const Edition& e = CurrentEdition(m);
    m.view.main.Image1Logo = static_cast<std::uint8_t>(e.Index);
    ApplyFamilyMenu(m, e);
    FrameCol(m);
    m.view.main.Combo2.List.clear();
    m.view.main.Combo2.ListIndex = -1;
    for (int size : EditionSizes(e)) m.view.main.Combo2.List.push_back(e.SeriesPrefix + std::to_string(size));
    m.view.main.Combo6.ListIndex = 0;
    m.view.main.mnuU[1].Visible = false;
    m.view.main.mnuU[2].Visible = false;
    // The caption names the family and the edition as the menu now does.
    RenewCaption(m);
}

void FrameCol(Model& m) { m.view.main.FrameColour = CurrentEdition(m).Colour; }

} // namespace qo
