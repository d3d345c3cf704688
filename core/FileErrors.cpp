/*
 * Turns system error numbers into short Spanish reasons for failed file steps, and keeps a table
 * of error numbers that a test can inject for a given file and step. inject adds an entry to the
 * table, lift empties it, and injected reads it back. A file and step with no entry reads as 0.
 */
#include "FileErrors.h"

#include <QHash>
#include <cerrno>

namespace {

// A function-local static, so the table is built on first use and shared by inject, lift and
// injected.
QHash<QString, int> &faults()
{
    static QHash<QString, int> table;
    return table;
}

QString key(const QString &fileName, FileErrors::Step step)
{
    // The key is the file name, a newline, then the step's number, so each file and step pair gets
    // its own entry, e.g. step 1 of a file gives name + "\n1".
    return fileName + QLatin1Char('\n') + QString::number(int(step));
}

} // namespace

namespace FileErrors {

QString notRegularFile() { return QStringLiteral("no es un archivo común"); }
QString tooLarge() { return QStringLiteral("es demasiado grande para ser un archivo del programa"); }

QString reason(int error)
{
    // Several error numbers share one message. Any code not listed falls to the default, which
    // shows the number itself, e.g. 999 gives "error del sistema número 999".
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
        // A folder in a file's place is reported with the same words as any other file that is not
        // a regular file.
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

void inject(const QString &fileName, Step step, int error) { faults().insert(key(fileName, step), error); }

void lift() { faults().clear(); }

// Returns 0 when nothing was injected for this pair, which callers read as "do not fail".
int injected(const QString &fileName, Step step) { return faults().value(key(fileName, step), 0); }

} // namespace FileErrors
