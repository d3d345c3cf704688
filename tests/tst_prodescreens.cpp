// The prode's screens driven as a user would: a prediction typed through the usual
// screens lands in the participant's folder only, removal asks first and keeps the
// files, the table ranks the pool and its pages export.

#include "tests/GuiSupport.h"
#include "tests/TestSupport.h"

#include "core/GroupSheets.h"
#include "core/ProdeScoring.h"
#include "tools/screenshots/SampleData.h"
#include "ui/groups/GroupChooser.h"
#include "ui/groups/GroupScreen.h"
#include "ui/groups/StageChooser.h"
#include "ui/knockout/BracketScreen.h"
#include "ui/prode/ParticipantsScreen.h"
#include "ui/prode/PredictionMode.h"
#include "ui/prode/ProdeColumns.h"
#include "ui/prode/ProdeTablePage.h"
#include "ui/prode/ProdeTableScreen.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

class ProdeScreensTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Fonts::install(); }
    void cleanup() { closeAllScreens(); }

    void aPredictionIsTypedIntoItsOwnFolderOnly()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        SampleData::prepare(SampleData::Kind::GroupsPartly);
        notes.clear();  // the sample's own invalid entry
        const QByteArray realA = folder.bytes("torveloA.txt");
        auto *people = new ParticipantsScreen;
        QVERIFY(people->addParticipant(QStringLiteral("  Juan   Pérez ")));
        QCOMPARE(people->pool().participants().first().name, QString("Juan Pérez"));
        auto *chooser = qobject_cast<StageChooser *>(people->openPrediction());
        QVERIFY(chooser && PredictionMode::active());
        QVERIFY(!people->openPrediction());  // one prediction at a time
        const QString note = QStringLiteral(" - Pronóstico de Juan Pérez");
        auto *groups = chooser->openGroups();
        auto *a = qobject_cast<GroupScreen *>(qobject_cast<GroupChooser *>(groups)->openGroup('A'));
        QWidget *bracketScreen = chooser->openBracket();
        for (QWidget *w : {static_cast<QWidget *>(chooser), groups, static_cast<QWidget *>(a), bracketScreen})
            QVERIFY2(w->windowTitle().endsWith(note), qPrintable(w->windowTitle()));
        bracketScreen->close();
        // A prediction starts empty, whatever the real results hold.
        QCOMPARE(a->scoreBox(0)->text(), QString());
        a->scoreBox(0)->setText("3");
        a->scoreBox(1)->setText("1");
        a->close();
        groups->close();
        chooser->close();
        settle();
        QVERIFY(!PredictionMode::active());
        QCOMPARE(DataFolder::subfolder(), QString());
        QCOMPARE(folder.bytes("torveloA.txt"), realA);
        QVERIFY(folder.bytes("prode/p1/torveloA.txt").startsWith("3\r\n1\r\n"));
        // Back on the real results: the titles are the usual ones again.
        GroupSheets sheets;
        StageChooser real(sheets);
        QVERIFY(!real.windowTitle().contains("Pronóstico"));
        QVERIFY(notes.messages.isEmpty());
    }

    // A closed chooser is deleted only later: by then the next prediction may be open,
    // and its folder and titles must stay in force.
    void aClosedPredictionsLateDeletionLeavesTheNextAlone()
    {
        TempDataFolder folder;
        PredictionMode::open({"p1", "Ana"})->close();
        QWidget *next = PredictionMode::open({"p2", "Beto"});
        QVERIFY(next);
        settle();
        QVERIFY(PredictionMode::active());
        QCOMPARE(DataFolder::subfolder(), QString("prode/p2"));
        QCOMPARE(Screen::captionNote(), PredictionMode::captionNote("Beto"));
        next->close();
        settle();
        QCOMPARE(DataFolder::subfolder(), QString());
        QCOMPARE(Screen::captionNote(), QString());
    }

    void removingAsksAndKeepsTheFiles_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("declined") << false;
        QTest::newRow("confirmed") << true;
    }
    void removingAsksAndKeepsTheFiles()
    {
        QFETCH(bool, confirmed);
        TempDataFolder folder;
        RecordingNotifier notes;
        notes.confirmAnswer = confirmed;
        ParticipantsScreen people;
        QVERIFY(people.addParticipant("Ana"));
        QVERIFY(people.addParticipant("Beto"));
        {
            DataFolder::Subfolder own(people.pool().participants()[0].subfolder());
            SampleData::prepare(SampleData::Kind::GroupsDone);
        }
        people.select(0);
        QCOMPARE(people.removeSelected(), confirmed);
        QCOMPARE(notes.confirmations.size(), 1);
        QVERIFY(notes.confirmations.first().contains("Ana"));
        QCOMPARE(people.pool().participants().size(), confirmed ? 1 : 2);
        const QStringList kept = QDir(folder.file("prode")).entryList({"p1*"}, QDir::Dirs);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().startsWith("p1.quitado-"), confirmed);
        QVERIFY(QFile::exists(folder.file("prode/" + kept.first() + "/torveloH.txt")));
        // A refused name is told, and the list stays as it was.
        QVERIFY(!people.addParticipant("Beto"));
        QCOMPARE(notes.messages.size(), 1);
    }

    void theTableRanksThePoolAndItsPagesExport()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        SampleData::prepare(SampleData::Kind::ProdePool);
        ProdeTableScreen screen;
        QTableWidget *view = screen.view();
        QCOMPARE(view->rowCount(), 3);
        QStringList names;
        int previous = 1 << 30;
        for (int r = 0; r < view->rowCount(); ++r) {
            names << view->item(r, ProdeColumns::Name)->text();
            const int points = view->item(r, ProdeColumns::Points)->text().toInt();
            QVERIFY(points <= previous);
            previous = points;
        }
        QCOMPARE(names.first(), QString("Abuela Marta"));  // who predicted what happened
        QVERIFY(!screen.accessibleName().isEmpty() || !view->accessibleName().isEmpty());
        // The table's page and the leader's predicted wallchart, as PDF and PNG.
        view->selectRow(0);
        Wallchart::Sheet predicted;
        QVERIFY(screen.participantSheet(&predicted));
        QVERIFY(predicted.title.endsWith("Pronóstico de Abuela Marta"));
        const QString pdf = folder.file("tabla.pdf"), png = folder.file("planilla.png");
        QVERIFY(Wallchart::exportSheet(pdf, Wallchart::Format::Pdf, ProdeTablePage::sheet(screen.table())));
        QVERIFY(Wallchart::exportSheet(png, Wallchart::Format::Png, predicted));
        QVERIFY(folder.bytes("tabla.pdf").startsWith("%PDF"));
        QCOMPARE(QImage(png).size(), Wallchart::pngSize());
        QVERIFY(notes.messages.isEmpty());
    }
};

QTEST_MAIN(ProdeScreensTest)
#include "tst_prodescreens.moc"
