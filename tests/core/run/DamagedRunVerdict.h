#pragma once
// The verdict on a run of a unit on a damaged catalogue, against its run on
// the undamaged one (core/run/FamilyRuns.h): a refusal must name the damaged
// file and table in every message and leave no nonsense on screen; a
// success must show what the undamaged run shows, apart from what a
// reviewed column may change, and never a NaN, an infinity, a negative
// number where the undamaged run has none, or a result emptied or zeroed
// (a drop excepted where the column names the element's drop rows).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <string>

#include "core/run/FamilyRuns.h"

namespace qo::test {

// A NaN or an infinity as the program's texts print them ("nan", "-nan",
// "inf", "Infinity"), standing alone or in a longer text: a word of Latin
// letters, in either case, that is one of those. A run judges every text it
// shows, so the words are found by hand rather than by std::regex, which
// took a fifth of the time of each damaged run.
inline bool ShowsNonsense(const std::string& text)
{
    const auto letter = [](char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); };
    for (std::size_t start = 0; start < text.size();) {
        if (!letter(text[start])) {
            ++start;
            continue;
        }
        std::size_t end = start;
        std::string word;
        for (; end < text.size() && letter(text[end]); ++end) word += static_cast<char>(text[end] | 0x20);
        if (word == "nan" || word == "inf" || word == "infinity") return true;
        start = end;
    }
    return false;
}

// The number a text shows as a whole (a decimal comma read as a point).
inline std::optional<double> ShownNumber(std::string text)
{
    for (char& ch : text)
        if (ch == ',') ch = '.';
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (text.empty() || end == text.c_str() || *end != '\0') return std::nullopt;
    return v;
}

// 2^31 and beyond, or a nonzero number below 1e-30: no quantity of a unit
// comes near either; a damaged field's value shown as it was read does.
inline bool Absurd(const std::string& text)
{
    const auto v = ShownNumber(text);
    return v && (std::fabs(*v) >= 2147483648.0 || (*v != 0 && std::fabs(*v) < 1e-30));
}

inline bool Negative(const std::string& text)
{
    const auto v = ShownNumber(text);
    return v && *v < 0;
}

inline bool EmptiedOrZeroed(const std::string& text, const std::string& undamaged)
{
    if (undamaged.empty()) return false;
    if (text.empty()) return true;
    const auto v = ShownNumber(text), u = ShownNumber(undamaged);
    return v && u && *v == 0 && *u != 0;
}

struct Finding {
    std::string kind;
    std::string detail;
};

inline std::string NameIt(const ShownValue& v, const std::string& undamaged)
{
    return v.name + " \"" + v.text + "\" (undamaged \"" + undamaged + "\")";
}

// The damage of a column whose value may change what a run shows: whether
// only its own text may show in place of its undamaged text, and its value
// as the file holds it before and after the damage.
struct ReviewedChange {
    bool shownAsItStands;
    std::string before, after;
    // The column names an element's drop rows: a value that names none is an
    // element without a drop, so the drops may show 0 and the results
    // that follow from them change.
    bool dropsMayVanish = false;
};

// True when text[j..] is undamaged[i..] with the column's undamaged text
// shown, at some of the places it stands, by its damaged, non-empty text.
inline bool ShowsTheTextInPlace(const std::string& text, std::size_t j, const std::string& undamaged, std::size_t i,
                                const ReviewedChange& change)
{
    if (i == undamaged.size()) return j == text.size();
    if (!change.before.empty() && !change.after.empty() && undamaged.compare(i, change.before.size(), change.before) == 0 &&
        text.compare(j, change.after.size(), change.after) == 0 &&
        ShowsTheTextInPlace(text, j + change.after.size(), undamaged, i + change.before.size(), change))
        return true;
    return j < text.size() && text[j] == undamaged[i] && ShowsTheTextInPlace(text, j + 1, undamaged, i + 1, change);
}

// The texts a run shows, by name.
inline std::map<std::string, std::string> ShownByName(const RunSeen& run)
{
    std::map<std::string, std::string> texts;
    for (const ShownValue& v : run.shown) texts[v.name] = v.text;
    return texts;
}

// True when a reviewed column's own text shows in place of its undamaged text.
inline bool ShowsItsOwnText(const std::string& text, const std::string& undamaged, const std::optional<ReviewedChange>& change)
{
    return change && change->shownAsItStands && ShowsTheTextInPlace(text, 0, undamaged, 0, *change);
}

// The text with a reviewed column's own damaged text, wherever it stands,
// put back to its undamaged text.
inline std::string WithoutItsOwnText(std::string text, const std::optional<ReviewedChange>& change)
{
    if (!change || !change->shownAsItStands || change->after.empty()) return text;
    for (std::size_t at = text.find(change->after); at != std::string::npos;
         at = text.find(change->after, at + change->before.size()))
        text.replace(at, change->after.size(), change->before);
    return text;
}

// A refusal of a run on damaged table `table` of catalogue file `file`
// ("Qo.db"), with `change` when the damaged column is a reviewed one.
inline std::optional<Finding> JudgeRefusal(const RunSeen& seen, const RunSeen& undamaged, const std::string& file,
                                           const std::string& table, const std::optional<ReviewedChange>& change)
{
    if (seen.messages.empty()) {
        const auto status = std::find_if(seen.shown.begin(), seen.shown.end(), [](const ShownValue& v) { return v.name == "Label4"; });
        return Finding{"stopped without a message", status == seen.shown.end() ? "" : "Label4 \"" + status->text + "\""};
    }
    for (const std::string& message : seen.messages) {
        if (message.find(file) == std::string::npos) return Finding{"stopped with a message that does not name the file", message};
        if (message.find("\"" + table + "\"") == std::string::npos)
            return Finding{"stopped with a message that names the file but not the damaged table", message};
    }
    std::map<std::string, std::string> before = ShownByName(undamaged);
    for (const ShownValue& v : seen.shown) {
        if (v.name.rfind("asked", 0) == 0) continue;
        const std::string text = WithoutItsOwnText(v.text, change);
        if (ShowsNonsense(text) || (Negative(text) && !Negative(before[v.name])) || Absurd(text))
            return Finding{"refused, with nonsense left on screen", v.name + " \"" + v.text + "\""};
    }
    return std::nullopt;
}

// True when `name` is a pressure drop of the unit (an element's, a
// section's, the recovery's, a circuit's internal loss and its box Text9,
// or the section table's "dP, Па" column) that shows 0.
inline bool AZeroDrop(const std::string& name, const std::string& text)
{
    const auto v = ShownNumber(text);
    if (!v || *v != 0) return false;
    static const std::regex drop(R"((SecDP2?|RecDP|DPint)\[.*|Text9_\d|MSFlexGrid1\[\d+\]\[7\])");
    return std::regex_match(name, drop);
}

// A success of a run on a damaged table, with `change` when the damaged
// column is a reviewed one.
inline std::optional<Finding> JudgeSuccess(const RunSeen& seen, const RunSeen& undamaged, const std::optional<ReviewedChange>& change)
{
    std::map<std::string, std::string> before = ShownByName(undamaged);
    std::map<std::string, std::string> after;
    for (const ShownValue& v : seen.shown) after[v.name] = v.text;
    for (const ShownValue& v : undamaged.shown) after.try_emplace(v.name); // gone: shown empty
    std::optional<Finding> changed;
    std::optional<Finding> zeroed;
    std::optional<Finding> negative;
    for (const auto& [name, text] : after) {
        const std::string& was = before[name];
        if (text == was || ShowsItsOwnText(text, was, change)) continue;
        const ShownValue v{name, text};
        if (ShowsNonsense(text)) return Finding{"success with NaN or infinity", NameIt(v, was)};
        if (Negative(text) && !Negative(was) && !negative) negative = Finding{"success with a negative result", NameIt(v, was)};
        if (EmptiedOrZeroed(text, was) && !zeroed && !(change && change->dropsMayVanish && AZeroDrop(name, text)))
            zeroed = Finding{"success with a result emptied or zeroed", NameIt(v, was)};
        if (!changed && (!change || (change->shownAsItStands && !change->dropsMayVanish)))
            changed = Finding{"success with other results", NameIt(v, was)};
    }
    if (negative) return negative;
    if (zeroed) return zeroed;
    return changed;
}

} // namespace qo::test
