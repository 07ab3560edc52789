#include "QtProjectWindows.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>

namespace qo::gui {

QString DialogFilter(const std::string& filter)
{
    const QString text = QString::fromStdString(filter);
    return text.section(QLatin1Char('|'), 0, 0);
}

std::optional<std::string> QtProjectWindows::ChooseSaveFile(const std::string& filter)
{
    // The replace question is the program's own.
    const QString path = QFileDialog::getSaveFileName(parent_, {}, lastPath_, DialogFilter(filter), nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty()) return std::nullopt;
    lastPath_ = path;
    return path.toStdString();
}

std::optional<std::string> QtProjectWindows::ChooseOpenFile(const std::string& filter)
{
    const QString path = QFileDialog::getOpenFileName(parent_, {}, lastPath_, DialogFilter(filter));
    if (path.isEmpty()) return std::nullopt;
    lastPath_ = path;
    return path.toStdString();
}

void QtClipboard::SetText(const std::string& text) { QGuiApplication::clipboard()->setText(QString::fromStdString(text)); }

void QtClipboard::Clear() { QGuiApplication::clipboard()->clear(); }

bool QtClipboard::SetDrawing(const std::string& surface)
{
    const QImage picture = drawing_ ? drawing_(surface) : QImage();
    if (picture.isNull()) return false;
    QGuiApplication::clipboard()->setImage(picture);
    return true;
}

} // namespace qo::gui
