#include "properties/FieldEditors.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "model/SectionCodes.h"
#include "numbers/Numbers.h"
#include "properties/PropChanged.h"
#include "treatment/CoilAirPair.h"

namespace qo {
namespace {

// Where a box's value goes in the element's parameters.
enum class Slot { None, T1, T2, Tw1, Tw2, RH1, RH2, Rows };

// The message of a group whose check failed; Silent sends the focus back instead.
enum class ErrorPath { HeaterMsg, HeaterWater, CoolerAir, Silent, RecupMsg, Humidifier };

struct Field {
    const char* box;
    double lo, hi;
    Slot slot;
};

using Demand = coil::AirPair::Demand;

struct Editor {
    std::vector<Field> group; // boxes clamped and stored together, in this order
    ErrorPath error;
    bool checking = false;    // mixing: a value out of range is sent back, not clamped
    std::optional<Demand> demand = std::nullopt; // a coil's pair of air boxes (inlet first, outlet second)
};

const std::vector<Editor> kEditors = {
    {{{"Text2_0", -60, 20, Slot::T1}, {"Text2_1", 5, 100, Slot::T2}}, ErrorPath::HeaterMsg, false, Demand::Warms},
    {{{"Text23", 10, 100, Slot::RH1}}, ErrorPath::HeaterMsg},
    {{{"Text5_0", 60, 160, Slot::Tw1}, {"Text5_1", 40, 90, Slot::Tw2}}, ErrorPath::HeaterWater},
    {{{"Text8_0", 15, 35, Slot::T1}, {"Text8_1", 8, 35, Slot::T2}}, ErrorPath::CoolerAir, false, Demand::Cools},
    {{{"Text9", 20, 80, Slot::RH1}}, ErrorPath::Silent},
    {{{"Text16", -40, 40, Slot::T1}}, ErrorPath::RecupMsg},
    {{{"Text14", 10, 100, Slot::RH1}}, ErrorPath::RecupMsg},
    {{{"Text15", 0, 40, Slot::T2}}, ErrorPath::RecupMsg},
    {{{"Text17", 10, 100, Slot::RH2}}, ErrorPath::RecupMsg},
    {{{"Text25", -50, 10, Slot::None}}, ErrorPath::Humidifier},
    {{{"Text24", 10, 100, Slot::None}}, ErrorPath::Humidifier},
    {{{"Text26", 15, 35, Slot::None}}, ErrorPath::Humidifier},
    {{{"Text27", 1, 100, Slot::None}}, ErrorPath::Humidifier},
    {{{"Text6", -60, 50, Slot::T1}}, ErrorPath::Silent, true},
    {{{"Text10", -60, 50, Slot::T2}}, ErrorPath::Silent, true},
    {{{"Text11", 0, 100, Slot::Rows}}, ErrorPath::Silent, true},
};

const Editor* EditorOf(const std::string& box, const Field** field)
{
    for (const Editor& editor : kEditors)
        for (const Field& f : editor.group)
            if (box == f.box) {
                *field = &f;
                return &editor;
            }
    return nullptr;
}

// The message of a group's failed check and the language it is in: some
// exist in Russian only, and what follows them is Russian too.
struct GroupMessage {
    std::string_view text;
    int langEng;
};

// None for Silent, whose group sends the focus back instead.
std::optional<GroupMessage> ErrorMessage(const Model& m, ErrorPath error)
{
    const int lang = m.unit.LangEng;
    switch (error) {
    case ErrorPath::HeaterMsg: return GroupMessage{lang != 0 ? "Heater error!" : "Ошибка в параметрах нагревателя!", lang};
    case ErrorPath::HeaterWater: return GroupMessage{"Ошибка в параметрах подогревателя!", 0};
    case ErrorPath::CoolerAir: return GroupMessage{"Ошибка в параметрах охладителя!", 0};
    case ErrorPath::RecupMsg:
        return GroupMessage{lang != 0 ? "Recuperator/regenerator or humidifier properties error!"
                                      : "Ошибка в параметрах рекуператора/регенератора или увлажнителя!",
                            lang};
    case ErrorPath::Humidifier: return GroupMessage{"Ошибка в параметрах увлажнителя!", 0};
    case ErrorPath::Silent: break;
    }
    return std::nullopt;
}

// A group's check failed: its message, or for a group without one the focus back.
BoxLeave GroupFault(const Model& m, Prompt& prompt, ErrorPath error)
{
    const std::optional<GroupMessage> message = ErrorMessage(m, error);
    if (!message) return {.focusBack = true};
    prompt.Show(std::string(message->text), PromptIcon::Exclamation);
    return {.told = true};
}

// The element of the slot shown, 0 when there is none.
std::uint8_t ShownElement(const Model& m)
{
    const std::uint8_t sec = m.sections.CurSec;
    const int slot = m.view.props.Combo7.ListIndex;
    if (sec < 1 || sec > 20 || slot < 0 || slot > 2) return 0;
    const std::uint8_t e = m.sections.ElmNo[sec][static_cast<std::size_t>(slot + 1)];
    return e <= kMaxElements ? e : 0;
}

// The range a box keeps its value in; an electric heater's outlet has no
// lower limit.
coil::BoxRange RangeOf(const Model& m, const Field& field)
{
    const bool lowerTested =
        !(m.sections.SecType[m.sections.CurSec] == section::kElectricHeater && std::string(field.box) == "Text2_1");
    return {lowerTested ? std::optional<double>(field.lo) : std::nullopt, field.hi};
}

coil::AirPair PairOf(const Model& m, const Editor& editor)
{
    return {RangeOf(m, editor.group.front()), RangeOf(m, editor.group.back()), *editor.demand};
}

bool IsByte(Slot slot) { return slot == Slot::RH1 || slot == Slot::RH2 || slot == Slot::Rows; }

// The value a box's text gives its slot: the single for a temperature, the
// nearest whole number 0..255 for a byte; none when the text does not fit.
std::optional<float> Entry(Slot slot, const std::string& text)
{
    const std::optional<float> single = ParseSingle(text);
    if (!single || !IsByte(slot)) return single;
    const double whole = RoundHalfEven(*single);
    if (whole < 0 || whole > 255) return std::nullopt;
    return static_cast<float>(whole);
}

// Calls `use` with element e's parameter the slot names; nothing for Slot::None.
template <typename Elements, typename Use> void WithSlot(Elements& el, std::uint8_t e, Slot slot, Use&& use)
{
    switch (slot) {
    case Slot::None: return;
    case Slot::T1: use(el.ElmT1[e]); return;
    case Slot::T2: use(el.ElmT2[e]); return;
    case Slot::Tw1: use(el.ElmTw1[e]); return;
    case Slot::Tw2: use(el.ElmTw2[e]); return;
    case Slot::RH1: use(el.ElmRH1[e]); return;
    case Slot::RH2: use(el.ElmRH2[e]); return;
    case Slot::Rows: use(el.ElmRows[e]); return;
    }
}

// Stores the box's value; false when it does not fit the parameter.
bool Store(Model& m, std::uint8_t e, Slot slot, const std::string& text)
{
    const std::optional<float> value = Entry(slot, text);
    if (!value) return false;
    WithSlot(m.elements, e, slot, [&](auto& stored) { stored = static_cast<std::remove_cvref_t<decltype(stored)>>(*value); });
    return true;
}

// Whether element e already holds what the box's text would store.
bool Holds(const Model& m, std::uint8_t e, Slot slot, const std::string& text)
{
    const std::optional<float> value = Entry(slot, text);
    bool held = false;
    if (value && e != 0) WithSlot(m.elements, e, slot, [&](const auto& stored) { held = stored == *value; });
    return held;
}

// A group whose boxes show what the element shown holds: leaving it changes nothing.
bool GroupHeld(Model& m, const Editor& editor)
{
    const std::uint8_t e = ShownElement(m);
    return std::ranges::all_of(editor.group, [&](const Field& f) { return Holds(m, e, f.slot, *PropBoxText(m, f.box)); });
}

BoxLeave CheckingEditor(Model& m, const Field& field)
{
    const std::optional<double> value = ParseNumber(*PropBoxText(m, field.box));
    if (!value || *value < field.lo || *value > field.hi) return {.focusBack = true};
    const std::uint8_t e = ShownElement(m);
    if (Holds(m, e, field.slot, *PropBoxText(m, field.box))) return BoxLeave::Accepted;
    PropChanged(m);
    if (e != 0) Store(m, e, field.slot, *PropBoxText(m, field.box));
    return BoxLeave::Accepted;
}

// A coil's pair of air boxes left: the pair rule of both element windows.
BoxLeave CoilAirLeft(Model& m, Prompt& prompt, const Editor& editor, const std::string& box)
{
    const Field& inlet = editor.group.front();
    const Field& outlet = editor.group.back();
    const coil::PairTexts texts{*PropBoxText(m, inlet.box), *PropBoxText(m, outlet.box), [&](bool isInlet, const std::string& text) {
                                    *PropBoxText(m, isInlet ? inlet.box : outlet.box) = text;
                                }};
    // Every pair of air boxes has a message; one without would send the focus back as a silent group does.
    const std::optional<GroupMessage> message = ErrorMessage(m, editor.error);
    if (!message) return {.focusBack = true};
    return coil::PairLeft(PairOf(m, editor), texts, box == inlet.box, {message->text, message->langEng}, prompt);
}

BoxLeave ClampingEditor(Model& m, Prompt& prompt, const Editor& editor, const std::string& box)
{
    if (!ParseNumber(*PropBoxText(m, box))) return {.focusBack = true};
    const bool stores = editor.group.front().slot != Slot::None;
    const std::uint8_t e = ShownElement(m);
    if (stores && e == 0) return GroupFault(m, prompt, editor.error);
    if (stores && GroupHeld(m, editor)) return BoxLeave::Accepted;
    if (editor.demand) {
        if (const BoxLeave leave = CoilAirLeft(m, prompt, editor, box); leave.Refused()) return leave;
    } else {
        for (const Field& f : editor.group) {
            if (!ParseSingle(*PropBoxText(m, f.box))) return GroupFault(m, prompt, editor.error);
        }
        for (const Field& f : editor.group)
            if (const std::optional<std::string> bound = RangeOf(m, f).BoundCrossed(*ParseNumber(*PropBoxText(m, f.box))))
                *PropBoxText(m, f.box) = *bound;
    }
    for (const Field& f : editor.group) {
        if (!Store(m, e, f.slot, *PropBoxText(m, f.box))) return GroupFault(m, prompt, editor.error);
    }
    PropChanged(m);
    return BoxLeave::Accepted;
}

} // namespace

std::string* PropBoxText(Model& m, const std::string& box)
{
    PropWindowState& p = m.view.props;
    const std::pair<const char*, std::string*> texts[] = {{"Text24", &p.Text24}, {"Text25", &p.Text25}, {"Text26", &p.Text26},
                                                          {"Text27", &p.Text27}, {"Text18", &p.Text18}, {"Text19", &p.Text19},
                                                          {"Text20", &p.Text20}};
    for (const auto& [name, text] : texts)
        if (box == name) return text;
    PropControl* control = FindPropControl(p, box);
    if (control == nullptr) return nullptr;
    if (!control->Text) control->Text = std::string();
    return &*control->Text;
}

NumberBounds PropFieldBounds(Model& m, const std::string& box)
{
    const Field* field = nullptr;
    const Editor* editor = EditorOf(box, &field);
    if (editor == nullptr) return {};
    if (!editor->demand) return coil::RangeBounds(RangeOf(m, *field));
    const bool inlet = field == &editor->group.front();
    const Field& other = inlet ? editor->group.back() : editor->group.front();
    return coil::RangeBounds(coil::RefusalRange(PairOf(m, *editor), inlet, ParseNumber(*PropBoxText(m, other.box))));
}

void PropTextChange(Model& m, const std::string& box)
{
    if (box == "Text18" || box == "Text19" || box == "Text20") PropChanged(m);
    else m.view.props.Command2Enabled = true;
}

BoxLeave PropTextLostFocus(Model& m, Prompt& prompt, const std::string& box)
{
    const Field* field = nullptr;
    const Editor* editor = EditorOf(box, &field);
    if (editor == nullptr) return BoxLeave::Accepted;
    return editor->checking ? CheckingEditor(m, *field) : ClampingEditor(m, prompt, *editor, box);
}

} // namespace qo
