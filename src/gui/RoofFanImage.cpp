/*
 * Paints, on demand, the one picture this source knows: a roof fan drawn at fixed pixel
 * coordinates onto a white image of the size the chart painter declares. Any other name gives a
 * null image.
 */
#include "RoofFanImage.h"

#include <QPainter>
#include <QPainterPath>

#include "charts/RoofFanPicturePainter.h"

namespace qo {
namespace {

// A roof fan standing on its base on a sloping roof: the housing, the cap
// and the air leaving sideways.
QImage RoofFan()
{
    // The shapes below use fixed coordinates reaching x 310 and y 240, whatever size the image is
    // declared with.
    QImage image(kRoofFanPictureWidth, kRoofFanPictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(230, 230, 230));
    p.drawPolygon(QPolygonF({QPointF(10, 230), QPointF(310, 170), QPointF(310, 200), QPointF(10, 240)}));   // roof
    p.drawRect(QRectF(120, 160, 80, 30));                                                                     // base
    p.setBrush(QColor(200, 205, 215));
    p.drawRect(QRectF(100, 90, 120, 70));                                                                     // housing
    QPainterPath cap;
    cap.moveTo(80, 90);
    cap.lineTo(240, 90);
    cap.lineTo(200, 55);
    cap.lineTo(120, 55);
    cap.closeSubpath();
    p.drawPath(cap);                                                                                          // cap
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(160, 125), 25, 25);                                                                 // wheel
    p.setPen(QPen(QColor(0, 0, 255), 2));
    // Side -1 draws the left arrow and 1 the right: each shaft runs from 70 to 90 pixels out from
    // the centre at x 160, so from 90 to 70 on the left and 230 to 250 on the right, and its two
    // 8-pixel barbs point back inward so the head faces outward.
    for (int side : {-1, 1}) {
        const double x = 160 + side * 90;
        p.drawLine(QPointF(160 + side * 70, 100), QPointF(x, 100));
        p.drawLine(QPointF(x, 100), QPointF(x - side * 8, 94));
        p.drawLine(QPointF(x, 100), QPointF(x - side * 8, 106));
    }
    return image;
}

} // namespace

QImage RoofFanPictures(const std::string& name)
{
    if (name == kRoofFanPicture) return RoofFan();
    return {};
}

} // namespace qo
