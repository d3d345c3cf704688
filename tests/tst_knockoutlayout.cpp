/*
 * Checks the knockout layout tables and the finals board's tie rule. contestants() rebuilds each
 * match's pairing from origin(), which traces a place back to a group seed or to an earlier
 * match's winner or loser; the data-driven case compares that pairing with the fixture wording
 * match by match. Other cases count clocks, places and score boxes on each screen, follow the
 * podium back to the last two matches, and type scores into a FinalsBoard to check winner, loser,
 * champion and runner-up.
 */
#include "core/FinalsBoard.h"
#include "core/KnockoutLayout.h"
#include "tests/TestSupport.h"

#include <QTest>
#include <map>

using namespace KnockoutLayout;

Q_DECLARE_METATYPE(KnockoutScreen)

namespace {

// Who meets in a match, worded as the built-in fixture list words it ("1° A - 2° B",
// "Ganador 9 - Ganador 11"), but worked out from where the layout sends every team.
QString contestants(const Match &m)
{
    QStringList sides;
    for (int s = 0; s < 2; ++s) {
        // Side s is traced back to what feeds it. A seed prints 1° or 2° by its first flag, so a
        // seed with first unset from group B gives "2° B". A match prints Ganador or Perdedor by
        // the loser flag, then that match's clock.
        const Origin from = origin(m.screen, m.side(s));
        if (from.seed)
            sides << QStringLiteral("%1° %2").arg(from.seed->first ? 1 : 2).arg(QLatin1Char(from.seed->group));
        else if (from.match)
            sides << QStringLiteral("%1 %2").arg(from.loser ? "Perdedor" : "Ganador").arg(from.match->clock);
    }
    return sides.join(QStringLiteral(" - "));
}

} // namespace

class KnockoutLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void everyMatchIsFedByTheRightMatches_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");
        int i = 0;
        for (const Match &m : matches()) {
            // The fixture list words the last two matches as a whole.
            QString expected = m.info().contestants;
            if (m.round == Round::ThirdPlace)
                expected = QStringLiteral("Perdedor 1 - Perdedor 2");
            else if (m.round == Round::Final)
                expected = QStringLiteral("Ganador 1 - Ganador 2");
            // Row names join screen and clock, so a bracket match and a finals match with the same
            // clock stay apart. The index counts matches() in order, and the test half relies on
            // it to find the same match again.
            QTest::addRow("%s %d", m.screen == KnockoutScreen::Bracket ? "bracket" : "finals", m.clock) << i++ << expected;
        }
    }
    void everyMatchIsFedByTheRightMatches()
    {
        QFETCH(int, index);
        QFETCH(QString, expected);
        QCOMPARE(contestants(matches()[index]), expected);
    }

    // Clocks 1..n once each; every place of a match's rows plays in exactly one match and
    // is filled by exactly one seed or earlier result; every last-row place is filled once.
    void placesAndClocksAreUnique_data()
    {
        QTest::addColumn<KnockoutScreen>("which");
        QTest::newRow("bracket") << KnockoutScreen::Bracket;
        QTest::newRow("finals") << KnockoutScreen::Finals;
    }
    void placesAndClocksAreUnique()
    {
        QFETCH(KnockoutScreen, which);
        const Screen &s = screen(which);
        std::map<int, int> clocks;
        std::map<std::pair<int, int>, int> played, filled;
        int boxes = 0;
        for (const Match &m : s.matches) {
            // played counts each place where a match is contested and filled counts each place a
            // winner or loser is sent to, both keyed by row and line.
            ++clocks[m.clock];
            for (int side = 0; side < 2; ++side)
                ++played[{int(m.row), m.lines[side]}];
            ++filled[{int(m.winnerTo.row), m.winnerTo.line}];
            if (m.loserTo)
                ++filled[{int(m.loserTo->row), m.loserTo->line}];
        }
        for (const ScoreFile &f : s.files)
            boxes += f.boxes;
        // There are three score boxes for every place in rows 0 and 1, the same three box kinds
        // that boardReportsWinnerAndLoser fills.
        QCOMPARE(boxes, 3 * (s.rowSizes[0] + s.rowSizes[1]));
        for (int c = 1; c <= int(s.matches.size()); ++c)
            QCOMPARE(clocks[c], 1);
        // clocks[c] above inserts a zero for a missing clock, so equal sizes here also rule out
        // any clock outside 1..n.
        QCOMPARE(clocks.size(), s.matches.size());
        for (int row = 0; row < 3; ++row) {
            for (int line = 0; line < s.rowSizes[row]; ++line) {
                const Origin from = origin(which, {Row(row), line});
                QVERIFY(from.seed || from.match);
                const std::pair<int, int> key{row, line};
                // Row 0 is only ever seeded, so it is not checked as filled; row 2 plays no match,
                // so it is not checked as played.
                if (row < 2)
                    QCOMPARE(played[key], 1);
                if (row > 0)
                    QCOMPARE(filled[key], 1);
            }
        }
    }

    void podiumComesFromTheLastMatches()
    {
        const Origin champion = origin(KnockoutScreen::Finals, podium(Podium::Champion));
        const Origin runnerUp = origin(KnockoutScreen::Finals, podium(Podium::RunnerUp));
        const Origin third = origin(KnockoutScreen::Finals, podium(Podium::Third));
        QVERIFY(champion.match && runnerUp.match && third.match);
        QCOMPARE(champion.match->round, Round::Final);
        QVERIFY(!champion.loser);
        // The runner-up is the loser of the very match whose winner is champion.
        QCOMPARE(runnerUp.match, champion.match);
        QVERIFY(runnerUp.loser);
        QCOMPARE(third.match->round, Round::ThirdPlace);
        QVERIFY(!third.loser);
    }

    // The board's report of a match against the names the tie rule sent on.
    void boardReportsWinnerAndLoser_data()
    {
        QTest::addColumn<QStringList>("scores");  // regular, extra, penalties: side 0 then side 1
        QTest::addColumn<int>("winner");
        QTest::newRow("nothing entered") << QStringList{"", "", "", "", "", ""} << -1;
        QTest::newRow("one side entered") << QStringList{"2", "", "", "", "", ""} << -1;
        QTest::newRow("regular time") << QStringList{"0", "1", "", "", "", ""} << 1;
        // Blanks around a number and a leading plus sign still read as numbers: 3 against 2, so
        // side 0 wins.
        QTest::newRow("blanks and sign") << QStringList{" +3", "2 ", "", "", "", ""} << 0;
        QTest::newRow("drawn, extra time open") << QStringList{"1", "1", "", "", "", ""} << -1;
        QTest::newRow("extra time") << QStringList{"1", "1", "2", "1", "", ""} << 0;
        QTest::newRow("penalties") << QStringList{"1", "1", "2", "2", "3", "4"} << 1;
        QTest::newRow("penalties drawn") << QStringList{"0", "0", "0", "0", "5", "5"} << -1;
        // Both scores are wider than any 64-bit integer yet still compare: the first is larger by
        // one, so side 0 wins.
        QTest::newRow("huge scores") << QStringList{"99999999999999999999", "99999999999999999998", "", "", "", ""} << 0;
    }
    void boardReportsWinnerAndLoser()
    {
        QFETCH(QStringList, scores);
        QFETCH(int, winner);
        RecordingNotifier notes;
        FinalsBoard board;
        // champion() and runnerUp() are checked against this match, so clock 4 has to be the
        // board's final.
        const int m = board.matchOfClock(4);
        const QString teams[2] = {QStringLiteral("Italia"), QStringLiteral("Francia")};
        for (int side = 0; side < 2; ++side)
            board.setSlotText(board.sideSlot(m, side), teams[side]);
        for (int k = 0; k < 3; ++k) {
            for (int side = 0; side < 2; ++side)
                board.setBoxText(board.sideBox(m, side, BoxKind(k)), scores[2 * k + side]);
        }
        QCOMPARE(board.winner(m), winner);
        // loser() is the other side once a winner exists, and -1 while the match is undecided.
        QCOMPARE(board.loser(m), winner < 0 ? -1 : 1 - winner);
        QCOMPARE(board.champion(), winner < 0 ? QString() : teams[winner]);
        QCOMPARE(board.runnerUp(), winner < 0 ? QString() : teams[1 - winner]);
    }
};

QTEST_GUILESS_MAIN(KnockoutLayoutTest)
#include "tst_knockoutlayout.moc"
