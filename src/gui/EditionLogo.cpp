#include "EditionLogo.h"

#include <QFont>
#include <QPainter>

#include "shell/Editions.h"

namespace qo {

QPixmap EditionLogo(int edition)
{
    const Edition& e = EditionOf(edition);
    QPixmap logo(132, 40);
    logo.fill(Qt::white);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(e.Colour.r, e.Colour.g, e.Colour.b);
    p.setPen(QPen(ink, 3));
    p.drawRect(QRectF(1.5, 1.5, logo.width() - 3, logo.height() - 3));
    QFont font(QStringLiteral("Sans"));
    font.setBold(true);
    font.setPixelSize(20);
    p.setFont(font);
    p.drawText(logo.rect(), Qt::AlignCenter, QString::fromLatin1(e.Firm));
    return logo;
}

} // namespace qo
