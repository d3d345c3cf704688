/*
 * Turns a participant's data files into one UTF-8 exchange text and back. Both directions rely on
 * entries(), which lists every data file with its line count and where its team lines begin, and
 * on validLine(), which decides whether a line is one the screens could have written. exportText
 * reads the files of the folder in force and replaces the lines that fail the check. parse refuses
 * the whole text at the first failing line and names that line. import parses the text fully
 * before it adds a participant and writes the files, and it takes the participant off again if the
 * write fails.
 */
#include "core/PredictionFile.h"

#include "core/DataFolder.h"
#include "core/GroupFile.h"
#include "core/KnockoutLayout.h"
#include "core/Notifier.h"
#include "core/ScoreCell.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

// Every exchange text starts with these three lines. parse compares the heading and the version
// line whole, and the name line only by its prefix.
const QString kHeading = QStringLiteral("Torvelo Alemania 2006 - Pronóstico del Prode");
const QString kVersion = QStringLiteral("Versión: 1");
const QString kNameTag = QStringLiteral("Participante: ");
// This prefix opens a file's section. The rest of that line must be a file name that entries()
// lists.
const QString kFileTag = QStringLiteral("Archivo: ");

// What one line of a data file may hold.
enum class LineKind { GroupScore, KnockoutScore, Team };

// Describes one data file: its name, the most lines it may hold, and where its team lines begin. A
// group file has its score cells first and team names from line kCellsPerGroup on. The seeding
// file has firstTeamLine 0, so all 16 of its lines name teams of any group. A knockout score file
// has firstTeamLine equal to its box count, so none of its lines name teams.
struct Entry {
    QString name;
    int lines;
    int firstTeamLine;  // lines from here on name teams; `lines` when none do
    char group = 0;     // a group's file: its teams only, and first and second apart

    // `line` counts from zero within the file. In a group entry the lines before the teams are
    // group scores; in any other entry they are knockout scores.
    LineKind kindOf(int line) const
    {
        if (line >= firstTeamLine)
            return LineKind::Team;
        return group ? LineKind::GroupScore : LineKind::KnockoutScore;
    }
};

// The sixteen files of a tournament, as the screens keep them.
QList<Entry> entries()
{
    // The order is the group files by letter, then the seeding file, then the score files of the
    // bracket and finals screens. exportText writes its sections in this order, but parse accepts
    // them in any order.
    QList<Entry> all;
    for (QChar g : TournamentData::groupLetters())
        all.append({GroupFile::fileName(g.toLatin1()), GroupFile::kLineCount, TournamentData::kCellsPerGroup,
                    g.toLatin1()});
    all.append({KnockoutLayout::seedingFileName(), 16, 0});
    for (KnockoutScreen screen : {KnockoutScreen::Bracket, KnockoutScreen::Finals}) {
        for (const KnockoutLayout::ScoreFile &f : KnockoutLayout::screen(screen).files)
            all.append({f.name, f.boxes, f.boxes});
    }
    return all;
}

// The line as the screens would have written it; `earlier` are the file's lines before it.
bool validLine(const Entry &e, const QStringList &earlier, const QString &line)
{
    // The kind depends only on how many lines come before this one, so `earlier` must hold exactly
    // the file's preceding lines.
    const LineKind kind = e.kindOf(int(earlier.size()));
    if (kind == LineKind::Team) {
        if (line.isEmpty())
            return true;
        const TeamEntry *team = TournamentData::teamByDisplayName(line);
        // A team line must be empty or a known display name. In a group's file the team must also
        // belong to that group and must not repeat a team named on an earlier team line.
        return team && (!e.group || (team->group == e.group && !earlier.mid(e.firstTeamLine).contains(line)));
    }
    // "*" is accepted on any score line, of either kind.
    if (line == QLatin1String("*"))
        return true;
    // A knockout cell longer than 8 characters is refused before the knockout check ever sees it.
    return !line.isEmpty() && (kind == LineKind::GroupScore ? ScoreCell::isValidGroupCell(line)
                                                            : line.size() <= 8 && ScoreCell::isValidKnockoutCell(line));
}

} // namespace

namespace PredictionFile {

QString suffix() { return QStringLiteral("prode"); }

QString suggestedName(const QString &participant)
{
    return QStringLiteral("pronostico-%1.%2").arg(participant, suffix());
}

QByteArray exportText(const QString &participant)
{
    QStringList out{kHeading, kVersion, kNameTag + participant};
    for (const Entry &e : entries()) {
        // A file that could not be read gets no section, so the text holds only the files the
        // sender had.
        const DataFolder::ReadResult r = DataFolder::read(e.name, e.lines);
        if (r.status != DataFolder::ReadResult::Read)
            continue;
        out << kFileTag + e.name;
        QStringList lines;
        for (const QString &line : r.lines) {
            // A box left with text that is no score means nothing to anybody else.
            const bool team = e.kindOf(int(lines.size())) == LineKind::Team;
            lines << (validLine(e, lines, line) ? line : (team ? QString() : QStringLiteral("*")));
        }
        out << lines;
    }
    // A newline also follows the last line; parse drops the empty element it leaves.
    return (out.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

PoolResult write(const QString &path, const QString &participant)
{
    // QSaveFile writes to a temporary file and replaces `path` only on commit. A failure at any
    // step therefore leaves any existing file at `path` as it was.
    QSaveFile file(path);
    const QByteArray text = exportText(participant);
    // A short write counts as a failure too. The refusal gives the native path and QSaveFile's
    // error text.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.flush() || !file.commit())
        return PoolResult::refused(Messages::predictionNotWritten(QDir::toNativeSeparators(path), file.errorString()));
    return {};
}

PoolResult parse(const QByteArray &text, Prediction *prediction)
{
    // The size is checked first, so an oversized text is never decoded or split.
    if (text.size() > kMaxBytes)
        return PoolResult::refused(Messages::predictionTooLarge());
    // The decoder is stateless and decodes the whole text in one call, so hasError covers every
    // byte. Invalid UTF-8 or a NUL character marks the text as foreign.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString decoded = utf8.decode(text);
    if (utf8.hasError() || decoded.contains(QChar(0)))
        return PoolResult::refused(Messages::predictionForeign());
    // A leading byte order mark is dropped so that the heading comparison still matches.
    if (decoded.startsWith(QChar(0xFEFF)))
        decoded.remove(0, 1);
    QStringList lines = decoded.split(QLatin1Char('\n'));
    // Lines may end in "\r\n" or "\n"; the carriage return is removed before any comparison.
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    // Only the one empty element left by the final newline is removed. A further empty line at the
    // end stays and is checked like any data line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.size() < 3 || lines[0] != kHeading)
        return PoolResult::refused(Messages::predictionForeign());
    if (lines[1] != kVersion) {
        // Only a later version of the program is worth naming as the cause.
        static const QRegularExpression later(QStringLiteral("^Versión: [2-9][0-9]{0,3}$"));
        return PoolResult::refused(later.match(lines[1]).hasMatch() ? Messages::predictionVersion()
                                                                    : Messages::predictionDamaged(2));
    }
    Prediction p;
    // The name gets the same check as a typed name. p.name receives the cleaned form, so a name
    // with doubled blanks is accepted folded.
    if (!lines[2].startsWith(kNameTag) || !ProdePool::checkName(lines[2].mid(kNameTag.size()), &p.name))
        return PoolResult::refused(Messages::predictionDamaged(3));

    const QList<Entry> known = entries();
    const Entry *current = nullptr;
    // Reported line numbers are i + 1, counting from 1 in the text after the byte order mark is
    // dropped.
    for (int i = 3; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line.startsWith(kFileTag)) {
            const QString name = line.mid(kFileTag.size());
            current = nullptr;
            // A file name that entries() does not list, or one already seen in this text, refuses
            // the whole text.
            for (const Entry &e : known) {
                if (e.name == name)
                    current = &e;
            }
            bool repeated = false;
            for (const FileSet::Content &c : p.files)
                repeated = repeated || c.fileName == name;
            if (!current || repeated)
                return PoolResult::refused(Messages::predictionDamaged(i + 1));
            p.files.append({name, {}});
            continue;
        }
        // A data line before any file line, or beyond the file's line count, is refused. A file
        // with fewer lines than its count is accepted.
        if (!current || p.files.last().lines.size() >= current->lines)
            return PoolResult::refused(Messages::predictionDamaged(i + 1));
        if (!validLine(*current, p.files.last().lines, line))
            return PoolResult::refused(Messages::predictionDamaged(i + 1));
        p.files.last().lines << line;
    }
    // With a null `prediction` the text is only checked.
    if (prediction)
        *prediction = p;
    return {};
}

PoolResult import(const QString &path, ProdePool &pool, Participant *added)
{
    const QFileInfo info(path);
    // Only a regular file, and only a small one: a pipe or a device would never end.
    if (!info.isFile())
        return PoolResult::refused(Messages::predictionNotRead(QDir::toNativeSeparators(path)));
    if (info.size() > kMaxBytes)
        return PoolResult::refused(Messages::predictionTooLarge());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return PoolResult::refused(Messages::predictionNotRead(QDir::toNativeSeparators(path)));
    // Reading up to kMaxBytes + 1 bytes lets parse still refuse a file that grew after its size
    // was checked.
    const QByteArray text = file.read(kMaxBytes + 1);
    Prediction p;
    if (const PoolResult parsed = parse(text, &p); !parsed)
        return parsed;

    // A name already in the pool gets a number: "Juan 2", "Juan 3"...
    QString name = p.name;
    // indexOf ignores case, so an existing "juan" also turns an imported "Juan" into "Juan 2". The
    // base is cut so that name and number fit kMaxNameLength: a 30-character name becomes its
    // first 28 characters plus " 2", with any blank left by the cut trimmed.
    for (int n = 2; pool.indexOf(name) >= 0; ++n) {
        const QString number = QStringLiteral(" %1").arg(n);
        name = p.name.left(ProdePool::kMaxNameLength - number.size()).trimmed() + number;
    }
    Participant participant;
    // add checks the numbered name again and saves the list. If it refuses, no participant is
    // added and no files are written.
    if (const PoolResult joined = pool.add(name, &participant); !joined)
        return joined;
    if (!p.files.isEmpty()) {
        // While this scope lasts, DataFolder calls, FileSet::write among them, work in the new
        // participant's own folder.
        DataFolder::Subfolder own(participant.subfolder());
        if (const FileResult saved = FileSet::write(p.files); !saved) {
            // The participant goes again. A folder left empty goes with it; one that a
            // rename cut short left files in is kept aside, as any removal keeps it.
            QDir().rmdir(DataFolder::path());
            // If taking the participant off fails, that reason is returned instead of the write
            // failure.
            if (const PoolResult undone = pool.remove(pool.indexOf(name)); !undone)
                return undone;
            return PoolResult::refused(Messages::saveFailedNotice(saved.fileName, saved.reason));
        }
    }
    if (added)
        *added = participant;
    return {};
}

} // namespace PredictionFile
