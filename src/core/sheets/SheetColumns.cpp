/*
 * Measures a font's average character width on a canvas as the frequency-weighted mean of the
 * blank and the lower-case letters. The result is cached per font name, size, weight, scale width
 * and device width, so a change of scale or device measures again.
 */
#include "sheets/SheetColumns.h"

namespace qo {
namespace {

// The blank and the letters a to z with their weights per thousand.
struct Weighted {
    const char* text;
    int weight;
};

constexpr Weighted kLetterWeights[] = {
    {" ", 166}, {"a", 64}, {"b", 14}, {"c", 27}, {"d", 35}, {"e", 100}, {"f", 20}, {"g", 14}, {"h", 42},
    {"i", 63},  {"j", 3},  {"k", 6},  {"l", 35}, {"m", 20}, {"n", 56},  {"o", 56}, {"p", 17}, {"q", 4},
    {"r", 49},  {"s", 56}, {"t", 71}, {"u", 31}, {"v", 10}, {"w", 18},  {"x", 3},  {"y", 18}, {"z", 2}};

} // namespace

double AverageCharWidth::Of(const Canvas& c) const
{
    const FontKey key{c.font.name, c.font.size, c.font.bold, c.ScaleWidth(), c.DeviceWidth()};
    if (const auto found = widths_.find(key); found != widths_.end()) return found->second;
    double sum = 0;
    // The weights add up to 1000, so dividing by 1000 gives a true mean: if every glyph measured
    // 90 units, the result is 90.
    for (const Weighted& w : kLetterWeights) sum += w.weight * c.TextWidth(w.text);
    return widths_[key] = sum / 1000.0;
}

} // namespace qo
