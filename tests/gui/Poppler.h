#pragma once
// The poppler tools that read a printed PDF file as a reader's viewer does.
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <optional>

namespace qo::test {

// The output of a poppler tool on the file, or nothing when the tool is missing.
inline std::optional<QString> Poppler(const char* tool, const QStringList& arguments)
{
    if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) return std::nullopt;
    QProcess process;
    process.start(QLatin1String(tool), arguments);
    if (!process.waitForFinished(30000)) return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace qo::test
