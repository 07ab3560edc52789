#pragma once
// A widget whose picture core painting code draws on a canvas at each paint.
#include <QWidget>
#include <functional>

#include "QtCanvas.h"

namespace qo::gui {

class CanvasBox : public QWidget {
public:
    using Painter = std::function<void(Canvas&)>;
    // `pictures` gives the pictures the painter pastes by name.
    explicit CanvasBox(Painter painter, QtCanvas::PictureSource pictures = {}, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painter painter_;
    QtCanvas::PictureSource pictures_;
};

} // namespace qo::gui
