#include "MessageBoxPrompt.h"

#include <QApplication>
#include <QMessageBox>

namespace qo::gui {

namespace {

QMessageBox::Icon IconOf(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::Critical: return QMessageBox::Critical;
    case PromptIcon::Question: return QMessageBox::Question;
    case PromptIcon::Exclamation: return QMessageBox::Warning;
    case PromptIcon::Information: return QMessageBox::Information;
    case PromptIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case PromptButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case PromptButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case PromptButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

PromptAnswer AnswerOf(int button)
{
    switch (button) {
    case QMessageBox::Cancel: return PromptAnswer::Cancel;
    case QMessageBox::Yes: return PromptAnswer::Yes;
    case QMessageBox::No: return PromptAnswer::No;
    case QMessageBox::Retry: return PromptAnswer::Retry;
    default: return PromptAnswer::Ok;
    }
}

} // namespace

PromptAnswer MessageBoxPrompt::Ask(const PromptMessage& message)
{
    // No title of its own: the program's caption.
    QString title = QString::fromStdString(message.title);
    if (title.isEmpty()) title = programCaption_ ? QString::fromStdString(programCaption_()) : QApplication::applicationDisplayName();
    QMessageBox box(IconOf(message.icon), title, QString::fromStdString(message.text), ButtonsOf(message.buttons),
        QApplication::activeWindow());
    // With no window of the program behind it (a second start, a start-up
    // failure) the box comes in front of the windows already open.
    if (box.parentWidget() == nullptr) box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // Esc and the close box answer with the box's cancelling button (No for Yes/No).
    return AnswerOf(box.exec());
}

} // namespace qo::gui
