#include "ui/shell/QtSpanish.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The few print-dialog texts Debian's Spanish catalogue for Qt 6.4 leaves in English
// (the duplex choices and a heading of the options). Asked before qtbase_es, it
// answers only these and lets every other text through.
class MissingTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        static const QHash<QByteArray, QString> texts = {
            {"Off", QStringLiteral("Desactivada")},
            {"Long side binding", QStringLiteral("Encuadernación por el lado largo")},
            {"Short side binding", QStringLiteral("Encuadernación por el lado corto")},
            {"Double Sided Printing", QStringLiteral("Impresión a doble cara")},
            {"Pages", QStringLiteral("Páginas")},
        };
        return texts.value(QByteArray(sourceText));
    }
};

} // namespace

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
    QCoreApplication::installTranslator(new MissingTexts(QCoreApplication::instance()));
    installed = true;
    return true;
}

} // namespace QtSpanish
