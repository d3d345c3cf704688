// The tournament snapshot against the screens: for the same files it must hold exactly
// what the group, bracket and finals screens show, and it must only read.

#include "ui/knockout/BracketScreen.h"
#include "ui/knockout/FinalsScreen.h"
#include "ui/groups/GroupScreen.h"
#include "core/GroupSheets.h"
#include "tests/GuiSupport.h"
#include "tests/KnockoutNaming.h"
#include "tools/screenshots/SampleData.h"
#include "tests/TestSupport.h"
#include "core/TournamentSnapshot.h"

#include <QDir>
#include <algorithm>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

// Registers SampleData::Kind with Qt's metatype system so it can be a QTest data column and be
// read back with QFETCH.
Q_DECLARE_METATYPE(SampleData::Kind)

namespace {

// Object-name prefixes of the eight figure labels on a group row. Index st lines up with
// figures.values[st], and a label is named prefix_position, so "GF_3" shows values[4] for the team
// at position 3.
const char *const kStatNames[kStatCount] = {"J", "G", "E", "P", "GF", "GC", "DIF", "PUN"};

// Every file of the folder with its bytes.
QMap<QString, QByteArray> folderContents(const TempDataFolder &folder)
{
    QMap<QString, QByteArray> out;
    // Directories are listed along with files, so a directory created in the folder changes the
    // map too. The QMap orders entries by name, so two listings compare equal regardless of
    // listing order.
    for (const QString &name : QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
        out.insert(name, folder.bytes(name));
    return out;
}

} // namespace

// Each private slot is one test case. The shared sheets member is written by SampleData::prepare
// and read by every GroupScreen built in a case.
class SnapshotTest : public QObject {
    Q_OBJECT
    GroupSheets sheets;  // outlive every case, as the program's outlive its screens

    // Each knockout match of the snapshot against the labels and boxes of the screen showing it.
    void compareTies(QWidget *screen, KnockoutBoard &board, const TournamentSnapshot &s, KnockoutScreen which, int clocks)
    {
        // Clocks count from 1 up to the count the caller passes: 12 for the bracket and 4 for the
        // finals.
        for (int clock = 1; clock <= clocks; ++clock) {
            const KnockoutResult &r = s.match(which, clock);
            const int m = board.matchOfClock(clock);
            // If this fails, QVERIFY returns from this helper, so the dereferences of r.match
            // below never see a null pointer.
            QVERIFY(m >= 0 && r.match);
            QCOMPARE(r.match->clock, clock);
            for (int side = 0; side < 2; ++side) {
                // Side 0 and side 1 each have their own name slot and their own score boxes on the
                // board. The lambda finds a side's line edit of a given kind by its object name.
                const int slot = board.sideSlot(m, side);
                auto box = [&](BoxKind kind) { return child<QLineEdit>(screen, boxName(board, board.sideBox(m, side, kind))); };
                const MatchSide &ms = r.sides[side];
                QCOMPARE(ms.name, child<QLabel>(screen, slotName(board, slot))->text());
                QCOMPARE(ms.flagKey, board.slotFlag(slot));
                // The loop casts k to BoxKind, so it relies on kinds 0, 1 and 2 being regular,
                // extra and penalty, in the same order as this array.
                const QString *texts[3] = {&ms.regular, &ms.extra, &ms.penalty};
                for (int k = 0; k < 3; ++k)
                    QCOMPARE(*texts[k], box(BoxKind(k))->text());
                // The screen shows the extra-time and penalty boxes only when the snapshot flags
                // that stage. A hidden box must therefore match a false flag.
                QCOMPARE(r.extraTime, !box(BoxKind::Extra)->isHidden());
                QCOMPARE(r.penalties, !box(BoxKind::Penalty)->isHidden());
            }
            // A decided match sends its winner's name on, as the screen shows it.
            if (r.winner >= 0)
                QCOMPARE(child<QLabel>(screen, slotName(board, board.slotOf(board.match(m).winnerTo)))->text(),
                         r.sides[r.winner].name);
        }
    }

private slots:
    // Runs once before the first case, so every case measures and lays out text with the same
    // fonts.
    void initTestCase() { Fonts::install(); }
    // Runs after every case, including failed ones, so no screen from one case stays open into the
    // next.
    void cleanup() { closeAllScreens(); }

    // One row per sample state, from an empty folder up to a finished tournament. Each row runs
    // holdsWhatTheScreensShow once against fresh files.
    void holdsWhatTheScreensShow_data()
    {
        QTest::addColumn<SampleData::Kind>("kind");
        QTest::newRow("nothing typed") << SampleData::Kind::None;
        QTest::newRow("groups half played, an invalid entry") << SampleData::Kind::GroupsPartly;
        QTest::newRow("groups complete") << SampleData::Kind::GroupsDone;
        QTest::newRow("knockout under way") << SampleData::Kind::MidKnockout;
        QTest::newRow("2006 complete") << SampleData::Kind::Complete;
    }
    void holdsWhatTheScreensShow()
    {
        QFETCH(SampleData::Kind, kind);
        // Both objects live only for this case. The folder holds the files that prepare writes and
        // fromFiles reads, and notes records the messages raised while it lives.
        TempDataFolder folder;
        RecordingNotifier notes;
        SampleData::prepare(kind, sheets);
        // Messages raised while the sample files are written are cleared here, so the check below
        // covers only what fromFiles raises.
        notes.clear();
        const TournamentSnapshot s = TournamentSnapshot::fromFiles();
        QVERIFY(notes.messages.isEmpty());

        // The range over the byte array excludes the terminating null, so exactly the eight group
        // letters are visited.
        for (char g : QByteArrayLiteral("ABCDEFGH")) {
            GroupScreen screen(sheets.sheet(g));
            const GroupTable &table = s.group(g);
            QCOMPARE(table.group, g);
            // A group has twelve score cells, two for each of its six matches, and the snapshot
            // holds each one as the exact text of its box.
            for (int i = 0; i < 12; ++i)
                QCOMPARE(table.cells[i], screen.scoreBox(i)->text());
            for (int slot = 0; slot < 4; ++slot) {
                QFrame *row = screen.rowInSlot(slot);
                // Rows are in ranking order, but labels are named by the team's fixed position. If
                // slot 0 holds the team at position 3, its name label is therefore "A3".
                const int position = table.rows[slot].team->position;
                QCOMPARE(row->findChild<QLabel *>(QString("A%1").arg(position))->text(),
                         table.rows[slot].team->groupScreenName);
                for (int st = 0; st < kStatCount; ++st)
                    QCOMPARE(row->findChild<QLabel *>(QString("%1_%2").arg(kStatNames[st]).arg(position))->text(),
                             QString::number(table.rows[slot].figures.values[st]));
            }
            // The screens' sheets remember their last qualifiers across openings; a
            // replay that ranks the group gives the same ones.
            if (std::any_of(table.cells.begin(), table.cells.end(), [](const QString &c) { return !c.isEmpty(); })) {
                // The qualifiers are compared only once some cell is typed. An untouched group has
                // nothing ranked to compare.
                QCOMPARE(table.first, screen.sheet().first());
                QCOMPARE(table.second, screen.sheet().second());
            }
        }

        BracketScreen bracket;
        // The bracket screen is checked over its 12 clocks.
        compareTies(&bracket, bracket.board(), s, KnockoutScreen::Bracket, 12);
        // The finals screen is built from the bracket board's semifinalists, the same input the
        // program gives it. The two screens therefore agree on who reached the finals.
        FinalsScreen finals(bracket.board().semifinalists());
        compareTies(&finals, finals.board(), s, KnockoutScreen::Finals, 4);
        QCOMPARE(s.champion.name, child<QLabel>(&finals, "Campeon")->text());
        QCOMPARE(s.runnerUp.name, child<QLabel>(&finals, "Subcampeon")->text());
        QCOMPARE(s.third.name, child<QLabel>(&finals, "Tercero")->text());
        // The champion's flag is checked through the board slot that carries the "Campeon" label.
        QCOMPARE(s.champion.flagKey, finals.board().slotFlag(slotIndex(finals.board(), "Campeon")));
    }

    void the2006Tournament()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        SampleData::prepare(SampleData::Kind::Complete, sheets);
        const TournamentSnapshot s = TournamentSnapshot::fromFiles();
        // A finished sample raises nothing, so no message is held back.
        QVERIFY(s.withheldMessages.isEmpty());

        const GroupTable &a = s.group('A');
        QStringList order;
        for (const TableRow &row : a.rows)
            order << row.team->displayName;
        // The rows come back in ranking order, not in fixed position order.
        QCOMPARE(order, QStringList({"Alemania", "Ecuador", "Polonia", "Costa Rica"}));
        // The eight figures follow kStatNames order, so the label "PUN_n" for this team would read
        // 9 and "DIF_n" would read 6.
        QCOMPARE(a.rows[0].figures.values, (std::array<qint16, 8>{3, 3, 0, 0, 8, 2, 6, 9}));
        // The group screen uses a longer name than the display name, and the snapshot keeps that
        // screen name.
        QCOMPARE(s.group('C').rows[3].team->groupScreenName, QString("Serbia y Montenegro"));

        const KnockoutResult &first = s.match(KnockoutScreen::Bracket, 1);
        QCOMPARE(first.sides[0].name, QString("Alemania"));
        QCOMPARE(first.sides[1].name, QString("Suecia"));
        QCOMPARE(first.winner, 0);
        QVERIFY(!first.extraTime && !first.penalties);
        // The date and venue come from the fixed schedule through r.match, not from the files.
        QCOMPARE(first.match->dateTime, QString("24 de Junio - 12:00 Hs."));
        QCOMPARE(first.match->venue, QString("Munich"));
        // Suiza-Ucrania: 0-0, 0-0 in extra time, 0-3 on penalties.
        const KnockoutResult &swiss = s.match(KnockoutScreen::Bracket, 6);
        QCOMPARE(swiss.sides[1].name, QString("Ucrania"));
        QVERIFY(swiss.extraTime && swiss.penalties);
        // Scores stay as typed text, so the penalty count is the string "3", not a number.
        QCOMPARE(swiss.sides[1].penalty, QString("3"));
        QCOMPARE(swiss.winner, 1);
        // Argentina-México was decided in extra time only.
        const KnockoutResult &arg = s.match(KnockoutScreen::Bracket, 2);
        QVERIFY(arg.extraTime && !arg.penalties);
        QCOMPARE(arg.winner, 0);

        const KnockoutResult &final = s.match(KnockoutScreen::Finals, 4);
        QCOMPARE(final.sides[0].name, QString("Italia"));
        QCOMPARE(final.sides[1].name, QString("Francia"));
        // The three score texts of side 0 are joined and checked together, for example "1", "0"
        // and "5" giving "105".
        QCOMPARE(final.sides[0].regular + final.sides[0].extra + final.sides[0].penalty, QString("105"));
        QCOMPARE(final.winner, 0);
        QCOMPARE(final.match->venue, QString("Berlin"));
        QCOMPARE(s.champion.name, QString("Italia"));
        // Here the champion's flag key and display name are the same string.
        QCOMPARE(s.champion.flagKey, QString("Italia"));
        QCOMPARE(s.runnerUp.name, QString("Francia"));
        QCOMPARE(s.third.name, QString("Alemania"));
        QCOMPARE(s.match(KnockoutScreen::Finals, 3).sides[1].name, QString("Portugal"));
    }

    // Opening the bracket screen rewrites the seeding file; the snapshot must not.
    void readsAndNeverWrites()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        SampleData::prepare(SampleData::Kind::Complete, sheets);
        // The file is removed first, so any write by fromFiles would bring it back and fail the
        // check below.
        QFile::remove(folder.file("torvelollave.txt"));
        const auto before = folderContents(folder);
        // Guards the setup itself: the sample must leave exactly 15 entries once that file is
        // gone.
        QCOMPARE(before.size(), 15);
        const TournamentSnapshot s = TournamentSnapshot::fromFiles();
        // Equality of the two maps means the same names and the same bytes for every entry.
        QCOMPARE(folderContents(folder), before);
        QVERIFY(!QFile::exists(folder.file("torvelollave.txt")));
        QVERIFY(notes.failedSaves.isEmpty());
    }

    // Entries the screens would complain about while opening are kept, not shown.
    void messagesAreWithheld()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        seedGroups(folder);
        // Twelve "*" lines stand for untyped cells. The first cell gets text that is not a whole
        // number, and two qualifier names follow the cells.
        QStringList b(12, "*");
        b[0] = "x";
        folder.writeLines("torveloB.txt", b << "Inglaterra" << "Suecia");
        // The first two lines are the two sides of clock 1. The sides draw in regular time and in
        // extra time, and then draw 3-3 on penalties.
        QStringList oct(16, "*"), te(16, "*"), pen(16, "*");
        oct[0] = "1", oct[1] = "1", te[0] = "0", te[1] = "0", pen[0] = "3", pen[1] = "3";
        folder.writeLines("torveloOct.txt", oct);
        folder.writeLines("torveloTEOct.txt", te);
        folder.writeLines("torveloPENOct.txt", pen);

        const TournamentSnapshot s = TournamentSnapshot::fromFiles();
        QVERIFY(notes.messages.isEmpty());
        // After fromFiles the recording notifier is still the current one.
        QCOMPARE(&Notifier::current(), static_cast<Notifier *>(&notes));
        // Both problems are kept, in the order they are met: the group entry first, then the drawn
        // shootout.
        QCOMPARE(s.withheldMessages, QStringList({Messages::notAWholeNumber(), Messages::penaltiesDrawn()}));
        QCOMPARE(s.group('B').cells[0], QString("x"));
        const KnockoutResult &m = s.match(KnockoutScreen::Bracket, 1);
        QVERIFY(m.extraTime && m.penalties);
        // With penalties drawn, neither side wins, so winner stays -1.
        QCOMPARE(m.winner, -1);
        // No winner is sent on from clock 1, so the first side of clock 9 stays empty.
        QCOMPARE(s.match(KnockoutScreen::Bracket, 9).sides[0].name, QString());
    }

    // A group file that cannot be read counts as an empty group; short files as "*" lines.
    void unreadableAndShortFiles()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        seedGroups(folder);
        // A directory with the group file's name makes opening it as a file fail, while the name
        // still exists.
        QFile::remove(folder.file("torveloA.txt"));
        QVERIFY(QDir(folder.path()).mkdir("torveloA.txt"));
        // Only three lines exist. Clock 1 reads 2 to 1, and clock 2 has only its first side; every
        // later line counts as "*".
        folder.writeLines("torveloOct.txt", {"2", "1", "1"});
        const TournamentSnapshot s = TournamentSnapshot::fromFiles();
        QVERIFY(notes.messages.isEmpty() && notes.failedSaves.isEmpty());
        // Team names come from the fixed tournament data, so they appear even when the group file
        // cannot be read.
        QCOMPARE(s.group('A').rows[0].team->displayName, QString("Alemania"));
        // An unreadable group has no played matches, so every figure is zero.
        QCOMPARE(s.group('A').rows[3].figures.values, (std::array<qint16, 8>{}));
        QCOMPARE(s.group('A').first, QString());
        // 1st A is read from the unreadable file: an empty name that still wins its match.
        const KnockoutResult &first = s.match(KnockoutScreen::Bracket, 1);
        QCOMPARE(first.sides[0].name, QString());
        QCOMPARE(first.sides[1].name, QString("Suecia"));
        QCOMPARE(first.winner, 0);
        // Clock 2 has a score for one side only, so it stays undecided.
        QCOMPARE(s.match(KnockoutScreen::Bracket, 2).sides[0].regular, QString("1"));
        QCOMPARE(s.match(KnockoutScreen::Bracket, 2).winner, -1);
        // With the knockout unfinished, no champion name is set.
        QCOMPARE(s.champion.name, QString());
    }
};

// QTEST_MAIN supplies main(), creates the application object the screens need, and runs every
// private slot in order.
QTEST_MAIN(SnapshotTest)
#include "tst_snapshot.moc"
