// The wallchart's PDF as other programs read it: poppler and qpdf find nothing to
// complain about, the words are still text, each flag is stored once however many
// times the page shows it, and the whole stays small.

#include "ui/widgets/Fonts.h"
#include "tools/screenshots/SampleData.h"
#include "tests/TestSupport.h"
#include "ui/wallchart/WallchartExport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

struct Run {
    int exitCode = -1;
    QString out, err;
};

Run run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    Run r;
    if (!p.waitForFinished(60000))
        return r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace

class WallchartPdfTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Fonts::install(); }

    void readersFindNoFault_data()
    {
        QTest::addColumn<SampleData::Kind>("kind");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("flags");
        // Every team in its group, so every flag is on the page; most of them again in the knockout.
        QTest::newRow("complete") << SampleData::Kind::Complete
                                  << QStringList{"Torvelo Alemania 2006", "Serbia y Montenegro", "Campeón", "Italia"} << 32;
        QTest::newRow("nothing typed") << SampleData::Kind::None << QStringList{"GRUPO H", "Campeón"} << 32;
        QTest::newRow("every match to penalties")
            << SampleData::Kind::EveryMatchToPenalties << QStringList{"pen.", "Costa de Marfil"} << 32;
    }
    void readersFindNoFault()
    {
        QFETCH(SampleData::Kind, kind);
        QFETCH(QStringList, words);
        QFETCH(int, flags);
        TempDataFolder folder;
        RecordingNotifier notes;
        SampleData::prepare(kind);
        const QString pdf = folder.file("planilla.pdf");
        QVERIFY(Wallchart::exportTo(pdf, Wallchart::Format::Pdf));

        const Run text = run(PDFTOTEXT, {"-enc", "UTF-8", pdf, "-"});
        QCOMPARE(text.exitCode, 0);
        QVERIFY2(text.err.isEmpty(), qPrintable(text.err));
        for (const QString &w : words)
            QVERIFY2(text.out.contains(w), qPrintable(w));

        const Run check = run(QPDF, {"--check", pdf});
        QVERIFY2(check.exitCode == 0 && check.err.isEmpty(), qPrintable(check.out + check.err));
        QVERIFY2(check.out.contains("No syntax or stream encoding errors"), qPrintable(check.out));

        // One stored picture for each flag, and the face stored as a subset.
        const Run images = run(PDFIMAGES, {"-list", pdf});
        QVERIFY2(images.err.isEmpty(), qPrintable(images.err));
        QSet<QString> stored;
        for (const QString &row : images.out.split('\n', Qt::SkipEmptyParts).mid(2)) {
            const QStringList cells = row.simplified().split(' ');
            if (cells.value(2) == "image")
                stored.insert(cells.value(10));  // the picture's object number
        }
        QCOMPARE(stored.size(), flags);
        // The face is embedded, and cut down to the letters used (a whole face alone would weigh more).
        const Run fonts = run(PDFFONTS, {pdf});
        QVERIFY2(fonts.out.contains(QRegularExpression("LiberationSans\\S*\\s+CID TrueType\\s+\\S+\\s+yes")),
                 qPrintable(fonts.out));
        QVERIFY2(QFileInfo(pdf).size() < 300 * 1024, qPrintable(QString::number(QFileInfo(pdf).size())));
    }
};

QTEST_MAIN(WallchartPdfTest)
#include "tst_wallchartpdf.moc"
