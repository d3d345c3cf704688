/*
 * Finds where the tournament's files live and moves their lines between disk and memory. The root
 * is a folder given to setPath, or else one derived from XDG_DATA_HOME or HOME, and a Subfolder
 * scope swaps a shared relative folder in and out so that path(), filePath() and every read and
 * write follow it. A read looks at the file with stat, opens it without blocking, checks it again
 * with fstat, reads it within the size bound and splits it into lines decoded from Windows-1252. A
 * write encodes each line, ends it with CR LF and hands the file to FileSet, telling the notifier
 * when that fails.
 */
#include "core/DataFolder.h"

#include "core/FileFaults.h"
#include "core/FileSet.h"
#include "core/Notifier.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char *kCodePage = "windows-1252";

QString &overridePath()
{
    // A function-local static, shared by every function here; empty means no folder was set.
    static QString folder;
    return folder;
}

QString &currentSubfolder()
{
    // Set and restored only by Subfolder; empty means the data folder itself.
    static QString folder;
    return folder;
}

// Not QStandardPaths: with HOME unset it falls back to "/", and the program would
// write its files into the root folder.
QString standardPath()
{
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (QDir::isAbsolutePath(xdg))
        return QDir::cleanPath(xdg) + QStringLiteral("/torvelo");
    const QString home = QDir::cleanPath(qEnvironmentVariable("HOME"));
    // An unset HOME cleans to an empty string, which is not absolute, so the result is empty and
    // path() reports no folder.
    if (!QDir::isAbsolutePath(home) || home == QLatin1String("/"))
        return QString();
    return home + QStringLiteral("/.local/share/torvelo");
}

DataFolder::ReadResult unreadable(const QString &reason)
{
    DataFolder::ReadResult r;
    r.status = DataFolder::ReadResult::Unreadable;
    r.reason = reason;
    return r;
}

QStringList splitLines(const QByteArray &content, int maxLines)
{
    QStringList lines;
    qsizetype start = 0;
    // Lines split at LF, with one CR before it dropped; it stops after maxLines lines. Example:
    // "2\r\n1\n0" gives "2", "1", "0". A final CR LF adds no empty line, since the loop ends once
    // start reaches the size.
    while (start < content.size() && lines.size() < maxLines) {
        qsizetype end = content.indexOf('\n', start);
        const bool terminated = end >= 0;
        if (!terminated)
            end = content.size();
        qsizetype stop = end;
        if (terminated && stop > start && content[stop - 1] == '\r')
            --stop;
        lines.append(DataFolder::decode(content.mid(start, stop - start)));
        start = end + 1;
    }
    return lines;
}

} // namespace

namespace DataFolder {

QString rootPath() { return overridePath().isEmpty() ? standardPath() : overridePath(); }

QString path()
{
    const QString root = rootPath();
    // Without a root the subfolder is ignored, so the empty result still means there is no folder.
    if (root.isEmpty() || currentSubfolder().isEmpty())
        return root;
    return root + QLatin1Char('/') + currentSubfolder();
}

QString subfolder() { return currentSubfolder(); }

Subfolder::Subfolder(const QString &relative) : m_previous(currentSubfolder()) { currentSubfolder() = relative; }

Subfolder::~Subfolder() { currentSubfolder() = m_previous; }

void setPath(const QString &folder) { overridePath() = folder; }

QString filePath(const QString &fileName) { return path() + QLatin1Char('/') + fileName; }

QByteArray encodedPath(const QString &fileName) { return QFile::encodeName(filePath(fileName)); }

QString asideSuffix(const QString &tag, const std::function<bool(const QString &)> &taken)
{
    const QString stamp = QLatin1Char('.') + tag + QLatin1Char('-') +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString suffix = stamp;
    // The stamp only has seconds: a second name within the same second gets "-2", then "-3", until
    // taken returns false.
    for (int n = 2; taken(suffix); ++n)
        suffix = stamp + QLatin1Char('-') + QString::number(n);
    return suffix;
}

QByteArray encode(const QString &text)
{
    QStringEncoder whole(kCodePage, QStringConverter::Flag::Stateless);
    QByteArray bytes = whole.encode(text);
    // Error state covers the whole text, so one unmappable character sends the text down the slow
    // path.
    if (!whole.hasError())
        return bytes;
    // Some character has no place in the code page: go one code point at a time.
    bytes.clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is encoded as one code point; a high surrogate with nothing after it
        // goes alone.
        const qsizetype len = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        QStringEncoder one(kCodePage, QStringConverter::Flag::Stateless);
        const QByteArray piece = one.encode(QStringView(text).mid(i, len));
        // A failed piece becomes a single '?', so each unmappable code point costs exactly one
        // byte.
        bytes += one.hasError() ? QByteArray("?") : piece;
        i += len - 1;
    }
    return bytes;
}

QString decode(const QByteArray &bytes)
{
    // Opening a code page converter costs more than decoding a whole file with it; a
    // stateless one carries nothing from one line to the next and serves them all.
    static QStringDecoder decoder(kCodePage, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

QByteArray fileBytes(const QStringList &lines)
{
    QByteArray bytes;
    for (QString line : lines) {
        // A line break pasted into a box must not split its line: the layout is fixed.
        line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        bytes += encode(line);
        bytes += "\r\n";
    }
    return bytes;
}

ReadResult read(const QString &fileName, int maxLines)
{
    // No folder is reported as unreadable with the missing-file message, not as Missing.
    if (path().isEmpty())
        return unreadable(Messages::fileError(ENOENT));
    if (const int error = FileFaults::injected(fileName, FileFaults::Step::Read))
        return unreadable(Messages::fileError(error));
    const QByteArray name = encodedPath(fileName);

    // Look before opening: opening a pipe or a device could wait forever, and reading
    // an endless one would never end.
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return errno == ENOENT ? ReadResult{} : unreadable(Messages::fileError(errno));
    if (!S_ISREG(info.st_mode))
        return unreadable(Messages::notRegularFile());
    if (info.st_size > kMaxFileBytes)
        return unreadable(Messages::fileTooLarge());

    // O_NONBLOCK: should the file be swapped for a pipe after the look, the open still returns.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT ? ReadResult{} : unreadable(Messages::fileError(errno));
    ReadResult result;
    // The descriptor is checked again, since the name could lead elsewhere after stat.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result = unreadable(Messages::notRegularFile());
    } else {
        QByteArray content;
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            // A read broken by a signal is tried again, not treated as an error.
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                result = unreadable(Messages::fileError(errno));
                break;
            }
            if (n == 0) {
                result.status = ReadResult::Read;
                // A maxLines of zero or less still reads the file through the size checks, but
                // returns no lines.
                result.lines = maxLines > 0 ? splitLines(content, maxLines) : QStringList();
                break;
            }
            content.append(buffer, n);
            // Checked during the read too, since the file can grow after stat.
            if (content.size() > kMaxFileBytes) {
                result = unreadable(Messages::fileTooLarge());
                break;
            }
        }
    }
    ::close(fd);
    return result;
}

QStringList readLines(const QString &fileName, int maxLines)
{
    const ReadResult r = read(fileName, maxLines);
    // Missing and unreadable both give an empty list; callers needing the difference use read().
    return r.status == ReadResult::Read ? r.lines : QStringList();
}

FileResult writeLines(const QString &fileName, const QStringList &lines)
{
    // The single file goes through the same FileSet path as a set; a false outcome carries its
    // file name and reason.
    const FileResult outcome = FileSet::write({{fileName, lines}});
    if (!outcome)
        Notifier::current().saveFailed(outcome.fileName, outcome.reason);
    return outcome;
}

} // namespace DataFolder
