#pragma once
// Looking for primitives on a recording canvas by where they were drawn.
#include <cmath>
#include <string>

#include "platform/RecordingCanvas.h"

namespace qo::test {

inline bool Near(double a, double b) { return std::abs(a - b) < 0.01; }

// The first primitive of a kind with the given points (either way round for
// a line), or nullptr.
inline const Drawn* FindShape(const RecordingCanvas& c, Primitive kind, double x1, double y1, double x2, double y2)
{
    for (const Drawn& d : c.Recorded()) {
        if (d.kind != kind) continue;
        if (Near(d.x1, x1) && Near(d.y1, y1) && Near(d.x2, x2) && Near(d.y2, y2)) return &d;
        if (kind == Primitive::Line && Near(d.x1, x2) && Near(d.y1, y2) && Near(d.x2, x1) && Near(d.y2, y1)) return &d;
    }
    return nullptr;
}

inline const Drawn* FindLine(const RecordingCanvas& c, double x1, double y1, double x2, double y2)
{
    return FindShape(c, Primitive::Line, x1, y1, x2, y2);
}

inline const Drawn* FindBox(const RecordingCanvas& c, double x1, double y1, double x2, double y2)
{
    return FindShape(c, Primitive::Box, x1, y1, x2, y2);
}

inline const Drawn* FindCircle(const RecordingCanvas& c, double x, double y, double radius)
{
    for (const Drawn& d : c.Recorded())
        if (d.kind == Primitive::Circle && Near(d.x1, x) && Near(d.y1, y) && Near(d.radius, radius)) return &d;
    return nullptr;
}

inline const Drawn* FindPicture(const RecordingCanvas& c, const std::string& name)
{
    for (const Drawn& d : c.Recorded())
        if (d.kind == Primitive::Picture && d.text == name) return &d;
    return nullptr;
}

} // namespace qo::test
