#pragma once
// The print column of the sheets: the font's average character width, the
// weighted mean of the lower-case letters and the blank by their frequency
// in text, as the fonts' own tables define it, measured on the target
// device; kept per font, since every tab asks for it.
#include <map>
#include <tuple>

#include "platform/Canvas.h"

namespace qo {

class AverageCharWidth {
public:
    // The width in c's user units for c's current font.
    double Of(const Canvas& c) const;

private:
    using FontKey = std::tuple<std::string, double, bool, double, int>;
    mutable std::map<FontKey, double> widths_;
};

} // namespace qo
