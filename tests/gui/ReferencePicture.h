#pragma once
// Compares a picture the program rendered with its reference picture in
// tests/gui/references. Shades may differ a little (smoothed edges); a line
// that moved or was lost changes more pixels than the tolerance allows. On a
// failure the render and a difference picture (the reference faded, the
// changed pixels red) are written into the build tree.
//
// When a drawing changes on purpose, render the references anew with
// QO_UPDATE_REFERENCES=1 in the environment and look at them before
// committing them.
#include <QImage>
#include <QString>
#include <string>

namespace qo::test {

struct PictureDifference {
    bool sameSize = false;
    int changedPixels = 0; // pixels whose colour differs by more than a shade
    QImage picture;        // the reference faded, the changed pixels red
};

// A pixel has changed when one of its colour channels differs by more than
// this; smoothing of edges and texts stays below it.
inline constexpr int kShadeTolerance = 48;
// The changed pixels a picture may have and still match: far fewer than a
// line of a drawing covers.
inline constexpr int kChangedPixelsAllowed = 16;

PictureDifference Compare(const QImage& reference, const QImage& render);

// Empty when the render matches the reference `name` (.png); else what
// failed and where the render and the difference picture were written.
std::string MismatchWithReference(const QImage& render, const QString& name);

} // namespace qo::test
