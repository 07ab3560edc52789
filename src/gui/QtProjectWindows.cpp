/*
 * Shows the save and open file dialogs through one shared helper that differs only in accept and
 * file mode, and remembers the last chosen path so each dialog starts from it. Also puts text, or
 * a picture of a named drawing surface, on the system clipboard.
 */
#include "QtProjectWindows.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>

#include "FileDialogPlace.h"

namespace qo::gui {

QString DialogFilter(const std::string& filter)
{
    const QString text = QString::fromStdString(filter);
    // Keeps only the text before the first '|': for "Project (*.qo)|*.qo|" the dialog filter is
    // "Project (*.qo)".
    return text.section(QLatin1Char('|'), 0, 0);
}

namespace {

// The file the user chose in a file dialog that starts from `start`; empty
// when the dialog was left without one.
QString ChosenFile(QWidget* parent, const QString& start, const QString& filter, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, {}, start, filter);
    dialog.setAcceptMode(mode);
    // Saving accepts a name not yet on disk; opening requires a file that exists.
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The replace question is the program's own.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The dialog is placed beside the parent's "Frame1_Columns" child when the parent has one.
    if (parent != nullptr)
        if (const auto* columns = parent->findChild<QWidget*>(QStringLiteral("Frame1_Columns"))) PlaceBesideColumns(dialog, *columns);
    if (dialog.exec() != QDialog::Accepted) return {};
    // value(0) gives an empty string if the dialog returned no files, which callers read as no
    // choice.
    return dialog.selectedFiles().value(0);
}

} // namespace

std::optional<std::string> QtProjectWindows::ChooseSaveFile(const std::string& filter)
{
    const QString path = ChosenFile(parent_, lastPath_, DialogFilter(filter), QFileDialog::AcceptSave);
    if (path.isEmpty()) return std::nullopt;
    // A cancelled dialog leaves lastPath_ unchanged, so the next dialog still starts at the file
    // chosen last.
    lastPath_ = path;
    return path.toStdString();
}

std::optional<std::string> QtProjectWindows::ChooseOpenFile(const std::string& filter)
{
    const QString path = ChosenFile(parent_, lastPath_, DialogFilter(filter), QFileDialog::AcceptOpen);
    if (path.isEmpty()) return std::nullopt;
    lastPath_ = path;
    return path.toStdString();
}

void QtClipboard::SetText(const std::string& text) { QGuiApplication::clipboard()->setText(QString::fromStdString(text)); }

void QtClipboard::Clear() { QGuiApplication::clipboard()->clear(); }

bool QtClipboard::SetDrawing(const std::string& surface)
{
    // With no drawing callback the picture is null, so the clipboard is left untouched and false
    // is returned.
    const QImage picture = drawing_ ? drawing_(surface) : QImage();
    if (picture.isNull()) return false;
    QGuiApplication::clipboard()->setImage(picture);
    return true;
}

} // namespace qo::gui
