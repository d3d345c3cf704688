#pragma once
// Root ignores permissions, so a failing disk cannot be staged with chmod: the file
// layer asks here whether a step on a data file is to fail. Nothing answers unless a
// test installs an answer, and then only that test's own code does.

#include <QString>

class FileFaults {
public:
    enum class Step { Read, Write, Rename };

    virtual ~FileFaults() = default;
    // The error number this step on the data file `fileName` fails with, or 0.
    virtual int error(const QString &fileName, Step step) const = 0;

    // 0 unless a test installed faults.
    static int injected(const QString &fileName, Step step)
    {
        return installed ? installed->error(fileName, step) : 0;
    }
    static inline const FileFaults *installed = nullptr;
};
