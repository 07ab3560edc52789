#pragma once
// A duct line in a model, and a recording stand-in for the picker and the
// element properties window that acts on their state as a user would.
#include <functional>
#include <string>
#include <initializer_list>
#include <vector>

#include "channel/ChannelWindows.h"
#include "channel/DuctComposition.h"
#include "channel/ElementPicker.h"
#include "model/Model.h"
#include "shell/DuctElementsAdded.h"

namespace qo::test {

// A model of family `family` with the settings' duct shape `shape` and the
// given element codes, every element applied.
inline Model DuctLine(int family, std::initializer_list<int> codes = {}, int shape = 2)
{
    Model m;
    m.unit.UnitType = static_cast<std::uint8_t>(family);
    m.view.settings.Combo1 = shape;
    m.view.settings.Combo2 = 0;
    m.view.main.Combo5.List = {"A", "B"};
    m.view.main.Combo5.ListIndex = 0;
    m.circuits.AirFlowIn[0] = 1000;
    int p = 0;
    for (int code : codes) {
        // A line longer than the program composes is a fault of the test.
        m.sections.SecType.at(++p) = static_cast<std::uint8_t>(code);
        m.sections.ElmSetK.at(p) = 1;
    }
    m.sections.NSec = static_cast<std::uint8_t>(p);
    m.sections.CurSec = p > 0 ? 1 : 0;
    return m;
}

class FakeChannelWindows : public ChannelWindows {
public:
    FakeChannelWindows(Model& m, Prompt& prompt) : m_(m), prompt_(prompt) {}

    // Picker: loads it, lets `pick` set it up, then confirms when `confirm`.
    std::function<void(Model&)> pick;
    std::string tab = "P"; // the page the user turns to
    bool confirm = true;
    // Properties window: `edit` acts on the shown window.
    std::function<void(Model&)> edit;
    int pickers = 0, properties = 0;

    void ShowElementPicker() override
    {
        ++pickers;
        frmElem_Load(m_);
        frmElem_TabStrip1_Click(m_, tab);
        if (pick) pick(m_);
        if (confirm) frmElem_Command1_Click(m_, prompt_);
    }
    void ShowElementProperties() override
    {
        ++properties;
        if (edit) edit(m_);
    }

private:
    Model& m_;
    Prompt& prompt_;
};

// The kinds ticked on the picker's page of whole lines and confirmed.
inline void AddPickedKinds(Model& m, Prompt& prompt, std::initializer_list<int> kinds)
{
    FakeChannelWindows windows(m, prompt);
    windows.pick = [kinds](Model& mm) {
        for (int kind : kinds) frmElem_SetCheck1(mm, kind, 1, true);
    };
    AddDuctElements(m, prompt, windows);
}

} // namespace qo::test
