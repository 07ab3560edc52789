#pragma once
// The key filter of the number boxes: a typed character that leaves a text
// the box does not accept is taken back, as Backspace at the caret would
// take it, and the shortened text is checked again. Texts are UTF-8; the
// caret is a byte offset at a character boundary.
#include <functional>
#include <string>

namespace qo {

// A number box keeps no blank: a blank typed or pasted into it is a
// digit-group mark ("2 500"), so it is taken out first, wherever it stands,
// and the digits after it join the number. Then the character before the
// caret is removed while `accept` refuses the text and a character is left
// before the caret; `removed` runs after each removal (each is a change of
// the box of its own). Returns the caret.
int FilterKeys(std::string& text, int caret, const std::function<bool(const std::string&)>& accept,
               const std::function<void()>& removed = {});

// Takes every blank (space, no-break space, narrow no-break space) out of
// the text; returns the caret, moved back by what went before it.
int DropBlanks(std::string& text, int caret);
std::string WithoutBlanks(std::string text);

// The text is a number (either decimal separator; empty is none).
bool IsNumberText(const std::string& text);

} // namespace qo
