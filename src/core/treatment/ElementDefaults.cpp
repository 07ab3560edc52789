#include "treatment/ElementDefaults.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "numbers/Numbers.h"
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

constexpr std::array<CodeSets, 11> kSetsByCode{{
    {{1, 2}, {kNo, DefaultSet::Heater, kNo}},
    {{5, 18, 45}, {DefaultSet::Mixing, kNo, kNo}},
    {{8, 9}, {DefaultSet::Heater, DefaultSet::Cooler, kNo}},
    {{10, 11}, {DefaultSet::Cooler, kNo, kNo}},
    {{12, 48}, {DefaultSet::Heater, kNo, kNo}},
    {{26, 28}, {kNo, DefaultSet::Heater, kNo}},
    {{27}, {DefaultSet::Mixing, kNo, DefaultSet::Heater}},
    {{32, 33, 34, 35}, {kNo, DefaultSet::Heater, DefaultSet::Cooler}},
    {{42, 43, 54, 55, 56}, {DefaultSet::Recuperator, kNo, kNo}},
    {{44}, {DefaultSet::Regenerator, kNo, kNo}},
    {{62}, {DefaultSet::Humidifier, kNo, kNo}},
}};

DefaultSet SetFor(std::uint8_t code, int slot)
{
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

// The settings text as a single-precision number; a value beyond single
// precision is an overflow.
float Number(const std::string& text)
{
    const std::optional<double> v = ParseNumber(text);
    if (!v) throw kTypeMismatch;
    if (!(std::fabs(*v) <= static_cast<double>(std::numeric_limits<float>::max()))) throw kOverflow;
    return static_cast<float>(*v);
}

// The settings text as a byte: nearest whole number, halves to even, 0..255.
std::uint8_t Byte(const std::string& text)
{
    const double r = RoundHalfEven(Number(text));
    if (!(r >= 0 && r <= 255)) throw kOverflow;
    return static_cast<std::uint8_t>(r);
}

int CheckedElement(std::uint8_t e)
{
    if (e < 1 || e > kMaxElements) throw kSubscript;
    return e;
}

void WriteSet(Model& m, DefaultSet set, std::uint8_t elementNo)
{
    const SettingsStore& s = m.view.settings;
    const int e = CheckedElement(elementNo);
    switch (set) {
    case DefaultSet::Heater:
        m.elements.ElmT1[e] = Number(s.Text2);
        m.elements.ElmT2[e] = Number(s.Text5);
        m.elements.ElmTw1[e] = Number(s.Text7);
        m.elements.ElmTw2[e] = Number(s.Text6);
        m.elements.ElmRH1[e] = Byte(s.Text13);
        break;
    case DefaultSet::Cooler:
        m.elements.ElmT1[e] = Number(s.Text11);
        m.elements.ElmT2[e] = Number(s.Text10);
        m.elements.ElmTw1[e] = Number(s.Text8);
        m.elements.ElmTw2[e] = Number(s.Text9);
        m.elements.ElmRH1[e] = Byte(s.Text13);
        break;
    case DefaultSet::Mixing:
        m.elements.ElmT1[e] = Number(s.Text2);
        // The recirculated air is 2 K warmer than the heaters' design outlet.
        m.elements.ElmT2[e] = static_cast<float>(static_cast<double>(Number(s.Text5)) + 2);
        m.elements.ElmRows[e] = Byte(s.Text14);
        break;
    case DefaultSet::Recuperator:
        m.elements.ElmT1[e] = Number(s.Text2);
        m.elements.ElmT2[e] = Number(s.Text5);
        m.elements.ElmRH1[e] = Byte(s.Text13);
        m.elements.ElmRH2[e] = 70;
        break;
    case DefaultSet::Regenerator:
        m.elements.ElmT1[e] = Number(s.Text2);
        m.elements.ElmT2[e] = Number(s.Text5);
        break;
    case DefaultSet::Humidifier:
        m.elements.ElmT1[e] = Number(s.Text11);
        m.elements.ElmRH1[e] = Byte(s.Text13);
        break;
    case DefaultSet::None: break;
    }
}

} // namespace

void ElmtDefaults(Model& m, Prompt& prompt)
{
    const int count = m.sections.NSec;
    try {
        for (int i = 1; i <= count; ++i) {
            if (i >= static_cast<int>(m.sections.ElmNo.size())) throw kSubscript;
            for (int j = 1; j <= 3; ++j) {
                const std::uint8_t e = m.sections.ElmNo[i][j];
                const bool overwriteEdited = m.view.props.Command4 == 1 && i == m.sections.CurSec;
                if (m.sections.ElmUser[i][j] != 0 && !overwriteEdited) continue;
                const DefaultSet set = SetFor(m.sections.SecType[i], j);
                if (set != DefaultSet::None) WriteSet(m, set, e);
            }
        }
    } catch (const DefaultsError& err) {
        using namespace treatment_texts;
        prompt.Show(std::string(kDefaultsErrorHead) + std::to_string(err.number) + " " + err.description +
                        kDefaultsErrorTail,
                    PromptIcon::Exclamation);
    }
}

void Command4_Click(Model& m, Prompt& prompt)
{
    m.view.props.Command4 = 1;
    ElmtDefaults(m, prompt);
    m.view.props.Command4 = 0;
}

} // namespace qo
