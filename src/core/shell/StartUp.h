#pragma once
// Start-up and exit of the program.
#include <string>

#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// What start-up asks of the windows and the desktop.
class StartUpWindows {
public:
    virtual ~StartUpWindows() = default;
    virtual bool AnotherInstanceRunning() = 0;
    virtual void SetHelpFile(const std::string& helpFile) = 0;
    // The language switch; its first use loads the settings window with the
    // settings file. False: the settings could not be read and the settings
    // window's own failure path has run; the program ends.
    virtual bool LanguageSwitch() = 0;
    // The unit-family switch; false: the default family could not be loaded.
    virtual bool mnuU_Click(int index) = 0;
};

enum class StartUpResult { Ready, AlreadyRunning, SettingsFailed, DatabaseFailed };

inline constexpr const char* kAlreadyRunningText = "Программа уже запущена!";

// The start-up sequence before the main window is first shown: loading
// flags, the single-instance check, the program folder and help file, the
// settings and language, the edition, and the default unit family. Anything
// but Ready means the program ends without showing the main window; the
// message has been shown.
StartUpResult Form_Load(Model& m, Prompt& prompt, const std::string& appPath, StartUpWindows& windows);

// The exit question "Выйти из программы?" (Yes and No), asked only when the
// unit has unsaved changes (unit/UnsavedChanges.h), as Open and New ask: a
// run or a chart enables Save but leaves nothing to lose. True: the program
// ends.
bool Form_Unload(const Model& m, Prompt& prompt);

} // namespace qo
