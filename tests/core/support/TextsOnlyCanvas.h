#pragma once
// A recording canvas that keeps the texts alone, for the checks that read
// no line, point, circle or box: a chart or a drawing paints thousands of
// them, each recorded with the whole state it was drawn in.
#include "platform/RecordingCanvas.h"

namespace qo::test {

template <typename Recording = RecordingCanvas>
class TextsOnly : public Recording {
public:
    using Recording::Recording;

protected:
    void DrawLine(double, double, double, double, Colour) override {}
    void DrawBox(double, double, double, double, Colour, BoxKind) override {}
    void DrawCircle(double, double, double, Colour) override {}
    void DrawPoint(double, double, Colour) override {}
};

} // namespace qo::test
