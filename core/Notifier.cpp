#include "core/Notifier.h"

#include <QDebug>

#include <cerrno>

namespace Messages {
QString notAWholeNumber() { return QStringLiteral("Ingrese solo números enteros"); }
QString penaltiesDrawn() { return QStringLiteral("No puede colocar empate en los penales"); }
QString penaltiesDrawnTitle() { return QStringLiteral("Debe haber un Ganador"); }

QString filesUnreadable(const QStringList &files, const QStringList &reasons, const QStringList &keptAs)
{
    QString text = files.size() == 1 ? QStringLiteral("No se pudo leer el archivo\n")
                                     : QStringLiteral("No se pudieron leer los archivos\n");
    for (int i = 0; i < files.size(); ++i)
        text += QStringLiteral("%1\nMotivo: %2\n").arg(files[i], reasons.value(i));
    text += QStringLiteral("\nLa pantalla se abre sin esos datos. Al cerrarla, lo que contienen "
                           "se conserva aparte, en\n");
    text += keptAs.join(QLatin1Char('\n'));
    text += QStringLiteral("\ny se guardan archivos nuevos con lo que se vea en pantalla.");
    return text;
}

QString saveFailedNotice(const QString &fileName, const QString &reason)
{
    return QStringLiteral("No se pudieron guardar los datos en el archivo\n%1\n\nMotivo: %2\n\n"
                          "El archivo anterior quedó intacto.")
        .arg(fileName, reason);
}

QString saveFailed(const QString &fileName, const QString &reason)
{
    return QStringLiteral("No se pudieron guardar los datos en el archivo\n%1\n\nMotivo: %2\n\n"
                          "Lo ingresado sigue en pantalla y el archivo anterior quedó intacto.")
        .arg(fileName, reason);
}

QString retry() { return QStringLiteral("Reintentar"); }
QString closeWithoutSaving() { return QStringLiteral("Cerrar sin guardar"); }
QString backToScreen() { return QStringLiteral("Volver a la pantalla"); }

QString alreadyRunning()
{
    return QStringLiteral("Torvelo Alemania 2006 ya está abierto.\n\n"
                          "Use la ventana que ya está abierta: dos copias a la vez podrían borrar "
                          "los resultados que guarda la otra.");
}

QString folderUnusable(const QString &folder, const QString &reason)
{
    return QStringLiteral("No se puede usar la carpeta de datos\n%1\n\nMotivo: %2\n\nEl programa se cerrará.")
        .arg(folder, reason);
}

QString noHomeFolder()
{
    return QStringLiteral("No se encontró la carpeta personal del usuario (la variable HOME no indica "
                          "ninguna), así que no hay dónde guardar los resultados.\n\nEl programa se cerrará.");
}

QString notRegularFile() { return QStringLiteral("no es un archivo común"); }
QString fileTooLarge() { return QStringLiteral("es demasiado grande para ser un archivo del programa"); }

QString fileError(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("disco lleno");
    case EFBIG:
        return QStringLiteral("se superó el tamaño máximo de archivo permitido");
    case EACCES:
    case EPERM:
        return QStringLiteral("permiso denegado");
    case EROFS:
        return QStringLiteral("la carpeta es de solo lectura");
    case ENOENT:
    case ENOTDIR:
    case ENODEV:
    case ENXIO:
    case ESTALE:
    case ENOTCONN:
    case ENOMEDIUM:
        return QStringLiteral("carpeta no disponible");
    case EISDIR:
        return notRegularFile();
    case EIO:
        return QStringLiteral("error de lectura o escritura del disco");
    case ELOOP:
        return QStringLiteral("demasiados enlaces simbólicos encadenados");
    case ENAMETOOLONG:
        return QStringLiteral("el nombre del archivo o de su carpeta es demasiado largo");
    case EMFILE:
    case ENFILE:
    case ENOMEM:
        return QStringLiteral("el sistema no tiene recursos libres");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("el archivo está en uso");
    default:
        return QStringLiteral("error del sistema número %1").arg(error);
    }
}

QString notKeptAside(const QString &reason)
{
    return QStringLiteral("no se pudo conservar aparte el archivo ilegible (%1)").arg(reason);
}
} // namespace Messages

void Notifier::filesUnreadable(const QString &text) { qWarning().noquote() << "torvelo:" << text; }

SaveChoice Notifier::askAfterFailedSave(const QString &fileName, const QString &reason)
{
    noteFailedSave(fileName, reason);
    return SaveChoice::CloseWithoutSaving;
}

void Notifier::noteFailedSave(const QString &fileName, const QString &reason)
{
    qWarning().noquote() << "torvelo:" << Messages::saveFailed(fileName, reason);
}

namespace {

class LogNotifier final : public Notifier {
public:
    void showMessage(const QString &text, const QString &title) override
    {
        qWarning().noquote() << "torvelo:" << title << text;
    }
    void saveFailed(const QString &fileName, const QString &reason) override
    {
        qWarning().noquote() << "torvelo: could not save" << fileName << ":" << reason;
    }
};

LogNotifier logNotifier;
// The one process-wide point of the program's state, kept on purpose: the messages
// come from deep in the engine (a sheet's edit, a board's tie, a file's save or
// load), and handing each of those objects its notifier would thread one more
// argument through every model and file call for a choice made once per process
// (boxes in the program, a recorder in a test, the log in the tools). Whoever
// installs one restores the previous on leaving, so the choice nests.
Notifier *installed = nullptr;

} // namespace

Notifier &Notifier::current() { return installed ? *installed : logNotifier; }

Notifier *Notifier::install(Notifier *notifier)
{
    Notifier *previous = installed;
    installed = notifier;
    return previous;
}
