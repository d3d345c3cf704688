/*
 * Table-driven checks of the three static functions of ScoreCell: which texts count as valid group
 * or knockout scores, what number a text reads as, and how two knockout texts compare. QTest runs
 * each slot once per row of its _data slot. Group cells accept whole numbers only from -32770 to
 * 32765, while knockout cells accept whole numbers of any length, so the rows near those bounds
 * differ between the two columns. Both kinds reject blanks inside, tabs, lone signs and non-ASCII
 * digits.
 */
#include "core/ScoreCell.h"

#include <QTest>

class ScoreCellTest : public QObject {
    Q_OBJECT
private slots:
    void validity_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("group");
        QTest::addColumn<bool>("knockout");
        QTest::newRow("empty") << "" << true << true;
        QTest::newRow("digit") << "3" << true << true;
        QTest::newRow("leading zero") << "05" << true << true;
        QTest::newRow("blanks around") << "  2 " << true << true;
        QTest::newRow("plus") << "+4" << true << true;
        QTest::newRow("minus one") << "-1" << true << true;
        QTest::newRow("group max") << "32765" << true << true;
        QTest::newRow("group min") << "-32770" << true << true;
        QTest::newRow("above max") << "32766" << false << true;
        QTest::newRow("below min") << "-32771" << false << true;
        QTest::newRow("40000") << "40000" << false << true;
        QTest::newRow("many zeros") << "000000000007" << true << true;
        // Twenty digits exceed a signed 64-bit integer; knockout still accepts them, group does
        // not.
        QTest::newRow("huge") << "12345678901234567890" << false << true;
        QTest::newRow("single blank") << " " << false << false;
        QTest::newRow("minus alone") << "-" << false << false;
        // A decimal comma and an exponent are not whole numbers, so they fail both checks.
        QTest::newRow("decimal comma") << "2,5" << false << false;
        QTest::newRow("exponent") << "1e1" << false << false;
        QTest::newRow("letter") << "x" << false << false;
        QTest::newRow("trailing letter") << "3x" << false << false;
        QTest::newRow("blank inside") << "1 2" << false << false;
        QTest::newRow("sign then blank") << "- 5" << false << false;
        QTest::newRow("asterisk") << "*" << false << false;
        QTest::newRow("tab") << "\t2" << false << false;
        QTest::newRow("arabic-indic digit") << QString::fromUtf8("\u0663") << false << false;
    }
    void validity()
    {
        QFETCH(QString, text);
        QFETCH(bool, group);
        QFETCH(bool, knockout);
        QCOMPARE(ScoreCell::isValidGroupCell(text), group);
        QCOMPARE(ScoreCell::isValidKnockoutCell(text), knockout);
    }

    // value reads only the leading number: "3x" gives 3, "2,5" gives 2 and "1e1" gives 1, while
    // empty text, a lone sign or a letter give 0.
    void value_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("plain") << "10" << 10.0;
        QTest::newRow("blank first") << " 2" << 2.0;
        QTest::newRow("negative") << "-3" << -3.0;
        QTest::newRow("invalid tail") << "3x" << 3.0;
        QTest::newRow("no digit") << "x" << 0.0;
        QTest::newRow("minus alone") << "-" << 0.0;
        QTest::newRow("comma") << "2,5" << 2.0;
        QTest::newRow("exponent") << "1e1" << 1.0;
    }
    void value()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(ScoreCell::value(text), value);
    }

    // Only the sign of compareKnockout is checked: positive when a ranks above b.
    void knockoutComparison_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("sign");
        QTest::newRow("10 beats 9") << "10" << "9" << 1;
        QTest::newRow("07 draws 7") << "07" << "7" << 0;
        // Empty text ranks below 0 and below -5, so it sits below any number.
        QTest::newRow("empty below 0") << "" << "0" << -1;
        QTest::newRow("empty below negative") << "" << "-5" << -1;
        QTest::newRow("both empty") << "" << "" << 0;
        // These two differ only in the last digit and turn into the same double, so the comparison
        // must work on the digits themselves.
        QTest::newRow("long exact") << "12345678901234567890" << "12345678901234567889" << 1;
        QTest::newRow("long vs short") << "100000000000000000000" << "99999999999999999999" << 1;
        // -2 beats -10 because the values are compared, not the texts.
        QTest::newRow("negatives") << "-2" << "-10" << 1;
        QTest::newRow("minus zero") << "-0" << "0" << 0;
        QTest::newRow("blank and plus") << " +3" << "3 " << 0;
        // Invalid texts rank by their leading number as value reads them: "3x" beats "2", and "x"
        // draws with "0".
        QTest::newRow("invalid counts as leading number") << "3x" << "2" << 1;
        QTest::newRow("letter counts zero") << "x" << "0" << 0;
    }
    void knockoutComparison()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, sign);
        auto sgn = [](int v) { return (v > 0) - (v < 0); };
        QCOMPARE(sgn(ScoreCell::compareKnockout(a, b)), sign);
        // Swapping the arguments must flip the sign, so every row checks both orders.
        QCOMPARE(sgn(ScoreCell::compareKnockout(b, a)), -sign);
    }
};

QTEST_APPLESS_MAIN(ScoreCellTest)
#include "tst_scorecell.moc"
