#include "core/GroupOutlook.h"
#include "core/OutlookSearch.h"
#include "core/ScoreCell.h"
#include "core/TournamentData.h"

#include <QRegularExpression>
#include <QTest>
#include <random>

namespace {

using Cells = std::array<QString, 12>;
constexpr int kPairs[6][2] = {{0, 1}, {2, 3}, {0, 2}, {3, 1}, {3, 0}, {1, 2}};


Cells cellsOf(const QStringList &list)
{
    Cells c;
    std::copy(list.begin(), list.end(), c.begin());
    return c;
}

// The oracle: every completion with scores 0 .. bound, ranked by a plain copy of the
// table's rules. Bit first * 4 + second per pattern, patterns numbered as the search does.
std::vector<std::uint16_t> bruteForce(const Cells &cells, int bound)
{
    std::array<qint64, 4> pts{}, dif{}, gf{};
    std::vector<int> open;
    for (int m = 0; m < 6; ++m) {
        const QString &a = cells[2 * m], &b = cells[2 * m + 1];
        if (a.isEmpty() || b.isEmpty() || !ScoreCell::isValidGroupCell(a) || !ScoreCell::isValidGroupCell(b)) {
            open.push_back(m);
            continue;
        }
        const qint64 x = qint64(ScoreCell::value(a)), y = qint64(ScoreCell::value(b));
        const int h = kPairs[m][0], w = kPairs[m][1];
        pts[h] += x > y ? 3 : x == y;
        pts[w] += y > x ? 3 : x == y;
        dif[h] += x - y, dif[w] += y - x, gf[h] += x, gf[w] += y;
    }
    const int k = int(open.size());
    int patterns = 1;
    for (int i = 0; i < k; ++i)
        patterns *= 3;
    std::vector<std::uint16_t> out(patterns, 0);
    std::vector<int> goals(2 * k, 0);
    for (;;) {
        auto p2 = pts, d2 = dif, g2 = gf;
        int pattern = 0;
        for (int i = k - 1; i >= 0; --i) {
            const int x = goals[2 * i], y = goals[2 * i + 1], h = kPairs[open[i]][0], w = kPairs[open[i]][1];
            p2[h] += x > y ? 3 : x == y;
            p2[w] += y > x ? 3 : x == y;
            d2[h] += x - y, d2[w] += y - x, g2[h] += x, g2[w] += y;
            pattern = pattern * 3 + (x > y ? 0 : x == y ? 1 : 2);
        }
        std::array<int, 4> list{0, 1, 2, 3};
        auto beats = [&](int q, int p) {
            return std::tie(p2[q], d2[q], g2[q]) > std::tie(p2[p], d2[p], g2[p]);
        };
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 4; ++j)
                if (beats(list[j], list[i]))
                    std::swap(list[i], list[j]);
        out[pattern] |= std::uint16_t(1u << (list[0] * 4 + list[1]));
        int i = 0;
        while (i < 2 * k && ++goals[i] > bound)
            goals[i++] = 0;
        if (i == 2 * k)
            break;
    }
    return out;
}

QString statesOf(const GroupOutlook &o)  // one letter per team: F, Q, E or O
{
    QString s;
    for (const TeamOutlook &t : o.teams)
        s += "OQFE"[int(t.state)];
    return s;
}

QString statesOf(const std::vector<std::uint16_t> &podiums)
{
    QString s;
    for (int t = 0; t < 4; ++t) {
        bool first = false, notFirst = false, top = false, out = false;
        for (std::uint16_t p : podiums) {
            first |= OutlookSearch::isFirst(p, t), notFirst |= OutlookSearch::notFirst(p, t);
            top |= OutlookSearch::inTopTwo(p, t), out |= OutlookSearch::outsideTopTwo(p, t);
        }
        s += !notFirst ? 'F' : !out ? 'Q' : !top ? 'E' : 'O';
    }
    return s;
}

} // namespace

class GroupOutlookTest : public QObject {
    Q_OBJECT
private slots:
    // Generated groups at every stage: played matches with small scores (a few
    // negative once few matches remain), half-typed and mistyped matches left open.
    // The bounded oracle can only find fewer orders than the exact search, never more,
    // so its bound must be wide enough to reach every order the group allows: a gap of
    // g goals is overturned by one margin of g + 1, and a three-way level takes two such
    // margins plus the goals-for gap, hence 2g + 4 goals a side. Where four or more
    // matches remain, the typed scores are 0 .. 2 and spread over many matches; one
    // goal more than the bounds below gives the same answers.
    void matchesBruteForce_data()
    {
        QTest::addColumn<QStringList>("cells");
        static constexpr int groupsByStage[7] = {1, 3, 6, 14, 30, 40, 20};
        std::mt19937 random(2006);
        const QStringList typed = {"0", "1", "2", "0", "1", "2", "-1", " 1 "};
        for (int played = 0; played <= 6; ++played)
            for (int g = 0; g < groupsByStage[played]; ++g) {
                std::array<int, 6> order{0, 1, 2, 3, 4, 5};
                if (g % 2)
                    std::shuffle(order.begin(), order.end(), random);
                Cells c;
                for (int i = 0; i < played; ++i)
                    for (int side = 0; side < 2; ++side)
                        c[2 * order[i] + side] = typed[random() % (played > 3 ? typed.size() : 6)];
                if (played < 6 && g % 3 == 2)  // half-typed or mistyped: still unplayed
                    c[2 * order[played] + int(random() % 2)] = (g % 2) ? "1" : "x";
                QTest::addRow("played %d #%d", played, g) << QStringList(c.begin(), c.end());
            }
    }
    void matchesBruteForce()
    {
        QFETCH(QStringList, cells);
        const Cells c = cellsOf(cells);
        const OutlookFacts facts = OutlookFacts::fromCells('B', c);
        std::int64_t gap = 0;
        for (int a = 0; a < 4; ++a)
            for (int b = 0; b < 4; ++b)
                gap = std::max({gap, facts.difference[a] - facts.difference[b], facts.goalsFor[a] - facts.goalsFor[b]});
        static constexpr int fewGoals[7] = {0, 0, 0, 0, 4, 3, 2};  // by unplayed matches
        const int k = int(facts.unplayed.size());
        const std::vector<std::uint16_t> expected = bruteForce(c, k >= 4 ? fewGoals[k] : int(gap) * 2 + 4);
        OutlookSearch search(facts);
        for (int p = 0; p < search.patternCount(); ++p)
            QCOMPARE(search.podiums(p), expected[p]);
        QCOMPARE(statesOf(computeOutlook('B', c)), statesOf(expected));
    }

    // The 2006 tables after two matchdays, and two cases a rougher method gets wrong:
    // level teams ordered by the exchange loop (team 2 second, not team 1), and a gap
    // of twenty goals that only a margin over twenty overturns. Cells "." are empty.
    void statesAndNeeds_data()
    {
        QTest::addColumn<char>("group");
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QString>("states");
        QTest::addColumn<int>("team");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("2006 A") << 'A' << "4 2 0 2 1 0 3 0" << "QEEQ" << 1
                                << "Clasificado. Será primero si gana; si no gana, será segundo";
        QTest::newRow("2006 C") << 'C' << "2 1 0 1 6 0 2 1" << "QEEQ" << 4
                                << "Clasificado. Será primero si gana; si no gana, será segundo";
        QTest::newRow("2006 D Mexico") << 'D' << "3 1 0 1 0 0 2 0" << "OEOQ" << 1
                                       << "En juego. Clasifica si gana o empata; si pierde, depende de Irán - Angola";
        QTest::newRow("2006 D Angola") << 'D' << "3 1 0 1 0 0 2 0" << "OEOQ" << 3
                                       << "En juego. Necesita ganar y que México pierda; entonces decide la "
                                          "diferencia de goles";
        QTest::newRow("2006 D Iran") << 'D' << "3 1 0 1 0 0 2 0" << "OEOQ" << 2 << "Eliminado";
        QTest::newRow("exchange order") << 'A' << "0 0 1 0 0 1 0 1 0 1 0 1" << "EQFE" << 2 << "Clasificado";
        QTest::newRow("unbounded margin") << 'A' << "1 0 0 0 20 0 1 0" << "QEOO" << 3
                                          << "En juego. Necesita ganar y que Ecuador pierda; entonces decide la "
                                             "diferencia de goles";
        QTest::newRow("all level") << 'B' << "1 1 1 1 1 1 1 1" << "OOOO" << 1
                                   << "En juego. Clasifica si gana; si empata, depende de Paraguay - Trinidad y "
                                      "Tobago; si pierde, queda eliminado";
        QTest::newRow("rival") << 'B' << "2 0 1 1 1 0 1 1" << "FOOO" << 2
                               << "En juego. Necesita ganar y que Suecia no gane";
        QTest::newRow("played out") << 'D' << "3 1 0 1 0 0 2 0 2 1" << "OEOF" << 1
                                    << "En juego. Ya jugó sus partidos: depende de Irán - Angola";
        QTest::newRow("before any match") << 'B' << "" << "OOOO" << 4
                                          << "En juego. Depende de sí mismo: clasifica si gana sus tres partidos";
    }
    void statesAndNeeds()
    {
        QFETCH(char, group);
        QFETCH(QString, cells);
        QFETCH(QString, states);
        QFETCH(int, team);
        QFETCH(QString, sentence);
        QStringList typed = cells.split(' ', Qt::SkipEmptyParts);
        typed.replaceInStrings(QRegularExpression("^\\.$"), QString());
        typed.resize(12);
        const GroupOutlook o = computeOutlook(group, cellsOf(typed));
        QCOMPARE(statesOf(o), states);
        QCOMPARE(o.of(team).sentence(), sentence);
    }
};

QTEST_GUILESS_MAIN(GroupOutlookTest)
#include "tst_groupoutlook.moc"
