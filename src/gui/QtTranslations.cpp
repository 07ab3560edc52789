/*
 * Installs or removes Qt's Russian base translation for the whole application, keeping the
 * translator and whether it is installed in function statics shared across calls.
 */
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qo::gui {

bool UseQtTranslations(int langEng)
{
    static QTranslator russian;
    static bool installed = false;
    // English (1) removes the translator if it is installed and always reports success.
    if (langEng == 1) {
        if (installed) QCoreApplication::removeTranslator(&russian);
        installed = false;
        return true;
    }
    // Any value other than 1 counts as Russian; the translation is loaded only while not
    // installed, so repeated Russian calls do not load it again.
    if (!installed && russian.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installed = QCoreApplication::installTranslator(&russian);
    return installed;
}

} // namespace qo::gui
