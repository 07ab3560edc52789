/*
 * Checks a rendered image against a stored PNG reference. Compare converts both images to RGB32
 * and walks them pixel by pixel. It counts a pixel as changed when any channel differs by more
 * than kShadeTolerance, and paints a difference picture as it goes. Mismatch loads the reference,
 * or overwrites it when QO_UPDATE_REFERENCES is set. On a failure it writes the render and the
 * difference picture to the output directory and returns the message that MismatchWithReference
 * hands back as a std::string.
 */
#include "ReferencePicture.h"

#include <QColor>
#include <cstdlib>

namespace qo::test {

namespace {

QString ReferencePath(const QString& name) { return QStringLiteral(QO_REFERENCE_DIR "/") + name + QStringLiteral(".png"); }
QString OutputPath(const QString& name) { return QStringLiteral(QO_TEST_OUTPUT_DIR "/") + name; }

bool Changed(QRgb a, QRgb b)
{
    // Each channel is judged alone. For example, green 200 against 250 differs by 50, which is
    // over 48, so the pixel counts as changed.
    return std::abs(qRed(a) - qRed(b)) > kShadeTolerance || std::abs(qGreen(a) - qGreen(b)) > kShadeTolerance ||
           std::abs(qBlue(a) - qBlue(b)) > kShadeTolerance;
}

QRgb Faded(QRgb p)
{
    // qGray/4 is at most 63, so unchanged pixels fall between 192 (black) and 255 (white). This
    // keeps them pale beside the pure red changed pixels.
    const int grey = 192 + qGray(p) / 4;
    return qRgb(grey, grey, grey);
}

} // namespace

PictureDifference Compare(const QImage& reference, const QImage& render)
{
    PictureDifference d;
    d.sameSize = reference.size() == render.size();
    // On a size mismatch, changedPixels stays 0 and picture stays null, so callers must test
    // sameSize first.
    if (!d.sameSize) return d;
    const QImage a = reference.convertToFormat(QImage::Format_RGB32);
    const QImage b = render.convertToFormat(QImage::Format_RGB32);
    d.picture = QImage(a.size(), QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(d.picture.scanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const bool changed = Changed(ra[x], rb[x]);
            d.changedPixels += changed;
            out[x] = changed ? qRgb(255, 0, 0) : Faded(ra[x]);
        }
    }
    return d;
}

namespace {

QString Mismatch(const QImage& render, const QString& name)
{
    // Any value of the variable counts. The check then passes unless the file cannot be written.
    if (std::getenv("QO_UPDATE_REFERENCES")) {
        return render.save(ReferencePath(name)) ? QString() : QStringLiteral("cannot write ") + ReferencePath(name);
    }
    const QImage reference(ReferencePath(name));
    if (reference.isNull())
        return QStringLiteral("no reference picture ") + ReferencePath(name) +
               QStringLiteral(" (render it with QO_UPDATE_REFERENCES=1)");
    const PictureDifference d = Compare(reference, render);
    if (d.sameSize && d.changedPixels <= kChangedPixelsAllowed) return {};
    const QString renderPath = OutputPath(name + QStringLiteral("-render.png"));
    // The render is saved before the failure is told apart, so both the size and the pixel
    // messages can point to it.
    render.save(renderPath);
    if (!d.sameSize)
        return QStringLiteral("%1: the render is %2x%3, the reference %4x%5; render in %6")
            .arg(name).arg(render.width()).arg(render.height()).arg(reference.width()).arg(reference.height()).arg(renderPath);
    const QString differencePath = OutputPath(name + QStringLiteral("-difference.png"));
    d.picture.save(differencePath);
    return QStringLiteral("%1: %2 pixels changed (%3 allowed); render in %4, difference in %5")
        .arg(name).arg(d.changedPixels).arg(kChangedPixelsAllowed).arg(renderPath, differencePath);
}

} // namespace

std::string MismatchWithReference(const QImage& render, const QString& name) { return Mismatch(render, name).toStdString(); }

} // namespace qo::test
