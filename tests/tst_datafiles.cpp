// Files that cannot be read, saves that fail half-way, leftovers of a killed save, the
// data folder's place.
#include "tests/DiskFaults.h"
#include "core/FileSet.h"
#include "core/FolderLock.h"
#include "core/GroupFile.h"
#include "core/GroupSheet.h"
#include "core/KnockoutBoard.h"
#include "core/BracketBoard.h"
#include "tests/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The six bracket files in the order StoredFiles receives them; the first three hold 16 lines and
// the last three 8, the split that bracketOf and later checks rely on.
const QStringList kBracket = {"torveloOct.txt", "torveloTEOct.txt", "torveloPENOct.txt",
                              "torvelocuar.txt", "torveloTEcuar.txt", "torveloPENcuar.txt"};

// One content per name in kBracket, with every line set to value: bracketOf("2") gives three lists
// of sixteen "2" and three of eight.
QList<QStringList> bracketOf(const QString &value)
{
    QList<QStringList> contents;
    for (int i = 0; i < 6; ++i)
        contents << QStringList(i < 3 ? 16 : 8, value);
    return contents;
}

// Opening a pipe or reading it would block: fail the test rather than hang the suite.
struct HangGuard {
    // SIGALRM's default action ends the process, so after 20 seconds a blocked open or read stops
    // the run; the destructor cancels the alarm.
    HangGuard() { ::alarm(20); }
    ~HangGuard() { ::alarm(0); }
};

} // namespace

class DataFilesTest : public QObject {
    Q_OBJECT
private slots:
    // A failed check returns from a test before its own lift, so faults are lifted here as well to
    // keep them from reaching the next test.
    void cleanup() { DiskFaults::lift(); }

    // A refused lock tells apart another copy at work from a folder that cannot be used.
    void folderLockTellsWhyItFailed()
    {
        TempDataFolder folder;
        FolderLock first, second;
        QVERIFY(first.take());
        // A second lock on the same folder is refused and blamed on another holder.
        QVERIFY(!second.take() && second.heldByAnother());

        folder.writeBytes("plain", "x");
        // Pointing the data folder at a plain file makes the lock fail for some reason other than
        // another holder. The failure is reported with the native path and the ENOTDIR text.
        DataFolder::setPath(folder.file("plain"));
        FolderLock third;
        const FileResult unusable = third.take();
        QVERIFY(!unusable && !third.heldByAnother());
        QCOMPARE(unusable.fileName + "|" + unusable.reason,
                 QDir::toNativeSeparators(folder.file("plain")) + "|" + Messages::fileError(ENOTDIR));
    }

    void unreadableGroupFileKeepsItsBytes_data()
    {
        // The folder, fifo and device rows share one reason text; every row expects the group file
        // to be reported with its reason.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << "folder" << "no es un archivo común";
        QTest::newRow("fifo") << "fifo" << "no es un archivo común";
        QTest::newRow("endless device") << "device" << "no es un archivo común";
        QTest::newRow("too large") << "large" << "demasiado grande";
        QTest::newRow("read error") << "eio" << "error de lectura o escritura del disco";
    }
    void unreadableGroupFileKeepsItsBytes()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        TempDataFolder folder;
        RecordingNotifier notes;
        HangGuard guard;
        const QString file = folder.file("torveloA.txt");
        const QByteArray stored = "3\r\n0\r\n*\r\n*\r\n*\r\n*\r\n*\r\n*\r\n*\r\n*\r\n*\r\n*\r\nAlemania\r\nPolonia\r\n";
        if (kind == "folder")
            QVERIFY(QDir().mkdir(file));
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0644), 0);
        else if (kind == "device")
            QVERIFY(QFile::link("/dev/zero", file));
        else if (kind == "large") {
            folder.writeBytes("torveloA.txt", stored);  // then grown, sparse, past the bound
            // truncate grows the file sparsely to one byte past kMaxFileBytes, so the size passes
            // the bound without taking disk space.
            QCOMPARE(::truncate(QFile::encodeName(file).constData(), DataFolder::kMaxFileBytes + 1), 0);
        }
        else {
            folder.writeBytes("torveloA.txt", stored);
            // Only reads of this file fail, with EIO; the bytes on disk stay as stored.
            DiskFaults::inject("torveloA.txt", FileFaults::Step::Read, EIO);
        }

        GroupSheet sheet('A');
        StoredFiles files = GroupFile::files('A');
        GroupFile::LoadGroupFile(sheet, files);
        QVERIFY(DataFolder::readLines("torveloA.txt", 14).isEmpty());  // the plain read gives nothing
        DiskFaults::lift();
        // The load leaves the cells empty and raises exactly one unreadable notice. That notice
        // names the path, the reason and the name the file will be set aside under, and no
        // ordinary message is raised.
        QCOMPARE(sheet.cell(0), QString());
        QCOMPARE(notes.unreadable.size(), 1);
        const QString text = notes.unreadable.first();
        QVERIFY2(text.contains(file) && text.contains(reason) && text.contains(files.asideName(0)), qPrintable(text));
        QVERIFY(notes.messages.isEmpty());

        // Saving after a change moves the unreadable entry to its aside name instead of writing
        // through it. lstat examines that entry itself, so each kind must be found unchanged
        // there: folder, fifo, link to /dev/zero, oversized length, or the stored bytes.
        sheet.setCell(2, "1");
        const QString aside = folder.file(files.asideName(0));
        QVERIFY(GroupFile::SaveGroupFile(sheet, files));
        struct stat info {};
        QCOMPARE(::lstat(QFile::encodeName(aside).constData(), &info), 0);
        if (kind == "folder")
            QVERIFY(S_ISDIR(info.st_mode));
        else if (kind == "fifo")
            QVERIFY(S_ISFIFO(info.st_mode));
        else if (kind == "device")
            QCOMPARE(QFileInfo(aside).symLinkTarget(), QString("/dev/zero"));
        else if (kind == "large")
            QCOMPARE(qint64(info.st_size), DataFolder::kMaxFileBytes + 1);
        else
            QCOMPARE(folder.bytes(QFileInfo(aside).fileName()), stored);
        // The name now holds a fresh 14-line file, and the save raised no second notice.
        QCOMPARE(DataFolder::readLines("torveloA.txt", 14).size(), 14);
        QCOMPARE(notes.unreadable.size(), 1);
    }

    // Three rounds each set aside a file with different bytes. The aside names must all differ and
    // each must still hold its round's bytes, so no later aside replaces an earlier one.
    void asideNamesNeverReplaceEachOther()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        QStringList asides;
        for (int round = 0; round < 3; ++round) {
            folder.writeBytes("torvelofinal.txt", QByteArray::number(round));
            DiskFaults::inject("torvelofinal.txt", FileFaults::Step::Read, EIO);
            StoredFiles files({"torvelofinal.txt"});
            files.load({24});
            DiskFaults::lift();
            asides << files.asideName(0);
            // The save must succeed, moving the failed file aside before the next round writes a
            // new one.
            QVERIFY(files.save({QStringList(24, "*")}));
        }
        QCOMPARE(QSet<QString>(asides.begin(), asides.end()).size(), 3);
        for (int round = 0; round < 3; ++round)
            QCOMPARE(folder.bytes(asides[round]), QByteArray::number(round));
    }

    void missingIsNotUnreadable()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        QVERIFY(QFile::link(folder.file("nowhere"), folder.file("torveloB.txt")));  // dangling link
        // A dangling link and an absent file both read as Missing, which raises no unreadable
        // notice.
        QCOMPARE(DataFolder::read("torveloB.txt", 14).status, DataFolder::ReadResult::Missing);
        QCOMPARE(DataFolder::read("torveloC.txt", 14).status, DataFolder::ReadResult::Missing);
        GroupSheet sheet('C');
        GroupFile::LoadGroupFile(sheet);
        QVERIFY(notes.unreadable.isEmpty());
    }

    // One file of the set is replaced by a folder. The whole set of six is then set aside under
    // one shared suffix, while only that file is named in the notice.
    void oneUnreadableBracketFileSetsTheWholeSetAside()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        seedGroups(folder);
        for (int i = 0; i < 6; ++i)
            folder.writeLines(kBracket[i], QStringList(i < 3 ? 16 : 8, i == 0 ? "2" : "*"));
        const QByteArray oct = folder.bytes("torveloOct.txt");
        QVERIFY(QFile::remove(folder.file("torveloTEOct.txt")));
        QVERIFY(QDir().mkdir(folder.file("torveloTEOct.txt")));
        BracketBoard board;
        board.open();
        QCOMPARE(notes.unreadable.size(), 1);
        QVERIFY(notes.unreadable.first().contains("torveloTEOct.txt"));
        // The readable torveloOct.txt must not appear in the notice as an unreadable entry with a
        // reason of its own.
        QVERIFY(!notes.unreadable.first().contains("torveloOct.txt\nMotivo"));
        QCOMPARE(board.boxText(0), QString("2"));  // the readable files still replay
        QVERIFY(board.save());
        // The shared suffix is read out of the notice: the text after the first "torveloOct.txt"
        // up to the line end, e.g. a line "torveloOct.txt.ilegible-X" gives ".ilegible-X".
        const QString suffix = notes.unreadable.first().section("torveloOct.txt", 1, 1).section('\n', 0, 0);
        QVERIFY(suffix.startsWith(".ilegible-"));
        for (const QString &name : kBracket)
            QVERIFY2(QFileInfo::exists(folder.file(name + suffix)), qPrintable(name + suffix));
        // The aside copies keep the old bytes and the folder, and the original name now reads back
        // as sixteen "*".
        QCOMPARE(folder.bytes("torveloOct.txt" + suffix), oct);
        QVERIFY(QFileInfo(folder.file("torveloTEOct.txt" + suffix)).isDir());
        QCOMPARE(DataFolder::readLines("torveloTEOct.txt", 16), QStringList(16, "*"));
    }

    void failedSetWriteChangesNoFile_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        QTest::newRow("disk full") << ENOSPC << "disco lleno";
        QTest::newRow("permission") << EACCES << "permiso denegado";
        QTest::newRow("folder gone") << ENOENT << "carpeta no disponible";
        QTest::newRow("read-only") << EROFS << "solo lectura";
    }
    void failedSetWriteChangesNoFile()
    {
        QFETCH(int, error);
        QFETCH(QString, reason);
        TempDataFolder folder;
        StoredFiles set(kBracket);
        // All six files first hold "1"; the write fault then hits torvelocuar.txt, the fourth
        // file, partway through the second save.
        QVERIFY(set.save(bracketOf("1")));
        DiskFaults::inject("torvelocuar.txt", FileFaults::Step::Write, error);
        const FileResult outcome = set.save(bracketOf("2"));
        QVERIFY(!outcome);
        QVERIFY(outcome.fileName.endsWith("torvelocuar.txt"));
        // For the read-only row the expected text is Messages::fileError(EROFS) rather than the
        // row's literal.
        QCOMPARE(outcome.reason, reason.contains("solo") ? Messages::fileError(EROFS) : reason);
        // Every file still starts with "1" and exactly six files remain, so the failed save
        // changed none and left no temporary.
        for (const QString &name : kBracket)
            QCOMPARE(DataFolder::readLines(name, 16).value(0), QString("1"));
        QVERIFY(QDir(folder.path()).entryList(QDir::Files).size() == 6);
    }

    void sizeLimitFailsInSpanish()
    {
        TempDataFolder folder;
        // With SIGXFSZ ignored, an oversized write fails with EFBIG instead of ending the process.
        // The old limit is restored right after the save, before any check can return early.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit tight = saved;
        tight.rlim_cur = 40;
        setrlimit(RLIMIT_FSIZE, &tight);
        // Sixteen lines of "12" need at least 48 bytes, past the 40-byte limit, so the first file
        // cannot be written.
        const FileResult outcome = StoredFiles(kBracket).save(bracketOf("12"));
        setrlimit(RLIMIT_FSIZE, &saved);
        QVERIFY(!outcome);
        QCOMPARE(outcome.reason, Messages::fileError(EFBIG));
        // The failed save leaves no file behind.
        QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    }

    // The last file is a link to a file in another folder: its rename is completed too.
    void renameCutHalfWayIsCompletedAtTheNextStart()
    {
        TempDataFolder folder;
        QTemporaryDir synced;
        QFile pen(synced.filePath("pen.txt"));
        // torveloPENcuar.txt, the last file of the set, is a link to a file in another folder.
        QVERIFY(pen.open(QIODevice::WriteOnly) && QFile::link(pen.fileName(), folder.file("torveloPENcuar.txt")));
        StoredFiles set(kBracket);
        QVERIFY(set.save(bracketOf("1")));
        // The rename fault on torvelocuar.txt stops the save after earlier files were renamed:
        // torveloOct.txt already holds "2" while torveloPENcuar.txt still holds "1".
        DiskFaults::inject("torvelocuar.txt", FileFaults::Step::Rename, EIO);
        QVERIFY(!set.save(bracketOf("2")));
        DiskFaults::lift();
        QCOMPARE(DataFolder::readLines("torveloOct.txt", 1), QStringList{"2"});
        QCOMPARE(DataFolder::readLines("torveloPENcuar.txt", 1), QStringList{"1"});
        // tidyUp completes the cut save, so every file reads "2". Six entries remain, the link is
        // still a link, and the other folder holds only pen.txt with no temporary.
        FileSet::tidyUp();
        for (const QString &name : kBracket)
            QCOMPARE(DataFolder::readLines(name, 16), QStringList(name.contains("Oct") ? 16 : 8, "2"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::System).size(), 6);
        QVERIFY(QFileInfo(folder.file("torveloPENcuar.txt")).isSymLink());
        QCOMPARE(QDir(synced.path()).entryList(QDir::Files), QStringList{"pen.txt"});
    }

    // A data file that is a link to a regular file (kept in a synced folder) stays a
    // link and the file it leads to gets the save; if that file cannot be replaced, the
    // save fails and nothing changes. A link to a folder or to nothing becomes a file.
    void savingThroughALink_data()
    {
        QTest::addColumn<QString>("leadsTo");
        QTest::addColumn<int>("error");
        // leadsTo names the target kind; error is the errno the save should report, or 0 for
        // success.
        QTest::newRow("file elsewhere") << "file" << 0;
        QTest::newRow("relative link to a link") << "chain" << 0;
        // The target's name is 248 characters plus ".txt"; the save is expected to fail with
        // ENAMETOOLONG naming the target.
        QTest::newRow("name too long for a temporary") << QString(248, 'x') << ENAMETOOLONG;
        QTest::newRow("folder") << "folder" << 0;
        QTest::newRow("nothing") << "nothing" << 0;
    }
    void savingThroughALink()
    {
        QFETCH(QString, leadsTo);
        QFETCH(int, error);
        TempDataFolder folder;
        QTemporaryDir synced;
        const QString target = synced.filePath(leadsTo + ".txt"), link = folder.file("torvelocuar.txt");
        // A folder target is made as a folder, and a "nothing" target is never created; every
        // other target starts as an empty file.
        if (leadsTo == "folder")
            QVERIFY(QDir().mkdir(target));
        else if (leadsTo != "nothing")
            QVERIFY(QFile(target).open(QIODevice::WriteOnly));
        const QString via = synced.filePath("via.txt");
        if (leadsTo == "chain")
            QVERIFY(QFile::link(target, via) && QFile::link(QDir(folder.path()).relativeFilePath(via), link));
        else
            QVERIFY(QFile::link(target, link));
        const FileResult outcome = StoredFiles(kBracket).save(bracketOf("2"));
        // An empty name and reason mean success; on failure they must name the target, not the
        // link.
        QCOMPARE(outcome.fileName + outcome.reason, error ? target + Messages::fileError(error) : QString());
        // Links to a regular file stay links; links to a folder or to nothing become plain files.
        const bool kept = leadsTo != "folder" && leadsTo != "nothing";
        QCOMPARE(QFileInfo(link).isSymLink(), kept);
        // A kept target holds 8 * 3 bytes after the save, eight lines of "2" with CRLF. It holds 0
        // if the save failed and it stayed the empty file; -1 stands for a target that is not a
        // regular file.
        QCOMPARE(QFileInfo(target).isFile() ? QFileInfo(target).size() : -1, kept ? (error ? 0 : 8 * 3) : -1);
        QCOMPARE(DataFolder::readLines("torvelocuar.txt", 8), error ? QStringList() : QStringList(8, "2"));
        // No temporary is left on either side.
        QCOMPARE(QDir(synced.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(),
                 leadsTo == "nothing" ? 0 : leadsTo == "chain" ? 2 : 1);
        // On failure only the link sits in the data folder, so none of the set's six files was
        // written.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::System).size(), error ? 1 : 6);
    }

    void strayTemporariesGoAtStart()
    {
        TempDataFolder folder;
        // Strays carry a program file name followed by a six-character suffix, or the
        // torvelo.guardando. prefix, and they go. The lock, an aside copy, and a file of another
        // name with the same kind of suffix all stay.
        const QStringList strays = {"torveloA.txt.Ab12Cd", "torveloPENcuar.txt.zzzzzz", "torvelo.guardando.q1W2e3"};
        const QStringList kept = {"torveloA.txt", "torvelo.lock", "torveloA.txt.ilegible-20260101-101010", "notas.txt.Ab12Cd"};
        for (const QString &n : strays + kept)
            folder.writeBytes(n, "x\r\n");
        FileSet::tidyUp();
        QStringList left = QDir(folder.path()).entryList(QDir::Files);
        left.sort();
        QStringList expected = kept;
        expected.sort();
        QCOMPARE(left, expected);
    }

    void dataFolderPlace_data()
    {
        QTest::addColumn<QByteArray>("xdg");
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QString>("expected");
        // An absolute XDG_DATA_HOME gets torvelo appended. A relative one is ignored in favour of
        // HOME/.local/share/torvelo, and a trailing slash on HOME gives no double slash. An unset,
        // relative or root HOME without usable XDG gives an empty path, while an absolute XDG
        // needs no HOME.
        QTest::newRow("absolute XDG") << QByteArray("/srv/datos") << QByteArray("/home/ana") << "/srv/datos/torvelo";
        QTest::newRow("relative XDG ignored") << QByteArray("datos") << QByteArray("/home/ana")
                                              << "/home/ana/.local/share/torvelo";
        QTest::newRow("no XDG") << QByteArray() << QByteArray("/home/ana/") << "/home/ana/.local/share/torvelo";
        QTest::newRow("no home") << QByteArray() << QByteArray() << QString();
        QTest::newRow("relative home") << QByteArray("x") << QByteArray("ana") << QString();
        QTest::newRow("root as home") << QByteArray() << QByteArray("/") << QString();
        QTest::newRow("XDG without home") << QByteArray("/srv/d") << QByteArray() << "/srv/d/torvelo";
    }
    void dataFolderPlace()
    {
        QFETCH(QByteArray, xdg);
        QFETCH(QByteArray, home);
        QFETCH(QString, expected);
        const QByteArray oldXdg = qgetenv("XDG_DATA_HOME"), oldHome = qgetenv("HOME");
        // A null xdg means unset; home is unset when empty, since the rows use an empty value for
        // no HOME.
        if (xdg.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", xdg);
        if (home.isEmpty())
            qunsetenv("HOME");
        else
            qputenv("HOME", home);
        // Clearing the set path makes path() depend on the environment just set.
        DataFolder::setPath(QString());
        const QString place = DataFolder::path();
        // The old values are put back before the comparison, which returns early on failure.
        qputenv("XDG_DATA_HOME", oldXdg);
        qputenv("HOME", oldHome);
        QCOMPARE(place, expected);
    }
};

QTEST_GUILESS_MAIN(DataFilesTest)
#include "tst_datafiles.moc"
