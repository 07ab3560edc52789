#include "MessageBoxPrompt.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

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

// The width a message box needs for its caption in a title bar.
int CaptionRoom(const QString& caption)
{
    // Title bars commonly set their caption in bold; besides the caption a
    // title bar holds the window's icon and its three buttons.
    constexpr int kTitleBarControls = 160;
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(caption) + kTitleBarControls;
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
    // A box sized to a short text would cut its caption: a row as wide as
    // the caption's title bar keeps it whole.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(CaptionRoom(title), 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0,
                      1, grid->columnCount());
    // Esc and the close box answer with the box's cancelling button (No for Yes/No).
    return AnswerOf(box.exec());
}

} // namespace qo::gui
