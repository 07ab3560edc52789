/*
 * Hands web and mail addresses, and the help file, to the desktop's registered handlers; a help
 * file that cannot be opened is reported through the prompt instead.
 */
#include "QtDesktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace qo {
namespace {

const char* const kHelpMissing = "Не удаётся открыть файл справки (Cannot open the help file):\n";

} // namespace

bool QtShell::OpenUrl(const std::string& url) { return QDesktopServices::openUrl(QUrl(QString::fromStdString(url))); }

bool QtHelp::ShowHelp(const std::string& path)
{
    const QString file = QString::fromStdString(path);
    // The path must name an existing regular file before a handler is asked; a directory or
    // missing path goes straight to the message.
    if (QFileInfo(file).isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(file))) return true;
    prompt_.Show(kHelpMissing + path, PromptIcon::Exclamation);
    return false;
}

} // namespace qo
