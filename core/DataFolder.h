#pragma once
// Where the tournament's files live and how their lines are read and written:
// Windows-1252 text, every line ended by CR LF.

#include "core/FileResult.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace DataFolder {

// $XDG_DATA_HOME/torvelo, or ~/.local/share/torvelo, unless a folder was set (tests,
// screenshots). A relative XDG_DATA_HOME is ignored; with no usable home folder
// (HOME unset, relative or "/") there is no standard place and the result is empty.
QString path();
void setPath(const QString &folder);  // empty restores the standard place
// The data folder itself, whatever Subfolder is in force: where the lock is.
QString rootPath();

// A prediction keeps the same sixteen files as the real results, in a folder of its
// own inside the data folder. While a Subfolder lives, path() and every file name the
// file layer is given lead into that folder; screens, boards and the snapshot read and
// write there unchanged. A subfolder is always counted from the data folder itself,
// never from another subfolder ("prode" for the participants' list). Scopes nest; each
// restores the folder it found.
class Subfolder {
public:
    explicit Subfolder(const QString &relative);  // "prode/p3"; empty: the data folder
    ~Subfolder();
    Subfolder(const Subfolder &) = delete;
    Subfolder &operator=(const Subfolder &) = delete;

private:
    QString m_previous;
};
// The subfolder in force, empty for the data folder itself.
QString subfolder();
QString filePath(const QString &fileName);
// The same, in the bytes the system's file calls take.
QByteArray encodedPath(const QString &fileName);

// Files larger than this are no file of the program's.
constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

struct ReadResult {
    enum Status { Missing, Read, Unreadable } status = Missing;
    QStringList lines;
    QString reason;  // why an unreadable file could not be read, in Spanish
};

// Up to maxLines lines of the file. Only a regular file (a symbolic link is followed
// to one) within the size bound is ever opened, and never for a read that could block.
// Lines may end with CR LF or with LF alone.
ReadResult read(const QString &fileName, int maxLines);

// The lines of read(): none when the file is missing or unreadable.
QStringList readLines(const QString &fileName, int maxLines);

// Replaces the file atomically (through a link to a regular file, the file it leads
// to), creating the folder if needed; a line break inside a line is written as a blank.
// On failure the old file stays as it was and the notifier is told too.
FileResult writeLines(const QString &fileName, const QStringList &lines);

// What a file or folder kept aside gets after its name: ".<tag>-<date>-<time>", with
// "-2", "-3"... added while `taken` says a name is in use, so nothing kept is replaced.
QString asideSuffix(const QString &tag, const std::function<bool(const QString &suffix)> &taken);

// Windows-1252 bytes of the text; a character the code page cannot hold becomes '?'.
QByteArray encode(const QString &text);
QString decode(const QByteArray &bytes);
// The bytes written for these lines.
QByteArray fileBytes(const QStringList &lines);

} // namespace DataFolder
