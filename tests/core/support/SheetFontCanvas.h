#pragma once
// A recording canvas that measures text with the advance widths and line
// height of the fonts the sheets are printed in: "Arial" as Liberation Sans,
// "Times new roman cyr" as Liberation Serif (Debian fonts-liberation2, read
// from their TrueType files), regular or bold. Layout tests on it see the
// widths a printed page has, where the fixed metrics of RecordingCanvas
// would hide a label wider than its tab.
#include <string>

#include "platform/RecordingCanvas.h"

namespace qo::test {

// True when the font files are installed (scripts/setup.sh installs them).
bool SheetFontsInstalled();

class SheetFontCanvas : public RecordingCanvas {
public:
    // A device of `dotsPerInch` (the recording pages: 15 twips a pixel).
    SheetFontCanvas(int deviceWidth, int deviceHeight, double dotsPerInch = 96)
        : RecordingCanvas(deviceWidth, deviceHeight), dotsPerInch_(dotsPerInch)
    {
    }

protected:
    double DeviceTextWidth(const std::string& text) const override;
    double DeviceLineHeight() const override;

private:
    double dotsPerInch_;
};

} // namespace qo::test
