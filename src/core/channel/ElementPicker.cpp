/*
 * Drives the element picker, whose state is all in m.view.elem. Loading clears that state and
 * disables the kinds the unit family cannot take. The page switch, the kind boxes and the options
 * all end in ShapeCheck, which repaints the two indicator pairs. The confirm button then only
 * reads those colours, so ShapeCheck must have run after the last change. On confirmation the
 * button refuses the choice, or asks before switching the line's shape and family, and passes the
 * exhaust box on to the properties window's Check6.
 */
#include "channel/ElementPicker.h"

#include <algorithm>

#include "channel/ElementWindow.h"
#include "model/Settings.h"
#include "model/UnitFamily.h"
#include "texts/LangText.h"

namespace qo {

namespace {

// Indexed in PickerKind order. For example, the silencer (kind 4) adds code 6 and the return valve
// (kind 7) adds code 13; ShapeCheck tests the same codes 4, 7 and 13 against the line's sections.
constexpr int kPickerCodes[kPickerKinds] = {1, 2, 3, 4, 6, 7, 11, 13};

constexpr const char* kNotAvailable[] = {"Такое сочетание элементов не допустимо!",
                                         "This composition of elements is not available!"};

// Pair 0 is page "P" and uses labels 1 and 2; pair 1 is page "E" and uses labels 3 and 4.
QbColor& Round(ElementPickerState& p, int pair) { return p.Label[pair == 0 ? 1 : 3]; }
QbColor& Rect(ElementPickerState& p, int pair) { return p.Label[pair == 0 ? 2 : 4]; }

// Colours one shape's indicator on both pages at once.
void Paint(ElementPickerState& p, bool round, QbColor colour)
{
    for (int pair = 0; pair < 2; ++pair) (round ? Round(p, pair) : Rect(p, pair)) = colour;
}

// A disabled kind can be neither ticked on page "P" nor chosen on page "E".
void Disable(ElementPickerState& p, std::initializer_list<int> kinds)
{
    for (int k : kinds) p.Check1Enabled[k] = p.Option1Enabled[k] = false;
}

// The return valve exists only in round ducts; the cooler, recuperator and mixing exist only in
// rectangular ones.
bool RoundOnlyKind(int kind) { return kind == kReturnValveKind; }
bool RectOnlyKind(int kind) { return kind == kCoolerKind || kind == kRecuperatorKind || kind == kMixingKind; }

// The series word of the shape questions.
std::string SeriesWord(const Model& m, bool round)
{
    // For office 3 and the default case the word appears only while the main window's first series
    // entry is selected; otherwise it is empty.
    const int combo5 = m.view.main.Combo5.ListIndex;
    switch (Settings(m.view.settings).OfficeIndex()) {
    case 3: return combo5 == 0 ? (round ? "CIQ " : "IQ ") : "";
    case 4: return round ? "XOG " : "DIC ";
    case 5: return round ? "JO " : "YB ";
    default: return combo5 == 0 ? (round ? "VIR " : "VOV ") : "";
    }
}

std::string ShapeQuestion(const Model& m, bool round)
{
    const std::string series = SeriesWord(m, round);
    // LangEng 1 gives the English question; any other value gives the Russian one.
    if (m.unit.LangEng == 1)
        return std::string("This configuration for ") + (round ? "round " : "rectangular ") + series +
               " systems only! Continue?";
    return std::string("Такая конфигурация возможна только для ") + (round ? "круглых" : "прямоугольных") +
           " установок " + series + "! Продолжить?";
}

} // namespace

// A kind outside 0..7 gives code 0.
int PickerKindCode(int kind) { return kind >= 0 && kind < kPickerKinds ? kPickerCodes[kind] : 0; }

void frmElem_Load(Model& m)
{
    ElementPickerState& p = m.view.elem;
    // Every reload starts from the default controls, so earlier disabling does not carry over.
    p = ElementPickerState{};
    const UnitFamily family = Family(m);
    const DuctShape shape = Settings(m.view.settings).ChannelDuctShape();
    // The monoblock loses the exhaust box and three kinds, and its round indicators turn red on
    // both pages.
    if (family == UnitFamily::Monoblock) {
        p.Check5Enabled = false;
        Disable(p, {kDamperKind, kRecuperatorKind, kReturnValveKind});
        Paint(p, true, QbColor::LightRed);
    }
    if (family == UnitFamily::RoundLine && shape == DuctShape::Round) Disable(p, {kCoolerKind, kRecuperatorKind, kMixingKind});
    if (family == UnitFamily::RectangularLine && shape == DuctShape::Rectangular) Disable(p, {kReturnValveKind});
    // The second rectangular line is confirmed without a question of shape
    // and has a fan of its own, which no round line has: the return valve,
    // which only round lines have, is not offered to it, as it is not to the
    // monoblock.
    if (family == UnitFamily::SecondRectangularLine) Disable(p, {kReturnValveKind});
}

void frmElem_TabStrip1_Click(Model& m, const std::string& key)
{
    ElementPickerState& p = m.view.elem;
    p.Tab = key;
    // Setting the exhaust box runs its handler only when its value changes.
    const std::uint8_t exhaust = key == "P" ? 0 : m.view.vov.Check6;
    if (p.Check5 != exhaust) frmElem_Check5_Click(m, exhaust);
    p.Check5Enabled = key != "P";
    if (Family(m) == UnitFamily::Monoblock) {
        bool lineHasMixing = false;
        // Sections run from 1 to NSec. Code 11 is the mixing element, so a monoblock line that
        // already has one cannot choose another.
        for (int i = 1; i <= m.sections.NSec; ++i) lineHasMixing = lineHasMixing || m.sections.SecType[i] == 11;
        p.Option1Enabled[kMixingKind] = !lineHasMixing;
        p.Check1Enabled[kMixingKind] = true;
    } else {
        p.Option1Enabled[kMixingKind] = false;
        p.Check1Enabled[kMixingKind] = false;
    }
    ShapeCheck(m);
}

void frmElem_Check1_Click(Model& m, int, bool byUser)
{
    ElementPickerState& p = m.view.elem;
    if (byUser) {
        // For example, 3 ticked boxes give 2 (partial), all 8 give 1, none gives 0.
        const auto ticked = std::count(p.Check1.begin(), p.Check1.end(), std::uint8_t{1});
        p.Check2 = ticked == 0 ? 0 : ticked == kPickerKinds ? 1 : 2;
    }
    ShapeCheck(m);
}

void frmElem_SetCheck1(Model& m, int index, std::uint8_t value, bool byUser)
{
    std::uint8_t& box = m.view.elem.Check1[static_cast<std::size_t>(index)];
    if (box == value) return;
    box = value;
    frmElem_Check1_Click(m, index, byUser);
}

void frmElem_Check2_Click(Model& m, std::uint8_t value, bool byUser)
{
    ElementPickerState& p = m.view.elem;
    p.Check2 = value;
    // Fanning out passes byUser false, so the kind boxes do not recount the master box while it
    // sets them.
    if (!byUser) return;
    for (int k = 0; k < kPickerKinds; ++k)
        if (p.Check1Enabled[k]) frmElem_SetCheck1(m, k, value, false);
}

void frmElem_Check5_Click(Model& m, std::uint8_t value)
{
    ElementPickerState& p = m.view.elem;
    p.Check5 = value;
    // With the exhaust box on, the heater, cooler and mixing cannot be chosen, and the choice
    // moves to the silencer.
    for (int k : {kHeaterKind, kCoolerKind, kMixingKind}) p.Option1Enabled[k] = value == 0;
    if (value == 1) frmElem_Option1_Click(m, kSilencerKind);
}

void frmElem_Option1_Click(Model& m, int index)
{
    m.view.elem.Option1 = index;
    ShapeCheck(m);
}

void ShapeCheck(Model& m)
{
    ElementPickerState& p = m.view.elem;
    // Both shapes start green, and only the rules below turn one red.
    Paint(p, false, QbColor::LightGreen);
    Paint(p, true, QbColor::LightGreen);
    if (Family(m) == UnitFamily::Monoblock) {
        Paint(p, true, QbColor::LightRed);
        return;
    }
    // On page "P" every ticked kind counts; a ticked rectangular-only and a ticked round-only kind
    // together make both shapes red.
    if (p.Tab == "P") {
        for (int k = 0; k < kPickerKinds; ++k) {
            if (p.Check1[k] != 1) continue;
            if (RectOnlyKind(k)) Paint(p, true, QbColor::LightRed);
            if (RoundOnlyKind(k)) Paint(p, false, QbColor::LightRed);
        }
        return;
    }
    const int chosen = p.Option1;
    if (RoundOnlyKind(chosen)) Paint(p, false, QbColor::LightRed);
    if (RectOnlyKind(chosen)) Paint(p, true, QbColor::LightRed);
    // On page "E" the elements already in the line also count: a cooler or recuperator there rules
    // out a return valve, and the reverse.
    for (int i = 1; i <= m.sections.NSec; ++i) {
        const int code = m.sections.SecType[i];
        if ((code == 4 || code == 7) && chosen == kReturnValveKind) Paint(p, true, QbColor::LightRed);
        if (code == 13 && (chosen == kCoolerKind || chosen == kRecuperatorKind)) Paint(p, false, QbColor::LightRed);
    }
}

bool frmElem_Command1_Click(Model& m, Prompt& prompt)
{
    ElementPickerState& p = m.view.elem;
    const int shape = static_cast<int>(Settings(m.view.settings).ChannelDuctShape());
    // A negative shape from the settings counts as 0.
    m.unit.ChanMode = static_cast<std::uint8_t>(shape < 0 ? 0 : shape);
    // Only the round and rectangular lines are checked; every other family is accepted as it
    // stands.
    if (Family(m) == UnitFamily::RectangularLine || Family(m) == UnitFamily::RoundLine) {
        const int pair = p.Tab == "P" ? 0 : 1;
        const bool roundRed = Round(p, pair) == QbColor::LightRed;
        const bool rectRed = Rect(p, pair) == QbColor::LightRed;
        if (roundRed && rectRed) {
            prompt.Show(kNotAvailable[m.unit.LangEng == 1 ? 1 : 0], PromptIcon::Exclamation);
            return false;
        }
        if (roundRed || rectRed) {
            // The red shape is the one that cannot take the choice. For example, a return valve on
            // page "E" paints rectangular red, so the question offers round; answering Yes sets
            // ChanMode 1 and the round-line family.
            const bool toRound = rectRed;
            if (prompt.Ask({ShapeQuestion(m, toRound), PromptIcon::Question, PromptButtons::YesNo, {}}) !=
                PromptAnswer::Yes)
                return false;
            m.unit.ChanMode = toRound ? 1 : 0;
            // A line turned rectangular is its own rectangular line: the
            // second rectangular line's, when the round one was its variant.
            SetFamily(m, toRound ? UnitFamily::RoundLine : m.unit.RectangularFamily);
        }
    }
    frmPropVOV_Check6_Click(m, p.Check5);
    m.run.PropGOk = 1;
    return true;
}

} // namespace qo
