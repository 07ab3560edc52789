#include "shell/SettingsOperations.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "model/Settings.h"
#include "numbers/Numbers.h"
#include "program/Editions.h"
#include "texts/Captions.h"
#include "texts/LangText.h"
#include "shell/LanguageSwitch.h"
#include "settings/SettingsChecks.h"
#include "settings/SettingsFields.h"
#include "unit/UnsavedChanges.h"

namespace qo {

namespace {

const char* const kExtraDriveMethods[] = {"Дросселирование  сети или изменение зазора", "Шкивы"};

const char* const kReadFailedMessage =
    "Проверьте ваши параметры по умолчанию в настройках программы! И перезапустите программу!";

const LangText kWriteFailed = {"Не удалось записать файл настроек!", "The settings file could not be written!"};
const LangText kOldFileKept = {"Прежний файл настроек не изменён.", "The previous settings file is unchanged."};

// The default text of each box, in the order the defaults button puts them.
struct DefaultText {
    std::string_view control;
    float value;
};
const DefaultText kDefaultTexts[] = {
    {"Text3", 10}, {"Text4", 10}, {"Text16", 5}, {"Text15", 8}, {"Text20", 5}, {"Text19", 5},
    {"Text2", -28}, {"Text5", 18}, {"Text7", 95}, {"Text6", 70}, {"Text11", 28.5f}, {"Text10", 20},
    {"Text13", 43}, {"Text8", 7}, {"Text9", 12}, {"Text12", 5}, {"Text14", 25}, {"Text17", 200},
    {"Text18", 100},
};

const LangText kOfficeKept = {
    "В редакции выбранного офиса нет установки, открытой сейчас: пока она открыта, офис не изменён.",
    "The edition of the office chosen has no unit such as the one open: while it is open, the office is not changed."};

int& ListIndex(SettingsStore& s, SettingsList list)
{
    switch (list) {
    case SettingsList::DuctShape: return s.Combo1;
    case SettingsList::Office: return s.Combo2;
    case SettingsList::Language: break;
    }
    return s.Combo3;
}

void RunListHandler(Model& m, SettingsList list, ShellWindows& windows)
{
    switch (list) {
    case SettingsList::DuctShape: NastrCombo1Click(m); return;
    case SettingsList::Office: NastrCombo2Click(m, windows); return;
    case SettingsList::Language: NastrCombo3Click(m, windows); return;
    }
}

// The unit kept belongs to the edition the main window shows, which a
// choice of an office whose edition lacks it leaves in force
// (shell/EditionChange.h): the office list goes back to that edition's
// office, and the user is told why. An office of that edition itself (one
// of its firm's offices) is in force already and stays chosen.
void KeepTheOfficeOfTheUnit(Model& m, Prompt& prompt, ShellWindows& windows)
{
    if (CurrentEdition(m).Index == m.view.main.Image1Logo) return;
    NastrSelect(m, SettingsList::Office, m.view.main.Image1Logo, windows);
    prompt.Show(kOfficeKept.In(m.unit.LangEng), PromptIcon::Exclamation);
}

} // namespace

SettingsReadResult NastrFormLoad(Model& m, Prompt& prompt, ShellWindows& windows)
{
    m.view.settings = SettingsStore{};
    m.view.settings.Text11 = SingleText(28.5f); // as built, in the system's number format
    m.view.settings.Combo2List = OfficeEntries();
    NastrSelect(m, SettingsList::Office, 0, windows);
    NastrSelect(m, SettingsList::DuctShape, 2, windows);
    return NastrFormActivate(m, prompt, windows);
}

SettingsReadResult NastrFormActivate(Model& m, Prompt& prompt, ShellWindows& windows)
{
    const SettingsReadResult read = ReadSettingsFile(SettingsFilePath(m.unit.AppPath), m.view.settings,
        [&](SettingsList list) { RunListHandler(m, list, windows); });
    if (read.ok) {
        NastrCombo3Click(m, windows);
    } else {
        // The language list shows the language in force when the file chose
        // none, so that OK writes no list without an entry.
        if (m.view.settings.Combo3 < 0) m.view.settings.Combo3 = m.unit.LangEng;
        // A file that could not be read at all is named with the reason, the
        // lines refused with their numbers and values.
        std::string cause = read.fileError;
        if (!read.refused.empty()) cause = RefusedLinesText(read.refused, m.unit.LangEng);
        prompt.Show(kReadFailedMessage + (cause.empty() ? std::string() : "\n" + cause), PromptIcon::Exclamation);
    }
    return read;
}

void NastrSelect(Model& m, SettingsList list, int index, ShellWindows& windows)
{
    int& current = ListIndex(m.view.settings, list);
    if (current == index) return;
    current = index;
    RunListHandler(m, list, windows);
}

void NastrCombo1Click(Model& m)
{
    if (m.view.settings.Combo1 >= 0) m.unit.ChanMode = CByte(m.view.settings.Combo1);
}

void NastrCombo2Click(Model& m, ShellWindows& windows)
{
    if (m.view.settings.Combo2 < 0) return;
    m.unit.OfficeIdx = CByte(m.view.settings.Combo2);
    windows.StartProg();
}

SettingsOkResult NastrCommand1Click(Model& m, Prompt& prompt, ShellWindows& windows)
{
    if (const auto refusal = CheckSettingsForOk(m.view.settings, m.unit.LangEng)) {
        prompt.Show(refusal->message, PromptIcon::Exclamation);
        return {false, refusal->control};
    }
    // A unit the edition of the office chosen lacks is replaced or kept
    // before anything is written: kept, it keeps the office of its edition.
    const DuctShape shape = Settings(m.view.settings).ChannelDuctShape();
    std::optional<bool> replace;
    if (!OffersUnit(CurrentEdition(m), m)) {
        replace = shape != DuctShape::None && MayReplaceUnit(m, prompt, UnitReplacement::DuctLineSettings);
        if (!*replace) KeepTheOfficeOfTheUnit(m, prompt, windows);
    }
    const std::string file = SettingsFilePath(m.unit.AppPath);
    const FileWriteResult written = WriteSettingsFile(file, m.view.settings);
    if (!written.ok) {
        // The settings still apply to this session. A failed write leaves a
        // settings file as it was; where there is none (its folder gone)
        // nothing is said of it.
        std::string text = std::string(kWriteFailed.In(m.unit.LangEng)) + "\n" + written.error;
        std::error_code ec;
        if (std::filesystem::exists(file, ec)) text += "\n" + std::string(kOldFileKept.In(m.unit.LangEng));
        prompt.Show(text, PromptIcon::Exclamation);
    }
    // The duct-line family of the chosen shape replaces the unit; unsaved
    // work is replaced only when the user agrees, and a unit that stays
    // keeps its lists.
    if (!replace) replace = shape != DuctShape::None && MayReplaceUnit(m, prompt, UnitReplacement::DuctLineSettings);
    if (*replace) windows.mnuU_Click(shape == DuctShape::Round ? 7 : 3);
    windows.StartProg();
    return {true, {}};
}

void NastrCommand2Click(Model& m, ShellWindows& windows)
{
    for (std::string& line : m.view.settings.Text1) line.clear();
    m.view.settings.Check2 = 0;
    m.view.settings.Check3 = 0;
    NastrSelect(m, SettingsList::DuctShape, 2, windows);
    NastrSelect(m, SettingsList::Office, 0, windows);
    for (const DefaultText& d : kDefaultTexts) *SettingsText(m.view.settings, d.control) = SingleText(d.value);
    m.view.settings.Check1 = 0;
    NastrSelect(m, SettingsList::Language, 0, windows);
}

void NastrAppendOffice(Model& m)
{
    if (m.view.settings.Combo2List.size() < kMaxOfficeEntries) m.view.settings.Combo2List.push_back(kAppendedOfficeEntry);
}

void NastrAddDriveMethods(Model& m)
{
    std::vector<std::string>& methods = m.view.props.Combo2.List;
    if (methods.size() < 4) methods.insert(methods.end(), std::begin(kExtraDriveMethods), std::end(kExtraDriveMethods));
}

} // namespace qo
