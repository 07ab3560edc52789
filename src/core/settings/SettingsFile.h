#pragma once
// The settings file Qo.ini in the program folder: 32 lines in Windows-1251,
// ended by CR LF; each line a comma-separated list of items, text items in
// double quotes and integers bare. Line 1 is the heading, line 2 an empty
// text item, lines 3..32 a label and a value. Reading goes by line position
// only and skips the labels. A file that a modern editor saved in UTF-8 is
// read as UTF-8; the program writes Windows-1251.
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/SettingsStore.h"
#include "platform/AtomicFile.h"

namespace qo {

inline constexpr int kSettingsFileLines = 32;

// The office list holds at most this many entries: the default firm's three
// offices and the three further firms' editions (3..5) that the hidden key
// appends. The key appends none beyond them, and a file's index beyond them
// is refused as any index of no entry: a later entry would read as another
// firm's office while the default edition is in force.
inline constexpr std::size_t kMaxOfficeEntries = 6;

// How a line's value item reaches its control.
enum class SettingsItem {
    AsRead,   // text item put into the text box unchanged
    AsNumber, // text item converted to a single and put back as text
    Check,    // integer item: a check box's state
    List,     // integer item: a list's selected index
};

struct SettingsLine {
    std::string_view label; // written exactly so, skipped when reading
    SettingsItem item;
    std::string_view control;
};

// Lines 3..32 of the file, in order (line n is entry n - 3).
std::span<const SettingsLine> SettingsFileLines();

// The three lists of the settings window whose selection runs a handler.
enum class SettingsList {
    DuctShape, // Combo1
    Office,    // Combo2
    Language,  // Combo3
};

// Called while reading when a line selects another entry of a list than the
// one it shows, at that moment, as a user's selection would.
using SettingsListSelected = std::function<void(SettingsList)>;

// A line the reader could not take: its number (1..32) and what it holds
// (the value item, or the whole line when it has none). A missing line
// stands for the rest of the file from it on, which ended before it; a line
// left out is that line alone, the file going on with a later line.
struct RefusedSettingsLine {
    int line = 0;
    std::string text;
    bool missing = false;
    bool leftOut = false;
    bool operator==(const RefusedSettingsLine&) const = default;
};

struct SettingsReadResult {
    bool ok = false; // every line read
    std::vector<RefusedSettingsLine> refused; // in file order; empty when the file cannot be opened
    std::string fileError; // the file and the reason when it could not be read at all
};

// The most a settings file of 32 lines can sensibly hold; a larger file is
// refused before it is read.
inline constexpr std::size_t kSettingsFileMaxBytes = 64 * 1024;

// AppPath + the file name.
std::string SettingsFilePath(const std::string& appPath);

// Reads the file into the store line by line. A line the reader cannot take
// (a missing line or item, a value that is no number or lies outside its
// box's range, a list index the list does not hold) is refused and its
// control keeps what it held; every other line is read. A line left out of
// the file is told by the label of the line that stands in its place, which
// names a later line: that line is refused as left out, and the later lines
// are read into their own controls. A pair of temperatures out of the order
// OK keeps them in is refused whole, both boxes keeping what they held. An
// office index 3 to 5 appends the entries of the hidden key Ctrl+A that it
// needs.
SettingsReadResult ReadSettingsFile(const std::string& path, SettingsStore& store, const SettingsListSelected& selected);
// The same from the file's bytes.
SettingsReadResult ParseSettingsFile(const std::string& bytes, SettingsStore& store, const SettingsListSelected& selected);

// The lines refused, one a line of text in the language (0 Russian, 1
// English), each naming the line's number, its label and what it held.
std::string RefusedLinesText(const std::vector<RefusedSettingsLine>& refused, int langEng);

// A text without double quotes and line breaks, which a text item of the
// file cannot hold; typed texts and written values pass through it.
std::string SettingsEntryText(std::string_view typed);

// The file's bytes for the store's present values. A double quote or a line
// break in a text value would corrupt the file, so they are left out.
std::string SettingsFileBytes(const SettingsStore& store);

// Writes the file whole (through a temporary file and a rename).
FileWriteResult WriteSettingsFile(const std::string& path, const SettingsStore& store);

} // namespace qo
