// SIGTERM and SIGHUP close the open screens from the top down, each saving its file.
#include "tests/DiskFaults.h"
#include "ui/groups/GroupChooser.h"
#include "ui/groups/GroupScreen.h"
#include "ui/groups/StageChooser.h"
#include "core/ProdePool.h"
#include "ui/prode/PredictionMode.h"
#include "core/GroupSheets.h"
#include "tests/GuiSupport.h"
#include "ui/widgets/Navigation.h"
#include "ui/shell/SessionEnd.h"
#include "tests/TestSupport.h"

#include <QLineEdit>
#include <cerrno>
#include <csignal>

// SessionEnd::install runs once for all cases, so each raised signal reaches the program's handler
// and the test process goes on running.
class SessionEndTest : public QObject {
    Q_OBJECT
    GroupSheets sheets;  // outlive every case, as the program's outlive its screens
private slots:
    void initTestCase()
    {
        Fonts::install();
        SessionEnd::install();
    }
    void cleanup()
    {
        DiskFaults::lift();
        closeAllScreens();
    }

    // The group screen opens on top of the chooser, so it must close first; its closing handler
    // records whether torveloF.txt already exists, and the plain "FrmGrupoF" expected below means
    // the save happened before closing was emitted.
    void sigtermSavesTheOpenScreensTopDown()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        auto *chooser = Navigation::openNew<GroupChooser>(sheets);
        auto *group = Navigation::openNew<GroupScreen>(sheets.sheet('F'));
        QTest::keyClicks(child<QLineEdit>(group, "R_0"), "2");
        QStringList closed;
        connect(chooser, &Screen::closing, this, [&] { closed << "FrmGrupos"; });
        connect(group, &Screen::closing, this, [&] {
            closed << QString("FrmGrupoF") + (QFile::exists(folder.file("torveloF.txt")) ? "" : " (not saved yet)");
        });
        ::raise(SIGTERM);
        // The screens close through the event loop after the signal, so the check polls for up to
        // thirty seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!openScreen("FrmGrupos"), 30000);
        QCOMPARE(closed, (QStringList{"FrmGrupoF", "FrmGrupos"}));
        // All fourteen lines are written, the first being the typed "2".
        const QStringList lines = DataFolder::readLines("torveloF.txt", 14);
        QCOMPARE(lines.size(), 14);
        QCOMPARE(lines.first(), QString("2"));
    }

    // A prediction's screens save into the participant's folder as they close, and only
    // then does the program return to the real results.
    void sigtermSavesAPredictionInItsOwnFolder()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        // The signal arrives while a prediction for participant "p4" is open three screens deep.
        auto *chooser = qobject_cast<StageChooser *>(PredictionMode::open({"p4", "Ana"}));
        auto *groups = qobject_cast<GroupChooser *>(chooser->openGroups());
        QTest::keyClicks(child<QLineEdit>(groups->openGroup('D'), "R_0"), "5");
        ::raise(SIGTERM);
        QTRY_VERIFY_WITH_TIMEOUT(!openScreen("FrmGrupoyLlave"), 30000);
        QVERIFY(!PredictionMode::active());
        // After the signal, prediction mode is off and the data subfolder is back to the empty
        // default.
        QCOMPARE(DataFolder::subfolder(), QString());
        QVERIFY(!QFile::exists(folder.file("torveloD.txt")));
        // The save went under prode/p4 and not the top folder, with a CRLF line ending after "5".
        QVERIFY(folder.bytes("prode/p4/torveloD.txt").startsWith("5\r\n"));
    }

    void failedSaveAtSessionEndIsNotedNotAsked()
    {
        TempDataFolder folder;
        RecordingNotifier notes;
        auto *group = Navigation::openNew<GroupScreen>(sheets.sheet('G'));
        child<QLineEdit>(group, "R_0")->setText("1");
        // SIGHUP with a full disk: no question may be asked; instead the failure is noted once
        // with its full-disk text.
        DiskFaults::inject("torveloG.txt", FileFaults::Step::Write, ENOSPC);
        ::raise(SIGHUP);
        QTRY_VERIFY_WITH_TIMEOUT(!openScreen("FrmGrupoG"), 30000);
        QVERIFY(notes.questions.isEmpty());
        QCOMPARE(notes.notedSaves.size(), 1);
        QVERIFY(notes.notedSaves.first().contains("disco lleno"));
    }
};

QTEST_MAIN(SessionEndTest)
#include "tst_sessionend.moc"
