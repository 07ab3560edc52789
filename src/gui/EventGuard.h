#pragma once
// The net under every window event: an exception that escapes a handler is
// caught where the application dispatches the event, reported with the name
// of the operation that ran, and the program goes on with its unit.
#include <QApplication>
#include <functional>
#include <stdexcept>
#include <string>

namespace qo {

// An exception that left a named operation (a menu command, a family
// switch); the original is nested in it.
class OperationFailure : public std::runtime_error {
public:
    explicit OperationFailure(const std::string& operation) : std::runtime_error(operation) {}
    const std::string Operation() const { return what(); }
};

// Runs `operation` under `name`: whatever it throws reaches the guard with the name.
template <typename Operation>
void RunNamed(const std::string& name, Operation&& operation)
{
    try {
        operation();
    } catch (...) {
        std::throw_with_nested(OperationFailure(name));
    }
}

class GuardedApplication : public QApplication {
public:
    // Receives the operation's name (else the receiving control's) and the error.
    using Report = std::function<void(const std::string& operation, const std::string& what)>;

    GuardedApplication(int& argc, char** argv);
    void SetReport(Report report) { report_ = std::move(report); }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    Report report_;
};

} // namespace qo
