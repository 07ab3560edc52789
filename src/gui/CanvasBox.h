#pragma once
// A widget whose picture core painting code draws on a canvas at each paint.
#include <QWidget>
#include <functional>

#include "platform/Canvas.h"

namespace qo::gui {

class CanvasBox : public QWidget {
public:
    using Painter = std::function<void(Canvas&)>;
    explicit CanvasBox(Painter painter, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painter painter_;
};

} // namespace qo::gui
