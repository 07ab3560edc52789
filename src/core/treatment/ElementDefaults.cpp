#include "treatment/ElementDefaults.h"

#include <array>
#include <string>
#include <tuple>

#include "model/SectionCodes.h"
#include "model/Settings.h"
#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "treatment/ElementNumbering.h"
#include "treatment/TreatmentTexts.h"

namespace qo {

namespace {

enum class DefaultSet { None, Heater, Cooler, Mixing, Recuperator, Regenerator, Humidifier };

// The default set of each slot 1..3 by section code.
struct CodeSets {
    std::array<std::uint8_t, 5> codes; // 0 ends the list
    std::array<DefaultSet, 3> slots;
};

constexpr DefaultSet kNo = DefaultSet::None;

// A mixing section's mixing element (`section::IsMixingElement`) takes the
// mixing set; the other sets by code:
constexpr std::array<CodeSets, 10> kSetsByCode{{
    {{1, 2}, {kNo, DefaultSet::Heater, kNo}},
    {{8, 9}, {DefaultSet::Heater, DefaultSet::Cooler, kNo}},
    {{10, 11}, {DefaultSet::Cooler, kNo, kNo}},
    {{12, 48}, {DefaultSet::Heater, kNo, kNo}},
    {{26, 28}, {kNo, DefaultSet::Heater, kNo}},
    {{27}, {kNo, kNo, DefaultSet::Heater}},
    {{32, 33, 34, 35}, {kNo, DefaultSet::Heater, DefaultSet::Cooler}},
    {{42, 43, 54, 55, 56}, {DefaultSet::Recuperator, kNo, kNo}},
    {{44}, {DefaultSet::Regenerator, kNo, kNo}},
    {{62}, {DefaultSet::Humidifier, kNo, kNo}},
}};

DefaultSet SetFor(std::uint8_t code, int slot)
{
    if (section::IsMixingElement(code, slot)) return DefaultSet::Mixing;
    for (const CodeSets& s : kSetsByCode)
        for (std::uint8_t c : s.codes)
            if (c != 0 && c == code) return s.slots[slot - 1];
    return DefaultSet::None;
}

// A run-time error of the defaults run, with the number and description the
// message shows.
struct DefaultsError {
    int number;
    const char* description;
};

constexpr DefaultsError kTypeMismatch{13, "Type mismatch"};
constexpr DefaultsError kOverflow{6, "Overflow"};
constexpr DefaultsError kSubscript{9, "Subscript out of range"};

// A setting's value, or the run-time error its fault raises.
template <typename T>
T Take(const SettingValue<T>& setting)
{
    switch (setting.fault) {
    case SettingFault::NotANumber: throw kTypeMismatch;
    case SettingFault::Overflow: throw kOverflow;
    case SettingFault::None: break;
    }
    return setting.value;
}

int CheckedElement(std::uint8_t e)
{
    if (e < 1 || e > kMaxElements) throw kSubscript;
    return e;
}

void WriteSet(Model& m, DefaultSet set, std::uint8_t elementNo)
{
    // Each value is converted when it is written, so a bad setting stops the
    // run after the writes before it.
    const Settings s(m.view.settings);
    const int e = CheckedElement(elementNo);
    switch (set) {
    case DefaultSet::Heater:
        m.elements.ElmT1[e] = Take(s.HeaterAirIn());
        m.elements.ElmT2[e] = Take(s.HeaterAirOut());
        m.elements.ElmTw1[e] = Take(s.HeaterWaterIn());
        m.elements.ElmTw2[e] = Take(s.HeaterWaterOut());
        m.elements.ElmRH1[e] = Take(s.CoolerInletHumidity());
        break;
    case DefaultSet::Cooler:
        m.elements.ElmT1[e] = Take(s.CoolerAirIn());
        m.elements.ElmT2[e] = Take(s.CoolerAirOut());
        m.elements.ElmTw1[e] = Take(s.CoolerWaterIn());
        m.elements.ElmTw2[e] = Take(s.CoolerWaterOut());
        m.elements.ElmRH1[e] = Take(s.CoolerInletHumidity());
        break;
    case DefaultSet::Mixing:
        m.elements.ElmT1[e] = Take(s.HeaterAirIn());
        // The recirculated air is 2 K warmer than the heaters' design outlet.
        m.elements.ElmT2[e] = static_cast<float>(static_cast<double>(Take(s.HeaterAirOut())) + 2);
        m.elements.ElmRows[e] = Take(s.RecirculationShare());
        break;
    case DefaultSet::Recuperator:
        m.elements.ElmT1[e] = Take(s.HeaterAirIn());
        m.elements.ElmT2[e] = Take(s.HeaterAirOut());
        m.elements.ElmRH1[e] = Take(s.CoolerInletHumidity());
        m.elements.ElmRH2[e] = 70;
        break;
    case DefaultSet::Regenerator:
        m.elements.ElmT1[e] = Take(s.HeaterAirIn());
        m.elements.ElmT2[e] = Take(s.HeaterAirOut());
        break;
    case DefaultSet::Humidifier:
        m.elements.ElmT1[e] = Take(s.CoolerAirIn());
        m.elements.ElmRH1[e] = Take(s.CoolerInletHumidity());
        break;
    case DefaultSet::None: break;
    }
}

// The set of slot j of position i into its element.
void WriteSlot(Model& m, int i, int j)
{
    if (i < 1 || i >= static_cast<int>(m.sections.ElmNo.size())) throw kSubscript;
    const DefaultSet set = SetFor(m.sections.SecType[i], j);
    if (set != DefaultSet::None) WriteSet(m, set, m.sections.ElmNo[i][j]);
}

// Runs the writes, showing the message of the error that stops them.
template <typename Writes> void Guarded(Prompt& prompt, Writes writes)
{
    try {
        writes();
    } catch (const DefaultsError& err) {
        using namespace treatment_texts;
        prompt.Show(std::string(kDefaultsErrorHead) + std::to_string(err.number) + " " + err.description +
                        kDefaultsErrorTail,
                    PromptIcon::Exclamation);
    }
}

// The element values the default sets write.
auto DefaultedValues(const ElementData& e)
{
    return std::tie(e.ElmT1, e.ElmT2, e.ElmTw1, e.ElmTw2, e.ElmRH1, e.ElmRH2, e.ElmRows);
}

} // namespace

void ElmtDefaults(Model& m, Prompt& prompt)
{
    const int count = m.sections.NSec;
    Guarded(prompt, [&] {
        for (int i = 1; i <= count; ++i) {
            if (i >= static_cast<int>(m.sections.ElmNo.size())) throw kSubscript;
            for (int j = 1; j <= 3; ++j) {
                const bool overwriteEdited = m.view.props.Command4 == 1 && i == m.sections.CurSec;
                if (m.sections.ElmUser[i][j] == 0 || overwriteEdited) WriteSlot(m, i, j);
            }
        }
    });
}

void SlotDefaults(Model& m, Prompt& prompt, int position, int slot)
{
    Guarded(prompt, [&] { WriteSlot(m, position, slot); });
}

void NumberElements(Model& m, Prompt& prompt)
{
    ElmtNamCalc(m);
    ElmtDefaults(m, prompt);
}

bool FollowSettings(Model& m, Prompt& prompt)
{
    if (!Traits(m).sectionList) return false;
    const ElementData before = m.elements;
    ElmtDefaults(m, prompt);
    return DefaultedValues(before) != DefaultedValues(m.elements);
}

void Command4_Click(Model& m, Prompt& prompt)
{
    m.view.props.Command4 = 1;
    ElmtDefaults(m, prompt);
    m.view.props.Command4 = 0;
}

} // namespace qo
