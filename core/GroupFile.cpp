/*
 * Reads and writes one group's file through a StoredFiles set of one. The score cells go in and
 * out as lines, with "*" standing for an empty cell. The overloads that take only a sheet build
 * the set from the sheet's group letter; only the saving one of them reports failures to the user.
 */
#include "core/GroupFile.h"

#include "core/GroupSheet.h"
#include "core/Notifier.h"

namespace GroupFile {

QString fileName(char group) { return QStringLiteral("torvelo%1.txt").arg(QLatin1Char(group)); }

StoredFiles files(char group) { return StoredFiles({fileName(group)}); }

void LoadGroupFile(GroupSheet &sheet, StoredFiles &files)
{
    sheet.reset();
    // value(0) gives an empty list when load returns no file, so all twelve cells then read as
    // empty.
    const QStringList lines = files.load({12}).value(0);
    for (int n = 0; n < 12; ++n) {
        // Lines past the end of a short file count as "*". Only the twelve score lines are
        // replayed; the first and second lines that SaveGroupFile writes are not read back here.
        const QString line = n < lines.size() ? lines[n] : QStringLiteral("*");
        sheet.setCell(n, line == QLatin1String("*") ? QString() : line);
    }
}

void LoadGroupFile(GroupSheet &sheet)
{
    StoredFiles set = files(sheet.group());
    LoadGroupFile(sheet, set);
}

FileResult SaveGroupFile(const GroupSheet &sheet, StoredFiles &files)
{
    QStringList lines;
    for (int n = 0; n < 12; ++n)
        lines << (sheet.cell(n).isEmpty() ? QStringLiteral("*") : sheet.cell(n));
    // Twelve cells plus first and second make the fourteen lines of kLineCount.
    lines << sheet.first() << sheet.second();
    return files.save({lines});
}

FileResult SaveGroupFile(const GroupSheet &sheet)
{
    StoredFiles set = files(sheet.group());
    const FileResult outcome = SaveGroupFile(sheet, set);
    // Only this overload notifies; the one taking a StoredFiles leaves reporting to its caller.
    if (!outcome)
        Notifier::current().saveFailed(outcome.fileName, outcome.reason);
    return outcome;
}

} // namespace GroupFile
