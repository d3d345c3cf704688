/*
 * Tests the knockout rules with no window: BracketBoard carries the round of 16 through the
 * quarter-finals to the semi-finalists, and FinalsBoard carries four semi-finalists to the final
 * and third place. A board is seeded or opened from files in a TempDataFolder, typed into through
 * setBoxText with indexes found by box name, and read back through slot texts, flags, box
 * visibility and the bytes save writes. Log records the board's change signals in the order they
 * arrive, so a case can check the sequence of a cascade as well as its end state.
 * RecordingNotifier collects the messages a board raises instead of showing them.
 */
#include "core/BracketBoard.h"
#include "core/FinalsBoard.h"
#include "tests/KnockoutNaming.h"
#include "tests/TestSupport.h"

#include <QTest>

namespace {

// Everything the board reports, in order, as short words.
class Log {
public:
    // The lambdas capture this, so a Log must not be destroyed while its board can still emit; the
    // board is the context object, so the connections end when it does.
    explicit Log(KnockoutBoard &b) : board(b)
    {
        // A box text change is logged as "name=text", for example "txtOct_1=0"; an emptied box
        // gives "txtTEoct_1=".
        QObject::connect(&b, &KnockoutBoard::boxTextChanged, &b,
                         [this](int box, const QString &t) { events << boxName(board, box) + "=" + t; });
        // Visibility changes are logged as "show name" or "hide name".
        QObject::connect(&b, &KnockoutBoard::boxVisibilityChanged, &b, [this](int box, bool v) {
            events << QString(v ? "show " : "hide ") + boxName(board, box);
        });
        // A slot text change is logged as "name:text", for example "Lblcuar_1:Suecia".
        QObject::connect(&b, &KnockoutBoard::slotTextChanged, &b, [this](int slot, const QString &t) {
            events << slotName(board, slot) + ":" + t;
        });
    }
    KnockoutBoard &board;
    // Signals in arrival order; only those emitted after the Log is built are kept.
    QStringList events;
};

} // namespace

// The helpers turn box and slot names into the board's indexes, so the cases read as the screen's
// names.
class KnockoutTest : public QObject {
    Q_OBJECT

    void set(KnockoutBoard &b, const QString &box, const QString &text) { b.setBoxText(boxIndex(b, box), text); }
    QString slot(const KnockoutBoard &b, const QString &name) { return b.slotText(slotIndex(b, name)); }
    bool shown(const KnockoutBoard &b, const QString &box) { return b.boxVisible(boxIndex(b, box)); }

private slots:
    void seedingFillsTheSlotsAndTheFile()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        seedGroups(folder);
        BracketBoard b;
        // SeedRoundOf16 reads the group files seedGroups wrote, fills the slots and writes
        // torvelollave.txt.
        b.SeedRoundOf16();
        QCOMPARE(slot(b, "LblOct_1"), QString("Alemania"));
        QCOMPARE(slot(b, "LblOct_10"), QString("Ecuador"));
        QCOMPARE(slot(b, "LblOct_2"), QString("Suecia"));
        QCOMPARE(slot(b, "LblOct_4"), QString("México"));
        QCOMPARE(slot(b, "LblOct_16"), QString("Francia"));
        // The flag name can differ from the shown name: the México slot has the flag "Mexico".
        QCOMPARE(b.slotFlag(slotIndex(b, "LblOct_4")), QString("Mexico"));
        const QByteArray seeding = folder.bytes("torvelollave.txt");
        // The file lists each group's winner and runner-up in group order (Alemania and Ecuador
        // from A, then Inglaterra and Suecia from B), while the slots pair them across groups:
        // LblOct_1 is Alemania, LblOct_2 Suecia, LblOct_10 Ecuador.
        QVERIFY(seeding.startsWith("Alemania\r\nEcuador\r\nInglaterra\r\nSuecia\r\n"));
        QVERIFY(seeding.endsWith("Portugal\r\nM\xe9xico\r\nItalia\r\nGhana\r\nBrasil\r\nAustralia\r\n"
                                 "Suiza\r\nFrancia\r\nEspa\xf1" "a\r\nUcrania\r\n"));
        // Seeding again with the same groups writes identical bytes.
        BracketBoard again;
        again.SeedRoundOf16();
        QCOMPARE(folder.bytes("torvelollave.txt"), seeding);
    }

    void seedingCopesWithMissingAndOddNames()
    {
        TempDataFolder folder;
        // A group file holds twelve score lines and then the winner and runner-up; group C has a
        // long and a short name, group D only five lines and no names, group A no file.
        folder.writeLines("torveloC.txt", QStringList(12, "*") << "Serbia y Montenegro" << "Serbia y Mont.");
        folder.writeLines("torveloB.txt", QStringList(12, "*") << "Brasil" << "");
        folder.writeLines("torveloD.txt", QStringList(5, "1"));
        BracketBoard b;
        b.SeedRoundOf16();
        QCOMPARE(slot(b, "LblOct_3"), QString("Serbia y Montenegro"));
        QCOMPARE(b.slotFlag(slotIndex(b, "LblOct_3")), QString());
        // The long "Serbia y Montenegro" finds no flag while the short "Serbia y Mont." gets
        // "SerbiayMont".
        QCOMPARE(b.slotFlag(slotIndex(b, "LblOct_12")), QString("SerbiayMont"));
        // Brasil is not a group B team, so slot 9 (first of B) finds no flag for it.
        QCOMPARE(slot(b, "LblOct_9"), QString("Brasil"));
        QCOMPARE(b.slotFlag(slotIndex(b, "LblOct_9")), QString());
        QCOMPARE(slot(b, "LblOct_1"), QString());
        QCOMPARE(slot(b, "LblOct_11"), QString());
        // Missing names are written as empty lines: two for A, "Brasil" and an empty line for B,
        // both C names, then ten empty lines for D to H, five groups of two.
        QCOMPARE(folder.bytes("torvelollave.txt"), QByteArray("\r\n\r\nBrasil\r\n\r\nSerbia y Montenegro\r\n"
                                                              "Serbia y Mont.\r\n") + QByteArray(10, 0).replace('\0', "\r\n"));
    }

    // Scores compare as numbers, not as text: "10" beats "9", "07" draws with "7", and the two
    // 20-digit values differ only in their last digits, so the second side, Suecia, wins.
    void regularTimeDecidesInEitherOrder_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("firstBoxFirst");
        QTest::addColumn<QString>("winner");
        QTest::newRow("2-1") << "2" << "1" << true << "Alemania";
        QTest::newRow("2-1 typed backwards") << "2" << "1" << false << "Alemania";
        QTest::newRow("10-9") << "10" << "9" << true << "Alemania";
        QTest::newRow("0-3") << "0" << "3" << true << "Suecia";
        QTest::newRow("40000 valid") << "40000" << "39999" << true << "Alemania";
        QTest::newRow("long") << "12345678901234567889" << "12345678901234567890" << true << "Suecia";
        QTest::newRow("07-7 draw") << "07" << "7" << true << "";
    }
    // With firstBoxFirst false the second box is typed first, so the result must not depend on
    // typing order.
    void regularTimeDecidesInEitherOrder()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, firstBoxFirst);
        QFETCH(QString, winner);
        TempDataFolder folder;
        RecordingNotifier notes;
        seedGroups(folder);
        BracketBoard b;
        b.SeedRoundOf16();
        if (firstBoxFirst) {
            set(b, "txtOct_1", first);
            // One box alone decides nothing; the quarter-final slot stays empty.
            QCOMPARE(slot(b, "Lblcuar_1"), QString());
            set(b, "txtOct_2", second);
        } else {
            set(b, "txtOct_2", second);
            set(b, "txtOct_1", first);
        }
        QCOMPARE(slot(b, "Lblcuar_1"), winner);
        // Extra-time boxes show only for a draw, which is the row with no winner.
        QCOMPARE(shown(b, "txtTEoct_1"), winner.isEmpty());
        QCOMPARE(shown(b, "txtTEoct_2"), winner.isEmpty());
        QVERIFY(notes.messages.isEmpty());
        if (!winner.isEmpty())
            QCOMPARE(b.slotFlag(slotIndex(b, "Lblcuar_1")), winner == "Alemania" ? QString("Alemania") : QString("Suecia"));
    }

    void extraTimeThenPenalties()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        seedGroups(folder);
        BracketBoard b;
        b.SeedRoundOf16();
        set(b, "txtOct_3", "1");
        set(b, "txtOct_4", "1");
        QVERIFY(shown(b, "txtTEoct_3") && shown(b, "txtTEoct_4"));
        QVERIFY(!shown(b, "txtPENoct_3"));
        set(b, "txtTEoct_3", "0");
        set(b, "txtTEoct_4", "0");
        QVERIFY(shown(b, "txtPENoct_3") && shown(b, "txtPENoct_4"));
        set(b, "txtPENoct_3", "4");
        set(b, "txtPENoct_4", "4");
        // Equal penalties raise one message and name no winner, yet the typed "4" stays in its
        // box.
        QCOMPARE(notes.messages.size(), 1);
        QCOMPARE(notes.messages[0].text, QString("No puede colocar empate en los penales"));
        QCOMPARE(notes.messages[0].title, QString("Debe haber un Ganador"));
        QCOMPARE(slot(b, "Lblcuar_3"), QString());
        QCOMPARE(b.boxText(boxIndex(b, "txtPENoct_4")), QString("4"));
        set(b, "txtPENoct_4", "5");
        // 4-5 on penalties sends the second side, México, on.
        QCOMPARE(slot(b, "Lblcuar_3"), QString("México"));
        // Extra time changed to a win: penalties vanish and empty, the new winner is written.
        set(b, "txtTEoct_3", "2");
        QVERIFY(!shown(b, "txtPENoct_3") && !shown(b, "txtPENoct_4"));
        QCOMPARE(b.boxText(boxIndex(b, "txtPENoct_3")), QString());
        QCOMPARE(b.boxText(boxIndex(b, "txtPENoct_4")), QString());
        QCOMPARE(slot(b, "Lblcuar_3"), QString("Argentina"));
        QVERIFY(shown(b, "txtTEoct_3"));
    }

    void regularChangeCascadesThroughExtraTime()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        seedGroups(folder);
        BracketBoard b;
        b.SeedRoundOf16();
        set(b, "txtOct_1", "1");
        set(b, "txtOct_2", "1");
        set(b, "txtTEoct_1", "2");
        set(b, "txtTEoct_2", "1");
        QCOMPARE(slot(b, "Lblcuar_1"), QString("Alemania"));
        // The Log is attached only now, so it holds just the cascade of the next change.
        Log log(b);
        set(b, "txtOct_1", "0");
        // From 1-1 to 0-1: both extra-time boxes are hidden first, then the first one is emptied,
        // the winner is written, and only then is the second one emptied.
        QCOMPARE(log.events, (QStringList{"txtOct_1=0", "hide txtTEoct_1", "hide txtTEoct_2",
                                          "txtTEoct_1=", "Lblcuar_1:Suecia", "txtTEoct_2="}));
        QCOMPARE(slot(b, "Lblcuar_1"), QString("Suecia"));

        // A regular draw after that keeps the name the cascade wrote.
        set(b, "txtOct_2", "");
        set(b, "txtOct_2", "0");
        QCOMPARE(slot(b, "Lblcuar_1"), QString("Alemania"));  // "" < "0" wrote Alemania first
        QVERIFY(shown(b, "txtTEoct_1"));
        QVERIFY(notes.messages.isEmpty());
    }

    // Emptying a box gives the match to the other side, and emptying both leaves the last winner:
    // 3-1 gives Italia, empty-1 gives Australia, empty-empty keeps Australia.
    void deletingScoresNeverEmptiesTheWinner()
    {
        TempDataFolder folder;
        seedGroups(folder);
        BracketBoard b;
        b.SeedRoundOf16();
        set(b, "txtOct_5", "3");
        set(b, "txtOct_6", "1");
        QCOMPARE(slot(b, "Lblcuar_5"), QString("Italia"));
        set(b, "txtOct_5", "");
        QCOMPARE(slot(b, "Lblcuar_5"), QString("Australia"));
        set(b, "txtOct_6", "");
        QCOMPARE(slot(b, "Lblcuar_5"), QString("Australia"));
    }

    void invalidEntryChangesNothing()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        seedGroups(folder);
        BracketBoard b;
        b.SeedRoundOf16();
        set(b, "txtOct_7", "1");
        set(b, "txtOct_8", "1");
        set(b, "txtTEoct_7", "1");
        // The Log starts after the 1-1 and the extra-time entry, so only the invalid entry's
        // effects are recorded.
        Log log(b);
        set(b, "txtOct_7", "x");
        // "x" changes only the box's own text; nothing is hidden, cleared or renamed.
        QCOMPARE(log.events, QStringList{"txtOct_7=x"});
        QCOMPARE(notes.texts(), QStringList{"Ingrese solo números enteros"});
        QVERIFY(shown(b, "txtTEoct_7"));
        // The other side typed later compares against the invalid text's value, 0.
        set(b, "txtOct_8", "2");
        QCOMPARE(slot(b, "Lblcuar_7"), QString("Ucrania"));
    }

    // A quarter-final already decided keeps its semi-finalist when a round-of-16 result changes;
    // it is decided again only when one of its own boxes is typed.
    void laterRoundsAreNotDecidedAgain()
    {
        TempDataFolder folder;
        seedGroups(folder);
        BracketBoard b;
        b.SeedRoundOf16();
        set(b, "txtOct_1", "2");
        set(b, "txtOct_2", "0");
        set(b, "txtOct_3", "2");
        set(b, "txtOct_4", "0");
        set(b, "txtcuar_1", "1");
        set(b, "txtcuar_3", "0");
        QCOMPARE(slot(b, "Lblsemi_1"), QString("Alemania"));
        set(b, "txtOct_2", "5");
        QCOMPARE(slot(b, "Lblcuar_1"), QString("Suecia"));
        QCOMPARE(b.slotFlag(slotIndex(b, "Lblcuar_1")), QString("Suecia"));
        QCOMPARE(slot(b, "Lblsemi_1"), QString("Alemania"));
        set(b, "txtcuar_3", "");
        set(b, "txtcuar_3", "0");
        // Retyping txtcuar_3 decides quarter-final 1 again, now 1-0 for Suecia, who moves on.
        QCOMPARE(slot(b, "Lblsemi_1"), QString("Suecia"));
    }

    // Group B's runner-up line is empty, so the LblOct_2 team has no name.
    void emptyNameMovesOnAndKeepsTheOldFlag()
    {
        TempDataFolder folder;
        seedGroups(folder);
        folder.writeLines("torveloB.txt", QStringList(12, "*") << "Inglaterra" << "");
        BracketBoard b;
        b.SeedRoundOf16();
        set(b, "txtOct_1", "1");
        set(b, "txtOct_2", "0");
        QCOMPARE(b.slotFlag(slotIndex(b, "Lblcuar_1")), QString("Alemania"));
        set(b, "txtOct_2", "3");
        // That team wins 3-1; the quarter-final slot is emptied but keeps Alemania's flag.
        QCOMPARE(slot(b, "Lblcuar_1"), QString());
        QCOMPARE(b.slotFlag(slotIndex(b, "Lblcuar_1")), QString("Alemania"));
    }

    void finalsButtonFollowsTheFourthSemifinalist()
    {
        TempDataFolder folder;
        seedGroups(folder);
        BracketBoard b;
        b.SeedRoundOf16();
        QList<bool> checks;
        // Every recorded check is kept, so the case can see the way to the finals stay closed
        // while the first three quarter-finals are decided.
        connect(&b, &BracketBoard::finalsOpenChecked, this, [&](bool open) { checks << open; });
        for (int k = 1; k <= 8; ++k) {
            set(b, QString("txtOct_%1").arg(2 * k - 1), "1");
            set(b, QString("txtOct_%1").arg(2 * k), "0");
        }
        // Quarter-final boxes go in pairs two apart: 1 with 3, 5 with 7, 9 with 11, 13 with 15.
        for (int first : {1, 5, 9}) {
            set(b, QString("txtcuar_%1").arg(first), "1");
            set(b, QString("txtcuar_%1").arg(first + 2), "0");
        }
        QCOMPARE(checks, (QList<bool>{false, false, false}));
        QVERIFY(!b.finalsOpen());
        set(b, "txtcuar_13", "0");
        set(b, "txtcuar_15", "2");
        QCOMPARE(checks.last(), true);
        QVERIFY(b.finalsOpen());
        // Semi-finalists come in quarter-final order: winners of 1-3, 5-7, 9-11 and 13-15.
        QCOMPARE(b.semifinalists(), (QStringList{"Alemania", "Italia", "Inglaterra", "España"}));
        QCOMPARE(b.slotFlag(slotIndex(b, "Lblsemi_13")), QString("España"));
        // A quarter-final turned undecided keeps its semi-finalist, and the way on stays open.
        set(b, "txtcuar_15", "0");
        QVERIFY(b.finalsOpen());
        QCOMPARE(b.semifinalists().last(), QString("España"));
    }

    void bracketFilesRoundTrip()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        seedGroups(folder);
        {
            BracketBoard b;
            // open on a folder with no score files starts an empty, seeded bracket.
            b.open();
            set(b, "txtOct_1", "1");
            set(b, "txtOct_2", "1");
            set(b, "txtTEoct_1", "2");
            set(b, "txtTEoct_2", "1");
            set(b, "txtOct_9", " 2");
            set(b, "txtOct_10", "*");  // refused, kept, saved as a lone asterisk
            QVERIFY(b.save());
        }
        // One line per box, CRLF-ended, with "*" for an empty box; " 2" is saved with its space.
        QCOMPARE(folder.bytes("torveloOct.txt"),
                 QByteArray("1\r\n1\r\n*\r\n*\r\n*\r\n*\r\n*\r\n*\r\n 2\r\n*\r\n*\r\n*\r\n*\r\n*\r\n*\r\n*\r\n"));
        // Sixteen extra-time lines: the two typed values and fourteen asterisks; the quarter-final
        // penalty file holds eight asterisks.
        QCOMPARE(folder.bytes("torveloTEOct.txt"), QByteArray("2\r\n1\r\n") + QByteArray(14, '#').replace("#", "*\r\n"));
        QCOMPARE(folder.bytes("torveloPENcuar.txt"), QByteArray(8, '#').replace("#", "*\r\n"));
        notes.clear();
        BracketBoard b;
        b.open();
        QVERIFY(notes.messages.isEmpty());
        // Opening replays the saved scores, so the extra-time win sends Alemania on again.
        QCOMPARE(slot(b, "Lblcuar_1"), QString("Alemania"));
        QVERIFY(shown(b, "txtTEoct_1"));
        QCOMPARE(b.boxText(boxIndex(b, "txtOct_9")), QString(" 2"));
        // A lone asterisk reads back as an empty box.
        QCOMPARE(b.boxText(boxIndex(b, "txtOct_10")), QString());
        QCOMPARE(slot(b, "Lblcuar_9"), QString());  // " 2" against an empty box decides nothing
        const QByteArray oct = folder.bytes("torveloOct.txt");
        // Saving twice in a row writes the same bytes that were read.
        QVERIFY(b.save());
        QVERIFY(b.save());
        QCOMPARE(folder.bytes("torveloOct.txt"), oct);
    }

    void replayRebuildsTheBracket()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        seedGroups(folder);
        // Every round-of-16 match is 2-1 except match 8, which is level after penalties.
        QStringList oct(16, "*"), te(16, "*"), pen(16, "*");
        for (int i = 0; i < 16; i += 2) {
            oct[i] = "2";
            oct[i + 1] = "1";
        }
        oct[14] = "0";  // clock 8: 0-0, extra time 1-1, penalties 3-3
        oct[15] = "0";
        te[14] = "1";
        te[15] = "1";
        pen[14] = "3";
        pen[15] = "3";
        folder.writeLines("torveloOct.txt", oct);
        folder.writeLines("torveloTEOct.txt", te);
        folder.writeLines("torveloPENOct.txt", pen);
        // Quarter-finals: 1-0 and 0-1 decide, 3-3 goes to extra time, and the last is empty.
        folder.writeLines("torvelocuar.txt", {"1", "0", "0", "1", "3", "3", "*", "*"});
        folder.writeLines("torveloTEcuar.txt", {"*", "*", "*", "*", "2", "1"});  // short: the rest is empty
        BracketBoard b;
        b.open();
        // Opening raises one message for the tied penalties; that quarter-final slot stays empty,
        // so only three semi-finalists are known and the finals stay closed.
        QCOMPARE(notes.messages.size(), 1);
        QCOMPARE(notes.messages[0].title, QString("Debe haber un Ganador"));
        QVERIFY(shown(b, "txtPENoct_15") && shown(b, "txtPENoct_16"));
        QCOMPARE(slot(b, "Lblcuar_15"), QString());
        QCOMPARE(slot(b, "Lblsemi_1"), QString("Alemania"));
        QCOMPARE(slot(b, "Lblsemi_5"), QString("Suiza"));
        // Quarter-final 3 was 3-3 and 2-1 in extra time, which the short file still gives.
        QCOMPARE(slot(b, "Lblsemi_9"), QString("Inglaterra"));
        QCOMPARE(slot(b, "Lblsemi_13"), QString());
        QVERIFY(!b.finalsOpen());

        // A changed group result reseeds at the next opening; scores stay with their slots.
        folder.writeLines("torveloA.txt", QStringList(12, "*") << "Costa Rica" << "Polonia");
        BracketBoard reseeded;
        reseeded.open();
        QCOMPARE(slot(reseeded, "Lblsemi_1"), QString("Costa Rica"));
        QCOMPARE(reseeded.slotFlag(slotIndex(reseeded, "Lblsemi_1")), QString("CostaRica"));
    }

    void missingFilesOpenAnEmptyBracket()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        seedGroups(folder);
        BracketBoard b;
        b.open();
        QVERIFY(notes.messages.isEmpty());
        for (int box = 0; box < b.boxCount(); ++box) {
            QCOMPARE(b.boxText(box), QString());
            // Only regular-time boxes start visible; extra-time and penalty boxes stay hidden.
            QCOMPARE(b.boxVisible(box), b.boxKind(box) == BoxKind::Regular);
        }
        QVERIFY(b.save());
        // Saving an empty bracket writes an asterisk line for each of the sixteen penalty boxes.
        QCOMPARE(folder.bytes("torveloPENOct.txt"), QByteArray(16, '#').replace("#", "*\r\n"));
    }

    void finalsCarrySemifinalsOn()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        FinalsBoard f;
        // FinalsBoard uses the bracket's names: semi-finals in txtOct_1-2 and 3-4, the final in
        // txtcuar_1 and 3, third place in txtcuar_5 and 7.
        f.open({"Alemania", "Italia", "Argentina", "Portugal"});
        QCOMPARE(f.slotFlag(slotIndex(f, "LblOct_2")), QString("Italia"));
        set(f, "txtOct_1", "1");
        set(f, "txtOct_2", "1");
        QVERIFY(shown(f, "txtTEoct_1") && shown(f, "txtTEoct_2"));
        set(f, "txtTEoct_1", "0");
        set(f, "txtTEoct_2", "0");
        QVERIFY(shown(f, "txtPENoct_1"));
        set(f, "txtPENoct_1", "4");
        set(f, "txtPENoct_2", "4");
        QCOMPARE(notes.messages.size(), 1);
        QCOMPARE(slot(f, "Lblcuar_1"), QString());
        set(f, "txtPENoct_1", "5");
        QCOMPARE(slot(f, "Lblcuar_1"), QString("Alemania"));
        // The penalty win sends Alemania to the final and Italia, the loser, to the third-place
        // match.
        QCOMPARE(slot(f, "Lblcuar_5"), QString("Italia"));
        set(f, "txtOct_3", "2");
        set(f, "txtOct_4", "0");
        QCOMPARE(slot(f, "Lblcuar_3"), QString("Argentina"));
        QCOMPARE(slot(f, "Lblcuar_7"), QString("Portugal"));

        set(f, "txtcuar_5", "3");
        set(f, "txtcuar_7", "1");
        QCOMPARE(f.third(), QString("Italia"));
        // Deciding third place names no champion; the final is still open.
        QCOMPARE(f.champion(), QString());
        set(f, "txtcuar_1", "0");
        set(f, "txtcuar_3", "1");
        QCOMPARE(f.champion(), QString("Argentina"));
        QCOMPARE(f.runnerUp(), QString("Alemania"));
        QCOMPARE(f.slotFlag(slotIndex(f, "Campeon")), QString("Argentina"));

        // A semi-final changed later renames the finalists, not the podium.
        set(f, "txtOct_4", "3");
        QCOMPARE(slot(f, "Lblcuar_3"), QString("Portugal"));
        QCOMPARE(f.slotFlag(slotIndex(f, "Lblcuar_3")), QString("Portugal"));
        QCOMPARE(f.champion(), QString("Argentina"));
        QCOMPARE(f.third(), QString("Italia"));

        QVERIFY(f.save());
        notes.clear();
        FinalsBoard again;
        again.open({"Alemania", "Italia", "Argentina", "Portugal"});
        QVERIFY(notes.messages.isEmpty());
        // Reopening replays the saved scores with the new finalist, so the same 0-1 final now
        // crowns Portugal.
        QCOMPARE(again.champion(), QString("Portugal"));
        QCOMPARE(again.runnerUp(), QString("Alemania"));
        QCOMPARE(again.third(), QString("Italia"));
        // 24 lines, one per box, with "*" for each empty box.
        QCOMPARE(folder.bytes("torvelofinal.txt"),
                 QByteArray("1\r\n1\r\n2\r\n3\r\n0\r\n0\r\n*\r\n*\r\n5\r\n4\r\n*\r\n*\r\n"
                            "0\r\n1\r\n3\r\n1\r\n*\r\n*\r\n*\r\n*\r\n*\r\n*\r\n*\r\n*\r\n"));
    }

    void finalsWithEmptySemifinalist()
    {
        TempDataFolder folder;
        FinalsBoard f;
        // Empty names at semi-finalist positions 1 and 4.
        f.open({"", "Italia", "Brasil", ""});
        set(f, "txtOct_1", "2");
        set(f, "txtOct_2", "0");
        // The first side wins, but its empty name leaves the finalist slot and flag empty, while
        // Italia still goes to the third-place match.
        QCOMPARE(slot(f, "Lblcuar_1"), QString());
        QCOMPARE(slot(f, "Lblcuar_5"), QString("Italia"));
        QCOMPARE(f.slotFlag(slotIndex(f, "Lblcuar_1")), QString());
    }
};

// The boards need no window, so the test runs with only a QCoreApplication.
QTEST_GUILESS_MAIN(KnockoutTest)
#include "tst_knockout.moc"
