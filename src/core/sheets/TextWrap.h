#pragma once
// Long texts of the sheets broken into lines that keep within a width.
#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace qo {

// The text in lines no wider than `width` in the canvas's current font,
// broken after a blank or a plus sign (the joints of the section titles);
// blanks at a break are dropped. A part with no break in it that is wider
// than `width` keeps its own line. A text that fits is one line.
std::vector<std::string> WrapText(const Canvas& c, const std::string& text, double width);

} // namespace qo
