#include "settings/SettingsFile.h"

#include <optional>
#include <string_view>
#include <vector>

#include "numbers/Numbers.h"
#include "platform/Cp1251.h"
#include "texts/Captions.h"
#include "settings/SettingsFields.h"
#include "settings/SettingsRanges.h"

namespace qo {

namespace {

// How a line's value item reaches its control.
enum class Item {
    AsRead,   // text item put into the text box unchanged
    AsNumber, // text item converted to a single and put back as text
    Check,    // integer item: a check box's state
    List,     // integer item: a list's selected index
};

struct SettingsLine {
    std::string_view label; // written exactly so, skipped when reading
    Item item;
    std::string_view control;
};

// Lines 3..32 of the file. Lines 10 and 11 name maximum and minimum in the
// opposite order to the columns of their text boxes; the boxes are right.
const SettingsLine kLines[] = {
    {"Организация", Item::AsRead, "Text1_0"},
    {"Отдел", Item::AsRead, "Text1_1"},
    {"ФИО", Item::AsRead, "Text1_2"},
    {"тел", Item::AsRead, "Text1_3"},
    {"E-mail", Item::AsRead, "Text1_4"},
    {"Предупреждение о ценах=", Item::Check, "Check2"},
    {"Город=", Item::List, "Combo2"},
    {"Отклонение макс=", Item::AsRead, "Text3"},
    {"Отклонение мин=", Item::AsRead, "Text4"},
    {"Отклонение макс (цк)=", Item::AsRead, "Text15"},
    {"Отклонение мин (цк)=", Item::AsRead, "Text16"},
    {"Уникальное имя файла=", Item::Check, "Check3"},
    {"tвх", Item::AsNumber, "Text2"},
    {"tвых", Item::AsNumber, "Text5"},
    {"t1", Item::AsNumber, "Text7"},
    {"t2", Item::AsNumber, "Text6"},
    {"tвхо", Item::AsNumber, "Text11"},
    {"tвыхо", Item::AsNumber, "Text10"},
    {"Отн. влажность", Item::AsNumber, "Text13"},
    {"t1о", Item::AsNumber, "Text8"},
    {"t2о", Item::AsNumber, "Text9"},
    {"tфр", Item::AsNumber, "Text12"},
    {"% рецирк.", Item::AsNumber, "Text14"},
    {"дросселирование", Item::AsNumber, "Text17"},
    {"Одновременный расчёт канальных=", Item::List, "Combo1"},
    {"Автоперенос температуры в теплообменник после рекуператора=", Item::Check, "Check1"},
    {"дросселирование изол.", Item::AsNumber, "Text18"},
    {"Отклонение макс (миу)=", Item::AsNumber, "Text19"},
    {"Отклонение мин (миу)=", Item::AsNumber, "Text20"},
    {"Язык=", Item::List, "Combo3"},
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

// An office index from 3 on names an entry that the hidden key appended (each
// press appends one, without end); the entries are not stored, so they are
// appended again as the key does and the saved office starts: 3..5 the
// further firms' editions, any later entry the default edition.
void AppendOfficesUpTo(SettingsStore& store, int index)
{
    if (store.Combo2List.size() < OfficeEntries().size()) return;
    while (static_cast<int>(store.Combo2List.size()) <= index) store.Combo2List.push_back(kAppendedOfficeEntry);
}

// Puts one value item into its control; false when it cannot be converted.
bool PutValue(const SettingsLine& line, const std::string& item, SettingsStore& store, const SettingsListSelected& selected)
{
    // A text its box cannot hold is read as one that cannot be converted.
    if ((line.item == Item::AsRead || line.item == Item::AsNumber) && !SettingsTextFits(line.control, item)) return false;
    switch (line.item) {
    case Item::AsRead: *SettingsText(store, line.control) = item; return true;
    case Item::AsNumber: {
        const auto v = ParseSingle(item);
        if (!v) return false;
        *SettingsText(store, line.control) = SingleText(*v);
        return true;
    }
    case Item::Check: {
        const auto v = WholeItem(item);
        if (!v || *v < 0 || *v > 2) return false; // cleared, set, greyed
        *SettingsValue(store, line.control) = *v;
        return true;
    }
    case Item::List: {
        const auto v = WholeItem(item);
        if (v && line.control == "Combo2") AppendOfficesUpTo(store, *v);
        if (!v || *v < -1 || *v >= ListCount(store, line.control)) return false; // -1: no selection
        int& index = *SettingsValue(store, line.control);
        if (index == *v) return true; // a list that already shows the entry runs no handler
        index = *v;
        if (selected && index >= 0) selected(ListOf(line.control));
        return true;
    }
    }
    return false;
}

std::string TextItem(std::string_view value) { return "\"" + SettingsEntryText(value) + "\""; }

} // namespace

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
    const std::string text = Cp1251ToUtf8(bytes);
    const std::vector<std::string_view> lines = SplitLines(text);
    // Lines 1 and 2 are read and discarded.
    for (int n = 1; n <= 2; ++n)
        if (static_cast<int>(lines.size()) < n || !SplitItems(lines[n - 1])) return {false, n, {}};
    for (int k = 0; k < kSettingsFileLines - 2; ++k) {
        const int lineNo = k + 3;
        if (static_cast<int>(lines.size()) < lineNo) return {false, lineNo, {}};
        const auto items = SplitItems(lines[lineNo - 1]);
        if (!items || items->size() < 2) return {false, lineNo, {}};
        if (!PutValue(kLines[k], (*items)[1], store, selected)) return {false, lineNo, {}};
    }
    return {true, 0, {}};
}

SettingsReadResult ReadSettingsFile(const std::string& path, SettingsStore& store, const SettingsListSelected& selected)
{
    std::string bytes;
    const FileReadResult file = ReadFileUpTo(path, bytes, kSettingsFileMaxBytes);
    // A missing file is the ordinary first start; any other failure is named.
    if (!file.ok) return {false, 0, file.missing ? std::string() : file.error};
    return ParseSettingsFile(bytes, store, selected);
}

std::string SettingsFileBytes(const SettingsStore& store)
{
    std::string text = TextItem(kHeading) + "\r\n" + TextItem("") + "\r\n";
    for (const SettingsLine& line : kLines) {
        text += TextItem(line.label) + ",";
        if (line.item == Item::AsRead || line.item == Item::AsNumber) text += TextItem(*SettingsText(store, line.control));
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
