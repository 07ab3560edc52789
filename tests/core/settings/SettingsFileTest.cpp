#include "settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/AtomicFile.h"
#include "settings/SettingsFields.h"
#include "shell/SettingsOperations.h"
#include "core/shell/SettingsTestSupport.h"
#include "core/support/TempFolder.h"

namespace qo {
namespace {

using test::DefaultSettingsText;
using test::SeparatorScope;
using test::TempFolder;

// A store after the window has loaded: the office list filled.
SettingsStore LoadedStore()
{
    // Combo3 keeps a new store's value, which the 31-line case reads back as -1, no language
    // chosen.
    SettingsStore s;
    // Three offices, so an office index from 0 to 2 names an entry before any is appended.
    s.Combo2List = {"Москва", "Санкт-Петербург", "Новосибирск"};
    s.Combo1 = 2;
    s.Combo2 = 0;
    return s;
}

// Runs NastrCommand2Click on a model holding a loaded store, with test::NoWindows as its windows;
// the first test checks that the resulting store writes the default file text byte for byte.
SettingsStore DefaultStore()
{
    Model m;
    m.view.settings = LoadedStore();
    test::NoWindows windows;
    NastrCommand2Click(m, windows);
    return m.view.settings;
}

// Splits the file text into its lines (CR LF removed).
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0, end;
    // Only CR LF ends a line: a lone LF stays inside a line, and any text after the last CR LF is
    // dropped.
    while ((end = text.find("\r\n", start)) != std::string::npos) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string DefaultFileWithLine(int lineNo, const std::string& replacement)
{
    std::vector<std::string> lines = Lines(DefaultSettingsText());
    lines[lineNo - 1] = replacement;
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    return Utf8ToCp1251(text);
}

TEST(SettingsFile, DefaultsAreWrittenByteForByte)
{
    // Numbers in the default text are written with a dot, so the byte comparison holds only under
    // the dot separator.
    SeparatorScope dot('.');
    const std::string bytes = SettingsFileBytes(DefaultStore());
    EXPECT_EQ(bytes, Utf8ToCp1251(DefaultSettingsText()));
    EXPECT_EQ(Lines(Cp1251ToUtf8(bytes)).size(), 32u);
    // Windows-1251 on disk: "Организация" is one byte a letter.
    EXPECT_NE(bytes.find("\"\xCE\xF0\xE3\xE0\xED\xE8\xE7\xE0\xF6\xE8\xFF\""), std::string::npos);
}

TEST(SettingsFile, ShippedDefaultFileIsTheDefaults)
{
    SeparatorScope dot('.');
    std::string shipped;
    // QO_DATA_DIR names the folder holding the shipped Qo.ini, which must equal the written
    // defaults under the dot separator.
    ASSERT_TRUE(ReadWholeFile(std::string(QO_DATA_DIR) + "/Qo.ini", shipped));
    EXPECT_EQ(shipped, SettingsFileBytes(DefaultStore()));
}

TEST(SettingsFile, DefaultDecimalCommaFollowsTheSystem)
{
    // Under the comma separator the default Text11 is 28,5 and is written to the file with the
    // comma as well.
    SeparatorScope comma(',');
    const SettingsStore s = DefaultStore();
    EXPECT_EQ(s.Text11, "28,5");
    EXPECT_NE(Cp1251ToUtf8(SettingsFileBytes(s)).find("\"tвхо\",\"28,5\"\r\n"), std::string::npos);
}

TEST(SettingsFile, WrittenFileReadsBackIdentically)
{
    SeparatorScope dot('.');
    SettingsStore s = LoadedStore();
    // A fourth office, so Combo2 = 3 names an entry that exists; the reading store gets the same
    // entry so the index means the same there.
    s.Combo2List.push_back("SALMIK");
    s.Text1 = {"ООО Вентиляция, Москва", "Отдел продаж", "Иванов И. И.", "+7 000 000-00-00", "a@b.example"};
    s.Text3 = "12"; s.Text4 = "020"; s.Text15 = "7,5"; s.Text16 = "0";
    s.Text2 = "-30.5"; s.Text5 = "22"; s.Text7 = "130"; s.Text6 = "60"; s.Text11 = "30";
    s.Text10 = "12"; s.Text13 = "50"; s.Text8 = "6"; s.Text9 = "11"; s.Text12 = "4";
    s.Text14 = "0"; s.Text17 = "400"; s.Text18 = "0.25"; s.Text19 = "15"; s.Text20 = "3";
    s.Check1 = 1; s.Check2 = 1; s.Check3 = 1; s.Combo1 = 1; s.Combo2 = 3; s.Combo3 = 1;
    const std::string bytes = SettingsFileBytes(s);

    SettingsStore back = LoadedStore();
    back.Combo2List.push_back("SALMIK");
    ASSERT_TRUE(ParseSettingsFile(bytes, back, {}).ok);
    // Writing the read store again gives the same bytes, which holds only if every line is read
    // into the control it was written from.
    EXPECT_EQ(SettingsFileBytes(back), bytes);
    EXPECT_EQ(back.Text1, s.Text1);
    // Text4 keeps its leading zero and Text15 keeps its comma under the dot separator, as lines
    // kept as read are not converted.
    EXPECT_EQ(back.Text4, "020"); // kept as read
    EXPECT_EQ(back.Text15, "7,5");
    EXPECT_EQ(back.Combo2, 3);
    EXPECT_EQ(back.Combo3, 1);
    EXPECT_EQ(back.Check2, 1);
}

TEST(SettingsFile, NumbersAreConvertedAndShownInTheSystemFormat)
{
    // The same store is reused: each parse takes every value of the default file, the replaced
    // line included.
    SettingsStore s = LoadedStore();
    {
        SeparatorScope comma(',');
        ASSERT_TRUE(ParseSettingsFile(DefaultFileWithLine(15, "\"tвх\",\"015\""), s, {}).ok);
        EXPECT_EQ(s.Text2, "15");
        // The reader takes either separator and shows the number with the current one: 28.5
        // becomes 28,5 under a comma, and 28,5 becomes 28.5 under a dot.
        ASSERT_TRUE(ParseSettingsFile(DefaultFileWithLine(19, "\"tвхо\",\"28.5\""), s, {}).ok);
        EXPECT_EQ(s.Text11, "28,5"); // a file written under the other separator still reads
        ASSERT_TRUE(ParseSettingsFile(DefaultFileWithLine(10, "\"Отклонение макс=\",\"010\""), s, {}).ok);
        EXPECT_EQ(s.Text3, "010"); // kept as read
    }
    SeparatorScope dot('.');
    ASSERT_TRUE(ParseSettingsFile(DefaultFileWithLine(19, "\"tвхо\",\"28,5\""), s, {}).ok);
    EXPECT_EQ(s.Text11, "28.5");
    ASSERT_TRUE(ParseSettingsFile(DefaultFileWithLine(26, "\"дросселирование\",\"0.1\""), s, {}).ok);
    EXPECT_EQ(s.Text17, "0.1");
}

TEST(SettingsFile, QuotedItemsKeepCommasAndBareItemsLoseBlanks)
{
    SettingsStore s = LoadedStore();
    // The comma inside the quoted item belongs to the text and does not split the line into more
    // items.
    std::string text = Cp1251ToUtf8(DefaultFileWithLine(3, "\"Организация\",\"ООО Вент, Москва\""));
    ASSERT_TRUE(ParseSettingsFile(Utf8ToCp1251(text), s, {}).ok);
    EXPECT_EQ(s.Text1[0], "ООО Вент, Москва");
    // A bare item has its blanks trimmed: " 1 " reads as 1.
    ASSERT_TRUE(ParseSettingsFile(DefaultFileWithLine(14, "\"Уникальное имя файла=\", 1 "), s, {}).ok);
    EXPECT_EQ(s.Check3, 1);
}

TEST(SettingsFile, QuotesAndLineBreaksNeverReachTheFile)
{
    SettingsStore s = LoadedStore();
    // An index that names a language entry, so the written file parses; a language line holding -1
    // would be refused.
    s.Combo3 = 0;
    // The quotes and the CR LF are dropped as SettingsEntryText drops them, so the item stays
    // closed and on one line.
    s.Text1[0] = "ООО \"Вент\"\r\nМосква";
    const std::string text = Cp1251ToUtf8(SettingsFileBytes(s));
    EXPECT_NE(text.find("\"Организация\",\"ООО ВентМосква\"\r\n"), std::string::npos);
    SettingsStore back = LoadedStore();
    EXPECT_TRUE(ParseSettingsFile(Utf8ToCp1251(text), back, {}).ok);
}

TEST(SettingsFile, ListLinesRunTheirHandlersInFileOrderWhenTheyChange)
{
    std::vector<SettingsList> runs;
    SettingsStore s = LoadedStore(); // office 0, duct shape 2, no language
    std::string bytes = DefaultFileWithLine(9, "\"Город=\",1");
    ASSERT_TRUE(ParseSettingsFile(bytes, s, [&](SettingsList l) { runs.push_back(l); }).ok);
    EXPECT_EQ(runs, (std::vector<SettingsList>{SettingsList::Office, SettingsList::Language}));
    runs.clear();
    // Same bytes on the store the first parse filled: no index changes, so no handler runs.
    ASSERT_TRUE(ParseSettingsFile(bytes, s, [&](SettingsList l) { runs.push_back(l); }).ok);
    EXPECT_TRUE(runs.empty()); // every list already shows its entry
}

// The last further firm's edition is read, its entries appended as the
// hidden key appends them; the list grows no further.
TEST(SettingsFile, TheLastOfficeOfTheListIsRead)
{
    SettingsStore s = LoadedStore();
    // Reading 5 grows the list to kMaxOfficeEntries entries; 6 lies past the last of them, so that
    // line is refused and Combo2 stays 5.
    ASSERT_TRUE(ParseSettingsFile(DefaultFileWithLine(9, "\"Город=\",5"), s, {}).ok);
    EXPECT_EQ(s.Combo2, 5);
    EXPECT_EQ(s.Combo2List.size(), kMaxOfficeEntries);
    EXPECT_FALSE(ParseSettingsFile(DefaultFileWithLine(9, "\"Город=\",6"), s, {}).ok);
    EXPECT_EQ(s.Combo2, 5);
    EXPECT_EQ(s.Combo2List.size(), kMaxOfficeEntries);
}

TEST(SettingsFile, DamagedLinesAreRefusedAloneWithWhatTheyHold)
{
    struct Case {
        const char* what;
        int line;
        const char* replacement; // nullptr: the file ends before this line
        // The third field is true for a line missing because the file ended, false for a line
        // whose value is refused.
        RefusedSettingsLine refused;
    } cases[] = {
        {"31 lines", 32, nullptr, {32, "", true}},
        {"one line", 2, nullptr, {2, "", true}},
        {"no value item", 15, "\"tвх\"", {15, "\"tвх\"", false}},
        {"value is no number", 15, "\"tвх\",\"abc\"", {15, "abc", false}},
        {"empty number", 20, "\"tвыхо\",\"\"", {20, "", false}},
        {"number out of single range", 21, "\"Отн. влажность\",\"1e60\"", {21, "1e60", false}},
        {"office index beyond 16 bits", 9, "\"Город=\",40000", {9, "40000", false}},
        {"office index beyond a byte", 9, "\"Город=\",256", {9, "256", false}},
        {"office past the editions", 9, "\"Город=\",6", {9, "6", false}},
        {"last office a byte holds", 9, "\"Город=\",255", {9, "255", false}},
        {"largest 16-bit office index", 9, "\"Город=\",32767", {9, "32767", false}},
        {"negative office index", 9, "\"Город=\",-2", {9, "-2", false}},
        {"office list without an entry", 9, "\"Город=\",-1", {9, "-1", false}},
        {"duct shape outside the list", 27, "\"Одновременный расчёт канальных=\",3", {27, "3", false}},
        {"duct shape without an entry", 27, "\"Одновременный расчёт канальных=\",-1", {27, "-1", false}},
        {"language outside the list", 32, "\"Язык=\",2", {32, "2", false}},
        {"language without an entry", 32, "\"Язык=\",-1", {32, "-1", false}},
        {"check box state", 8, "\"Предупреждение о ценах=\",5", {8, "5", false}},
        {"integer beyond 16 bits", 14, "\"Уникальное имя файла=\",40000", {14, "40000", false}},
        {"unclosed quote", 5, "\"ФИО\",\"Иванов", {5, "\"ФИО\",\"Иванов", false}},
        {"empty line", 12, "", {12, "", false}},
        {"unclosed quote in the heading", 1, "\"[Настройки", {1, "\"[Настройки", false}},
    };
    // Each case differs from the default file in one line only, so exactly that line is refused.
    for (const Case& c : cases) {
        std::string bytes;
        if (c.replacement) {
            bytes = DefaultFileWithLine(c.line, c.replacement);
        } else {
            const auto lines = Lines(DefaultSettingsText());
            std::string text;
            for (int i = 0; i < c.line - 1; ++i) text += lines[i] + "\r\n";
            bytes = Utf8ToCp1251(text);
        }
        SettingsStore s = LoadedStore();
        const SettingsReadResult r = ParseSettingsFile(bytes, s, {});
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_EQ(r.refused, std::vector<RefusedSettingsLine>{c.refused}) << c.what;
    }
    // A file of 31 lines: the values before line 32 are in, the language is not.
    const auto lines = Lines(DefaultSettingsText());
    std::string text;
    for (int i = 0; i < 31; ++i) text += lines[i] + "\r\n";
    SettingsStore s = LoadedStore();
    s.Text20 = "40";
    EXPECT_FALSE(ParseSettingsFile(Utf8ToCp1251(text), s, {}).ok);
    EXPECT_EQ(s.Text20, "5");
    EXPECT_EQ(s.Text2, "-28");
    EXPECT_EQ(s.Combo3, -1);
}

// A line left out of the file is named as that line, and the lines after it
// are read into their own controls, not the next ones: the file with every
// line but the ones left out reads as the whole file, less those lines.
TEST(SettingsFile, ALineLeftOutIsNamedAndTheLinesAfterItKeepTheirPlaces)
{
    struct Case {
        std::vector<int> leftOut;
        std::string ru; // the message
    } cases[] = {
        {{29}, "Строка 29 \"дросселирование изол.\": нет в файле."},
        {{10}, "Строка 10 \"Отклонение макс=\": нет в файле."},
        {{22, 23}, "Строка 22 \"t1о\": нет в файле.\nСтрока 23 \"t2о\": нет в файле."},
        {{1}, "Строка 1: нет в файле."},
        {{3}, "Строка 3 \"Организация\": нет в файле."},
        {{31}, "Строка 31 \"Отклонение мин (миу)=\": нет в файле."},
    };
    const auto lines = Lines(DefaultSettingsText());
    // The whole file read into a fresh store is what each shortened file should give, less the
    // left-out lines.
    SettingsStore whole = LoadedStore();
    ASSERT_TRUE(ParseSettingsFile(Utf8ToCp1251(DefaultSettingsText()), whole, {}).ok);
    for (const Case& c : cases) {
        std::string text;
        for (int n = 1; n <= kSettingsFileLines; ++n)
            if (std::find(c.leftOut.begin(), c.leftOut.end(), n) == c.leftOut.end()) text += lines[n - 1] + "\r\n";
        SettingsStore s = LoadedStore();
        const SettingsStore before = s;
        const SettingsReadResult r = ParseSettingsFile(Utf8ToCp1251(text), s, {});
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(RefusedLinesText(r.refused, 0), c.ru);
        SettingsStore want = whole;
        for (int n : c.leftOut) {
            if (n < 3) continue;
            const SettingsLine& line = SettingsFileLines()[static_cast<std::size_t>(n - 3)];
            // SettingsText gives null for a control not held as text, and the value is then reset
            // through SettingsValue.
            if (const std::string* held = SettingsText(before, line.control)) *SettingsText(want, line.control) = *held;
            else *SettingsValue(want, line.control) = *SettingsValue(before, line.control);
        }
        EXPECT_EQ(s, want) << c.ru;
    }
}

// A pair of temperatures the file gives out of the order OK keeps them in
// is refused whole, both boxes keeping what they held; a pair just in order
// is read.
TEST(SettingsFile, APairOfTemperaturesOutOfOrderIsRefusedWhole)
{
    SeparatorScope dot('.');
    struct Case {
        int lower, upper; // the lines
        const char *lowerValue, *upperValue;
        bool inOrder;
    } cases[] = {
        {22, 23, "20", "12", false}, {22, 23, "12", "12", false}, {22, 23, "11.9", "12", true},
        {15, 16, "10", "10", false}, {15, 16, "9.5", "10", true},
        {18, 17, "90", "90", false}, {18, 17, "85", "90", true},
        {20, 19, "28.5", "28.5", false}, {20, 19, "28", "28.5", true},
    };
    // Each case is the default file with the two lines of one pair given new values. A pair must
    // be strictly in order, so equal values such as 12 and 12 are refused.
    const auto lines = Lines(DefaultSettingsText());
    for (const Case& c : cases) {
        std::string text;
        for (int n = 1; n <= kSettingsFileLines; ++n) {
            const std::string& line = lines[static_cast<std::size_t>(n - 1)];
            const char* value = n == c.lower ? c.lowerValue : n == c.upper ? c.upperValue : nullptr;
            // Keeps the label up to the first comma and puts the new value in quotes, e.g.
            // "t1о","20".
            text += (value ? line.substr(0, line.find(',')) + ",\"" + value + "\"" : line) + "\r\n";
        }
        SettingsStore s = LoadedStore();
        const SettingsStore before = s;
        const SettingsReadResult r = ParseSettingsFile(Utf8ToCp1251(text), s, {});
        const std::string what = std::to_string(c.lower) + "=" + c.lowerValue + " " + std::to_string(c.upper) + "=" + c.upperValue;
        EXPECT_EQ(r.ok, c.inOrder) << what;
        if (c.inOrder) continue;
        const int first = std::min(c.lower, c.upper), second = std::max(c.lower, c.upper);
        const char* firstValue = first == c.lower ? c.lowerValue : c.upperValue;
        const char* secondValue = first == c.lower ? c.upperValue : c.lowerValue;
        EXPECT_EQ(r.refused, (std::vector<RefusedSettingsLine>{{first, firstValue}, {second, secondValue}})) << what;
        // Both boxes of a refused pair keep what the store held, not just one of them.
        for (int n : {c.lower, c.upper}) {
            const std::string_view control = SettingsFileLines()[static_cast<std::size_t>(n - 3)].control;
            EXPECT_EQ(*SettingsText(s, control), *SettingsText(before, control)) << what;
        }
    }
}

// A value no line of the file takes, by what the line holds.
std::string RefusedValue(const SettingsLine& line)
{
    switch (line.item) {
    case SettingsItem::AsRead: return line.control.substr(0, 6) == "Text1_" ? std::string(51, 'x') : "abc";
    case SettingsItem::AsNumber: return "1e39";
    case SettingsItem::Check: return "3";
    case SettingsItem::List: return "-1";
    }
    return {};
}

// Every line of the file, walked from the reader's own list: a value the
// line cannot take is refused and named with the line's number, label and
// value, its control keeps what it held, and every other line is read.
TEST(SettingsFile, EveryLineThatCannotBeTakenCostsThatLineAlone)
{
    const std::string whole = Utf8ToCp1251(DefaultSettingsText());
    SettingsStore expected = LoadedStore();
    ASSERT_TRUE(ParseSettingsFile(whole, expected, {}).ok);
    const auto lines = SettingsFileLines();
    ASSERT_EQ(lines.size(), 30u);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const SettingsLine& line = lines[k];
        const int lineNo = static_cast<int>(k) + 3;
        const std::string value = RefusedValue(line);
        // Text items are written in quotes, check boxes and list indexes bare, as the default file
        // holds them.
        const bool text = line.item == SettingsItem::AsRead || line.item == SettingsItem::AsNumber;
        const std::string item = text ? "\"" + value + "\"" : value;
        SettingsStore s = LoadedStore();
        // What the control held before: a text the file does not hold.
        if (text) *SettingsText(s, line.control) = "7";
        // Setting text controls to 7 first makes the kept value differ from the file's, so a line
        // read by mistake would show.
        const SettingsStore before = s;
        const SettingsReadResult r = ParseSettingsFile(DefaultFileWithLine(lineNo, "\"" + std::string(line.label) + "\"," + item), s, {});
        // Only the one line is refused, with its number and the value as written, quotes excluded.
        EXPECT_EQ(r.refused, (std::vector<RefusedSettingsLine>{{lineNo, value, false}})) << lineNo;
        SettingsStore want = expected;
        // The wanted store is the whole file's, with only this line's control back at its value
        // before the parse.
        if (text) *SettingsText(want, line.control) = *SettingsText(before, line.control);
        else *SettingsValue(want, line.control) = *SettingsValue(before, line.control);
        EXPECT_EQ(s, want) << lineNo << " " << line.control;
        for (int lang : {0, 1}) {
            const std::string named = RefusedLinesText(r.refused, lang);
            EXPECT_NE(named.find(std::to_string(lineNo) + " \"" + std::string(line.label) + "\""), std::string::npos) << named;
            // The message may cut the value to 40 characters, so only its first 40 are looked for;
            // the 51-character text is where this matters.
            EXPECT_NE(named.find(value.substr(0, 40)), std::string::npos) << named;
        }
    }
}

TEST(SettingsFile, RefusedLinesAreNamedInTheLanguage)
{
    const std::vector<RefusedSettingsLine> refused = {{13, "много", false}, {30, "", true}};
    EXPECT_EQ(RefusedLinesText(refused, 0), "Строка 13 \"Отклонение мин (цк)=\": значение \"много\" не принято.\n"
                                            "Строки 30–32: нет в файле.");
    EXPECT_EQ(RefusedLinesText(refused, 1), "Line 13 \"Отклонение мин (цк)=\": the value \"много\" is not taken.\n"
                                            "Lines 30–32: missing from the file.");
    EXPECT_EQ(RefusedLinesText({{32, "", true}}, 0), "Строка 32 \"Язык=\": нет в файле.");
    // A long value is cut to 40 characters.
    EXPECT_EQ(RefusedLinesText({{1, std::string(60, 'x'), false}}, 1), "Line 1: the value \"" + std::string(40, 'x') + "…\" is not taken.");
}

TEST(SettingsFile, ExtraLinesAndLineFeedOnlyEndingsRead)
{
    std::string text = DefaultSettingsText();
    std::string lf;
    // Drops every CR, leaving LF-only endings; the extra line after the last is ignored, and
    // Combo3 takes the file's language 0.
    for (char c : text) if (c != '\r') lf += c;
    SettingsStore s = LoadedStore();
    EXPECT_TRUE(ParseSettingsFile(Utf8ToCp1251(lf + "\"лишнее\",1\n"), s, {}).ok);
    EXPECT_EQ(s.Combo3, 0);
}

TEST(SettingsFile, MissingFileFailsToRead)
{
    TempFolder folder;
    SettingsStore s = LoadedStore();
    // A missing file is not ok, yet gives neither refused lines nor a file error text.
    const SettingsReadResult r = ReadSettingsFile(folder.File("Qo.ini"), s, {});
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.refused.empty());
    EXPECT_TRUE(r.fileError.empty());
}

TEST(SettingsFile, WriteReplacesTheFileWhole)
{
    TempFolder folder;
    const std::string path = SettingsFilePath(folder.path());
    // An older, longer file: the bytes read back must equal the new bytes alone, with nothing of
    // the old left.
    test::WriteBytes(path, std::string(5000, 'x'));
    const SettingsStore s = DefaultStore();
    ASSERT_TRUE(WriteSettingsFile(path, s).ok);
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes));
    EXPECT_EQ(bytes, SettingsFileBytes(s));
    // Nothing but the file is left in the folder.
    int files = 0;
    // One entry in the folder means the write left no temporary file behind.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.path())) ++files;
    EXPECT_EQ(files, 1);
}

TEST(SettingsFile, FailedWriteIsReportedAndLeavesNoTrace)
{
    TempFolder folder;
    // The folder does not exist.
    const FileWriteResult missing = WriteSettingsFile(folder.File("absent/Qo.ini"), DefaultStore());
    EXPECT_FALSE(missing.ok);
    // The error text names the path that could not be written.
    EXPECT_NE(missing.error.find("absent/Qo.ini"), std::string::npos);
    // The target cannot be replaced (a folder stands there): the temporary file is removed.
    std::filesystem::create_directories(folder.File("Qo.ini/keep"));
    const FileWriteResult blocked = WriteSettingsFile(folder.File("Qo.ini"), DefaultStore());
    EXPECT_FALSE(blocked.ok);
    EXPECT_FALSE(blocked.error.empty());
    int entries = 0;
    // Only the Qo.ini folder remains, so the temporary file was removed.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.path())) ++entries;
    EXPECT_EQ(entries, 1);
}

} // namespace
} // namespace qo
