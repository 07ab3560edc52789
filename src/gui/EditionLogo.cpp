/*
 * Paints edition logos in memory. EditionLogo draws the edition's firm name, bold and centred,
 * inside a 3-px frame in the edition's colour on white, at the fixed logo size. PaintLogo fills an
 * image with a background colour and writes the firm name in white across a band a quarter of the
 * way down.
 */
#include "EditionLogo.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include "program/Editions.h"

namespace qo {

QPixmap EditionLogo(int edition)
{
    const Edition& e = EditionOf(edition);
    QPixmap logo(kEditionLogoWidth, kEditionLogoHeight);
    logo.fill(Qt::white);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(e.Colour.r, e.Colour.g, e.Colour.b);
    p.setPen(QPen(ink, 3));
    // The rectangle is inset by half the 3-px pen width, so the whole stroke lies inside the
    // pixmap.
    p.drawRect(QRectF(1.5, 1.5, logo.width() - 3, logo.height() - 3));
    QFont font(QStringLiteral("Sans"));
    font.setBold(true);
    font.setPixelSize(20);
    p.setFont(font);
    p.drawText(logo.rect(), Qt::AlignCenter, QString::fromLatin1(e.Firm));
    return logo;
}

QImage PaintLogo(const QString& firm, Rgb background, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(background.r, background.g, background.b));
    QPainter g(&image);
    g.setRenderHint(QPainter::TextAntialiasing);
    QFont font = g.font();
    font.setBold(true);
    // The text is a sixth of the height. For example, height 120 gives 20-px text in the band from
    // y 30 to y 60.
    font.setPixelSize(height / 6);
    g.setFont(font);
    g.setPen(Qt::white);
    g.drawText(QRectF(0, height / 4.0, width, height / 4.0), Qt::AlignCenter, firm);
    return image;
}

} // namespace qo
