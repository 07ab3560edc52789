#include "SectionPictogram.h"

#include <QPainter>
#include <QPainterPath>

namespace qo {
namespace {

const QColor kCasing(230, 230, 230);
const QColor kLine(240, 240, 240);
const QColor kHot(220, 60, 40);
const QColor kCold(60, 140, 230);

void DrawFilter(QPainter& g, const QRectF& r)
{
    QPainterPath zigzag;
    const int teeth = 6;
    zigzag.moveTo(r.left() + r.width() * 0.3, r.top());
    for (int k = 1; k <= teeth; ++k)
        zigzag.lineTo(r.left() + r.width() * (k % 2 ? 0.7 : 0.3), r.top() + r.height() * k / teeth);
    g.setPen(QPen(kLine, 2));
    g.drawPath(zigzag);
}

void DrawCoil(QPainter& g, const QRectF& r, const QColor& colour, bool plus, bool freon)
{
    g.setPen(QPen(colour, 2));
    g.drawRect(r.adjusted(r.width() * 0.2, 0, -r.width() * 0.2, 0));
    g.drawLine(QPointF(r.left() + r.width() * 0.2, r.bottom()), QPointF(r.right() - r.width() * 0.2, r.top()));
    const QPointF c = r.center();
    const double s = r.width() * 0.12;
    g.drawLine(QPointF(c.x() - s, c.y() + r.height() * 0.3), QPointF(c.x() + s, c.y() + r.height() * 0.3));
    if (plus) g.drawLine(QPointF(c.x(), c.y() + r.height() * 0.3 - s), QPointF(c.x(), c.y() + r.height() * 0.3 + s));
    if (freon) g.drawEllipse(QPointF(c.x(), c.y() - r.height() * 0.3), s, s);
}

void DrawFan(QPainter& g, const QRectF& r)
{
    const double radius = std::min(r.width(), r.height()) * 0.4;
    const QPointF c = r.center();
    g.setPen(QPen(kLine, 2));
    g.drawEllipse(c, radius, radius);
    QPolygonF blade;
    blade << QPointF(c.x() - radius * 0.6, c.y() - radius * 0.6) << QPointF(c.x() + radius * 0.7, c.y())
          << QPointF(c.x() - radius * 0.6, c.y() + radius * 0.6);
    g.drawPolygon(blade);
}

void DrawSilencer(QPainter& g, const QRectF& r)
{
    g.setPen(QPen(kLine, 2));
    for (int k = 1; k <= 3; ++k) {
        const double x = r.left() + r.width() * k / 4;
        g.drawRect(QRectF(x - r.width() * 0.06, r.top() + r.height() * 0.1, r.width() * 0.12, r.height() * 0.8));
    }
}

void DrawMixing(QPainter& g, const QRectF& r)
{
    g.setPen(QPen(kLine, 2));
    const QPointF c = r.center();
    g.drawLine(QPointF(r.left(), c.y()), QPointF(r.right(), c.y()));
    g.drawLine(QPointF(c.x(), r.top()), c);
    g.drawLine(QPointF(r.right() - r.width() * 0.15, c.y() - r.height() * 0.08), QPointF(r.right(), c.y()));
    g.drawLine(QPointF(r.right() - r.width() * 0.15, c.y() + r.height() * 0.08), QPointF(r.right(), c.y()));
}

void DrawRecuperator(QPainter& g, const QRectF& r, bool rotor)
{
    g.setPen(QPen(kLine, 2));
    const double side = std::min(r.width(), r.height()) * 0.8;
    const QRectF box(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    if (rotor) {
        g.drawEllipse(box);
    } else {
        g.drawRect(box);
    }
    g.drawLine(box.topLeft(), box.bottomRight());
    g.drawLine(box.bottomLeft(), box.topRight());
}

void DrawHumidifier(QPainter& g, const QRectF& r)
{
    g.setPen(QPen(kCold, 2));
    g.setBrush(kCold);
    for (int k = 0; k < 3; ++k) g.drawEllipse(QPointF(r.center().x(), r.top() + r.height() * (k + 1) / 4), 5, 5);
    g.setBrush(Qt::NoBrush);
}

void DrawDamper(QPainter& g, const QRectF& r)
{
    g.setPen(QPen(kLine, 2));
    for (int k = 1; k <= 4; ++k) {
        const double y = r.top() + r.height() * k / 5;
        g.drawLine(QPointF(r.left() + r.width() * 0.3, y - r.height() * 0.06),
                   QPointF(r.right() - r.width() * 0.3, y + r.height() * 0.06));
    }
}

void DrawSymbol(QPainter& g, Symbol s, const QRectF& r)
{
    switch (s) {
    case Symbol::Filter: DrawFilter(g, r); break;
    case Symbol::Heater: DrawCoil(g, r, kHot, true, false); break;
    case Symbol::WaterCooler: DrawCoil(g, r, kCold, false, false); break;
    case Symbol::FreonCooler: DrawCoil(g, r, kCold, false, true); break;
    case Symbol::Fan: DrawFan(g, r); break;
    case Symbol::Silencer: DrawSilencer(g, r); break;
    case Symbol::Mixing: DrawMixing(g, r); break;
    case Symbol::Recuperator: DrawRecuperator(g, r, false); break;
    case Symbol::Rotor: DrawRecuperator(g, r, true); break;
    case Symbol::Humidifier: DrawHumidifier(g, r); break;
    case Symbol::Damper: DrawDamper(g, r); break;
    case Symbol::Empty: break;
    }
}

} // namespace

QImage PaintSectionPicture(const Pictogram& p, Rgb background)
{
    QImage image(kPictureSize, kPictureSize, QImage::Format_RGB32);
    image.fill(QColor(background.r, background.g, background.b));
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    const double margin = 20;
    const double full = kPictureSize - 2 * margin;
    // One tier is the lower half of a two-tier casing; the upper tier its upper half.
    QRectF casing(margin, margin + full / 4, full, full / 2);
    if (p.twoTier) casing = QRectF(margin + full / 4, margin, full / 2, full);
    else if (p.upperTier) casing.moveTop(margin);
    g.setPen(QPen(kCasing, 3));
    g.drawRect(casing);
    if (p.twoTier) g.drawLine(QPointF(casing.left(), casing.center().y()), QPointF(casing.right(), casing.center().y()));

    const int n = static_cast<int>(p.symbols.size());
    for (int k = 0; k < n; ++k) {
        QRectF cell = casing.adjusted(6, 6, -6, -6);
        if (p.twoTier) {
            cell.setHeight(cell.height() / 2 - 3);
            if (k > 0) cell.moveTop(casing.center().y() + 3);
        } else {
            cell.setWidth(cell.width() / n);
            cell.moveLeft(casing.left() + 6 + k * cell.width());
        }
        DrawSymbol(g, p.symbols[static_cast<std::size_t>(k)], cell);
    }
    if (p.twoTier && n == 1) DrawSymbol(g, p.symbols.front(), casing.adjusted(6, casing.height() / 2 + 3, -6, -6));
    return image;
}

} // namespace qo
