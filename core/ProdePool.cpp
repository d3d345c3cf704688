/*
 * Keeps the pool's participants both in memory and in the list file inside the pool's folder. load
 * builds m_participants from the file's "folder;name" lines and keeps each line it cannot use in
 * m_passedOver. add, rename and remove each build a changed copy and hand it to adopt, which saves
 * the copy, with the passed-over lines after it, before making it the pool's. While m_unreadable
 * is set, every change refuses. nextFolder names new folders after checking both the folders on
 * disk and those on the list.
 */
#include "core/ProdePool.h"

#include "core/DataFolder.h"
#include "core/FileSet.h"
#include "core/Notifier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace {

const QRegularExpression &folderPattern()
{
    // Matches "p" followed by one to six digits with no leading zero, so "p1" to "p999999". "p0",
    // "p01" and "p3.quitado-x" do not match, and a list line naming one of them is passed over.
    static const QRegularExpression pattern(QStringLiteral("^p([1-9][0-9]{0,5})$"));
    return pattern;
}

bool allowedCharacter(QChar c)
{
    // Allows letters, digits, combining marks, blank, dot, hyphen and apostrophe. ';' is not among
    // them, so a kept name never contains the list's separator.
    return c.isLetter() || c.isDigit() || c.isMark() || c == QLatin1Char(' ') || c == QLatin1Char('.') ||
           c == QLatin1Char('-') || c == QLatin1Char('\'');
}

} // namespace

QString Participant::subfolder() const { return ProdePool::folderName() + QLatin1Char('/') + folder; }

QString ProdePool::folderName() { return QStringLiteral("prode"); }

QString ProdePool::listFileName() { return QStringLiteral("participantes.txt"); }

void ProdePool::load()
{
    m_participants.clear();
    // All three are cleared first, so a second load starts from nothing and keeps no earlier
    // reason.
    m_passedOver.clear();
    m_unreadable.clear();
    DataFolder::Subfolder prode(folderName());
    // The read is asked for at most 4 * kMaxParticipants lines, which is 400.
    const DataFolder::ReadResult list = DataFolder::read(listFileName(), 4 * kMaxParticipants);
    if (list.status == DataFolder::ReadResult::Unreadable) {
        m_unreadable = Messages::poolUnreadable(QDir::toNativeSeparators(DataFolder::filePath(listFileName())),
                                                list.reason);
        return;
    }
    for (const QString &line : list.lines) {
        // The folder is the text before the first ';' and the name is everything after it.
        // "p3;Ana;x" gives the name "Ana;x", which checkName refuses.
        const Participant p{line.section(QLatin1Char(';'), 0, 0), line.section(QLatin1Char(';'), 1)};
        QString name;
        // A folder is one participant's: a second line naming it would mix two predictions.
        const bool folderTaken = std::any_of(m_participants.cbegin(), m_participants.cend(),
                                             [&p](const Participant &q) { return q.folder == p.folder; });
        // A line is taken only if all of these hold: its folder matches and no earlier line took
        // it; its name passes checkName and is already in cleaned form; no participant so far has
        // that name in any case; and fewer than kMaxParticipants are taken. The 101st usable line
        // is passed over. Passed-over lines are written after the participants, so they move to
        // the end of the file at the next save.
        if (folderPattern().match(p.folder).hasMatch() && !folderTaken && checkName(p.name, &name) &&
            name == p.name && indexOf(name) < 0 && m_participants.size() < kMaxParticipants)
            m_participants.append(p);
        else
            m_passedOver << line;
    }
}

int ProdePool::indexOf(const QString &name) const
{
    for (int i = 0; i < m_participants.size(); ++i) {
        if (m_participants[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

PoolResult ProdePool::checkName(const QString &name, QString *cleaned)
{
    // An accent typed apart from its letter (as some keyboards and pastes give it) is
    // joined to it first: "José" is the same name however it was typed.
    const QString kept = name.normalized(QString::NormalizationForm_C).simplified();
    if (cleaned)
        *cleaned = kept;
    if (kept.isEmpty())
        return PoolResult::refused(Messages::participantNameEmpty());
    // Length is counted in UTF-16 units, after normalization and folding.
    if (kept.size() > kMaxNameLength)
        return PoolResult::refused(Messages::participantNameTooLong(kMaxNameLength));
    bool letter = false;
    for (QChar c : kept) {
        if (!allowedCharacter(c))
            return PoolResult::refused(Messages::participantNameCharacter(c));
        letter = letter || c.isLetter();
    }
    // The list is kept in the data files' code page: a letter it cannot hold would be lost.
    if (!letter || DataFolder::decode(DataFolder::encode(kept)) != kept)
        return PoolResult::refused(Messages::participantNameLetters());
    return {};
}

PoolResult ProdePool::add(const QString &name, Participant *added)
{
    // While the list is unreadable every change refuses, because a save would replace the
    // participants the file still holds.
    if (!m_unreadable.isEmpty())
        return PoolResult::refused(m_unreadable);
    QString kept;
    if (const PoolResult check = checkName(name, &kept); !check)
        return check;
    if (m_participants.size() >= kMaxParticipants)
        return PoolResult::refused(Messages::poolFull(kMaxParticipants));
    // The same name in another case is refused too, since indexOf ignores case.
    if (indexOf(kept) >= 0)
        return PoolResult::refused(Messages::participantExists(kept));
    QList<Participant> next = m_participants;
    next.append({nextFolder(), kept});
    // The new participant exists only in `next` until adopt saves it. next.last() is the one just
    // appended.
    const PoolResult done = adopt(next);
    if (done && added)
        *added = next.last();
    return done;
}

PoolResult ProdePool::rename(int index, const QString &name)
{
    if (!m_unreadable.isEmpty())
        return PoolResult::refused(m_unreadable);
    if (index < 0 || index >= m_participants.size())
        return PoolResult::refused(Messages::noParticipantChosen());
    QString kept;
    if (const PoolResult check = checkName(name, &kept); !check)
        return check;
    const int same = indexOf(kept);
    // The participant's own index is excluded, so changing only the case of a name, such as "ana"
    // to "Ana", is allowed.
    if (same >= 0 && same != index)
        return PoolResult::refused(Messages::participantExists(kept));
    QList<Participant> next = m_participants;
    next[index].name = kept;
    return adopt(next);
}

PoolResult ProdePool::remove(int index, QString *keptAs)
{
    if (!m_unreadable.isEmpty())
        return PoolResult::refused(m_unreadable);
    if (index < 0 || index >= m_participants.size())
        return PoolResult::refused(Messages::noParticipantChosen());
    const Participant gone = m_participants[index];
    QString aside;
    {
        DataFolder::Subfolder prode(folderName());
        const QString from = DataFolder::filePath(gone.folder);
        // A participant whose folder does not exist is taken off without a rename, and `keptAs`
        // then receives an empty string.
        if (QFileInfo::exists(from)) {
            const QString to = DataFolder::filePath(
                gone.folder + DataFolder::asideSuffix(QStringLiteral("quitado"), [&gone](const QString &suffix) {
                    return QFileInfo::exists(DataFolder::filePath(gone.folder + suffix));
                }));
            // If the rename fails, errno supplies the reason and the list is left untouched.
            if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
                return PoolResult::refused(Messages::saveFailedNotice(QDir::toNativeSeparators(from),
                                                                      Messages::fileError(errno)));
            aside = to;
        }
    }
    QList<Participant> next = m_participants;
    next.removeAt(index);
    // If the list cannot be saved, a rename back to the old folder name is attempted before the
    // save's reason is returned.
    if (const PoolResult done = adopt(next); !done) {
        if (!aside.isEmpty()) {
            DataFolder::Subfolder prode(folderName());
            std::rename(QFile::encodeName(aside).constData(), DataFolder::encodedPath(gone.folder).constData());
        }
        return done;
    }
    if (keptAs)
        *keptAs = QDir::toNativeSeparators(aside);
    return {};
}

void ProdePool::tidyUp() const
{
    for (const Participant &p : m_participants) {
        // Only existing folders are tidied; a participant that never saved has none.
        DataFolder::Subfolder own(p.subfolder());
        if (QFileInfo::exists(DataFolder::path()))
            FileSet::tidyUp();
    }
}

PoolResult ProdePool::adopt(const QList<Participant> &next)
{
    // m_participants changes only after the save succeeds.
    if (const FileResult saved = save(next); !saved)
        return PoolResult::refused(Messages::saveFailedNotice(saved.fileName, saved.reason));
    m_participants = next;
    return {};
}

FileResult ProdePool::save(const QList<Participant> &participants) const
{
    QStringList lines;
    for (const Participant &p : participants)
        lines << p.folder + QLatin1Char(';') + p.name;
    // Passed-over lines are always written after the participants.
    lines << m_passedOver;
    DataFolder::Subfolder prode(folderName());
    return FileSet::write({{listFileName(), lines}});
}

QString ProdePool::nextFolder() const
{
    // Past every folder there is or was: one kept aside must never receive a new prediction.
    int highest = 0;
    DataFolder::Subfolder prode(folderName());
    const QDir dir(DataFolder::path());
    // Unlike folderPattern, this also matches leading zeros and a suffix, so aside folders count.
    // With "p1" and "p2.quitado-x" on disk and "p1" on the list, highest is 2 and the result is
    // "p3".
    static const QRegularExpression any(QStringLiteral("^p([0-9]{1,6})(\\..*)?$"));
    for (const QString &entry : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const auto m = any.match(entry);
        if (m.hasMatch())
            highest = std::max(highest, m.captured(1).toInt());
    }
    // Listed folders count too, whether or not they exist on disk yet.
    for (const Participant &p : m_participants)
        highest = std::max(highest, p.folder.mid(1).toInt());
    return QStringLiteral("p%1").arg(highest + 1);
}
