#pragma once
// Acts on the modal windows of a command as they come up, in order, as a
// user would: each step waits for the window of its name (a step without a
// name takes whatever window comes up) to be in front.
#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

namespace qo::test {

class ModalSteps {
public:
    using Act = std::function<void(QWidget*)>;
    explicit ModalSteps(std::vector<std::pair<QString, Act>> steps) : steps_(std::move(steps))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start(5);
    }
    bool AllTaken() const { return next_ == steps_.size(); }

private:
    void Poll()
    {
        QWidget* window = QApplication::activeModalWidget();
        if (next_ == steps_.size() || window == nullptr) return;
        if (!steps_[next_].first.isEmpty() && window->objectName() != steps_[next_].first) return;
        // A user works a window once it is in front.
        if (QApplication::activeWindow() != window) return;
        // The act may open a window of its own: it runs outside this poll.
        QTimer::singleShot(0, [window, act = steps_[next_].second] { act(window); });
        ++next_;
    }

    std::vector<std::pair<QString, Act>> steps_;
    std::size_t next_ = 0;
    QTimer timer_;
};

} // namespace qo::test
