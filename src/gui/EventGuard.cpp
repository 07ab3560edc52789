/*
 * Catches any exception that escapes an event's dispatch, names the operation that ran (or else
 * the receiving control) and reports it with the innermost error's text, through the set callback
 * or else as a warning.
 */
#include "EventGuard.h"

#include <QDebug>
#include <exception>

namespace qo {
namespace {

// The text of an exception, looking through the operation it left.
std::string Describe(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const OperationFailure& failure) {
        try {
            // A failure that wraps another is described by the wrapped one, recursively, so the
            // root cause's text is what gets reported.
            std::rethrow_if_nested(failure);
        } catch (...) {
            return Describe(std::current_exception());
        }
        return failure.what();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

std::string ReceiverName(const QObject* receiver)
{
    if (!receiver) return "?";
    const QString name = receiver->objectName();
    // An object with no name of its own is named by its class.
    return (name.isEmpty() ? QString::fromLatin1(receiver->metaObject()->className()) : name).toStdString();
}

} // namespace

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    std::string operation;
    std::exception_ptr error;
    try {
        return QApplication::notify(receiver, event);
    } catch (const OperationFailure& failure) {
        // The name comes from the outermost failure.
        operation = failure.Operation();
        error = std::current_exception();
    } catch (...) {
        operation = ReceiverName(receiver);
        error = std::current_exception();
    }
    const std::string what = Describe(error);
    if (report_) report_(operation, what);
    else qWarning("Unexpected error in %s: %s", operation.c_str(), what.c_str());
    // The event counts as unhandled, and the program goes on with later events.
    return false;
}

} // namespace qo
