#pragma once
// How a file operation ended: on failure, the file that failed and why, in Spanish.
// The one way the file layer reports a failure.

#include <QDir>
#include <QString>

struct FileResult {
    bool ok = true;
    QString fileName;  // full path, native separators
    QString reason;

    explicit operator bool() const { return ok; }

    // `path` may carry either separator: the user is shown the system's own.
    static FileResult failure(const QString &path, const QString &reason)
    {
        return {false, QDir::toNativeSeparators(path), reason};
    }
};
