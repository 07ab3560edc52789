#pragma once
// What a window tells when a way out is refused because an entry box holds a
// value it cannot take: the box's name as the window shows it (its frame,
// its row and column captions, in the language shown) and the range its hint
// gives.
#include <QString>
#include <string>

#include "platform/Prompt.h"
#include "texts/EntryTexts.h"

class QLineEdit;

namespace qo::gui {

// "Frame: row caption, column caption", from the layout the box stands in;
// the captions it has, or its hint without them.
QString BoxCaption(const QLineEdit* box);

// The message of the refused box in the language (0 Russian, 1 English).
std::string RefusedEntryText(const QLineEdit* box, int langEng);

// Shows that message with the exclamation icon.
void TellRefusedEntry(Prompt& prompt, const QLineEdit* box, int langEng);
// The same with the numbers the box's check takes, where its hint does not
// give them.
void TellRefusedEntry(Prompt& prompt, const QLineEdit* box, const NumberBounds& bounds, int langEng);

} // namespace qo::gui
