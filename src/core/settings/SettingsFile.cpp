#include "settings/SettingsFile.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "numbers/Numbers.h"
#include "platform/Cp1251.h"
#include "texts/Captions.h"
#include "texts/LangText.h"
#include "settings/SettingsChecks.h"
#include "settings/SettingsFields.h"
#include "settings/SettingsRanges.h"

namespace qo {

namespace {

// Lines 3..32 of the file. Lines 10 and 11 name maximum and minimum in the
// opposite order to the columns of their text boxes; the boxes are right.
const SettingsLine kLines[] = {
    {"Организация", SettingsItem::AsRead, "Text1_0"},
    {"Отдел", SettingsItem::AsRead, "Text1_1"},
    {"ФИО", SettingsItem::AsRead, "Text1_2"},
    {"тел", SettingsItem::AsRead, "Text1_3"},
    {"E-mail", SettingsItem::AsRead, "Text1_4"},
    {"Предупреждение о ценах=", SettingsItem::Check, "Check2"},
    {"Город=", SettingsItem::List, "Combo2"},
    {"Отклонение макс=", SettingsItem::AsRead, "Text3"},
    {"Отклонение мин=", SettingsItem::AsRead, "Text4"},
    {"Отклонение макс (цк)=", SettingsItem::AsRead, "Text15"},
    {"Отклонение мин (цк)=", SettingsItem::AsRead, "Text16"},
    {"Уникальное имя файла=", SettingsItem::Check, "Check3"},
    {"tвх", SettingsItem::AsNumber, "Text2"},
    {"tвых", SettingsItem::AsNumber, "Text5"},
    {"t1", SettingsItem::AsNumber, "Text7"},
    {"t2", SettingsItem::AsNumber, "Text6"},
    {"tвхо", SettingsItem::AsNumber, "Text11"},
    {"tвыхо", SettingsItem::AsNumber, "Text10"},
    {"Отн. влажность", SettingsItem::AsNumber, "Text13"},
    {"t1о", SettingsItem::AsNumber, "Text8"},
    {"t2о", SettingsItem::AsNumber, "Text9"},
    {"tфр", SettingsItem::AsNumber, "Text12"},
    {"% рецирк.", SettingsItem::AsNumber, "Text14"},
    {"дросселирование", SettingsItem::AsNumber, "Text17"},
    {"Одновременный расчёт канальных=", SettingsItem::List, "Combo1"},
    {"Автоперенос температуры в теплообменник после рекуператора=", SettingsItem::Check, "Check1"},
    {"дросселирование изол.", SettingsItem::AsNumber, "Text18"},
    {"Отклонение макс (миу)=", SettingsItem::AsNumber, "Text19"},
    {"Отклонение мин (миу)=", SettingsItem::AsNumber, "Text20"},
    {"Язык=", SettingsItem::List, "Combo3"},
};
static_assert(std::size(kLines) == kSettingsFileLines - 2);

constexpr std::string_view kHeading = "[Настройки программы]";

// The items of one line. A quoted item runs to the next double quote (there
// is no escape); anything after it up to the comma is skipped. A bare item
// runs to the comma, without surrounding blanks. nullopt for an unclosed quote.
std::optional<std::vector<std::string>> SplitItems(std::string_view line)
{
    std::vector<std::string> items;
    if (line.empty()) return items;
    std::size_t pos = 0;
    while (true) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
        std::string item;
        if (pos < line.size() && line[pos] == '"') {
            const std::size_t close = line.find('"', pos + 1);
            if (close == std::string_view::npos) return std::nullopt;
            item = line.substr(pos + 1, close - pos - 1);
            pos = line.find(',', close + 1);
        } else {
            const std::size_t comma = line.find(',', pos);
            std::string_view bare = line.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos);
            while (!bare.empty() && (bare.back() == ' ' || bare.back() == '\t')) bare.remove_suffix(1);
            item = bare;
            pos = comma;
        }
        items.push_back(std::move(item));
        if (pos == std::string_view::npos) break;
        ++pos; // past the comma
    }
    return items;
}

// The line of the file (1..32) that a line of text names by what it holds:
// the heading, the empty item of line 2, or a label; 0 when it names none.
int NamedLine(std::string_view line)
{
    const auto items = SplitItems(line);
    if (!items || items->empty()) return 0;
    const std::string& first = items->front();
    if (items->size() == 1) return first == kHeading ? 1 : first.empty() ? 2 : 0;
    for (std::size_t k = 0; k < std::size(kLines); ++k)
        if (kLines[k].label == first) return static_cast<int>(k) + 3;
    return 0;
}

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (lf == std::string_view::npos) break;
        text.remove_prefix(lf + 1);
    }
    return lines;
}

// Number of entries of a list.
int ListCount(const SettingsStore& store, std::string_view control)
{
    if (control == "Combo1") return static_cast<int>(DuctShapeEntries(0).size());
    if (control == "Combo2") return static_cast<int>(store.Combo2List.size());
    return static_cast<int>(LanguageEntries().size());
}

SettingsList ListOf(std::string_view control)
{
    if (control == "Combo1") return SettingsList::DuctShape;
    if (control == "Combo2") return SettingsList::Office;
    return SettingsList::Language;
}

// An integer item as a 16-bit whole number, halves to even; nullopt when it
// is no number or lies outside the 16-bit range.
std::optional<int> WholeItem(const std::string& item)
{
    const auto v = ParseNumber(item);
    if (!v) return std::nullopt;
    const double r = RoundHalfEven(*v);
    if (r < -32768 || r > 32767) return std::nullopt;
    return static_cast<int>(r);
}

// An office index 3 to 5 names an entry that the hidden key appended, a
// further firm's edition; the entries are not stored, so they are appended
// again as the key does and the saved office starts.
void AppendOfficesUpTo(SettingsStore& store, int index)
{
    if (store.Combo2List.size() < OfficeEntries().size() || index >= static_cast<int>(kMaxOfficeEntries)) return;
    while (static_cast<int>(store.Combo2List.size()) <= index) store.Combo2List.push_back(kAppendedOfficeEntry);
}

// Puts one value item into its control; false when it cannot be converted.
bool PutValue(const SettingsLine& line, const std::string& item, SettingsStore& store, const SettingsListSelected& selected)
{
    // A text its box cannot hold is read as one that cannot be converted.
    if ((line.item == SettingsItem::AsRead || line.item == SettingsItem::AsNumber) && !SettingsTextFits(line.control, item)) return false;
    switch (line.item) {
    case SettingsItem::AsRead: *SettingsText(store, line.control) = item; return true;
    case SettingsItem::AsNumber: {
        const auto v = ParseSingle(item);
        if (!v) return false;
        *SettingsText(store, line.control) = SingleText(*v);
        return true;
    }
    case SettingsItem::Check: {
        const auto v = WholeItem(item);
        if (!v || *v < 0 || *v > 2) return false; // cleared, set, greyed
        *SettingsValue(store, line.control) = *v;
        return true;
    }
    case SettingsItem::List: {
        const auto v = WholeItem(item);
        if (v && line.control == "Combo2") AppendOfficesUpTo(store, *v);
        // Every list shows an entry when the file is written: an index
        // below 0 is no entry of it.
        if (!v || *v < 0 || *v >= ListCount(store, line.control)) return false;
        int& index = *SettingsValue(store, line.control);
        if (index == *v) return true; // a list that already shows the entry runs no handler
        index = *v;
        if (selected) selected(ListOf(line.control));
        return true;
    }
    }
    return false;
}

// The line (3..32) that holds the box's value; 0 for a box of no line.
int LineOf(std::string_view control)
{
    for (std::size_t k = 0; k < std::size(kLines); ++k)
        if (kLines[k].control == control) return static_cast<int>(k) + 3;
    return 0;
}

// A pair of temperatures that the file gives in the wrong order is refused
// whole, as OK would refuse it: the file does not tell which of the two is
// wrong, so both boxes keep what they held.
void RefuseDisorderedPairs(const SettingsStore& before, SettingsStore& store, std::vector<RefusedSettingsLine>& refused)
{
    const auto taken = [&refused](int line) {
        return std::none_of(refused.begin(), refused.end(), [line](const RefusedSettingsLine& r) { return r.line == line; });
    };
    for (const SettingsOrder& order : SettingsOrders()) {
        if (!taken(LineOf(order.lower)) || !taken(LineOf(order.upper)) || SettingsInOrder(store, order)) continue;
        for (std::string_view control : {order.lower, order.upper}) {
            refused.push_back({LineOf(control), *SettingsText(store, control)});
            *SettingsText(store, control) = *SettingsText(before, control);
        }
    }
    std::stable_sort(refused.begin(), refused.end(), [](const RefusedSettingsLine& a, const RefusedSettingsLine& b) { return a.line < b.line; });
}

std::string TextItem(std::string_view value) { return "\"" + SettingsEntryText(value) + "\""; }

const LangText kLineWord{"Строка ", "Line "};
const LangText kLinesWord{"Строки ", "Lines "};
const LangText kMissingLine{": нет в файле.", ": missing from the file."};
const LangText kRefusedHead{": значение \"", ": the value \""};
const LangText kRefusedTail{"\" не принято.", "\" is not taken."};

// What a refused line held, as a message shows it: at most 40 characters.
std::string ShownText(const std::string& text)
{
    constexpr int kShown = 40;
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((text[i] & 0xC0) == 0x80) continue;
        if (++characters > kShown) return text.substr(0, i) + "…";
    }
    return text;
}

} // namespace

std::span<const SettingsLine> SettingsFileLines() { return kLines; }

std::string SettingsEntryText(std::string_view typed)
{
    std::string text;
    for (char c : typed)
        if (c != '"' && c != '\r' && c != '\n') text += c;
    return text;
}

std::string SettingsFilePath(const std::string& appPath)
{
    return appPath.empty() ? std::string("Qo.ini") : appPath + "/Qo.ini";
}

SettingsReadResult ParseSettingsFile(const std::string& bytes, SettingsStore& store, const SettingsListSelected& selected)
{
    const std::string text = Cp1251OrUtf8ToUtf8(bytes);
    const std::vector<std::string_view> lines = SplitLines(text);
    const SettingsStore before = store;
    SettingsReadResult result;
    std::size_t next = 0; // the line of text that stands for the next line of the file
    for (int lineNo = 1; lineNo <= kSettingsFileLines; ++lineNo) {
        if (next == lines.size()) {
            result.refused.push_back({lineNo, {}, true});
            break;
        }
        const std::string_view line = lines[next];
        // A line of text that names a later line: this one was left out, and
        // that one is read in its own place.
        if (NamedLine(line) > lineNo) {
            result.refused.push_back({lineNo, {}, false, true});
            continue;
        }
        ++next;
        const auto items = SplitItems(line);
        const bool hasValue = lineNo > 2 && items && items->size() >= 2;
        // Lines 1 and 2 are read and discarded.
        const bool taken = lineNo <= 2 ? items.has_value() : hasValue && PutValue(kLines[lineNo - 3], (*items)[1], store, selected);
        if (!taken) result.refused.push_back({lineNo, hasValue ? (*items)[1] : std::string(line), false});
    }
    RefuseDisorderedPairs(before, store, result.refused);
    result.ok = result.refused.empty();
    return result;
}

std::string RefusedLinesText(const std::vector<RefusedSettingsLine>& refused, int langEng)
{
    std::string text;
    for (const RefusedSettingsLine& r : refused) {
        if (!text.empty()) text += "\n";
        const bool toTheEnd = r.missing && r.line < kSettingsFileLines;
        text += (toTheEnd ? kLinesWord : kLineWord).In(langEng) + std::to_string(r.line);
        if (toTheEnd) text += "–" + std::to_string(kSettingsFileLines);
        else if (r.line > 2 && r.line <= kSettingsFileLines) text += " \"" + std::string(kLines[r.line - 3].label) + "\"";
        text += r.missing || r.leftOut ? kMissingLine.In(langEng) : kRefusedHead.In(langEng) + ShownText(r.text) + kRefusedTail.In(langEng);
    }
    return text;
}

SettingsReadResult ReadSettingsFile(const std::string& path, SettingsStore& store, const SettingsListSelected& selected)
{
    std::string bytes;
    const FileReadResult file = ReadFileUpTo(path, bytes, kSettingsFileMaxBytes);
    // A missing file is the ordinary first start; any other failure is named.
    if (!file.ok) return {false, {}, file.missing ? std::string() : file.error};
    return ParseSettingsFile(bytes, store, selected);
}

std::string SettingsFileBytes(const SettingsStore& store)
{
    std::string text = TextItem(kHeading) + "\r\n" + TextItem("") + "\r\n";
    for (const SettingsLine& line : kLines) {
        text += TextItem(line.label) + ",";
        if (line.item == SettingsItem::AsRead || line.item == SettingsItem::AsNumber) text += TextItem(*SettingsText(store, line.control));
        else text += std::to_string(*SettingsValue(store, line.control));
        text += "\r\n";
    }
    return Utf8ToCp1251(text);
}

FileWriteResult WriteSettingsFile(const std::string& path, const SettingsStore& store)
{
    return WriteFileAtomically(path, SettingsFileBytes(store));
}

} // namespace qo
