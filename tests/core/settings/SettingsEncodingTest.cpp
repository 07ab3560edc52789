// The settings file as a modern editor saves it: the same Cyrillic texts in
// UTF-8 (with or without a byte-order mark) read as in Windows-1251, and the
// file is written back in Windows-1251.
#include <gtest/gtest.h>

#include <string>

#include "platform/AtomicFile.h"
#include "platform/Cp1251.h"
#include "settings/SettingsFile.h"
#include "core/shell/SettingsTestSupport.h"
#include "core/support/TempFolder.h"

namespace qo {
namespace {

using test::DefaultSettingsText;
using test::SeparatorScope;
using test::TempFolder;

const std::string kOrganisation = "ООО «Вентиляция» — Ёлкин и сыновья";
const std::string kName = "Щукин Ю. Э., № 7";

// The default file with the organisation on line 3 and the name on line 5,
// as UTF-8 text.
std::string FileText()
{
    std::string text = DefaultSettingsText();
    const auto put = [&](const std::string& label, const std::string& value) {
        const std::string item = "\"" + label + "\",\"\"";
        text.replace(text.find(item), item.size(), "\"" + label + "\",\"" + value + "\"");
    };
    put("Организация", kOrganisation);
    put("ФИО", kName);
    return text;
}

SettingsStore OfficeListStore()
{
    SettingsStore s;
    s.Combo2List = {"Москва", "Санкт-Петербург", "Новосибирск"};
    return s;
}

struct SavedAs {
    const char* encoding;
    std::string bytes;
};

TEST(SettingsFileEncoding, CyrillicTextsReadAlikeInEitherEncodingAndAreWrittenInWindows1251)
{
    SeparatorScope dot('.');
    const std::string text = FileText();
    const SavedAs files[] = {
        {"Windows-1251", Utf8ToCp1251(text)},
        {"UTF-8", text},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + text},
    };
    for (const SavedAs& file : files) {
        SCOPED_TRACE(file.encoding);
        TempFolder folder;
        const std::string path = SettingsFilePath(folder.path());
        test::WriteBytes(path, file.bytes);
        SettingsStore store = OfficeListStore();
        const SettingsReadResult read = ReadSettingsFile(path, store, {});
        EXPECT_TRUE(read.ok) << RefusedLinesText(read.refused, 0);
        EXPECT_EQ(store.Text1[0], kOrganisation);
        EXPECT_EQ(store.Text1[2], kName);

        ASSERT_TRUE(WriteSettingsFile(path, store).ok);
        std::string written;
        ASSERT_TRUE(ReadWholeFile(path, written));
        EXPECT_EQ(written, Utf8ToCp1251(text));
    }
}

TEST(SettingsFileEncoding, AsciiOnlyFileReadsAsWritten)
{
    SeparatorScope dot('.');
    // Labels are skipped when reading: a file of Latin labels reads too.
    std::string text = "\"[Settings]\"\r\n\"\"\r\n";
    SettingsStore defaults = OfficeListStore();
    ASSERT_TRUE(ParseSettingsFile(Utf8ToCp1251(DefaultSettingsText()), defaults, {}).ok);
    defaults.Text1[0] = "ACME Ventilation, Ltd.";
    const std::string bytes = SettingsFileBytes(defaults);
    std::size_t lineStart = bytes.find("\r\n", bytes.find("\r\n") + 2) + 2;
    for (int line = 3; lineStart < bytes.size(); ++line) {
        const std::size_t end = bytes.find("\r\n", lineStart);
        const std::size_t value = bytes.find("\",", lineStart) + 2;
        text += "\"Line " + std::to_string(line) + "\"," + bytes.substr(value, end - value) + "\r\n";
        lineStart = end + 2;
    }
    ASSERT_TRUE(IsUtf8(text));

    SettingsStore store = OfficeListStore();
    const SettingsReadResult read = ParseSettingsFile(text, store, {});
    EXPECT_TRUE(read.ok) << RefusedLinesText(read.refused, 0);
    EXPECT_EQ(store.Text1[0], "ACME Ventilation, Ltd.");
    EXPECT_EQ(SettingsFileBytes(store), bytes);
}

// Bytes that are not well-formed UTF-8 are Windows-1251 throughout, also
// where a part of them would pass for UTF-8.
TEST(SettingsFileEncoding, FileThatIsNotUtf8IsWindows1251)
{
    SeparatorScope dot('.');
    // "Ра" in Windows-1251 (D0 E0) is no UTF-8 sequence; "Рё" (D0 B8) would be.
    const std::string organisation = "Рёва и Рай";
    std::string text = DefaultSettingsText();
    const std::string item = "\"Организация\",\"\"";
    text.replace(text.find(item), item.size(), "\"Организация\",\"" + organisation + "\"");
    const std::string bytes = Utf8ToCp1251(text);
    ASSERT_FALSE(IsUtf8(bytes));

    SettingsStore store = OfficeListStore();
    ASSERT_TRUE(ParseSettingsFile(bytes, store, {}).ok);
    EXPECT_EQ(store.Text1[0], organisation);
}

TEST(SettingsFileEncoding, WellFormedUtf8IsToldFromOtherBytes)
{
    struct Case {
        const char* what;
        std::string bytes;
        bool utf8;
    };
    const Case cases[] = {
        {"empty", "", true},
        {"ASCII", "abc, \"1\"\r\n", true},
        {"Cyrillic", "Организация", true},
        {"four-byte character", "\xF0\x9F\x98\x80", true},
        {"largest code point", "\xF4\x8F\xBF\xBF", true},
        {"Windows-1251 letters", "\xCE\xF0\xE3", false},
        {"stray continuation byte", "a\x80", false},
        {"sequence cut short", "\xD0", false},
        {"overlong two-byte form", "\xC0\xAF", false},
        {"overlong three-byte form", "\xE0\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false},
        {"lead byte of no sequence", "\xF5\x80\x80\x80", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsUtf8(c.bytes), c.utf8) << c.what;
}

} // namespace
} // namespace qo
