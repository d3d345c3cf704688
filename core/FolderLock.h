#pragma once
// One copy of the program at a time per data folder: two copies would each save their
// own screens over what the other saved. The lock lasts as long as this object; one
// left behind by a run that died is taken over.

#include "core/FileResult.h"

#include <QLockFile>
#include <QString>
#include <memory>

class FolderLock {
public:
    // Creates the data folder if needed and locks it. A failure names the folder and,
    // unless another copy holds the lock, why the folder is unusable.
    FileResult take();
    // After a failed take(): another copy of the program holds the folder.
    bool heldByAnother() const { return m_heldByAnother; }

    static QString lockFileName() { return QStringLiteral("torvelo.lock"); }

private:
    std::unique_ptr<QLockFile> m_lock;
    bool m_heldByAnother = false;
};
