#pragma once
// Qt's own texts (the buttons of message boxes, the file and print dialogs)
// in the program's language: Russian loads Qt's Russian translation, English
// keeps Qt's built-in English.
namespace qo::gui {

// Installs or removes Qt's Russian translation for the language flag. False
// when Russian is asked for and the translation is not installed.
bool UseQtTranslations(int langEng);

} // namespace qo::gui
