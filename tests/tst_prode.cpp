// The prode: points against the real results, the participants' list, predictions sent and
// received as files. A participant's files never touch the real ones; a refused file changes nothing.

#include "core/PredictionFile.h"
#include "core/ProdeScoring.h"
#include "tests/DiskFaults.h"
#include "tests/TestSupport.h"
#include "tools/screenshots/SampleData.h"

#include <QDirIterator>
#include <QtTest>
#include <cerrno>
#include <sys/stat.h>

// Lets the sample kinds be QTest data columns.
Q_DECLARE_METATYPE(SampleData::Kind)

namespace {

using Kind = SampleData::Kind;

// Every file and folder under `root`, by its path from there, with each file's bytes.
QMap<QString, QByteArray> tree(const QString &root)
{
    QMap<QString, QByteArray> out;
    // Hidden entries and subfolders are included. Keys keep the leading "/" after the root, which
    // the "/prode" filter in predictionsStayApart relies on.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        // A folder maps to "(folder)" and a file that cannot be opened maps to "?". A file turning
        // into a folder, or becoming unreadable, therefore still changes the snapshot.
        out[f.fileName().mid(root.size())] = it.fileInfo().isDir() ? "(folder)" : f.open(QFile::ReadOnly) ? f.readAll() : "?";
    }
    return out;
}

QStringList listed(const ProdePool &pool)
{
    QStringList out;
    for (const Participant &p : pool.participants())
        out << p.folder + ';' + p.name;
    return out;
}

// Group A of 2006 as an exchange file: line 4 names the file, 5-16 hold its scores, 17-18 its first two.
QByteArray valid(int line = 0, const QByteArray &text = {})
{
    QList<QByteArray> lines = QByteArray("Torvelo Alemania 2006 - Pronóstico del Prode\nVersión: 1\nParticipante: Beto\n"
                                         "Archivo: torveloA.txt\n4\n2\n0\n2\n1\n0\n3\n0\n0\n3\n1\n2\nAlemania\nEcuador").split('\n');
    if (line)
        lines[line - 1] = text;
    return lines.join('\n') + '\n';
}

// How the refused path is made: a file holding the row's bytes, a folder, or a named pipe.
enum Given { Bytes, Folder, Pipe };

} // namespace

class ProdeTest : public QObject {
    Q_OBJECT
    RecordingNotifier notes;               // no box and no log line from a refused save
    std::optional<TempDataFolder> folder;  // each case has a data folder of its own
    std::optional<QTemporaryDir> outside;  // and a place where files from others arrive
    ProdePool pool;

    // Writes the content as a file that has arrived from someone else, and returns its path only
    // if every byte was written.
    QString received(const QByteArray &content)
    {
        QFile f(outside->filePath("recibido.prode"));
        return f.open(QFile::WriteOnly) && f.write(content) == content.size() ? f.fileName() : QString();
    }

private slots:
    // Emplacing replaces the previous case's temporary folders, so no case sees another's files.
    void init() { folder.emplace(); outside.emplace(); pool = ProdePool(); }
    // Lifted after every case, so a fault injected by a failing case cannot reach the next one.
    void cleanup() { DiskFaults::lift(); }

    void scoresAgainstTheFiles_data()
    {
        QTest::addColumn<Kind>("real");
        QTest::addColumn<Kind>("predicted");
        QTest::addColumn<int>("edit");  // every group score: 1 a goal more each side, 2 outcome turned, 3 home only
        QTest::addColumn<QList<int>>("expected");  // points, exact, outcomes, knockout
        // 48 × 3, then 16 × 1 + 8 × 2 + 4 × 4 + 2 × 6 + 10 + 5 = 75.
        QTest::newRow("2006 foreseen exactly") << Kind::Complete << Kind::Complete << 0 << QList{219, 48, 0, 75};
        // An outcome is worth 1 point and an exact score 3. Moving every score up by one keeps all
        // 48 outcomes but no exact one: 48 + 75 = 123.
        QTest::newRow("a goal more each side") << Kind::Complete << Kind::Complete << 1 << QList{123, 0, 48, 75};
        // Turned outcomes and a missing away score both earn nothing in the groups, leaving only
        // the 75 knockout points.
        QTest::newRow("every outcome turned") << Kind::Complete << Kind::Complete << 2 << QList{75, 0, 0, 75};
        QTest::newRow("home scores only") << Kind::Complete << Kind::Complete << 3 << QList{75, 0, 0, 75};
        // Here 160 = 48 × 3 + 16, where the 16 is the round-of-16 teams at 1 point each.
        QTest::newRow("groups only") << Kind::Complete << Kind::GroupsDone << 0 << QList{160, 48, 0, 16};
        // The eight quarter-finalists, and Italia the one semi-finalist decided.
        QTest::newRow("knockout half predicted") << Kind::Complete << Kind::MidKnockout << 0 << QList{180, 48, 0, 36};
        QTest::newRow("real knockout under way") << Kind::MidKnockout << Kind::Complete << 0 << QList{180, 48, 0, 36};
        // Three matches a group, and a stray "2x" in group C: no group complete, no qualifier.
        QTest::newRow("real groups half played") << Kind::GroupsPartly << Kind::Complete << 0 << QList{72, 24, 0, 0};
    }
    void scoresAgainstTheFiles()
    {
        QFETCH(Kind, real);
        QFETCH(Kind, predicted);
        QFETCH(int, edit);
        QFETCH(QList<int>, expected);
        // The real results are read into settled first. The predicted sample is then prepared with
        // prode/p1 as the subfolder, so it does not overwrite the files already read.
        SampleData::prepare(real);
        const Prode::Settled settled = Prode::Settled::of(TournamentSnapshot::fromFiles());
        DataFolder::Subfolder own("prode/p1");
        SampleData::prepare(predicted);
        Prode::Picks picks = Prode::Picks::of(TournamentSnapshot::fromFiles());
        auto n = [](int v) { return QString::number(v); };
        for (auto &cells : picks.cells) {
            // When edit is 0 the loop never runs. Cells come in home/away pairs. With edit 2, 2–0
            // becomes 0–2 and a draw 1–1 becomes 2–1. With edit 3 the away cell is left empty.
            for (int c = 0; edit && c < TournamentData::kCellsPerGroup; c += 2) {
                const int h = cells[c].toInt(), a = cells[c + 1].toInt();
                const QString home[] = {n(h + 1), n(h == a ? h + 1 : a), n(h)};
                const QString away[] = {n(a + 1), n(h == a ? a : h), ""};
                std::tie(cells[c], cells[c + 1]) = std::tie(home[edit - 1], away[edit - 1]);
            }
        }
        const Prode::Score s = Prode::score(settled, picks);
        QCOMPARE((QList{s.points, s.exact, s.outcomes, s.knockout}), expected);
    }

    void tableAndLastMatchday()
    {
        // Two matches on day 9; on day 14, the last, a third and Suecia in the round of 16.
        const Prode::Settled real{{{'A', 0, 1, 0, 9}, {'A', 2, 2, 2, 9}, {'B', 0, 0, 1, 14}},
                                  {{Prode::Stage::RoundOf16, "Suecia", 14}}, 14};
        // Fills the first cells of groups A and B, and the predicted round-of-16 set.
        auto pick = [](QStringList a, QStringList b, QStringList r16) {
            Prode::Picks p;
            std::copy(a.begin(), a.end(), p.cells[0].begin());
            std::copy(b.begin(), b.end(), p.cells[1].begin());
            p.teams[0] = QSet<QString>(r16.begin(), r16.end());
            return p;
        };
        // Before day 14 the standings were Dora 6, Ana 4, Eva 4, Beto 2, giving ranks 1, 2, 2, 4.
        // After day 14 Beto climbs from 4th to 2nd (+2) and Eva drops from 2nd to 4th (−2).
        const std::vector<Prode::Picks> picks = {
            pick({"1", "0", "2", "2"}, {"1", "0"}, {}),          // Dora: 6, nothing on the last day
            pick({"2", "0", "0", "0"}, {"0", "1"}, {"Suecia"}),  // Beto: 2, then 4
            pick({"1", "0", "3", "3"}, {"0", "2"}, {"Suecia"}),  // Ana: 4, then 2
            pick({"1", "0", "1", "1"}, {"1", "1"}, {}),          // Eva: 4, then nothing
        };
        QList<QList<int>> got;  // participant, points, rank, last matchday's points, places gained
        // Participants are identified by their index in the names list.
        for (const Prode::Standing &s : Prode::table(real, picks, {"Dora", "Beto", "Ana", "Eva"}))
            got << QList{s.participant, s.score.points, s.rank, s.lastDayPoints, s.rankChange};
        // Dora leads on exact scores; Ana and Beto are level in everything and share 2nd.
        QCOMPARE(got, (QList<QList<int>>{{0, 6, 1, 0, 0}, {2, 6, 2, 2, 0}, {1, 6, 2, 4, 2}, {3, 4, 4, 0, -2}}));
    }

    void refusesBadFiles_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        // Each reason only has to appear within the refusal message.
        const QString foreign = "no es un pronóstico", damaged = "dañado (renglón %1)", unread = "No se pudo leer";
        auto row = [](const char *name, const QByteArray &text, const QString &why, Given given = Bytes) {
            QTest::newRow(name) << int(given) << text << why;
        };
        row("wrong heading", valid(1, "Torvelo Brasil 2014 - Pronóstico del Prode"), foreign);
        // Only the encoding of one letter differs, so the heading must match as UTF-8.
        row("heading in Windows-1252", valid(1, "Torvelo Alemania 2006 - Pron\xf3stico del Prode"), foreign);
        row("other version", valid(2, "Versión: 2"), "versión más nueva");
        row("no version at all", valid(2, "Versión: beta"), damaged.arg(2));
        row("name outside the code page", valid(3, "Participante: Łukasz"), damaged.arg(3));
        row("file up the tree", valid(4, "Archivo: ../torveloA.txt"), damaged.arg(4));
        row("the lock", valid(4, "Archivo: torvelo.lock"), damaged.arg(4));
        row("score with letters", valid(5, "4a"), damaged.arg(5));
        row("no such team", valid(17, "Alemania Federal"), damaged.arg(17));
        row("second from another group", valid(18, "Brasil"), damaged.arg(18));
        row("first and second the same", valid(18, "Alemania"), damaged.arg(18));
        row("a score the group screen refuses", valid(5, "99999999"), damaged.arg(5));
        row("a line too many", valid() + "*\n", damaged.arg(19));
        row("repeated file", valid() + "Archivo: torveloA.txt\n", damaged.arg(19));
        row("a team in a score file", valid() + "Archivo: torvelofinal.txt\nItalia\n", damaged.arg(20));
        row("invalid UTF-8", valid(17, "Alem\xc3nia"), foreign);
        row("NUL byte", valid(17, QByteArray("Alema\0nia", 9)), foreign);
        row("64 KiB exactly", valid() + QByteArray(64 * 1024 - valid().size(), '\n'), damaged.arg(19));
        // One byte more than that, and the size check refuses the file before any line is read.
        row("a byte over 64 KiB", valid() + QByteArray(64 * 1024 + 1 - valid().size(), '\n'), "demasiado grande");
        // An empty content means no file is written, and the bare path is then made into a folder
        // or a pipe.
        row("a folder", {}, unread, Folder);
        row("a pipe", {}, unread, Pipe);
    }
    void refusesBadFiles()
    {
        QFETCH(int, given);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        SampleData::prepare(Kind::Complete);
        QVERIFY(pool.add("Ana"));
        const auto before = tree(folder->path());
        const QString path = content.isEmpty() ? outside->filePath("recibido.prode") : received(content);
        // Each check is skipped by short-circuit unless the row asks for that kind of path.
        QVERIFY(given != Folder || QDir().mkdir(path));
        QVERIFY(given != Pipe || ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
        const PoolResult r = PredictionFile::import(path, pool);
        // A refusal must carry the expected reason. Afterwards the pool and every byte of the data
        // folder must be as before.
        QVERIFY2(!r && r.reason.contains(reason), qPrintable(r.reason));
        QCOMPARE(listed(pool), QStringList{"p1;Ana"});
        QVERIFY(tree(folder->path()) == before);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("expected");
        const QString longest = "María Angélica Ruiz del Sol Xu";
        // The name differs from "Fuente" only in letter case, which still counts as taken.
        QTest::newRow("taken in other letters") << "FUENTE" << QStringList() << "FUENTE 2";
        // "ana 2" is taken regardless of case, so the number goes on to 3.
        QTest::newRow("number taken too") << "Ana" << QStringList{"Ana", "ana 2"} << "Ana 3";
        // The name has 30 characters, and adding " 2" would make 32. " Xu" is dropped at the last
        // blank instead, giving 29 characters.
        QTest::newRow("longest name, cut at a blank") << longest << QStringList{longest} << "María Angélica Ruiz del Sol 2";
    }
    void roundTrip()
    {
        QFETCH(QString, sender);
        QFETCH(QStringList, taken);
        QFETCH(QString, expected);
        Participant source, added;
        QVERIFY(pool.add("Fuente", &source));
        for (const QString &name : taken)
            QVERIFY(pool.add(name));
        const QString file = outside->filePath(PredictionFile::suggestedName(sender));
        {
            // The sample is prepared and exported from the source participant's own folder.
            DataFolder::Subfolder own(source.subfolder());
            SampleData::prepare(Kind::Complete);
            QVERIFY(PredictionFile::write(file, sender));
        }
        QVERIFY(PredictionFile::import(file, pool, &added));
        QCOMPARE(added.name, expected);
        const auto sent = tree(folder->file(source.subfolder()));
        // The import must recreate all 15 entries of the sender's folder byte for byte in the new
        // participant's folder.
        QCOMPARE(sent.size(), 15);
        QVERIFY(tree(folder->file(added.subfolder())) == sent);
        // Written by hand, with CR LF and a byte-order mark.
        QVERIFY(PredictionFile::import(received("\xef\xbb\xbf" + valid().replace("\n", "\r\n")), pool));
    }

    void predictionsStayApart()
    {
        SampleData::prepare(Kind::Complete);
        // The real results are taken before Ana's prediction is written anywhere.
        const auto real = tree(folder->path());
        Participant ana, beto;
        QVERIFY(pool.add("Ana", &ana));
        {
            DataFolder::Subfolder own(ana.subfolder());
            SampleData::prepare(Kind::GroupsPartly);
            QVERIFY(DataFolder::writeLines("torveloOct.txt", QStringList(16, "9")));
            // The stray "2x" of group C goes out as an empty box, and the file is taken.
            QVERIFY(PredictionFile::parse(PredictionFile::exportText("Ana"), nullptr));
        }
        auto after = tree(folder->path());
        // Anything under prode is Ana's. Everything else must equal the real files.
        after.removeIf([](auto it) { return it.key().startsWith("/prode"); });
        QVERIFY(after == real);
        // A list that cannot be saved: the removal is undone, files and all.
        const auto kept = tree(folder->path()), anaFiles = tree(folder->file("prode/p1"));
        // The participants' list fails to save with ENOSPC. Removing, adding and renaming must
        // each be refused, with every file and folder left unchanged.
        DiskFaults::inject(ProdePool::listFileName(), FileFaults::Step::Write, ENOSPC);
        QVERIFY(!pool.remove(0) && !pool.add("Beto") && !pool.rename(0, "Anita"));
        DiskFaults::lift();
        QVERIFY(tree(folder->path()) == kept);
        QString keptAs;
        QVERIFY(pool.remove(0, &keptAs));
        // A removed participant's folder is renamed with a "quitado-" suffix, and its files are
        // kept unchanged.
        QVERIFY2(keptAs.startsWith(folder->file("prode/p1.quitado-")), qPrintable(keptAs));
        QVERIFY(!QFileInfo::exists(folder->file("prode/p1")) && tree(keptAs) == anaFiles);
        QVERIFY(pool.add("Beto", &beto));
        // The new participant gets p2 even though the p1 folder is gone.
        QCOMPARE(beto.folder, "p2");
    }

    void names_data()
    {
        QTest::addColumn<QStringList>("list");  // the participants' list as found
        QTest::addColumn<int>("passedOver");     // lines of it that load() must not take
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("added");      // its line in the list; empty: refused
        const QStringList one{"p1;Ángel Gómez"};
        auto row = [&one](const char *tag, const QString &name, const QString &added) {
            QTest::newRow(tag) << one << 0 << name << added;
        };
        row("empty", "", "");
        row("blanks only", "  \t ", "");
        // Surrounding blanks are trimmed, so 30 letters still fit. At 31 letters the name is
        // refused.
        row("30 letters among blanks", " " + QString(30, 'x') + " ", "p2;" + QString(30, 'x'));
        row("31 letters", QString(31, 'x'), "");
        row("digits only", "2006", "");
        row("blanks folded", "  José   María ", "p2;José María");
        row("Spanish letters", "Íñigo Núñez", "p2;Íñigo Núñez");
        row("apostrophe, hyphen, dot, digit", "O'Higgins Pérez-Lugo h. 2", "p2;O'Higgins Pérez-Lugo h. 2");
        row("letters high in the code page", "Œdipe Šafránek", "p2;Œdipe Šafránek");
        row("Polish letter", "Łukasz", "");
        row("semicolon", "Ana;p2", "");
        // The name differs from the existing one only in case and spacing, so it counts as taken.
        row("taken, other letters and blanks", " ÁNGEL   gómez", "");
        QStringList hundred;
        for (int i = 1; i <= ProdePool::kMaxParticipants; ++i)
            hundred << QString("p%1;Jugador %1").arg(i);
        // The list is already full at kMaxParticipants, so one more name is refused.
        QTest::newRow("101st") << hundred << 0 << "Otro" << "";
        // Taken: Ana's name, whatever the letters, and Ana's folder, which Gabi would share.
        QTest::newRow("lines passed over") << QStringList{"p1;Ana", "p2;ANA", "p0;Cero", "P3;Mayúscula", "p01;Cero",
                                                          "p4;", "p5;Eva;Luna", "p6;  Fede", "p1;Gabi", "p7;Hugo", "suelto"}
                                           << 9 << "Ivo" << "p8;Ivo";
    }
    // After load, the pool must hold all but the lines passed over. In that row only p1;Ana and
    // p7;Hugo remain, so Ivo gets p8.
    void names()
    {
        QFETCH(QStringList, list);
        QFETCH(int, passedOver);
        QFETCH(QString, name);
        QFETCH(QString, added);
        // The prode folder is created so the list can be written into it.
        QDir(folder->path()).mkdir("prode");
        folder->writeLines("prode/participantes.txt", list);
        pool.load();
        QVERIFY2(pool.participants().size() == list.size() - passedOver, qPrintable(listed(pool).join(" | ")));
        const PoolResult r = pool.add(name);
        // A refusal must always carry a reason.
        QVERIFY2(bool(r) == !added.isEmpty() && (r || !r.reason.isEmpty()), qPrintable(r.reason));
        QVERIFY(!r || listed(pool).last() == added);
        // A fresh pool loaded from disk must list exactly what the saved one holds.
        ProdePool again;
        again.load();
        QCOMPARE(listed(again), listed(pool));
        // Lines no participant was made of are kept, not dropped by the save.
        QVERIFY(!passedOver || !r || folder->bytes("prode/participantes.txt").contains("p1;Gabi\r\n"));
    }

    void anUnreadableListRefusesEveryChange()
    {
        // A folder stands at the list's path, so the list cannot be read.
        QVERIFY(QDir(folder->path()).mkpath("prode/participantes.txt"));
        pool.load();
        QVERIFY(pool.unreadable().contains("participantes.txt"));
        const auto before = tree(folder->path());
        const PoolResult r = pool.add("Ana");
        // Adding a participant and importing a file are both refused. Adding reports the same
        // message that load recorded, and nothing on disk changes.
        QVERIFY(!r && r.reason == pool.unreadable());
        QVERIFY(!PredictionFile::import(received(valid()), pool));
        QVERIFY(tree(folder->path()) == before);
    }
};

// These cases need no widgets.
QTEST_GUILESS_MAIN(ProdeTest)
#include "tst_prode.moc"
