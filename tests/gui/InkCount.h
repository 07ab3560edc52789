#pragma once
// The ink of a rendered picture by the colours the drawings use: pure red
// (the selection), pure blue (numbers and arrows), orange (tile pictograms)
// and anything dark (lines and texts).
#include <QColor>
#include <QImage>

namespace qo::test {

struct InkCount {
    int dark = 0, red = 0, blue = 0, orange = 0;
};

inline InkCount InkCountOf(const QImage& image)
{
    InkCount ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (p.red() > 200 && p.green() < 80 && p.blue() < 80) ++ink.red;
            else if (p.blue() > 200 && p.red() < 80 && p.green() < 80) ++ink.blue;
            else if (p.red() > 200 && p.green() > 100 && p.green() < 160 && p.blue() < 60) ++ink.orange;
            else if (p.lightness() < 100) ++ink.dark;
        }
    return ink;
}

} // namespace qo::test
