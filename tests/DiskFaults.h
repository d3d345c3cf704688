#pragma once
// Makes the disk fail on chosen data files: root ignores permissions, so a failing disk
// cannot be staged with chmod.

#include "core/FileFaults.h"

#include <QHash>

namespace DiskFaults {

class Table final : public FileFaults {
public:
    int error(const QString &fileName, Step step) const override { return m_errors.value(key(fileName, step)); }
    static QString key(const QString &fileName, Step step)
    {
        return fileName + QLatin1Char('\n') + QString::number(int(step));
    }
    QHash<QString, int> m_errors;
};

inline Table &table()
{
    static Table faults;
    return faults;
}

// From now on every `step` on the data file `fileName` fails with `error`, until lifted.
inline void inject(const QString &fileName, FileFaults::Step step, int error)
{
    table().m_errors.insert(Table::key(fileName, step), error);
    FileFaults::installed = &table();
}

inline void lift()
{
    table().m_errors.clear();
    FileFaults::installed = nullptr;
}

} // namespace DiskFaults
