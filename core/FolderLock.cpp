#include "core/FolderLock.h"

#include "core/DataFolder.h"
#include "core/Notifier.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace {
// Far longer than writing a few bytes takes, even on a loaded machine.
constexpr qint64 kHalfWrittenLockSeconds = 10;
} // namespace

FileResult FolderLock::take()
{
    m_heldByAnother = false;
    const QString folder = DataFolder::rootPath();
    if (folder.isEmpty())
        return FileResult::failure(folder, Messages::fileError(ENOENT));
    if (!QDir().mkpath(folder))
        return FileResult::failure(folder, Messages::fileError(QFileInfo(folder).exists() ? ENOTDIR : EACCES));
    m_lock = std::make_unique<QLockFile>(QDir(folder).filePath(lockFileName()));
    // No age makes a lock stale: a run may last for weeks. A lock whose process is gone
    // is recognised as stale by QLockFile itself and taken over.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return {};
    // A run killed between creating the lock file and writing its process id leaves an
    // empty file that QLockFile never calls stale. Once it is clearly not a start in
    // progress, it is a leftover and goes.
    qint64 pid = 0;
    QString host, app;
    const QFileInfo lockFile(QDir(folder).filePath(lockFileName()));
    if (m_lock->error() == QLockFile::LockFailedError && !m_lock->getLockInfo(&pid, &host, &app) &&
        lockFile.lastModified().secsTo(QDateTime::currentDateTime()) > kHalfWrittenLockSeconds &&
        m_lock->removeStaleLockFile() && m_lock->tryLock(0))
        return {};
    const QLockFile::LockError error = m_lock->error();
    m_lock.reset();
    m_heldByAnother = error == QLockFile::LockFailedError;
    if (m_heldByAnother)
        return FileResult::failure(folder, QString());
    return FileResult::failure(folder, Messages::fileError(error == QLockFile::PermissionError ? EACCES : EIO));
}
