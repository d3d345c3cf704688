#include "QtSpanish.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QTranslator>

namespace QtSpanish {

bool install()
{
    static bool installed = false;
    if (installed)
        return true;
    // qtbase alone: it holds every text of the widgets, dialogs and print support the
    // program uses. The qt_es collection would load the catalogues of modules the
    // program never uses as well, a cost at every start for nothing.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_es"), folder) || !QCoreApplication::installTranslator(translator)) {
        qWarning().noquote() << "torvelo: Qt's Spanish texts (qtbase_es.qm) were not found in" << folder;
        delete translator;
        return false;
    }
    installed = true;
    return true;
}

} // namespace QtSpanish
