#include "core/FileSet.h"

#include "core/FileFaults.h"
#include "core/Notifier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Makes renames and removals in the folder survive a power cut too.
void syncFolder(const QString &folder = DataFolder::path())
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Where a data file's save goes. A symbolic link to a regular file (a fan who keeps the
// files in a synced folder) is kept: the file it leads to is replaced instead, so that
// it never goes stale behind the link's back. A link that leads nowhere, or to anything
// but a regular file, is replaced like a file.
QString savedPath(const QString &fileName)
{
    const QString path = DataFolder::filePath(fileName);
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    if (::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return path;
    const QString target = QFileInfo(path).canonicalFilePath();
    return target.isEmpty() ? path : target;
}

// Writes `bytes` to a new temporary file beside `path`, the place of the data file
// `fileName`; returns the temporary's full path, or the error number.
int writeTemporary(const QString &fileName, const QString &path, const QByteArray &bytes, QString *tempPath)
{
    if (const int error = FileFaults::injected(fileName, FileFaults::Step::Write))
        return error;
    // Beside the file it replaces: a rename is atomic only within one file system.
    QByteArray pattern = QFile::encodeName(path) + ".XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;
    // mkostemp leaves the file readable by its owner only; data files are ordinary files.
    ::fchmod(fd, 0644);
    *tempPath = QFile::decodeName(pattern);
    qsizetype done = 0;
    int error = 0;
    while (done < bytes.size() && !error) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno != EINTR)
            error = errno;
        else if (n > 0)
            done += n;
    }
    if (!error && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && !error)
        error = errno;
    if (error)
        ::unlink(pattern.constData());
    return error;
}

int renameInto(const QString &tempPath, const QString &fileName, const QString &path)
{
    if (const int error = FileFaults::injected(fileName, FileFaults::Step::Rename))
        return error;
    return ::rename(QFile::encodeName(tempPath).constData(), QFile::encodeName(path).constData()) == 0 ? 0 : errno;
}

// A name in the list of pending renames: bare within the data folder, full elsewhere
// (the target of a link).
QString listedPath(const QString &entry)
{
    return QDir::isAbsolutePath(entry) ? entry : DataFolder::filePath(entry);
}

void completePendingRenames()
{
    const DataFolder::ReadResult list = DataFolder::read(FileSet::pendingListName(), 64);
    if (list.status == DataFolder::ReadResult::Missing)
        return;
    QSet<QString> folders{DataFolder::path()};
    for (const QString &line : list.lines) {
        const QString temp = line.section(QLatin1Char('\t'), 0, 0);
        const QString target = line.section(QLatin1Char('\t'), 1, 1);
        if (!temp.isEmpty() && !target.isEmpty() && QFileInfo::exists(listedPath(temp))) {
            const QString to = listedPath(target);
            ::rename(QFile::encodeName(listedPath(temp)).constData(), QFile::encodeName(to).constData());
            folders.insert(QFileInfo(to).absolutePath());
        }
    }
    for (const QString &folder : folders)
        syncFolder(folder);
    ::unlink(DataFolder::encodedPath(FileSet::pendingListName()).constData());
    syncFolder();
}

void removeTemporaries(const QStringList &temps)
{
    for (const QString &t : temps)
        ::unlink(QFile::encodeName(t).constData());
}

} // namespace

namespace FileSet {

QString pendingListName() { return QStringLiteral("torvelo.guardando"); }

FileResult write(const QList<Content> &files)
{
    if (files.isEmpty())
        return {};
    const QString folder = DataFolder::path();
    const QString first = DataFolder::filePath(files.first().fileName);
    if (folder.isEmpty())
        return FileResult::failure(first, Messages::fileError(ENOENT));
    if (!QDir().mkpath(folder)) {
        const int error = ::mkdir(QFile::encodeName(folder).constData(), 0755) == 0 ? 0 : errno;
        return FileResult::failure(first, Messages::fileError(error == EEXIST ? ENOTDIR : error));
    }
    completePendingRenames();

    QStringList paths, temps;
    QSet<QString> folders{folder};
    for (const Content &file : files) {
        // A folder in the file's place would refuse the rename only after others were done.
        struct stat info {};
        if (::lstat(DataFolder::encodedPath(file.fileName).constData(), &info) == 0 && S_ISDIR(info.st_mode)) {
            removeTemporaries(temps);
            return FileResult::failure(DataFolder::filePath(file.fileName), Messages::notRegularFile());
        }
        const QString path = savedPath(file.fileName);
        QString temp;
        if (const int error = writeTemporary(file.fileName, path, DataFolder::fileBytes(file.lines), &temp)) {
            removeTemporaries(temps);
            return FileResult::failure(path, Messages::fileError(error));
        }
        paths << path;
        temps << temp;
        folders.insert(QFileInfo(path).absolutePath());
    }

    if (files.size() > 1) {
        // The commit point: once the list is in place, the save is completed even if
        // this run dies before the last rename.
        QByteArray list;
        for (int i = 0; i < files.size(); ++i) {
            const bool inFolder = paths[i] == DataFolder::filePath(files[i].fileName);
            const QString temp = inFolder ? temps[i].section(QLatin1Char('/'), -1) : temps[i];
            list += DataFolder::encode(temp + QLatin1Char('\t') + (inFolder ? files[i].fileName : paths[i])) + "\r\n";
        }
        QString listTemp;
        int error = writeTemporary(pendingListName(), DataFolder::filePath(pendingListName()), list, &listTemp);
        if (!error && ::rename(QFile::encodeName(listTemp).constData(), DataFolder::encodedPath(pendingListName()).constData()) != 0) {
            error = errno;
            ::unlink(QFile::encodeName(listTemp).constData());
        }
        if (error) {
            removeTemporaries(temps);
            return FileResult::failure(paths.first(), Messages::fileError(error));
        }
        syncFolder();
    }

    for (int i = 0; i < files.size(); ++i) {
        if (const int error = renameInto(temps[i], files[i].fileName, paths[i])) {
            if (files.size() == 1)
                removeTemporaries(temps);
            return FileResult::failure(paths[i], Messages::fileError(error));
        }
    }
    for (const QString &f : folders)
        syncFolder(f);
    if (files.size() > 1) {
        ::unlink(DataFolder::encodedPath(pendingListName()).constData());
        syncFolder();
    }
    return {};
}

void tidyUp()
{
    if (DataFolder::path().isEmpty())
        return;
    completePendingRenames();
    // The names mkostemp and QSaveFile give their temporaries: the file's name and six
    // letters or digits.
    static const QRegularExpression temporary(QStringLiteral("^torvelo[^/]*\\.(txt|guardando)\\.[A-Za-z0-9]{6}$"));
    const QDir dir(DataFolder::path());
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (temporary.match(name).hasMatch())
            ::unlink(DataFolder::encodedPath(name).constData());
    }
    syncFolder();
}

} // namespace FileSet
