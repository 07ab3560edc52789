#pragma once
// A picture box: a widget with its back colour on which a core painter draws
// through a QtCanvas at every repaint. While it has the keys it shows a focus
// frame.
#include <QWidget>
#include <functional>

#include "QtCanvas.h"

namespace qo {

class CanvasPicture : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<void(Canvas&)>;

    explicit CanvasPicture(QWidget* parent = nullptr) : QWidget(parent) {}
    void SetPainter(Painter painter, QtCanvas::PictureSource pictures = {});
    // The picture painted at another size on its back colour, as an image
    // of `dpi` dots per inch (fonts keep their point sizes), by its own
    // painter or by the one given (with its own pictures).
    QImage Rendered(QSize size, double dpi) const;
    QImage Rendered(QSize size, double dpi, const Painter& painter) const;
    QImage Rendered(QSize size, double dpi, const Painter& painter, const QtCanvas::PictureSource& pictures) const;
    // During a paint of the widget: the focus frame, while it has the keys
    // (for a picture its owner paints itself).
    void PaintFocusFrame();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:

    Painter painter_;
    QtCanvas::PictureSource pictures_;
};

} // namespace qo
