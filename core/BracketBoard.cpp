#include "core/BracketBoard.h"

#include "core/DataFolder.h"
#include "core/GroupFile.h"

#include <QFileInfo>

using KnockoutLayout::Row;

namespace {

// True when the file holds exactly these lines, each ended by CR LF. Every name came
// from a group file in the same one-byte code page, so equal lines of equal length
// mean equal bytes.
bool holdsLines(const QString &fileName, const QStringList &lines)
{
    const QFileInfo file(DataFolder::filePath(fileName));
    qint64 size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    return file.isFile() && file.size() == size && DataFolder::readLines(fileName, int(lines.size()) + 1) == lines;
}

} // namespace

BracketBoard::BracketBoard(QObject *parent) : KnockoutBoard(KnockoutScreen::Bracket, parent) {}

void BracketBoard::SeedRoundOf16()
{
    // The names change only when a group's first or second does. Writing the same
    // file again would make every opening wait for the disk.
    const QStringList seeding = placeSeeds();
    if (!holdsLines(KnockoutLayout::seedingFileName(), seeding))
        DataFolder::writeLines(KnockoutLayout::seedingFileName(), seeding);
}

QStringList BracketBoard::placeSeeds()
{
    QStringList seeding;
    const auto seeds = KnockoutLayout::seeds();
    for (char g : QByteArrayLiteral("ABCDEFGH")) {
        const QStringList lines = DataFolder::readLines(GroupFile::fileName(g), GroupFile::kLineCount);
        for (bool first : {true, false}) {
            const int line = first ? 12 : 13;
            const QString name = line < lines.size() ? lines[line] : QString();
            for (int place = 0; place < int(seeds.size()); ++place) {
                if (seeds[place].group == g && seeds[place].first == first)
                    setSlotText(slotOf({Row::Outer, place}), name);
            }
            seeding << name;
        }
    }
    return seeding;
}

void BracketBoard::open()
{
    SeedRoundOf16();
    loadFiles();
}

void BracketBoard::replay()
{
    placeSeeds();
    loadFiles();
}

QStringList BracketBoard::semifinalists() const
{
    QStringList names;
    for (int i = 0; i < KnockoutLayout::kSemifinalists; ++i)
        names << slotText(slotOf({Row::Last, i}));
    return names;
}

void BracketBoard::slotChanged(int slot)
{
    if (placeOfSlot(slot).row == Row::Last)
        CheckSemifinalists();
}

void BracketBoard::CheckSemifinalists()
{
    bool all = true;
    for (const QString &name : semifinalists())
        all = all && !name.isEmpty();
    m_finalsOpen = all;
    emit finalsOpenChecked(all);
}
