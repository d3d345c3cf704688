/*
 * Reads and writes a screen's data files as one set, and never writes over an unreadable file
 * before keeping it. load reads every file, records which ones were unreadable and, if any were,
 * chooses an aside suffix and tells the user once which files will be kept. While that suffix is
 * set, save first runs moveAside, which renames unreadable files and copies the existing readable
 * ones under the suffix. Only then does save write the whole set through FileSet. m_kept remembers
 * the files already set aside, so a save that failed can be retried.
 */
#include "core/StoredFiles.h"

#include "core/FileSet.h"
#include "core/Notifier.h"

#include <QDir>
#include <QFile>

#include <algorithm>

#include <cerrno>
#include <sys/stat.h>

namespace {

bool exists(const QString &fileName)
{
    // lstat reports the entry itself, so a file that cannot be read still counts as existing, and
    // a symbolic link counts even when its target is gone.
    struct stat info {};
    return ::lstat(DataFolder::encodedPath(fileName).constData(), &info) == 0;
}

} // namespace

QList<QStringList> StoredFiles::load(const QList<int> &lineCounts)
{
    QList<QStringList> contents;
    QStringList files, reasons, keptAs;
    m_unreadable.clear();
    // Every load starts with nothing kept aside.
    m_kept = QList<bool>(m_names.size(), false);
    // One suffix for the whole set, free for every one of its files.
    m_asideSuffix = DataFolder::asideSuffix(QStringLiteral("ilegible"), [this](const QString &suffix) {
        return std::any_of(m_names.cbegin(), m_names.cend(),
                           [&suffix](const QString &name) { return exists(name + suffix); });
    });
    for (int i = 0; i < m_names.size(); ++i) {
        // A name with no matching line count gets 0.
        const DataFolder::ReadResult r = DataFolder::read(m_names[i], lineCounts.value(i));
        // Every name adds one entry, unreadable ones included, so contents[i] stays aligned with
        // m_names[i].
        contents << r.lines;
        m_unreadable << (r.status == DataFolder::ReadResult::Unreadable);
        if (m_unreadable.last()) {
            files << QDir::toNativeSeparators(DataFolder::filePath(m_names[i]));
            reasons << r.reason;
        }
    }
    // With nothing unreadable, the cleared suffix makes keepsAside false and save writes directly.
    if (files.isEmpty()) {
        m_asideSuffix.clear();
        return contents;
    }
    // This lists the files moveAside will keep: the unreadable ones plus the readable files that
    // exist. Missing files are left out.
    for (int i = 0; i < m_names.size(); ++i) {
        if (m_unreadable[i] || exists(m_names[i]))
            keptAs << QDir::toNativeSeparators(DataFolder::filePath(asideName(i)));
    }
    Notifier::current().filesUnreadable(Messages::filesUnreadable(files, reasons, keptAs));
    return contents;
}

FileResult StoredFiles::moveAside()
{
    // The whole set goes aside, so that the old files can be put back together: the
    // unreadable ones are moved (they cannot be copied), the others copied.
    for (int i = 0; i < m_names.size(); ++i) {
        // Skips files kept by an earlier attempt and files that no longer exist.
        if (m_kept.value(i) || !exists(m_names[i]))
            continue;
        const QByteArray from = DataFolder::encodedPath(m_names[i]);
        const QByteArray to = DataFolder::encodedPath(asideName(i));
        bool ok;
        int error = 0;
        if (m_unreadable.value(i)) {
            ok = ::rename(from.constData(), to.constData()) == 0;
            // errno is read right after rename, before any other call can change it.
            error = errno;
        } else {
            ok = QFile::copy(DataFolder::filePath(m_names[i]), DataFolder::filePath(asideName(i)));
            // QFile::copy reports only a bool, so EIO stands in for its cause.
            error = EIO;
        }
        if (!ok) {
            // Files kept before the failure stay marked, and the suffix stays set, so the next
            // save retries only the rest.
            return FileResult::failure(DataFolder::filePath(m_names[i]),
                                       Messages::notKeptAside(Messages::fileError(error)));
        }
        m_kept[i] = true;  // a retry does not keep it twice
    }
    // keepsAside turns false only once every file is kept.
    m_asideSuffix.clear();
    return {};
}

FileResult StoredFiles::save(const QList<QStringList> &contents)
{
    if (keepsAside()) {
        // If keeping aside fails, nothing of the set is written.
        if (FileResult kept = moveAside(); !kept)
            return kept;
    }
    QList<FileSet::Content> files;
    for (int i = 0; i < m_names.size(); ++i)
        files.append({m_names[i], contents.value(i)});
    return FileSet::write(files);
}
