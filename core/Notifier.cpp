/*
 * Builds the Spanish texts the core shows the user and supplies the fallback notifier that writes
 * to the log. The Messages functions return either fixed sentences or sentences filled with file
 * names, reasons and counts, and fileError turns a system error number into a short reason that
 * those texts embed. The base Notifier's non-pure methods log, choose to close without saving, and
 * answer no to confirmations. current() hands out whichever notifier install() last set, or the
 * log one when none is set.
 */
#include "core/Notifier.h"

#include <QDebug>

#include <cerrno>

namespace Messages {
QString notAWholeNumber() { return QStringLiteral("Ingrese solo números enteros"); }
QString penaltiesDrawn() { return QStringLiteral("No puede colocar empate en los penales"); }
QString penaltiesDrawnTitle() { return QStringLiteral("Debe haber un Ganador"); }

// Gives one "file, Motivo" pair per file; reasons.value(i) yields an empty string when reasons is
// shorter than files, so a missing reason prints blank instead of reading past the list. With two
// files the plural heading is used, and each keptAs entry goes on its own line after the closing
// sentence.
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

// Same text as saveFailed except the last sentence, which leaves out that the input is still on
// screen.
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

// Several codes share one reason, so the user sees a cause rather than the system's English text.
// EISDIR reuses notRegularFile, so a folder found where a file should be reads the same as any
// other non-regular file. An unlisted code n falls to the default and shows only its number.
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
// The participant texts only fill in the value they are given (a name, a character, a limit); the
// checks that choose among them are made by their callers.
QString participantNameEmpty() { return QStringLiteral("Escriba el nombre del participante."); }

QString participantNameTooLong(int maxLength)
{
    return QStringLiteral("El nombre puede tener hasta %1 letras.").arg(maxLength);
}

QString participantNameCharacter(QChar c)
{
    return QStringLiteral("El nombre no puede llevar «%1»: use letras, números, espacios, puntos, guiones o "
                          "apóstrofos.")
        .arg(c);
}

QString participantNameLetters()
{
    return QStringLiteral("El nombre debe llevar al menos una letra, y solo letras del castellano y de los idiomas "
                          "de Europa occidental.");
}

QString participantExists(const QString &name)
{
    return QStringLiteral("Ya hay un participante llamado «%1».").arg(name);
}

QString poolFull(int maxParticipants)
{
    return QStringLiteral("El Prode ya tiene %1 participantes, el máximo.").arg(maxParticipants);
}

QString poolUnreadable(const QString &file, const QString &reason)
{
    return QStringLiteral("No se pudo leer la lista de participantes del Prode\n%1\n\nMotivo: %2\n\n"
                          "No se cambia nada del Prode hasta que la lista pueda leerse: así no se pierde "
                          "ningún participante.")
        .arg(file, reason);
}

QString noParticipantChosen() { return QStringLiteral("Elija primero un participante de la lista."); }

QString predictionNotWritten(const QString &path, const QString &why)
{
    return QStringLiteral("No se pudo guardar el pronóstico en\n%1\n\nMotivo: %2.").arg(path, why);
}

QString predictionNotRead(const QString &path)
{
    return QStringLiteral("No se pudo leer el archivo\n%1\n\nElija un archivo de pronóstico del Prode.").arg(path);
}

QString predictionTooLarge()
{
    return QStringLiteral("El archivo es demasiado grande para ser un pronóstico del Prode. No se importó nada.");
}

QString predictionForeign()
{
    return QStringLiteral("El archivo no es un pronóstico del Prode de Torvelo Alemania 2006. No se importó nada.");
}

QString predictionVersion()
{
    return QStringLiteral("El pronóstico fue exportado por una versión más nueva del programa. No se importó nada.");
}

QString predictionDamaged(int line)
{
    return QStringLiteral("El pronóstico está dañado (renglón %1). No se importó nada.").arg(line);
}


QString confirmRemoval(const QString &name)
{
    return QStringLiteral("¿Quitar a «%1» del Prode?\n\nSu pronóstico no se borra: queda guardado aparte, en la "
                          "carpeta de datos.")
        .arg(name);
}

} // namespace Messages

// The default has no box to show, so the prepared text goes to the warning log with the program
// prefix.
void Notifier::filesUnreadable(const QString &text) { qWarning().noquote() << "torvelo:" << text; }

// With nobody to ask, the failure is logged through noteFailedSave and the answer is to close
// without saving. A notifier that can ask the user overrides this.
SaveChoice Notifier::askAfterFailedSave(const QString &fileName, const QString &reason)
{
    noteFailedSave(fileName, reason);
    return SaveChoice::CloseWithoutSaving;
}

// The fallback declines every confirmation, so an action the user might regret is never taken
// without someone to approve it.
bool Notifier::confirm(const QString &, const QString &, const QString &) { return false; }

void Notifier::noteFailedSave(const QString &fileName, const QString &reason)
{
    qWarning().noquote() << "torvelo:" << Messages::saveFailed(fileName, reason);
}

namespace {

// Fills in the two pure methods by logging, and is what current() returns when nothing is
// installed. Its saveFailed writes a short English line rather than the Messages text.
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

// A static object, so the reference current() returns stays valid for the whole run.
LogNotifier logNotifier;
// The one process-wide point of the program's state, kept on purpose: the messages
// come from deep in the engine (a sheet's edit, a board's tie, a file's save or
// load), and handing each of those objects its notifier would thread one more
// argument through every model and file call for a choice made once per process
// (boxes in the program, a recorder in a test, the log in the tools). Whoever
// installs one restores the previous on leaving, so the choice nests.
Notifier *installed = nullptr;

} // namespace

// Never null: when nothing is installed, or nullptr was installed, the log notifier answers.
Notifier &Notifier::current() { return installed ? *installed : logNotifier; }

// Returns the previous notifier so the caller can pass it back to install() on leaving. For
// example, a test installs a recorder, keeps the returned pointer and reinstalls it at the end,
// which brings back the program's boxes or the log fallback.
Notifier *Notifier::install(Notifier *notifier)
{
    Notifier *previous = installed;
    installed = notifier;
    return previous;
}
