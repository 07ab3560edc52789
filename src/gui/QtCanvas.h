#pragma once
// The canvas on a Qt paint device: a widget, an image, a printer or a PDF
// writer. The user scale is mapped onto the device's rectangle here, so pen
// widths and fonts stay in device pixels and points whatever the scale.
#include <QImage>
#include <QPainter>
#include <functional>
#include <string>

#include "platform/Canvas.h"

namespace qo {

class QtCanvas : public Canvas {
public:
    // The pictures that PaintPicture names; an unknown name gives a null image.
    using PictureSource = std::function<QImage(const std::string& name)>;

    // Paints on device until the canvas is destroyed.
    explicit QtCanvas(QPaintDevice& device, PictureSource pictures = {});

    // False when the device could not be opened for painting (a printer or
    // file that refused).
    bool Active() const { return painter_.isActive(); }

protected:
    void DrawClear() override;
    void DrawLine(double x1, double y1, double x2, double y2, Colour colour) override;
    void DrawBox(double x1, double y1, double x2, double y2, Colour colour, BoxKind kind) override;
    void DrawCircle(double x, double y, double radius, Colour colour) override;
    void DrawPoint(double x, double y, Colour colour) override;
    void DrawText(double x, double y, const std::string& text) override;
    void DrawPicture(const std::string& picture, double x, double y, double width, double height) override;
    double DeviceTextWidth(const std::string& text) const override;
    double DeviceLineHeight() const override;

private:
    QPointF Device(double x, double y) const { return {DeviceX(x), DeviceY(y)}; }
    QRectF DeviceBox(double x1, double y1, double x2, double y2) const;
    // Pen of the canvas in colour, and the brush of its fill.
    void UsePen(Colour colour);
    void UseFill();
    QFont DeviceFont() const;

    QPaintDevice& device_;
    QPainter painter_;
    PictureSource pictures_;
};

} // namespace qo
