#pragma once
// An image control: shows a picture and reports clicks.
#include <QPixmap>
#include <QWidget>

namespace qo {

class ClickableImage : public QWidget {
    Q_OBJECT
public:
    explicit ClickableImage(QWidget* parent = nullptr) : QWidget(parent) {}
    void SetPicture(const QPixmap& picture);
    QSize sizeHint() const override { return picture_.size(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace qo
